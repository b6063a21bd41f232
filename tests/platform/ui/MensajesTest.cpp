/*
 * Exercises messages, questions and file pickers in two ways: with a ContestadorMensajes in scope,
 * which answers from queued replies and records the texts, and with real dialogs operated by a
 * polling timer. ShowMessage, Confirmar and ElegirCarpeta return only after their dialog closes,
 * so a real-dialog test must arm its action through AlAbrirseDialogo or PulsarEnMensaje before the
 * call, and check what the action noted afterwards.
 */
#include "platform/ui/Mensajes.h"
#include "support/TempDir.h"

#include <QApplication>
#include <QFileDialog>
#include <QMessageBox>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <gtest/gtest.h>

#include <atomic>
#include <thread>

namespace {

// The message box shown (it blocks no window), else the modal dialog.
QWidget* DialogoAbierto()
{
    // Message boxes are looked for first because activeModalWidget() does not report one that
    // blocks no window. The visibility test skips boxes that are closed but not yet destroyed.
    for (QWidget* ventana : QApplication::topLevelWidgets())
        if (qobject_cast<QMessageBox*>(ventana) && ventana->isVisible())
            return ventana;
    return QApplication::activeModalWidget();
}

// Hands the next dialog that opens to `accion` (polled from the event loop).
void AlAbrirseDialogo(std::function<void(QWidget*)> accion)
{
    auto* temporizador = new QTimer(qApp);
    QObject::connect(temporizador, &QTimer::timeout, [temporizador, accion] {
        QWidget* dialogo = DialogoAbierto();
        if (!dialogo)
            return;
        // Stopped before the action runs, so each timer serves one dialog even if the action
        // processes events. deleteLater() is used because this code runs inside the timer's own
        // signal.
        temporizador->stop();
        temporizador->deleteLater();
        accion(dialogo);
    });
    temporizador->start(10);
}

// Closes the next message box with `boton`, keeping its text.
void PulsarEnMensaje(QMessageBox::StandardButton boton, QString& texto)
{
    // The text is captured by reference, so the caller's string must outlive the wait for the box.
    AlAbrirseDialogo([boton, &texto](QWidget* dialogo) {
        auto* caja = qobject_cast<QMessageBox*>(dialogo);
        ASSERT_NE(caja, nullptr);
        texto = caja->text();
        caja->button(boton)->click();
    });
}

TEST(Mensajes, ContestadorRegistraTextosYDaLasRespuestasEnOrden)
{
    ContestadorMensajes contestador;
    contestador.AgregarRespuesta(true);
    contestador.AgregarRespuesta(false);
    contestador.AgregarRuta("/datos/");

    ShowMessage("aviso");
    EXPECT_TRUE(Confirmar("¿uno?"));
    EXPECT_FALSE(Confirmar("¿dos?"));
    // Both queued answers, true and then false, are used up by now; a question with none left gets
    // false.
    EXPECT_FALSE(Confirmar("¿sin respuesta?"));
    EXPECT_EQ(ElegirCarpeta("Carpeta"), "/datos/");
    // The single queued path went to ElegirCarpeta, so this picker returns an empty string, as a
    // cancelled one would.
    EXPECT_EQ(ElegirArchivo("Archivo", "*.s3db"), "");
    EXPECT_EQ(contestador.Textos(),
        (QStringList { "aviso", "¿uno?", "¿dos?", "¿sin respuesta?", "Carpeta", "Archivo" }));
}

TEST(Mensajes, ContestadorTambienContestaAUnHiloDeTrabajo)
{
    ContestadorMensajes contestador;
    contestador.AgregarRespuesta(true);
    bool respuesta = false;
    std::thread hilo([&] {
        ShowMessage("desde el hilo");
        respuesta = Confirmar("¿seguir?");
    });
    // The main thread joins without processing events, so the test would hang if an answered
    // message needed the main event loop.
    hilo.join();
    EXPECT_TRUE(respuesta);
    EXPECT_EQ(contestador.Textos(), (QStringList { "desde el hilo", "¿seguir?" }));
}

TEST(Mensajes, ShowMessageMuestraUnaCajaConElTexto)
{
    QString mostrado;
    PulsarEnMensaje(QMessageBox::Ok, mostrado);
    ShowMessage("Se terminó");
    EXPECT_EQ(mostrado, "Se terminó");
}

TEST(Mensajes, ConfirmarDevuelveElBotonPulsado)
{
    for (const auto& [boton, esperado] :
        { std::pair { QMessageBox::Yes, true }, std::pair { QMessageBox::No, false } }) {
        SCOPED_TRACE(esperado);
        QString mostrado;
        PulsarEnMensaje(boton, mostrado);
        EXPECT_EQ(Confirmar("¿Desea continuar?"), esperado);
        EXPECT_EQ(mostrado, "¿Desea continuar?");
    }
}

// The question speaks Spanish: its buttons read "Sí" and "No", "No" answers a bare Enter, and
// the button clicked by its caption gives the answer.
TEST(Mensajes, ConfirmarPreguntaConSiYNo)
{
    for (const auto& [caption, esperado] :
        { std::pair { "Sí", true }, std::pair { "No", false } }) {
        SCOPED_TRACE(caption);
        QStringList captions;
        QString porDefecto;
        // The caption is captured again as a QString decoded from UTF-8, hiding the outer char
        // pointer, so that "Sí" compares correctly with the button's text.
        AlAbrirseDialogo([&, caption = QString::fromUtf8(caption)](QWidget* dialogo) {
            auto* caja = qobject_cast<QMessageBox*>(dialogo);
            ASSERT_NE(caja, nullptr);
            QAbstractButton* elegido = nullptr;
            for (QAbstractButton* boton : caja->buttons()) {
                captions.append(boton->text());
                if (boton->text() == caption)
                    elegido = boton;
            }
            porDefecto = caja->defaultButton() ? caja->defaultButton()->text() : QString();
            ASSERT_NE(elegido, nullptr);
            elegido->click();
        });
        EXPECT_EQ(Confirmar("¿Desea salir?"), esperado);
        // Button order varies with the platform's dialog layout, so the captions are compared
        // sorted.
        captions.sort();
        EXPECT_EQ(captions, QStringList({ "No", "Sí" }));
        EXPECT_EQ(porDefecto, "No");
    }
}

// A message's only button reads "Aceptar", and closes it.
TEST(Mensajes, ElAvisoSeCierraConAceptar)
{
    QStringList captions;
    AlAbrirseDialogo([&](QWidget* dialogo) {
        auto* caja = qobject_cast<QMessageBox*>(dialogo);
        ASSERT_NE(caja, nullptr);
        for (QAbstractButton* boton : caja->buttons())
            captions.append(boton->text());
        caja->buttons().value(0)->click();
    });
    ShowMessage("Corte realizado correctamente.");
    EXPECT_EQ(captions, QStringList { "Aceptar" });
}

TEST(Mensajes, DesdeUnHiloDeTrabajoLaCajaSeMuestraEnElPrincipal)
{
    QString mostrado;
    PulsarEnMensaje(QMessageBox::Ok, mostrado);
    std::atomic<bool> terminado { false };
    std::thread hilo([&] {
        ShowMessage("desde el hilo");
        terminado = true;
    });
    // This wait runs the event loop that both the worker's box and the timer pressing its button
    // depend on; joining directly would leave the worker waiting.
    const bool aTiempo = QTest::qWaitFor([&] { return terminado.load(); }, 10000);
    hilo.join();
    ASSERT_TRUE(aTiempo);
    EXPECT_EQ(mostrado, "desde el hilo");
}

TEST(Mensajes, ElegirCarpetaDevuelveLaCarpetaAceptada)
{
    TempDir carpeta;
    AlAbrirseDialogo([&carpeta](QWidget* dialogo) {
        auto* selector = qobject_cast<QFileDialog*>(dialogo);
        ASSERT_NE(selector, nullptr);
        selector->setDirectory(carpeta.path()); // nothing typed: the current folder is chosen
        // The cast changes only the access: accept() is virtual, so QFileDialog's own version
        // still runs.
        static_cast<QDialog*>(selector)->accept(); // QFileDialog hides it
    });
    const QString elegida = ElegirCarpeta("Carpeta de la base de datos");
    // Canonical paths are compared because the temporary folder may be reached through a symbolic
    // link.
    EXPECT_EQ(QDir(elegida).canonicalPath(), QDir(carpeta.path()).canonicalPath())
        << elegida.toStdString();
}

}
