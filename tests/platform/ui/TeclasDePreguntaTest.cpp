#include "platform/ui/Mensajes.h"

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

    void Teclear(const std::vector<Qt::Key>& teclas) const
    {
        for (const Qt::Key tecla : teclas)
            for (const QEvent::Type tipo : { QEvent::KeyPress, QEvent::KeyRelease })
                QCoreApplication::postEvent(ventana.windowHandle(),
                    new QKeyEvent(tipo, tecla, Qt::NoModifier, Texto(tecla)));
    }

    static QString Texto(Qt::Key Tecla)
    {
        if (Tecla >= Qt::Key_A && Tecla <= Qt::Key_Z)
            return QString(QChar(u'a' + (Tecla - Qt::Key_A)));
        return Tecla == Qt::Key_Space ? QStringLiteral(" ") : QString();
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

    QWidget ventana;
    QLineEdit* edit = new QLineEdit(&ventana);
    std::function<void()> pregunta;
    bool quedoAbierta = false;
};

// Enter asks "¿Salir?" ("No" is the default, and has the focus); Tab then Space, typed at once
// after the Enter, move to "Sí" and press it.
TEST_F(TeclasDePreguntaTest, LaPreguntaRecibeLasTeclasEscritasTrasPreguntar)
{
    std::optional<bool> respuesta;
    pregunta = [&] { respuesta = Confirmar(QStringLiteral("¿Salir?")); };

    Teclear({ Qt::Key_Return, Qt::Key_Tab, Qt::Key_Space });
    CerrarSiSigueAbierta();

    ASSERT_TRUE(QTest::qWaitFor([&] { return respuesta.has_value(); }));
    EXPECT_TRUE(*respuesta);
    EXPECT_FALSE(quedoAbierta);
}

// The message closes with the Enter typed after the one that showed it; the letters after it
// reach the window's edit again, in order.
TEST_F(TeclasDePreguntaTest, ElAvisoSeCierraConElEnterSiguienteYLoDemasVuelveAlEdit)
{
    int avisos = 0;
    pregunta = [&] {
        if (avisos++ == 0)
            ShowMessage(QStringLiteral("Sin existencia"));
    };

    Teclear({ Qt::Key_Return, Qt::Key_Return, Qt::Key_A, Qt::Key_B });
    CerrarSiSigueAbierta();

    ASSERT_TRUE(QTest::qWaitFor(
        [&] { return edit->text().size() == 2 && QApplication::focusWidget() == edit; }));
    EXPECT_FALSE(quedoAbierta);
    EXPECT_EQ(edit->text(), "ab");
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

    Teclear({ Qt::Key_Return });
    const QPointF centro = boton->mapTo(&ventana, QPointF(boton->rect().center()));
    for (const QEvent::Type tipo : { QEvent::MouseButtonPress, QEvent::MouseButtonRelease })
        QCoreApplication::postEvent(ventana.windowHandle(),
            new QMouseEvent(tipo, centro, ventana.mapToGlobal(centro), Qt::LeftButton,
                tipo == QEvent::MouseButtonPress ? Qt::LeftButton : Qt::NoButton, Qt::NoModifier));
    QCoreApplication::postEvent(ventana.windowHandle(), new QCloseEvent);
    Teclear({ Qt::Key_Return });
    CerrarSiSigueAbierta();

    ASSERT_TRUE(QTest::qWaitFor([&] { return respondido; }));
    EXPECT_FALSE(quedoAbierta);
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
