/*
 * Sends F5, F7, F8 and the arrow keys to widgets of a shown, active window and checks their effect
 * through button clicks or the selected row. The fixture logs the clicks of three sale buttons by
 * object name in one list, and starts with the login page in front and its user edit focused.
 * Tests that need the sale page switch to it themselves, which also moves the target of the key
 * presses to the code edit.
 */
#include "shell/TeclasVentana.h"

#include "core/EstacionPrueba.h"
#include "sales/CapturaVenta.h"
#include "sales/LineaVenta.h"
#include "sales/ModeloDatosVenta.h"
#include "screens/PaginaVentas.h"
#include "screens/RejillaVenta.h"
#include "shell/login/PaginaLogin.h"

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
        // Focus changes take effect only in an active window, so a failure here is fatal and the
        // test body does not run.
        ASSERT_TRUE(QTest::qWaitForWindowActive(&ventana));
        ventana.Ocupado(false);
        // A disabled button emits no clicked signal, so the list holds only presses that really
        // went through.
        for (QPushButton* boton : { Ventas()->spdbtnConfirmarVenta, Ventas()->spdbtnImpresionTicket,
                 Ventas()->spdbtnImprimirRemision })
            QObject::connect(boton, &QPushButton::clicked,
                [this, boton] { pulsados.append(boton->objectName()); });
        campo = ventana.tbitemLoginPage->EditUsuario;
        ventana.TabControl1->setCurrentWidget(ventana.tbitemLoginPage);
        campo->setFocus();
    }

    TPaginaVentas* Ventas() const { return ventana.tbitemMainPos; }

    // The sale page in front, its code edit with the focus.
    void MostrarVentas()
    {
        ventana.TabControl1->setCurrentWidget(Ventas());
        campo = Ventas()->edtCodigoEscaner;
        campo->setFocus();
    }

    QStringList pulsados;
    QLineEdit* campo = nullptr;
};

// F5 must count as one payment only when both buttons are enabled: with the add button off and the
// confirm button on, the expected count is still 0.
TEST_F(TeclasVentanaTest, F5PagaSoloConAmbosBotonesHabilitados)
{
    struct Caso {
        const char* nombre;
        bool agregar;
        bool confirmar;
        int pagos;
    };
    const Caso casos[] = { { "Ambos", true, true, 1 }, { "SinAgregar", false, true, 0 },
        { "SinConfirmar", true, false, 0 } };
    MostrarVentas();
    for (const Caso& caso : casos) {
        SCOPED_TRACE(caso.nombre);
        // Emptied for each case, otherwise the payment of "Ambos" would be counted again in the
        // two cases that expect 0.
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
    MostrarVentas();
    Ventas()->spdbtnAgregarProducto->setEnabled(true);
    Ventas()->spdbtnConfirmarVenta->setEnabled(true);
    QWidget* panel = Ventas()->trectImprimeRemisionTicket;
    ventana.MostrarModal(panel);

    // The key is tried from inside the panel and from the edit behind it, since either could hold
    // the focus.
    QTest::keyClick(panel->findChild<QPushButton*>("spdbtnImpresionTicket"), Qt::Key_F5);
    QTest::keyClick(campo, Qt::Key_F5);

    EXPECT_EQ(pulsados.count("spdbtnConfirmarVenta"), 0);
    ventana.OcultarModal(panel);
    // The same key now pays once, which shows that the open panel, not a disabled button, held
    // back the two earlier presses.
    QTest::keyClick(campo, Qt::Key_F5);
    EXPECT_EQ(pulsados.count("spdbtnConfirmarVenta"), 1);
}

TEST_F(TeclasVentanaTest, F7YF8ImprimenSoloConLaEleccionVisible)
{
    // The login page is still in front here and no panel is open, so neither key may click a print
    // button.
    QTest::keyClick(campo, Qt::Key_F7);
    QTest::keyClick(campo, Qt::Key_F8);
    EXPECT_EQ(pulsados, QStringList());

    ventana.MostrarModal(Ventas()->trectImprimeRemisionTicket, Ventas()->spdbtnImpresionTicket);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_F7);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_F8);

    // List equality also checks the order: F7 clicks the ticket button first, then F8 the
    // remission button.
    EXPECT_EQ(pulsados, QStringList({ "spdbtnImpresionTicket", "spdbtnImprimirRemision" }));
}

// Up and Down from the sale's entry move the grid's selection one row, never past either end.
TEST_F(TeclasVentanaTest, FlechasMuevenLaFilaDeLaVentaDesdeLaCaptura)
{
    struct Caso {
        const char* nombre;
        int inicial;
        Qt::Key tecla;
        int esperada;
    };
    const Caso casos[] = { { "Arriba", 1, Qt::Key_Up, 0 }, { "Abajo", 1, Qt::Key_Down, 2 },
        { "ArribaEnLaPrimera", 0, Qt::Key_Up, 0 }, { "AbajoEnLaUltima", 2, Qt::Key_Down, 2 } };
    // Three empty lines give rows 0 to 2, so Up from 1 selects 0, while Down from 2 has nowhere to
    // go and stays at 2.
    for (int i = 0; i < 3; ++i)
        Ventas()->Captura().Modelo().Agregar(TLineaVenta {});
    ventana.TabControl1->setCurrentWidget(Ventas());
    TRejillaVenta* rejilla = Ventas()->strgrdDatosVenta;
    for (const Caso& caso : casos) {
        SCOPED_TRACE(caso.nombre);
        rejilla->selectRow(caso.inicial);
        Ventas()->edtCodigoEscaner->setFocus();
        QTest::keyClick(Ventas()->edtCodigoEscaner, caso.tecla);
        EXPECT_EQ(rejilla->FilaSeleccionada(), caso.esperada);
    }
    // From the global discount edit, Down leaves row 1 selected: there the arrow does not move the
    // grid.
    rejilla->selectRow(1);
    Ventas()->edtDescGlobal->setFocus();
    QTest::keyClick(Ventas()->edtDescGlobal, Qt::Key_Down);
    EXPECT_EQ(rejilla->FilaSeleccionada(), 1);
}

}
