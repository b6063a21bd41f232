#include "platform/ui/Mensajes.h"
#include "platform/ui/RetencionTeclas.h"

#include "support/Escaner.h"

#include <QApplication>
#include <QCloseEvent>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMessageBox>
#include <QMouseEvent>
#include <QPushButton>
#include <QTest>
#include <QVBoxLayout>
#include <QWindow>

#include <gtest/gtest.h>

#include <functional>
#include <optional>
#include <vector>

namespace {

// A window whose edit asks `pregunta` on Enter. Keys are posted to the window as the window system
// sends them: to the window that had the focus, the box not having it yet.
class TeclasDePreguntaTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        auto* columna = new QVBoxLayout(&ventana);
        columna->addWidget(edit);
        ventana.show();
        ventana.activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(&ventana));
        edit->setFocus();
        QObject::connect(edit, &QLineEdit::returnPressed, edit, [this] { pregunta(); });
    }

    // Behind the keys: a box they left open is closed with "No", and noted.
    void CerrarSiSigueAbierta()
    {
        QMetaObject::invokeMethod(
            qApp,
            [this] {
                for (QWidget* w : QApplication::topLevelWidgets())
                    if (auto* caja = qobject_cast<QMessageBox*>(w); caja && caja->isVisible()) {
                        quedoAbierta = true;
                        caja->done(QMessageBox::No);
                    }
            },
            Qt::QueuedConnection);
    }

    // The box on screen, if any.
    static QMessageBox* CajaAbierta()
    {
        for (QWidget* w : QApplication::topLevelWidgets())
            if (auto* caja = qobject_cast<QMessageBox*>(w); caja && caja->isVisible())
                return caja;
        return nullptr;
    }

    QWidget ventana;
    QLineEdit* edit = new QLineEdit(&ventana);
    std::function<void()> pregunta;
    bool quedoAbierta = false;
};

// What the keys typed with a question on the way do: the question stays until a key pressed on
// purpose answers it, and the keys typed before it or in a run while it shows go on to the edit.
struct CasoPregunta {
    const char* nombre;
    TRespuestaSegura segura;
    Qt::Key deliberada; // the key pressed on purpose once the box can be read
    bool respuesta;
};

class TeclasDePreguntaTablaTest : public TeclasDePreguntaTest,
                                  public ::testing::WithParamInterface<CasoPregunta> { };

// Enter asks "¿Salir?"; Tab, Space and "ab" typed at once after it (before: Tab and Space moved
// to "Sí" and pressed it) wait for the answer, then reach the edit: " ab". A run typed once the
// box shows, "p5" and Enter 4 ms apart, does not answer it either. Enter or Esc pressed on purpose
// give the answer that loses nothing; Tab then Space on purpose give the other.
TEST_P(TeclasDePreguntaTablaTest, SoloUnaTeclaDeliberadaContesta)
{
    const CasoPregunta& c = GetParam();
    std::optional<bool> respuesta;
    int preguntas = 0;
    pregunta = [&] {
        if (preguntas++ == 0)
            respuesta = Confirmar(QStringLiteral("¿Salir?"), c.segura);
    };
    bool abiertaTrasLaRafaga = false;
    const auto abierta = [] { return CajaAbierta() != nullptr; };
    CuandoListo(
        abierta, LecturaPreguntaMs + 50,
        [&] {
            RelojTeclado() += 1000;
            EncolarTeclas(CajaAbierta(), QStringLiteral("p5\r"), TRitmoTeclas::Seguidas, 4);
            CuandoListo(
                abierta, PausaEntreTeclasMs + 200,
                [&] {
                    abiertaTrasLaRafaga = !respuesta.has_value();
                    if (c.deliberada != Qt::Key_Tab)
                        return PulsarTecla(c.deliberada);
                    PulsarTecla(Qt::Key_Tab);
                    CuandoListo(
                        abierta, PausaEntreTeclasMs + 200, [] { PulsarTecla(Qt::Key_Space); },
                        &ventana);
                },
                &ventana);
        },
        &ventana);

    EncolarTeclas(&ventana, QStringLiteral("\r ab"));

    ASSERT_TRUE(QTest::qWaitFor([&] { return respuesta.has_value(); }));
    EXPECT_TRUE(abiertaTrasLaRafaga);
    EXPECT_EQ(*respuesta, c.respuesta);
    EXPECT_TRUE(QTest::qWaitFor([&] { return edit->text() == " abp5"; }, 3000))
        << edit->text().toStdString();
    EXPECT_EQ(preguntas, 2); // the Enter of the run reached the edit
}

const CasoPregunta CasosPregunta[] = {
    { "EnterDaElNo", TRespuestaSegura::No, Qt::Key_Return, false },
    { "EscDaElNo", TRespuestaSegura::No, Qt::Key_Escape, false },
    { "TabYEspacioDanElSi", TRespuestaSegura::No, Qt::Key_Tab, true },
    { "EnterDaElSiQueNoPierdeNada", TRespuestaSegura::Si, Qt::Key_Return, true },
    { "EscDaElSiQueNoPierdeNada", TRespuestaSegura::Si, Qt::Key_Escape, true },
};

INSTANTIATE_TEST_SUITE_P(Casos, TeclasDePreguntaTablaTest, ::testing::ValuesIn(CasosPregunta),
    [](const auto& i) { return std::string(i.param.nombre); });

// The message stays over the Enter typed with the one that showed it; the Enter pressed on purpose
// closes it, and the keys typed before go to the window's edit, in order.
TEST_F(TeclasDePreguntaTest, ElAvisoSoloSeCierraAPropositoYLoDemasVuelveAlEdit)
{
    int avisos = 0;
    pregunta = [&] {
        if (avisos++ == 0)
            ShowMessage(QStringLiteral("Sin existencia"));
    };
    bool abiertaTrasLasTeclas = false;
    CuandoListo([] { return CajaAbierta() != nullptr; }, LecturaPreguntaMs + 50,
        [&] {
            abiertaTrasLasTeclas = edit->text().isEmpty();
            PulsarTecla(Qt::Key_Return);
        },
        &ventana);

    EncolarTeclas(&ventana, QStringLiteral("\r\rab"));

    ASSERT_TRUE(QTest::qWaitFor(
        [&] { return edit->text().size() == 2 && QApplication::focusWidget() == edit; }));
    EXPECT_TRUE(abiertaTrasLasTeclas);
    EXPECT_EQ(edit->text(), "ab");
    EXPECT_EQ(avisos, 2);
}

// When the answer takes the edit away, the keys typed for it are dropped, and a message says so.
TEST_F(TeclasDePreguntaTest, SinElEditLoEscritoSeDescartaConUnMensaje)
{
    ContestadorMensajes mensajes;
    mensajes.MostrarCajas();
    pregunta = [&] {
        Confirmar(QStringLiteral("¿Cerrar?"));
        edit->hide();
    };
    const auto abierta = [] { return CajaAbierta() != nullptr; };
    TeclaDeliberadaCuando(abierta, Qt::Key_Return, &ventana);
    TeclaDeliberadaCuando(
        [&] { return abierta() && mensajes.Textos().size() == 2; }, Qt::Key_Return, &ventana);

    EncolarTeclas(&ventana, QStringLiteral("\rP5\rP6\r"));

    ASSERT_TRUE(QTest::qWaitFor([&] { return mensajes.Textos().size() == 2 && !abierta(); }, 8000));
    EXPECT_EQ(mensajes.Textos(),
        QStringList({ "¿Cerrar?",
            "No se capturó lo que se escribió mientras había un mensaje en pantalla: P5, P6" }));
    EXPECT_EQ(edit->text(), "");
}

// While the message is open the window under it takes no click and the window system's close
// does not close it; the Enter after them answers the message.
TEST_F(TeclasDePreguntaTest, MientrasPreguntaLaVentanaNoTomaClicsNiSeCierra)
{
    auto* boton = new QPushButton(QStringLiteral("Otro"), &ventana);
    ventana.layout()->addWidget(boton);
    ventana.adjustSize();
    int clics = 0;
    QObject::connect(boton, &QPushButton::clicked, boton, [&clics] { ++clics; });
    bool respondido = false;
    pregunta = [&] {
        ShowMessage(QStringLiteral("Sin existencia"));
        respondido = true;
    };

    EncolarTeclas(&ventana, QStringLiteral("\r"));
    const QPointF centro = boton->mapTo(&ventana, QPointF(boton->rect().center()));
    for (const QEvent::Type tipo : { QEvent::MouseButtonPress, QEvent::MouseButtonRelease })
        QCoreApplication::postEvent(ventana.windowHandle(),
            new QMouseEvent(tipo, centro, ventana.mapToGlobal(centro), Qt::LeftButton,
                tipo == QEvent::MouseButtonPress ? Qt::LeftButton : Qt::NoButton, Qt::NoModifier));
    QCoreApplication::postEvent(ventana.windowHandle(), new QCloseEvent);
    TeclaDeliberadaCuando([] { return CajaAbierta() != nullptr; }, Qt::Key_Return, &ventana);

    ASSERT_TRUE(QTest::qWaitFor([&] { return respondido; }));
    EXPECT_EQ(clics, 0);
    EXPECT_TRUE(ventana.isVisible());
}

// A message without words is never shown.
TEST_F(TeclasDePreguntaTest, UnAvisoSinTextoNoSeMuestra)
{
    for (const char* texto : { "", "  " }) {
        SCOPED_TRACE(texto);
        quedoAbierta = false;
        CerrarSiSigueAbierta();
        ShowMessage(QString::fromUtf8(texto));
        QCoreApplication::processEvents();
        EXPECT_FALSE(quedoAbierta);
    }
}

}
