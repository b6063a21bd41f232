/*
 * Tests the window's side drawer: opening it shows the panel with the result of the internet
 * check, and the panel follows the window's size until the same button closes it. Abrir clicks the
 * button, waits for the workers and then runs pending events, so the checks read labels that have
 * settled.
 */
#include "shell/login/CajonMenu.h"

#include "core/EstacionPrueba.h"
#include "platform/net/Internet.h"
#include "platform/ui/Trabajadores.h"

#include <QColor>
#include <QLabel>
#include <QPushButton>
#include <QTest>

namespace {

class CajonMenuTest : public EstacionPrueba {
protected:
    void SetUp() override
    {
        EstacionPrueba::SetUp();
        ventana.show();
        ventana.trectToolbar->show();
        ventana.lytElementosToolBar->show();
    }

    void TearDown() override { EXPECT_TRUE(EsperarTrabajadores(20000)); }

    template <typename T> T* Control(const char* nombre) const
    {
        return ventana.findChild<T*>(QString::fromUtf8(nombre));
    }

    // Opens the drawer and waits for the internet check's answer.
    void Abrir()
    {
        Control<QPushButton>("btnMuestraMenu")->click();
        ASSERT_TRUE(EsperarTrabajadores(20000));
        QCoreApplication::processEvents();
    }
};

TEST_F(CajonMenuTest, AlAbrirseMuestraSiHayConexion)
{
    struct Caso {
        const char* nombre;
        bool enLinea;
        const char* texto;
        unsigned color;
    };
    const Caso casos[] = { { "EnLinea", true, "Conectado", TCajonMenu::ColorConectado },
        { "SinLinea", false, "Desconectado", TCajonMenu::ColorDesconectado } };
    for (const Caso& caso : casos) {
        SCOPED_TRACE(caso.nombre);
        // Online, the check reaches the fake's own listening port. Offline it goes to port 9,
        // where the test counts on no listener.
        EstablecerDestinoInternet("127.0.0.1", caso.enLinea ? quint16(central.Puerto()) : 9);
        ventana.MenuTovanel->hide();
        // Neither case expects "?", so a label left untouched by the check fails the comparison.
        Control<QLabel>("lblEstatusConexion")->setText("?");

        Abrir();

        EXPECT_TRUE(ventana.MenuTovanel->isVisible());
        EXPECT_EQ(Control<QLabel>("lblEstatusConexion")->text(), caso.texto);
        EXPECT_TRUE(Control<QLabel>("cirEstatusConexion")
                        ->styleSheet()
                        .contains(QColor::fromRgba(caso.color).name()))
            << Control<QLabel>("cirEstatusConexion")->styleSheet().toStdString();
    }
}

TEST_F(CajonMenuTest, ElCajonSigueAlTamanoDeLaVentanaYSeCierraConSuBoton)
{
    Abrir();
    ventana.resize(1000, 600);
    QCoreApplication::processEvents();

    const int arriba = ventana.trectToolbar->height();
    // The drawer fills the height under the toolbar: with a toolbar 50 high, it starts at 50 and
    // is 550 high.
    EXPECT_EQ(ventana.MenuTovanel->geometry(), QRect(0, arriba, 300, 600 - arriba));

    Control<QPushButton>("btnMuestraMenu")->click();
    EXPECT_TRUE(ventana.MenuTovanel->isHidden());
}

}
