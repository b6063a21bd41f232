#include "DevolucionesPrueba.h"
#include "GenerarCorteCajaPrueba.h"
#include "cashoffice/CDSkimsCorte.h"
#include "cashoffice/Cajon.h"
#include "cashoffice/LNCorteCaja.h"
#include "cashoffice/LNDevoluciones.h"
#include "printing/MemoFormato.h"
#include "sales/CDPedidos.h"
#include "sales/VentaDePrueba.h"
#include "screens/PaginaCorteCaja.h"
#include "screens/PaginaDevoluciones.h"
#include "screens/PanelConfirmacionDevolucion.h"
#include "support/ImpresionQt.h"
#include "support/SeccionTicket.h"

#include <QCheckBox>
#include <QLineEdit>
#include <QPushButton>
#include <QRegularExpression>
#include <QTableWidget>

namespace {

// Register 3's day of EstacionCorteTicket cut at noon through the cut page, then money that moves
// after that cut: a payment on a credit sale the noon cut took, and the refund of a milk sold for
// cash. The user's returns register is 8 "Dev Centro" (series D at folio 10).
class CorteCajaMovimientosGuiTest : public EstacionCorteTicket {
protected:
    void SetUp() override
    {
        EstacionCorteTicket::SetUp();
        bd.Ejecutar("INSERT INTO idsEstatusPedido VALUES ('1', 'ABIERTO'), ('2', 'PAGADO'), "
                    "('3', 'CANCELADO')");
        bd.Ejecutar("UPDATE idsInformacionVendedor SET IdEmpresa = 1, SerieVenta = 'E', "
                    "FolioVenta = '1', SerieVentaCredito = 'CR', FolioVentaCredito = '7' WHERE "
                    "IdInfoVendedor = 20");
        bd.Ejecutar("INSERT INTO idsInformacionVendedor (IdInfoVendedor, IdCaja, Caja, TipoCaja, "
                    "IdAlmacen, IdEmpresa, SerieVenta, FolioVenta, UsaSerieFolio) VALUES (22, 8, "
                    "'Dev Centro', 2, 5, 1, 'D', '10', '1')");
        IniciarSesionPrueba(1, "Caja Centro Norte", "Dev Centro");
        ventana.tbItemCorteCaja->PrepararPagina();
    }

    // The cut page at `hora` of 05/03/2024: Confirmar, nothing handed in, Aceptar. The messages it
    // showed.
    QStringList Cortar(int hora)
    {
        FijarReloj(QDateTime(QDate(2024, 3, 5), QTime(hora, 0)));
        const qsizetype antes = mensajes.Textos().size();
        ventana.tbItemCorteCaja->spdbtnConfirmaCorteDeCaja->click();
        ventana.tbItemCorteCaja->edtEfectivoEntregado->setText("0");
        ventana.tbItemCorteCaja->spdbtnAceptarCorteCaja->click();
        return mensajes.Textos().mid(antes);
    }

    // A head line of the ticket: its label and the amount left-aligned in the rest of the 40
    // columns.
    static QString Cabecera(const QString& etiqueta, const QString& importe)
    {
        return etiqueta + importe.leftJustified(40 - etiqueta.size());
    }

    // The cash to deliver stored by the newest cut.
    QString UltimoEfectivoFinal() const
    {
        return bd.Filas("SELECT EfectivoFinal FROM IdsCortesEncabezado ORDER BY ID DESC LIMIT 1")
            .value(0);
    }

    int Cortes() const { return bd.Filas("SELECT ID FROM IdsCortesEncabezado").size(); }

    QStringList LineasTicket(const QString& inicio) const
    {
        return MemoFormato().Lines().filter(QRegularExpression("^" + inicio));
    }

    // A sale of register 3 stored by the store at the clock's moment.
    int GuardarVenta(TVentaPorGuardar venta) const
    {
        venta.IdCaja = 3;
        venta.IdAlmacen = 5;
        venta.IdVendedor = 20;
        const TRespuesta r = CDPedidos::GeneraVenta(venta, ventana.tbitemMainPos->Venta());
        EXPECT_EQ(r.IdRespuesta, 0) << r.MensajeRespuesta.toStdString();
        return r.ValorRespuesta.toInt();
    }
};

TEST_F(CorteCajaMovimientosGuiTest, ElPagoPosteriorDeUnaVentaACreditoEntraEnElCorteSiguiente)
{
    TVentaPorGuardar credito = VentaDePrueba();
    credito.Credito = true;
    credito.AplicarPago = false;
    credito.Pagos.clear();
    credito.SaldoPorPagar = credito.Total;
    const int id = GuardarVenta(credito);
    ASSERT_GT(id, 0);
    Cortar(12);
    ASSERT_EQ(Cortes(), 1);
    ASSERT_EQ(bd.Filas(QString("SELECT CorteCajaRealizado FROM IdsPedidos WHERE ID = %1").arg(id)),
        QStringList { "1" });

    // At one o'clock the customer pays 50.00 of it in cash.
    FijarReloj(QDateTime(QDate(2024, 3, 5), QTime(13, 0)));
    TVentaPorGuardar pago = credito;
    pago.Pagos = { { "Efectivo", "MXN", "50", "" } };
    pago.SaldoPorPagar = credito.Total - 50;
    ASSERT_EQ(
        CDPedidos::AgregarPagoCredito(id, pago, ventana.tbitemMainPos->Venta()).IdRespuesta, 0);
    // Both dated by the program's clock, the clock the cut reads its span with.
    EXPECT_EQ(bd.Filas(QString("SELECT p.Fecha, m.FechaMovto FROM IdsPedidos p INNER JOIN "
                               "idsMovtosVentas m ON m.IdVenta = p.ID WHERE p.ID = %1 AND "
                               "m.TipoMovimiento = 'A'")
                           .arg(id)),
        QStringList { "2024-03-05 12:00:00|2024-03-05 13:00:00" });

    // The two o'clock cut is made of that payment alone: 50.00 to deliver.
    EXPECT_EQ(Cortar(14), QStringList { "Corte realizado correctamente." });
    ASSERT_EQ(Cortes(), 2);
    EXPECT_EQ(UltimoEfectivoFinal(), "50");
    EXPECT_EQ(LineasTicket("Total a Entregar: "),
        QStringList { Cabecera("Total a Entregar: ", "$ 50.00") });

    // The three o'clock cut has nothing left: the payment is not counted twice.
    EXPECT_EQ(Cortar(15),
        QStringList {
            "No se encontraron registros de ventas o movimientos de efectivo para aplicar corte" });
    EXPECT_EQ(Cortes(), 2);
}

// A litre of milk, 13.50 plus 16 % IVA = 15.66, sold for cash on register 3 at 12:30 and paid
// with 20.00 (4.34 of change).
class CorteDevolucionLecheGuiTest : public CorteCajaMovimientosGuiTest {
protected:
    void SetUp() override
    {
        CorteCajaMovimientosGuiTest::SetUp();
        // The menu opens the returns screen for a register with its invoice pair as well; the
        // company looks for taxes in the product's own lines.
        bd.Ejecutar("UPDATE idsInformacionVendedor SET SerieFactura = 'F', FolioFactura = '1' "
                    "WHERE IdInfoVendedor = 20");
        bd.Ejecutar("INSERT INTO IdsEmpresasExtras (IdEmpresaExtra, IdEmpresa, "
                    "IdMonedaPrecioProducto1, BuscarImpuestosEn) VALUES (1, 1, 1, "
                    "'Producto / Paquete')");
        IniciarSesionPrueba(1, "Caja Centro Norte", "Dev Centro");
        Cortar(12);
        ASSERT_EQ(Cortes(), 1);
        bd.Ejecutar("INSERT INTO IdsArticulos (ID, CIDProducto, Codigo, Descripcion, IdEmpresa) "
                    "VALUES (7, 7, 'LECHE-1L', 'Leche 1 l', 1)");
        bd.Ejecutar("INSERT INTO idsProductosImpuestos (IDProducto, Tipo, Impuesto, TipoFactor, "
                    "TasaOCuota, Desglosar, AplicarEn, Orden) VALUES (7, 'Trasladado', 'IVA', "
                    "'Tasa', 0.16, 'Desglosar', 'Afecta SubTotal', 1)");
        bd.Ejecutar(
            "INSERT INTO IdsPedidos (ID, NumeroOrden, Serie, FolioVenta, Fecha, IdEstatus, "
            "IdCaja, IdAlmacen, CorteCajaRealizado, IdVendedor, ValorTipoCambio, IdEmpresa, "
            "IDCliente, ClaveMonedaBase) VALUES (30, 'E30', 'E', '30', '2024-03-05 "
            "12:30:00', 2, 3, 5, 0, 20, 1, 1, 9, 'MXN')");
        bd.Ejecutar("INSERT INTO IdsPedidosDetalle (ID, IDPEd, IDPRoducto, Cantidad, "
                    "PrecioUnitario, Total, Baja, ClaveUnidad, ClaveUnidadBase, "
                    "PrecioUnitarioOriginal, ValorTipoCambioPrecio) VALUES (31, 30, 7, 1, 13.5, "
                    "15.66, 0, 'PZA', 'PZA', 13.5, 1)");
        bd.Ejecutar("INSERT INTO idsMovtosVentas (TipoMovimiento, ImporteMovimiento, IdVenta, "
                    "TipoPago, Referencia, FechaMovto, CambioVenta, ValorTipoCambio, ClaveMoneda, "
                    "TipoPagoCreCon) VALUES ('C', 15.66, 30, '', 'Monto Total Pedido Nuevo', "
                    "'2024-03-05 12:30:00', 0, 1, 'MXN', 2), ('A', 20, 30, 'Efectivo', 'PAGO', "
                    "'2024-03-05 12:30:00', 4.34, 1, 'MXN', 0)");
        FijarReloj(QDateTime(QDate(2024, 3, 5), QTime(13, 0)));
    }

    // What a cut made now would have to deliver.
    double EfectivoAEntregarAhora() const
    {
        CDSkims::CalcularEfectivoEnCaja(LNCorteCaja::VentanaCorteActual());
        return Cajon().EfectivoAEntregarCorte();
    }

    // The milk comes back at 13:00 through the returns screen: the cashier chooses "Nueva
    // Devolución", takes sale E 30, returns its litre and confirms; 15.66 with its IVA.
    void DevolverLeche()
    {
        DatosDevoluciones::AbrirDevoluciones(ventana);
        TPaginaDevoluciones* pagina = ventana.tbDevoluciones;
        pagina->edtSerieVentaDevolucion->setText("E");
        pagina->edtFolioVentaDevolucion->setText("30");
        pagina->btnBuscarVentaDevolucion->click();
        pagina->spdbtnBuscarArticulosDevolucion->click();
        pagina->strgrdBuscarProductoVentaDev->setCurrentCell(0, 0);
        pagina->btnAceptarProductosDevoluciones->click();
        pagina->edtCantidadProductoDevoluciones->setText("1");
        pagina->spdbtnAgregarProductoDevolucion->click();
        pagina->btnConfirmarDevolucion->click();
        pagina->recFondoConfirmacionesDevolucion->spdbtnAceptarConfirmacionesDev->click();
        ASSERT_EQ(bd.Filas("SELECT Serie, Folio, IdEstatusDevolucion, ImporteTotal, CorteCaja FROM "
                           "IdsDevoluciones"),
            QStringList { "D|10|2|15.66|0" });
    }
};

TEST_F(CorteDevolucionLecheGuiTest, ElReembolsoBajaElEfectivoAEntregar)
{
    // 20.00 received less 4.34 of change.
    const double antes = EfectivoAEntregarAhora();
    ASSERT_NEAR(antes, 15.66, 1e-9);

    DevolverLeche();

    EXPECT_NEAR(EfectivoAEntregarAhora(), antes - 15.66, 1e-9);
    EXPECT_EQ(Cortar(14), QStringList { "Corte realizado correctamente." });
    ASSERT_EQ(Cortes(), 2);
    EXPECT_EQ(UltimoEfectivoFinal(), "0");
    EXPECT_EQ(LineasTicket("Total a Entregar: "),
        QStringList { Cabecera("Total a Entregar: ", "$ 0.00") });
    // Under "== DEVOLUCIONES ==": the return's series and folio, its amount right-aligned.
    EXPECT_EQ(LineasTicket("D-10 "),
        QStringList {
            QString("D-10").leftJustified(20) + " " + QString("$15.66").rightJustified(18) + " " });
    EXPECT_EQ(bd.Filas("SELECT CorteCaja FROM IdsDevoluciones"), QStringList { "1" });
}

TEST_F(CorteDevolucionLecheGuiTest, UnCorteHechoSoloDelReembolsoLoEntregaUnaVez)
{
    // The one o'clock cut takes the milk's sale: 15.66 to deliver.
    ASSERT_EQ(Cortar(13), QStringList { "Corte realizado correctamente." });
    ASSERT_EQ(UltimoEfectivoFinal(), "15.66");

    // The refund alone makes the next cut, 15.66 out of the drawer, and no cut after it.
    DevolverLeche();
    EXPECT_EQ(Cortar(14), QStringList { "Corte realizado correctamente." });
    EXPECT_EQ(UltimoEfectivoFinal(), "-15.66");
    EXPECT_EQ(Cortar(15),
        QStringList {
            "No se encontraron registros de ventas o movimientos de efectivo para aplicar corte" });
    EXPECT_EQ(Cortes(), 3);
}

struct CasoReembolso {
    const char* nombre;
    std::vector<TPagoCapturado> pagos;
    double saldo; // below 0: the change handed back in pesos
    bool credito;
    const char* entregar; // "Total a Entregar" of the two o'clock cut
    const char* devoluciones; // the cut ticket's refunds section, blanks collapsed
};

// Three bags at 100.00 with 10 % off and 16 % IVA (270.00 + 43.20 = 313.20) sold on register 3
// at 12:30 through the store, after the noon cut, and paid as the case says. At 13:00 two bags
// come back through the returns screen: 2 x 90.00 x 1.16 = 208.80. The refund leaves through the
// form the sale was paid with, so only its cash part leaves the drawer; the two o'clock cut
// lists it under that form and its reprint prints the same ticket.
class CorteReembolsoPorFormaGuiTest : public CorteCajaMovimientosGuiTest,
                                      public ::testing::WithParamInterface<CasoReembolso> {
protected:
    void SetUp() override
    {
        CorteCajaMovimientosGuiTest::SetUp();
        bd.Ejecutar("UPDATE idsInformacionVendedor SET SerieFactura = 'F', FolioFactura = '1' "
                    "WHERE IdInfoVendedor = 20");
        bd.Ejecutar("INSERT INTO IdsEmpresasExtras (IdEmpresaExtra, IdEmpresa, "
                    "IdMonedaPrecioProducto1, BuscarImpuestosEn) VALUES (1, 1, 1, "
                    "'Producto / Paquete')");
        IniciarSesionPrueba(1, "Caja Centro Norte", "Dev Centro");
        ventana.tbitemConfPrincipal->chbxIncluirDetallesVentaCc->setChecked(true);
        Cortar(12);
        ASSERT_EQ(Cortes(), 1);
        Tasa(1, 17.5, "05/03/2024 00:00:00");
        bd.Ejecutar("INSERT INTO IdsArticulos (ID, CIDProducto, Codigo, Descripcion, IdEmpresa) "
                    "VALUES (8, 8, 'BOLSA-1', 'Bolsa de yute', 1)");
        bd.Ejecutar("INSERT INTO idsProductosImpuestos (IDProducto, Tipo, Impuesto, TipoFactor, "
                    "TasaOCuota, Desglosar, AplicarEn, Orden) VALUES (8, 'Trasladado', 'IVA', "
                    "'Tasa', 0.16, 'Desglosar', 'No Afecta SubTotal', 1)");
        FijarReloj(QDateTime(QDate(2024, 3, 5), QTime(12, 30)));
        const CasoReembolso& c = GetParam();
        TVentaPorGuardar venta = VentaDePrueba();
        TPedidoDetalle bolsas = LineaDePrueba(8, 3, 313.2);
        bolsas.PrecioUnitario = 100;
        bolsas.PrecioUnitarioOriginal = 100;
        bolsas.PorcentajeDescuento = 10;
        bolsas.ImporteDescuento = 30;
        bolsas.SubTotal = 270;
        bolsas.CantidadBase = 3;
        bolsas.ValorTipoCambioPrecio = 1;
        venta.Detalles = { bolsas };
        venta.Impuestos = { { "IVA 16% $", 43.2, QString() } };
        venta.Total = 313.2;
        venta.Credito = c.credito;
        venta.Pagos = c.pagos;
        venta.SaldoPorPagar = c.credito ? 313.2 : c.saldo;
        const int id = GuardarVenta(venta);
        ASSERT_GT(id, 0);
        const QStringList folio
            = bd.Filas(QString("SELECT Serie, FolioVenta FROM IdsPedidos WHERE ID = %1").arg(id))
                  .value(0)
                  .split(u'|');
        FijarReloj(QDateTime(QDate(2024, 3, 5), QTime(13, 0)));
        DatosDevoluciones::AbrirDevoluciones(ventana);
        TPaginaDevoluciones* pagina = ventana.tbDevoluciones;
        pagina->edtSerieVentaDevolucion->setText(folio.value(0));
        pagina->edtFolioVentaDevolucion->setText(folio.value(1));
        pagina->btnBuscarVentaDevolucion->click();
        pagina->spdbtnBuscarArticulosDevolucion->click();
        pagina->strgrdBuscarProductoVentaDev->setCurrentCell(0, 0);
        pagina->btnAceptarProductosDevoluciones->click();
        pagina->edtCantidadProductoDevoluciones->setText("2");
        pagina->spdbtnAgregarProductoDevolucion->click();
        pagina->btnConfirmarDevolucion->click();
        pagina->recFondoConfirmacionesDevolucion->spdbtnAceptarConfirmacionesDev->click();
        ASSERT_EQ(bd.Filas("SELECT IdEstatusDevolucion, ImporteTotal FROM IdsDevoluciones"),
            QStringList { "2|208.8" });
    }

    // The ticket from its cut date on: what an original and its reprint share.
    static QStringList DesdeFechaCorte(const QStringList& ticket)
    {
        return ticket.mid(ticket.indexOf(QRegularExpression("^Fecha Corte: .*")));
    }
};

TEST_P(CorteReembolsoPorFormaGuiTest, ElReembolsoSaleporLaFormaDePagoDeLaVenta)
{
    const CasoReembolso& c = GetParam();
    ASSERT_EQ(Cortar(14), QStringList { "Corte realizado correctamente." });
    ASSERT_EQ(Cortes(), 2);
    const QStringList original = MemoFormato().Lines();
    EXPECT_EQ(LineasTicket("Total a Entregar: "),
        QStringList { Cabecera("Total a Entregar: ", c.entregar) });
    EXPECT_EQ(SeccionDevoluciones(original).toStdString(), c.devoluciones);
    // A refund is counted by one cut; a credit sale's return refunds nothing.
    EXPECT_EQ(
        bd.Filas("SELECT CorteCaja FROM IdsDevoluciones"), QStringList { c.credito ? "0" : "1" });

    const int idCorte = bd.Filas("SELECT MAX(ID) FROM IdsCortesEncabezado").value(0).toInt();
    ASSERT_TRUE(LNCorteCaja::GenerarCorteCaja(idCorte, LNCorteCaja::VentanaCorteActual(), 0));
    const QStringList reimpresion = MemoFormato().Lines();
    EXPECT_EQ(reimpresion.value(0), "  *** REIMPRESIÓN ***  ");
    EXPECT_EQ(DesdeFechaCorte(reimpresion).join(u'\n').toStdString(),
        DesdeFechaCorte(original).join(u'\n').toStdString());
}

// Cash in 313.20 less the 208.80 refund: 104.40. Dollars: 20 x 17.50 = 350.00 less 36.80 of
// change in pesos is the same 313.20. Card and transfer: no cash in, none out. Mixed: 50.00 cash
// (13.20 kept after the 36.80 of change) and 300.00 by card; the refund is 208.80 / 313.20 = 2/3
// of each: 8.80 in cash and 200.00 by card, so 13.20 - 8.80 = 4.40 stays. Credit: nothing was
// paid, the return lowers the debt and no money moves.
INSTANTIATE_TEST_SUITE_P(Casos, CorteReembolsoPorFormaGuiTest,
    ::testing::Values(
        CasoReembolso { "EfectivoConCambio", { { "Efectivo", "MXN", "400", "" } }, -86.8, false,
            "$ 104.40", "Efectivo|D-10 $208.80|Total Devoluciones $208.80" },
        CasoReembolso { "Tarjeta", { { "Tarjeta", "MXN", "313.20", "1234" } }, 0, false, "$ 0.00",
            "Tarjeta|D-10 $208.80|Total Devoluciones $208.80" },
        CasoReembolso { "Transferencia", { { "Transferencia", "MXN", "313.20", "T-9" } }, 0, false,
            "$ 0.00", "Transferencia|D-10 $208.80|Total Devoluciones $208.80" },
        CasoReembolso { "DolaresConCambioEnPesos", { { "Dólar", "USD", "20", "" } }, -36.8, false,
            "$ 104.40", "Efectivo|D-10 $208.80|Total Devoluciones $208.80" },
        CasoReembolso { "Mixto",
            { { "Efectivo", "MXN", "50", "" }, { "Tarjeta", "MXN", "300", "1234" } }, -36.8, false,
            "$ 4.40", "Efectivo|D-10 $8.80|Tarjeta|D-10 $200.00|Total Devoluciones $208.80" },
        CasoReembolso { "Credito", {}, 0, true, "$ 0.00", "" }),
    [](const auto& info) { return std::string(info.param.nombre); });

}
