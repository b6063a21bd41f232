#include "EstacionVentaAgil.h"

#include "sales/CapturaVenta.h"
#include "screens/PaginaVentas.h"

#include <QLabel>
#include <QLineEdit>

namespace {

// A general sale open on the sale page while an agile sale is made and cleared: P11 carries
// 16 % IVA, P12 none. The general sale's taxes are its own.
class VentaAgilVentaGeneralGuiTest : public EstacionVentaAgil {
protected:
    void SetUp() override
    {
        EstacionVentaAgil::SetUp();
        bd.Ejecutar("INSERT INTO idsProductosImpuestos (IDProducto, Tipo, Impuesto, TipoFactor, "
                    "TasaOCuota, Desglosar, AplicarEn, Orden) VALUES (11, 'Trasladado', 'IVA', "
                    "'Tasa', 0.16, 'Desglosar', 'No Afecta SubTotal', 1)");
        IdCajaActual = 1;
        ventana.TabControl1->setCurrentWidget(General());
        General()->DejarVenta(false);
        QLineEdit* cliente = General()->CajaClienteVenta->edtClienteSeleccionado;
        cliente->setFocus();
        cliente->setText("C7");
        QTest::keyClick(cliente, Qt::Key_Return);
    }

    TPaginaVentas* General() const { return ventana.tbitemMainPos; }

    void EscanearGeneral(const QString& codigo) const
    {
        General()->edtCodigoEscaner->setText(codigo);
        General()->edtCodigoEscanerExit();
    }
};

TEST_F(VentaAgilVentaGeneralGuiTest, LosImpuestosDeLaVentaGeneralNoCambian)
{
    EscanearGeneral("P11");
    ASSERT_EQ(General()->lblDatoIva->text(), "16.00");

    ventana.TabControl1->setCurrentWidget(Pagina());
    Capturar("P11");
    Capturar("P11");
    ASSERT_EQ(Pagina()->Lineas().Cantidad(), 1);
    Pagina()->LimpiarVenta();
    ventana.TabControl1->setCurrentWidget(General());
    EscanearGeneral("P12");

    EXPECT_EQ(General()->lblDatoIva->text(), "16.00");
    EXPECT_EQ(General()->lblDatoTotal->text(), "166.00");
    General()->spdbtnNuevaVenta->click();
    EXPECT_EQ(bd.Filas("SELECT Nombre, Impuesto FROM IdsImpuestosDetalles"),
        QStringList { "IVA 16% $|16" });
}

}
