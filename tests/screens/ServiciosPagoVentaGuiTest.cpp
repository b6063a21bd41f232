/*
 * Drives the payment modal of the sale page through to the stored records and the cash cut. The
 * fixture builds the sale the way a cashier does, with the modal's services bound to `enCurso`,
 * the sale in progress that page and services share. Each test then opens the modal, chooses a
 * payment type, types amounts and executes; once the background workers finish, it reads the
 * tables, the folio and the modal's state.
 */
#include "screens/ServiciosPagoVenta.h"

#include "cashoffice/CDSkimsCorte.h"
#include "cashoffice/Cajon.h"
#include "cashoffice/PuertaSkims.h"
#include "platform/ui/Trabajadores.h"
#include "sales/VentaEnCurso.h"
#include "sales/VentaPagadaPrueba.h"
#include "screens/CajaClienteVenta.h"
#include "screens/CajeroVentas.h"
#include "screens/ComponentesFormaPago.h"
#include "screens/ModalCatalogoDinamico.h"
#include "screens/PaginaVentas.h"
#include "support/SesionPrueba.h"

#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>

namespace {

// Paying the sale of VentaPagadaPrueba through the modal into the sale records, offline: the
// cashier takes customer 9 in the customer box and scans P11 (200.00) and 2 x P12 (116.05),
// 432.10 without taxes.
class ServiciosPagoVentaTest : public VentaPagadaPrueba {
protected:
    void SetUp() override
    {
        VentaPagadaPrueba::SetUp();
        bd.Ejecutar("UPDATE idsInformacionVendedor SET IdAlmacen = 3");
        IniciarSesionPrueba(1, "Caja 1");
        bd.Ejecutar("INSERT INTO IdsClientes (ID, CIDCliente, NumeroCliente, RazonSocial, "
                    "IdEmpresa, IdMoneda, PrecioProducto) VALUES (9, 9, '9', 'Ferretería Sol', "
                    "1, 1, 1)");
        bd.Ejecutar("INSERT INTO IdsArticulos (ID, CIDProducto, Codigo, Barcode, Descripcion, "
                    "UnidadMedida, Precio1, Descuento, IdEmpresa) VALUES (11, 11, 'P11', '7501', "
                    "'Martillo', 'PZA', 200, 0, 1), (12, 12, 'P12', '7502', 'Clavos', 'PZA', "
                    "116.05, 0, 1)");
        // This assignment replaces the whole set of services, so the offline answer of HayInternet
        // has to be put in after it.
        Modal()->Servicios = ServiciosPagoVenta(enCurso);
        Modal()->Servicios.HayInternet = [] { return false; };
        TomarCliente("9");
        Escanear("7501");
        Escanear("2*7502");
        // The sale rung up on the page must match the one described by the base fixture in
        // customer, number of lines and total; otherwise the amounts expected below would mean
        // nothing.
        ASSERT_EQ(enCurso.IdClienteVenta, venta.IdCliente);
        ASSERT_EQ(enCurso.DetallesVentaActual.size(), venta.Detalles.size());
        ASSERT_DOUBLE_EQ(enCurso.ImporteCobrarVenta, venta.Total);
    }

    // Workers still running must end before the fixture's members, which they may be using, are
    // destroyed.
    void TearDown() override { EsperarTrabajadores(10000); }

    TPaginaVentas* Pagina() const { return ventana.tbitemMainPos; }

    void TomarCliente(const QString& numero) const { CajeroVentas::TomarCliente(Pagina(), numero); }
    void Escanear(const QString& codigo) const { CajeroVentas::Escanear(Pagina(), codigo); }

    TModalCatalogoDinamico* Modal() const { return ventana.tbitemMainPos->trectCatalogoDinamico; }

    // Types the amount in the first payment row and executes. The records are written by
    // background workers, so they can be read only after the wait.
    void Pagar(const QString& efectivo)
    {
        Modal()->ComponentesFormaPago().Importes.at(0)->setText(efectivo);
        Modal()->spdbtnEejcutaVentaCatalogoDinamico->click();
        ASSERT_TRUE(EsperarTrabajadores(10000));
    }
};

// 500 against 432.10 leaves 67.90 of change. The payment detail keeps what the sale took, 432.10,
// not the 500 handed over; the change is stored on the 'PAGO' movement.
TEST_F(ServiciosPagoVentaTest, ContadoSeGuardaConElCambioUnaVezYAvanzaElFolio)
{
    Modal()->spdbtnConfirmarVentaClick();
    Modal()->cmbTipoPagoEjecutaVenta->setCurrentIndex(1);
    ASSERT_EQ(Modal()->ComponentesFormaPago().NombresFormaPago.value(0), "Efectivo");

    Pagar("500");

    // Header, both lines, payment header, charge and payment, one detail; no tax rows, as the
    // products carry no taxes.
    EXPECT_EQ(Cuentas(), "1 2 0 1 2 1");
    EXPECT_EQ(FolioCaja(), "16");
    EXPECT_EQ(bd.Filas("SELECT Detalle, Importe FROM IdsDetallePagosCompras"),
        QStringList { "Efectivo|432.1" });
    EXPECT_EQ(bd.Filas("SELECT CambioVenta FROM idsMovtosVentas WHERE Referencia = 'PAGO'"),
        QStringList { "67.9" });
    EXPECT_TRUE(Modal()->isHidden());
}

// The first 300 leave 132.10 owed, so the modal stays open. The second payment must join the sale
// already stored: one header, two payment details, and the modal closes once the total is covered.
TEST_F(ServiciosPagoVentaTest, CreditoParcialYLuegoElRestoEsUnaSolaVenta)
{
    Modal()->spdbtnConfirmarVentaClick();
    Modal()->Servicios.HayInternet = [] { return true; };
    Modal()->cmbTipoPagoEjecutaVenta->setCurrentIndex(2);

    Pagar("300");
    ASSERT_FALSE(Modal()->isHidden());
    Pagar("132.10");

    EXPECT_EQ(bd.Filas("SELECT COUNT(*) FROM IdsPedidos"), QStringList { "1" });
    EXPECT_EQ(FolioCaja("FolioVentaCredito"), "8");
    EXPECT_EQ(bd.Filas("SELECT Importe FROM IdsDetallePagosCompras ORDER BY 1"),
        QStringList({ "132.1", "300" }));
    EXPECT_TRUE(Modal()->isHidden());
}

// 432.10 paid with 30 dollars at 17.50 (525.00): 92.90 of change in pesos goes with the dollar
// row, which keeps 30 - 92.90 / 17.50 = 24.69 dollars; the cut then takes 525.00 - 92.90 =
// 432.10 pesos of that sale.
TEST_F(ServiciosPagoVentaTest, DolaresDanElCambioEnPesosYElCorteLoDescuenta)
{
    // Changed before the modal opens; the stored movement is expected to carry this key as its
    // ClaveMoneda.
    bd.Ejecutar("UPDATE idsFormasPagoPorCaja SET ClaveSAT = 'USD' WHERE FormaPago = 'Dólar'");
    // The register has no open shift: the cash gate finds none.
    ASSERT_FALSE(ValidarAbrirCaja());
    Modal()->spdbtnConfirmarVentaClick();
    Modal()->cmbTipoPagoEjecutaVenta->setCurrentIndex(1);
    const qsizetype fila = Modal()->ComponentesFormaPago().NombresFormaPago.indexOf("Dólar");
    // indexOf gives -1 when the payment form is not listed, which would be an invalid index for
    // the amounts below.
    ASSERT_GE(fila, 0);
    Modal()->ComponentesFormaPago().Importes.at(fila)->setText("30");
    EXPECT_EQ(Modal()->lblTotalCambioVenta->text(), "$ 92.90");

    Modal()->spdbtnEejcutaVentaCatalogoDinamico->click();
    ASSERT_TRUE(EsperarTrabajadores(10000));

    // The movement keeps the 30 dollars handed over and the change in pesos, while the payment
    // detail keeps the net, rounded to 24.69. The cut cannot start from that rounded figure: 24.69
    // x 17.50 is 432.075, not 432.10.
    EXPECT_EQ(bd.Filas("SELECT ImporteMovimiento, TipoPago, CambioVenta, ValorTipoCambio, "
                       "ClaveMoneda, MonedaExtranjera FROM idsMovtosVentas WHERE Referencia = "
                       "'PAGO'"),
        QStringList { "30|Efectivo|92.9|17.5|USD|Dólar" });
    EXPECT_EQ(bd.Filas("SELECT Detalle, Importe FROM IdsDetallePagosCompras"),
        QStringList { "Dólar|24.69" });
    // The window ends one second from now so that the sale just stored falls inside it.
    const TVentanaCorte corte { 1, 1, 3, QDateTime(QDate(1900, 1, 1), QTime(0, 0)),
        QDateTime::currentDateTime().addSecs(1) };
    // The calculation returns nothing here; its result is read from the shared Cajon().
    CDSkims::CalcularEfectivoEnCaja(corte);
    EXPECT_DOUBLE_EQ(Cajon().EfectivoAEntregarCorte(), 432.10);
}

// Emptying the customer box after the lines were scanned is enough to stop the payment: no rows
// are written, the folio stays at 15 and the sale in progress keeps id 0, not marked as executed.
TEST_F(ServiciosPagoVentaTest, SinClienteNoSeGuardaNada)
{
    ventana.tbitemMainPos->CajaClienteVenta->edtClienteSeleccionado->clear();
    Modal()->spdbtnConfirmarVentaClick();
    Modal()->cmbTipoPagoEjecutaVenta->setCurrentIndex(1);

    Pagar("500");

    EXPECT_EQ(Cuentas(), "0 0 0 0 0 0");
    EXPECT_EQ(FolioCaja(), "15");
    EXPECT_FALSE(enCurso.VentaEjecutada);
    EXPECT_EQ(enCurso.IdVentaActual, 0);
}

}
