#include "EstacionVentaAgil.h"
#include "core/ConfiguracionEstacion.h"

#include "core/manager/ModoGerente.h"
#include "core/settings/ContextoVenta.h"
#include "platform/ui/Trabajadores.h"
#include "printing/MetodosImpresionUsuario.h"
#include "sales/CapturaVenta.h"
#include "sales/VentaEnCurso.h"
#include "screens/ComponentesFormaPago.h"
#include "screens/DescuentoVentaAgil.h"
#include "screens/DialogosGerente.h"
#include "screens/ImprimirTicketVenta.h"
#include "screens/ModalCatalogoDinamico.h"
#include "screens/PaginaVentas.h"
#include "screens/PanelClaveGerente.h"
#include "support/Casos.h"
#include "support/SesionPrueba.h"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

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
        IniciarSesionPrueba(1, "Caja 1");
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

    void DescuentoGeneral(const QString& texto) const
    {
        General()->edtDescGlobal->setText(texto);
        General()->edtDescGlobalExit();
    }

    void DescuentoAgil(const QString& texto) const
    {
        Pagina()->spdbtnDescuentoVentaAgilClick();
        TDescuentoVentaAgil* descuento = Pagina()->recFondoDescuentoVentaAgil;
        descuento->edtDescuentoVentaAgil->setText(texto);
        descuento->Aceptar->click();
    }

    // What one sale holds, one text per value.
    static QStringList Estado(const TVentaEnCurso& v)
    {
        QStringList e { QString::number(v.IdClienteVenta), v.ClienteActual.RazonSocial,
            v.MonedaVenta.Clave, QString::number(v.ValorTipoCambioVenta),
            QString::number(v.PorcDescuentoCliente), QString::number(v.DescuentoGlobalActual),
            QString::number(v.TotalVenta), QString::number(v.ImporteCobrarVenta),
            QString::number(v.ClienteVenta.IdCliente), v.MonedaClienteVentaAgil.Moneda.Clave,
            QString::number(v.MonedaClienteVentaAgil.ValorTipoCambio),
            QString::number(v.PedidoVentaAgil.IdPedido),
            QString::number(v.PedidoVentaAgil.PorcDescuentoGlobal) };
        for (const TPedidoDetalle& d : v.DetallesVentaActual)
            e << QStringLiteral("G %1 %2 %3").arg(d.IdProducto).arg(d.Cantidad).arg(d.Total);
        for (const TPedidoDetalle& d : v.DetallesVentaAgil)
            e << QStringLiteral("A %1 %2 %3").arg(d.IdProducto).arg(d.Cantidad).arg(d.Total);
        for (auto it = v.TotalesImpuestosVenta.cbegin(); it != v.TotalesImpuestosVenta.cend(); ++it)
            e << it.key() + " " + QString::number(it.value());
        for (const TFilaDesglose& f : v.FilasDesgloseImpuestos)
            e << f.Titulo + " " + QString::number(f.Importe);
        return e;
    }

    // What the store and the payment window leave on one sale, one text per value.
    static QStringList Guardado(const TVentaEnCurso& v)
    {
        return { QString::number(v.IdVentaActual), QString::number(v.IdPagoActual),
            QString::number(v.IdVentaCreditoPorPagar), QString::number(v.IdVentaMostrada),
            v.VentaEjecutada ? "ejecutada" : "no ejecutada",
            QString::number(v.DiasCreditoVenta.IdVenta), QString::number(v.DiasCreditoVenta.Dias) };
    }

    // Types the cash amount in the general sale's payment window and accepts it.
    void PagarGeneral(const QString& efectivo) const
    {
        ASSERT_EQ(
            General()->trectCatalogoDinamico->ComponentesFormaPago().NombresFormaPago.value(0),
            "Efectivo");
        General()->trectCatalogoDinamico->ComponentesFormaPago().Importes.at(0)->setText(efectivo);
        General()->trectCatalogoDinamico->spdbtnEejcutaVentaCatalogoDinamico->click();
        ASSERT_TRUE(EsperarTrabajadores(10000));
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
    const QString guardada = "(SELECT MAX(ID) FROM IdsPedidos)"; // the general sale, kept last
    EXPECT_EQ(
        bd.Filas("SELECT Nombre, Impuesto FROM IdsImpuestosDetalles WHERE IdPedido = " + guardada),
        QStringList { "IVA 16% $|16" });
}

// General sale: 2 x P11 (100.00, 16 % IVA) with a 10 % global discount: 180.00, IVA 28.80.
// The agile sale is priced with its own 20 % discount, changed and cleared meanwhile.
TEST_F(VentaAgilVentaGeneralGuiTest, LaVentaAgilNoTocaNadaDeLaVentaGeneral)
{
    EscanearGeneral("P11");
    EscanearGeneral("P11");
    DescuentoGeneral("10");
    ASSERT_EQ(General()->lblDatoIva->text(), "28.80");
    const QStringList general = Estado(General()->Venta());

    ventana.TabControl1->setCurrentWidget(Pagina());
    Capturar("P11");
    Capturar("P12");
    DescuentoAgil("20");
    ASSERT_EQ(Pagina()->Venta().PedidoVentaAgil.PorcDescuentoGlobal, 20);
    Pagina()->LimpiarVenta();
    ventana.TabControl1->setCurrentWidget(General());

    EXPECT_EQ(Estado(General()->Venta()), general);
    EXPECT_EQ(General()->lblDatoIva->text(), "28.80");
    EXPECT_EQ(General()->lblDatoTotal->text(), "208.80");
    General()->spdbtnNuevaVenta->click();
    const QString guardada = "(SELECT MAX(ID) FROM IdsPedidos)"; // the general sale, kept last
    EXPECT_EQ(bd.Filas("SELECT IDPRoducto, Cantidad, SubTotal FROM IdsPedidosDetalle WHERE IDPEd = "
                  + guardada),
        QStringList { "11|2|180" });
    EXPECT_EQ(
        bd.Filas("SELECT Nombre, Impuesto FROM IdsImpuestosDetalles WHERE IdPedido = " + guardada),
        QStringList { "IVA 16% $|28.8" });
}

// The reverse: an agile line of P11 with a 20 % discount stays as it was while a general sale
// with a 10 % discount is priced and cleared.
TEST_F(VentaAgilVentaGeneralGuiTest, LaVentaGeneralNoTocaNadaDeLaVentaAgil)
{
    ventana.TabControl1->setCurrentWidget(Pagina());
    Capturar("P11");
    DescuentoAgil("20");
    const QStringList agil = Estado(Pagina()->Venta());
    const QStringList lineasAgil = bd.Filas("SELECT IDPRoducto, Cantidad, Total FROM "
                                            "IdsPedidosDetalle");

    ventana.TabControl1->setCurrentWidget(General());
    EscanearGeneral("P11");
    EscanearGeneral("P11");
    DescuentoGeneral("10");
    ASSERT_EQ(General()->lblDatoIva->text(), "28.80");
    General()->DejarVenta(false);
    ventana.TabControl1->setCurrentWidget(Pagina());

    EXPECT_EQ(Estado(Pagina()->Venta()), agil);
    EXPECT_EQ(bd.Filas("SELECT IDPRoducto, Cantidad, Total FROM IdsPedidosDetalle"), lineasAgil);
}

// A general credit sale of P11 (100.00 + 16.00 IVA = 116.00) with "Aplicar Pago" is charged 16.00
// in cash: 100.00 stay due and its payment window stays open. Meanwhile an agile sale of P12
// (50.00) is paid in cash. The general sale's store ids and flags are its own; its second
// payment of 100.00 lands once on its own record, and each store prints the general sale's
// ticket, once.
TEST_F(VentaAgilVentaGeneralGuiTest, UnaVentaAgilPagadaNoTocaElCobroDeLaVentaGeneral)
{
    // The print hooks as they were, back after the test.
    struct Restaurar {
        TGanchosImpresionVenta ganchos = GanchosImpresionVenta();
        ~Restaurar() { GanchosImpresionVenta() = ganchos; }
    } restaurar;
    QStringList tickets;
    GanchosImpresionVenta().GenerarTicketVenta
        = [&tickets](int IdVenta, int) { tickets.append(QString::number(IdVenta)); };
    // The station prints tickets, as its saved settings say and the sale context loads them.
    bd.Ejecutar("UPDATE IdsConfiguracion SET TipoImpresion = '"
        + CDConfiguracion::TextoTipoImpresion(true, false) + "'");
    CDConfiguracion::CargaMetodosDeImpresion();
    ASSERT_TRUE(Estacion().ImprimeTicket());
    bd.Ejecutar("INSERT INTO IdsConfiguracion (Usuario, NumeroCaja) VALUES ('juan', 'Caja 1')");
    bd.Ejecutar("UPDATE idsInformacionVendedor SET SerieVentaCredito = 'CR', "
                "FolioVentaCredito = '7'");
    ventana.TabControl1->setCurrentWidget(Pagina());
    Capturar("P12");
    ventana.TabControl1->setCurrentWidget(General());
    EscanearGeneral("P11");
    ASSERT_EQ(General()->lblDatoTotal->text(), "116.00");
    TModalCatalogoDinamico* pago = General()->trectCatalogoDinamico;
    General()->spdbtnConfirmarVenta->click();
    ASSERT_FALSE(pago->isHidden());
    pago->Servicios.HayInternet = [] { return true; };
    pago->cmbTipoPagoEjecutaVenta->setCurrentIndex(2);
    PagarGeneral("16");
    ASSERT_EQ(pago->lblInformacionVentanaEjecutaVenta->text(),
        "Puede continuar registrando pagos a la venta");
    const QString general = "(SELECT ID FROM IdsPedidos WHERE NumeroOrden = 'CR7')";
    const QString id = bd.Filas("SELECT ID FROM IdsPedidos WHERE NumeroOrden = 'CR7'").value(0);
    const QString idPago
        = bd.Filas("SELECT IdPago FROM IdsPagosCompras WHERE IdPedido = " + general).value(0);
    const QStringList guardado = Guardado(General()->Venta());
    ASSERT_EQ(guardado, QStringList({ id, idPago, id, "0", "ejecutada", id, "0" }));
    EXPECT_EQ(tickets, QStringList { id });

    ventana.TabControl1->setCurrentWidget(Pagina());
    Pagina()->spdbtnModuloPagoVentaAgilClick();
    ASSERT_TRUE(Drawer()->isVisible());
    Drawer()->edtPagoEfectivoAgil->setText("50");
    Drawer()->edtPagoEfectivoAgil->setFocus();
    Enter();
    ASSERT_FALSE(Drawer()->isVisible()) << Drawer()->lblMensajeModuloPagoAgil->text().toStdString();
    ASSERT_EQ(bd.Filas("SELECT IdEstatus, ImporteTotal, Saldo FROM IdsPedidos WHERE NumeroOrden = "
                       "'A15'"),
        QStringList { "2|50|0" });
    const QString pagoAgil
        = bd.Filas("SELECT IdPago FROM IdsPagosCompras WHERE IdPedido <> " + general).value(0);
    ASSERT_NE(pagoAgil, idPago);

    EXPECT_EQ(Guardado(General()->Venta()), guardado);
    EXPECT_EQ(tickets, QStringList { id });
    const QStringList ninguno { "0", "0", "0", "0", "no ejecutada", "0", "0" };
    EXPECT_EQ(Guardado(Pagina()->Venta()), ninguno);

    ventana.TabControl1->setCurrentWidget(General());
    PagarGeneral("100");

    EXPECT_TRUE(pago->isHidden());
    EXPECT_EQ(bd.Filas("SELECT COUNT(*) FROM IdsPedidos"), QStringList { "2" });
    const QString movimientos
        = "SELECT TipoMovimiento, ImporteMovimiento FROM idsMovtosVentas WHERE IdVenta = ";
    EXPECT_EQ(bd.Filas(movimientos + general + " ORDER BY IdMovtoVenta"),
        QStringList({ "C|116", "A|16", "A|100" }));
    EXPECT_EQ(bd.Filas("SELECT Importe FROM IdsDetallePagosCompras WHERE IdPago = " + idPago
                  + " ORDER BY IdDetallePagoCompra"),
        QStringList({ "16", "100" }));
    EXPECT_EQ(bd.Filas("SELECT Importe FROM IdsDetallePagosCompras WHERE IdPago = " + pagoAgil),
        QStringList { "50" });
    EXPECT_EQ(tickets, QStringList({ id, id }));
    // The sale is left once paid: the next one starts with none of its ids; only the credit
    // days granted to it stay with its id, for a reprint of its ticket.
    EXPECT_EQ(
        Guardado(General()->Venta()), QStringList({ "0", "0", "0", "0", "no ejecutada", id, "0" }));
}

// A change on the general page while the agile page is in front. The general sale holds one
// line of 2 x P11 (100.00 each, 16 % IVA: 232.00); the agile sale one P11 with its own 20 %
// discount (80.00 + 12.80 IVA = 92.80).
struct CasoGeneralDetras : CasoTabla {
    const char* cantidad; // typed in the quantity cell of the general line; empty: not edited
    const char* descuento; // typed in the general global discount; empty: not changed
    const char* iva; // lblDatoIva of the general page
    const char* total; // lblDatoTotal
    double totalLinea; // the general line's total
};

const CasoGeneralDetras casosGeneralDetras[] = {
    // 3 x 100.00 = 300.00; IVA 48.00.
    { { "Cantidad" }, "3", "", "48.00", "348.00", 348 },
    // 200.00 - 10 % = 180.00; IVA 28.80.
    { { "DescuentoGlobal" }, "", "10", "28.80", "208.80", 208.8 },
    // 5 x 100.00 = 500.00 - 25 % = 375.00; IVA 60.00.
    { { "CantidadYDescuento" }, "5", "25", "60.00", "435.00", 435 },
};

class GeneralDetrasDeLaAgilGuiTest : public VentaAgilVentaGeneralGuiTest,
                                     public ::testing::WithParamInterface<CasoGeneralDetras> { };

TEST_P(GeneralDetrasDeLaAgilGuiTest, PreciaLaVentaGeneralSinTocarLaAgil)
{
    const CasoGeneralDetras& c = GetParam();
    EscanearGeneral("P11");
    EscanearGeneral("P11");
    ASSERT_EQ(General()->lblDatoTotal->text(), "232.00");
    ventana.TabControl1->setCurrentWidget(Pagina());
    Capturar("P11");
    DescuentoAgil("20");
    ASSERT_EQ(Pagina()->lblTotalVentaAgil->text(), "$92.80 MXN");
    const QStringList agil = Estado(Pagina()->Venta());
    const QStringList lineasAgil = bd.Filas("SELECT IDPRoducto, Cantidad, Total FROM "
                                            "IdsPedidosDetalle");

    // The manager key, typed on the agile page, unlocks the general grid and global discount.
    bd.Ejecutar("INSERT INTO IdsAlmacenes (IdAlmacen, Nombre, ClaveGerente) VALUES (3, 'Centro', '"
        + CifrarTexto("A1") + "')");
    ASSERT_TRUE(Pagina()->TeclaRapida('g'));
    TPanelClaveGerente* clave = ventana.DialogosGerente->trectModoGerente;
    clave->Clave->setText("A1");
    QTest::keyClick(clave->Clave, Qt::Key_Return);
    ASSERT_TRUE(ventana.DialogosGerente->Modo.ModoGerenteActivo());
    if (*c.cantidad)
        General()->EdicionCelda(0, 2, c.cantidad);
    if (*c.descuento)
        DescuentoGeneral(c.descuento);
    Pagina()->spdbtnCerrarModoGenrenteVentaAgil->click();

    ASSERT_EQ(ventana.TabControl1->currentWidget(), Pagina());
    EXPECT_EQ(General()->lblDatoIva->text(), c.iva);
    EXPECT_EQ(General()->lblDatoTotal->text(), c.total);
    ASSERT_EQ(General()->Venta().DetallesVentaActual.size(), 1u);
    EXPECT_NEAR(General()->Venta().DetallesVentaActual[0].Total, c.totalLinea, 1e-9);
    EXPECT_NEAR(General()->Venta().TotalVenta, c.totalLinea, 1e-9);
    EXPECT_EQ(Estado(Pagina()->Venta()), agil);
    EXPECT_EQ(Pagina()->lblTotalVentaAgil->text(), "$92.80 MXN");
    EXPECT_EQ(bd.Filas("SELECT IDPRoducto, Cantidad, Total FROM IdsPedidosDetalle"), lineasAgil);
}

INSTANTIATE_TEST_SUITE_P(
    Casos, GeneralDetrasDeLaAgilGuiTest, ::testing::ValuesIn(casosGeneralDetras), NombreCaso);

}
