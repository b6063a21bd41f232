/*
 * Checks the function keys of the main window: F5 confirms a sale, F7 and F8 press the two print
 * buttons, and each acts only when the state of the screen allows it. The fixture records the
 * object name of each watched button when it is clicked, and the tests read the effect of a key
 * from that list. Keys are mostly sent to the login page's user field, so they must work without
 * the focus being on the button they press.
 */
#include "app/TeclasVentana.h"

#include "app/EstacionPrueba.h"
#include "app/login/PaginaLogin.h"
#include "screens/PaginaVentas.h"

#include <QLineEdit>
#include <QPushButton>
#include <QStackedWidget>
#include <QTest>

namespace {

class TeclasVentanaTest : public EstacionPrueba {
protected:
    void SetUp() override
    {
        EstacionPrueba::SetUp();
        ventana.show();
        ventana.activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(&ventana));
        ventana.Ocupado(false);
        for (QPushButton* boton : { Ventas()->spdbtnConfirmarVenta, Ventas()->spdbtnImpresionTicket,
                 Ventas()->spdbtnImprimirRemision })
            QObject::connect(boton, &QPushButton::clicked,
                [this, boton] { pulsados.append(boton->objectName()); });
        campo = ventana.tbitemLoginPage->EditUsuario;
        ventana.TabControl1->setCurrentWidget(ventana.tbitemLoginPage);
        campo->setFocus();
    }

    TPaginaVentas* Ventas() const { return ventana.tbitemMainPos; }

    QStringList pulsados;
    QLineEdit* campo = nullptr;
};

TEST_F(TeclasVentanaTest, F5PagaSoloConAmbosBotonesHabilitados)
{
    struct Caso {
        const char* nombre;
        bool agregar;
        bool confirmar;
        int pagos;
    };
    // SinAgregar is the telling case: the confirm button is enabled, yet F5 must not click it. In
    // SinConfirmar, Qt itself ignores click() on a disabled button.
    const Caso casos[] = { { "Ambos", true, true, 1 }, { "SinAgregar", false, true, 0 },
        { "SinConfirmar", true, false, 0 } };
    for (const Caso& caso : casos) {
        SCOPED_TRACE(caso.nombre);
        // One window serves all the cases, so without this the click from Ambos would be counted
        // again in SinAgregar.
        pulsados.clear();
        Ventas()->spdbtnAgregarProducto->setEnabled(caso.agregar);
        Ventas()->spdbtnConfirmarVenta->setEnabled(caso.confirmar);
        QTest::keyClick(campo, Qt::Key_F5);
        EXPECT_EQ(pulsados.count("spdbtnConfirmarVenta"), caso.pagos);
    }
}

TEST_F(TeclasVentanaTest, F5NoPagaDetrasDeUnModal)
{
    // A sale with lines: both buttons usable.
    Ventas()->spdbtnAgregarProducto->setEnabled(true);
    Ventas()->spdbtnConfirmarVenta->setEnabled(true);
    QWidget* panel = Ventas()->trectImprimeRemisionTicket;
    ventana.MostrarModal(panel);

    // F5 goes once to a button inside the panel and once to the field behind it; neither may pay.
    QTest::keyClick(panel->findChild<QPushButton*>("spdbtnImpresionTicket"), Qt::Key_F5);
    QTest::keyClick(campo, Qt::Key_F5);

    EXPECT_EQ(pulsados.count("spdbtnConfirmarVenta"), 0);
    ventana.OcultarModal(panel);
    // The same key on the same field pays once the panel is hidden, so it was the modal that held
    // it back.
    QTest::keyClick(campo, Qt::Key_F5);
    EXPECT_EQ(pulsados.count("spdbtnConfirmarVenta"), 1);
}

TEST_F(TeclasVentanaTest, F7YF8ImprimenSoloConLaEleccionVisible)
{
    QTest::keyClick(campo, Qt::Key_F7);
    QTest::keyClick(campo, Qt::Key_F8);
    EXPECT_EQ(pulsados, QStringList());

    ventana.MostrarModal(Ventas()->trectImprimeRemisionTicket, Ventas()->spdbtnImpresionTicket);
    // The keys go to whatever holds the focus while the panel is up, as real typing would.
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_F7);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_F8);

    EXPECT_EQ(pulsados, QStringList({ "spdbtnImpresionTicket", "spdbtnImprimirRemision" }));
}

}
