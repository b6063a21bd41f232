/*
 * Saves sales through CDPedidos against a test database and compares what is stored, as
 * pipe-joined rows, with the expected text. Each test starts from the fixture's ready-made sale,
 * changes its payments, credit flags or lines, calls GeneraVenta, ActualizarVentaEnEspera or
 * AgregarPagoCredito, and then reads back headers, lines, movements, payment details and folios.
 * The TVentaEnCurso argument carries ids out of a call, and some tests feed them into the next
 * one. Failures are provoked with SQL triggers or a deleted status row, to check that a save
 * leaves either the whole sale or nothing.
 */
#include "sales/CDPedidos.h"

#include "sales/VentaEnCurso.h"
#include "sales/VentaPagadaPrueba.h"

#include "support/Casos.h"
#include "support/ImpresionQt.h"

namespace {

// A payment window as the cashier leaves it and the rows it must store.
struct CasoCobro : CasoTabla {
    // Picks the series as well as the status flow: cash sales are numbered A15 from the register
    // folio, credit sales CR7 from FolioVentaCredito.
    bool credito;
    // Matters for the credit cases: when false, the captured payments are ignored and the charge
    // is stored alone.
    bool aplicarPago;
    // Each row is form, currency, amount and reference. The amount is text, as typed, so a row can
    // be blank.
    APagoCapturado pagos;
    // Expected idsMovtosVentas rows, the charge (C) first and then the payments (A) in capture
    // order.
    QStringList movimientos;
    // Expected payment details. Their amount is net of change, while the movement keeps the amount
    // handed over.
    QStringList detalles;
};

// The charge is the same for every cash case because it depends on the sale and not on how it is
// paid.
const QString CargoContado = "C|432.1||Monto Total Pedido Nuevo|A15|||2||nulo||1|MXN|";

// Change is worked out once, on the row that completes the total. Cash 500 against 432.10 gives
// 67.90 change and a detail of 432.10. With 300 and then 200, the first row is used whole and the
// second covers 132.10, so only it shows 67.90. Twenty dollars at 17.5 are 350 pesos, leaving
// 82.10; the 100 pesos in cash then give back 17.90. The row with a blank amount stores nothing,
// and the apostrophe in the card reference must reach the table unchanged.
const CasoCobro casosCobro[] = {
    { { "Efectivo500Sobre432" }, false, false, { { "Efectivo", "MXN", "500", "" } },
        { CargoContado, "A|500|Efectivo|PAGO|A15||67.9|||0|3|1|MXN|" }, { "Efectivo|432.1|0|1" } },
    { { "DosFilasDeEfectivoDanElCambioUnaVez" }, false, false,
        { { "Efectivo", "MXN", "300", "" }, { "Efectivo", "MXN", "200", "" } },
        { CargoContado, "A|300|Efectivo|PAGO|A15||0|||0|3|1|MXN|",
            "A|200|Efectivo|PAGO|A15||67.9|||0|3|1|MXN|" },
        { "Efectivo|300|0|1", "Efectivo|132.1|0|1" } },
    { { "TarjetaConApostrofoYFilaEnBlanco" }, false, false,
        { { "Efectivo", "MXN", "  ", "" }, { "Tarjeta", "MXN", "432.10", "O'Brien 7" } },
        { CargoContado, "A|432.1|Tarjeta|PAGO|A15|O'Brien 7|0|||nulo|3|1|MXN|" },
        { "Tarjeta|432.1|1|4" } },
    { { "DolaresConCambioEnEfectivo" }, false, false,
        { { "Dólar", "USD", "20", "" }, { "Efectivo", "MXN", "100", "" } },
        { CargoContado, "A|20|Efectivo|PAGO|A15||0|||0|3|17.5|USD|Dólar",
            "A|100|Efectivo|PAGO|A15||17.9|||0|3|1|MXN|" },
        { "Dólar|20|0|9", "Efectivo|82.1|0|1" } },
    // A form named "Dólar" whose row the register keys in pesos: 432.10 pesos of cash, not
    // pesos filed as dollars.
    { { "FormaDolarEnPesosEsEfectivoEnPesos" }, false, false, { { "Dólar", "MXN", "432.10", "" } },
        { CargoContado, "A|432.1|Efectivo|PAGO|A15||0|||0|3|1|MXN|" }, { "Dólar|432.1|0|9" } },
    { { "CreditoSinPago" }, true, false, { { "Efectivo", "MXN", "100", "" } },
        { "C|432.1||Monto Total Pedido Nuevo|CR7|||1||nulo||1|MXN|" }, {} },
    { { "CreditoConPagoAplicado" }, true, true, { { "Efectivo", "MXN", "100", "" } },
        { "C|432.1||Monto Total Pedido Nuevo|CR7|||1|SI|nulo||1|MXN|",
            "A|100|Efectivo|PAGO|CR7||0|||0|3|1|MXN|" },
        { "Efectivo|100|0|1" } },
};

// Every case starts from the fixture's sale of 432.10 with lines for products 11 and 12, and with
// the next folios at A15 and CR7.
class GeneraVentaTest : public VentaPagadaPrueba,
                        public ::testing::WithParamInterface<CasoCobro> { };

// Follows one saved sale through every place that must agree on it: the response, enCurso, the
// header, the payment record, the movements and the folios.
TEST_P(GeneraVentaTest, GuardaLaVentaConSuCargoYSusPagosYAvanzaElFolio)
{
    const CasoCobro& caso = GetParam();
    venta.Credito = caso.credito;
    venta.AplicarPago = caso.aplicarPago;
    Pagar(venta, caso.pagos);

    const TRespuesta r = CDPedidos::GeneraVenta(venta, enCurso);

    ASSERT_EQ(r.IdRespuesta, 0) << r.MensajeRespuesta.toStdString();
    // The id is taken from the header row itself, so the response and enCurso are checked against
    // the store and not against each other.
    const QString id = bd.Filas("SELECT ID FROM IdsPedidos").value(0);
    EXPECT_EQ(r.ValorRespuesta, id);
    EXPECT_EQ(QString::number(enCurso.IdVentaActual), id);
    EXPECT_EQ(bd.Filas("SELECT IdEstatus, NumeroOrden, Enviado, Pendiente FROM IdsPedidos"),
        QStringList({ caso.credito ? "2|CR7|0|0" : "2|A15|0|0" }));
    // Only the folio of the kind of sale made moves on: a cash sale takes 15 to 16 and leaves 7, a
    // credit sale takes 7 to 8 and leaves 15.
    EXPECT_EQ(FolioCaja(), caso.credito ? "15" : "16");
    EXPECT_EQ(FolioCaja("FolioVentaCredito"), caso.credito ? "8" : "7");
    EXPECT_EQ(bd.Filas("SELECT IdPago, TotalPago, IdPedido, NumeroOrdenPedido FROM "
                       "IdsPagosCompras"),
        QStringList({ QString::number(enCurso.IdPagoActual) + "|432.1|" + id + "|"
            + (caso.credito ? "CR7" : "A15") }));
    // DISTINCT must give a single id, which proves that charge and payments all hang from this
    // sale.
    EXPECT_EQ(bd.Filas("SELECT DISTINCT IdVenta FROM idsMovtosVentas"), QStringList({ id }));
    EXPECT_EQ(Movimientos(), caso.movimientos);
    EXPECT_EQ(Detalles(), caso.detalles);
    // A credit sale with a payment applied hands its id back here, so that a later call can add
    // payments to it; otherwise the field stays 0.
    EXPECT_EQ(enCurso.IdVentaCreditoPorPagar, caso.credito && caso.aplicarPago ? id.toInt() : 0);
    EXPECT_TRUE(enCurso.VentaEjecutada);
}

INSTANTIATE_TEST_SUITE_P(Casos, GeneraVentaTest, ::testing::ValuesIn(casosCobro), NombreCaso);

TEST_F(VentaPagadaPrueba, GuardaLineasImpuestosYLasLineasDelLogDeOperaciones)
{
    ASSERT_EQ(CDPedidos::GeneraVenta(venta, enCurso).IdRespuesta, 0);

    // The fifth and sixth counts are the movements (charge and payment) and the payment details;
    // the second is the sale's two lines.
    EXPECT_EQ(Cuentas(), "1 2 1 1 2 1");
    const QString id = QString::number(enCurso.IdVentaActual);
    EXPECT_EQ(bd.Filas("SELECT IDPEd, IDPRoducto FROM IdsPedidosDetalle ORDER BY ID"),
        QStringList({ id + "|11", id + "|12" }));
    EXPECT_TRUE(bd.LogOperaciones().contains("Se inició el guardado de la venta: 15"));
    EXPECT_TRUE(bd.LogOperaciones().contains("Se terminó el guardado de la venta: 15"));
}

// Each case spoils the store at a different step; nothing of it may stay.
struct CasoFallido : CasoTabla {
    // SQL run just before the sale is saved, to make one step of the save fail.
    const char* preparacion;
    // Fragment that must appear in the one message shown, and so also in the exception log.
    const char* error;
};

// The cases go deeper into the save one by one. Rejecting product 12 lets the line for product 11
// in first, and rejecting type A lets the charge in first, so both need earlier inserts to be
// undone. The movement triggers look at TipoMovimiento because charge and payments share a table.
const CasoFallido casosFallidos[] = {
    { { "SinEstatusPagado" }, "DELETE FROM idsEstatusPedido WHERE Estatus = 'PAGADO'",
        " Error Insertar Pedido : " },
    { { "UnaLineaFalla" },
        "CREATE TRIGGER rechazo BEFORE INSERT ON IdsPedidosDetalle WHEN NEW.IDPRoducto = 12 "
        "BEGIN SELECT RAISE(ABORT, 'linea rechazada'); END",
        " Error Insertar Pedido : " },
    { { "ElCargoFalla" },
        "CREATE TRIGGER rechazo BEFORE INSERT ON idsMovtosVentas WHEN NEW.TipoMovimiento = 'C' "
        "BEGIN SELECT RAISE(ABORT, 'cargo rechazado'); END",
        " Error Insertar Encabezado Movimiento Venta : " },
    { { "UnPagoFalla" },
        "CREATE TRIGGER rechazo BEFORE INSERT ON idsMovtosVentas WHEN NEW.TipoMovimiento = 'A' "
        "BEGIN SELECT RAISE(ABORT, 'pago rechazado'); END",
        " Error Insertar Movimiento Venta : " },
};

class GeneraVentaFallidaTest : public VentaPagadaPrueba,
                               public ::testing::WithParamInterface<CasoFallido> { };

// A failed save must undo the rows, keep the folio at 15 for the next attempt, and leave the ids
// in enCurso at 0 so that nothing refers to a sale that does not exist.
TEST_P(GeneraVentaFallidaTest, NoDejaNadaYElFolioSigueIgual)
{
    bd.Ejecutar(GetParam().preparacion);

    const TRespuesta r = CDPedidos::GeneraVenta(venta, enCurso);

    EXPECT_EQ(r.IdRespuesta, -1);
    EXPECT_EQ(Cuentas(), "0 0 0 0 0 0");
    EXPECT_EQ(FolioCaja(), "15");
    EXPECT_EQ(enCurso.IdVentaActual, 0);
    EXPECT_EQ(enCurso.IdPagoActual, 0);
    EXPECT_FALSE(enCurso.VentaEjecutada);
    // Exactly one message is required, and the ASSERT also protects the index 0 used below.
    ASSERT_EQ(mensajes.Textos().size(), 1);
    EXPECT_TRUE(mensajes.Textos()[0].contains(GetParam().error))
        << mensajes.Textos()[0].toStdString();
    EXPECT_TRUE(bd.LogExcepciones().contains(mensajes.Textos()[0]));
}

INSTANTIATE_TEST_SUITE_P(
    Casos, GeneraVentaFallidaTest, ::testing::ValuesIn(casosFallidos), NombreCaso);

// A sale without lines is refused with its own message, and no header is left behind.
TEST_F(VentaPagadaPrueba, SinLineasAvisaYNoGuardaNada)
{
    venta.Detalles.clear();

    EXPECT_EQ(CDPedidos::GeneraVenta(venta, enCurso).IdRespuesta, -1);

    EXPECT_EQ(mensajes.Textos(), QStringList({ "No hay datos insertados" }));
    EXPECT_EQ(Cuentas(), "0 0 0 0 0 0");
}

// Pays a credit sale in two calls: 100 of the 432.10 with the sale itself, then the remaining
// 332.10 by card.
TEST_F(VentaPagadaPrueba, ConVentaCreditoPorPagarSoloGuardaLosPagosNuevos)
{
    venta.Credito = true;
    venta.AplicarPago = true;
    Pagar(venta, { { "Efectivo", "MXN", "100", "" } });
    ASSERT_EQ(CDPedidos::GeneraVenta(venta, enCurso).IdRespuesta, 0);
    // This id is what turns the second GeneraVenta into a payment on the stored sale; the header,
    // lines and charge are not written again.
    venta.IdVentaCreditoPorPagar = enCurso.IdVentaCreditoPorPagar;
    venta.Total = 332.10;
    Pagar(venta, { { "Tarjeta", "MXN", "332.10", "V-1" } });

    ASSERT_EQ(CDPedidos::GeneraVenta(venta, enCurso).IdRespuesta, 0);

    // Against a sale saved once, only movements (2 to 3) and payment details (1 to 2) grow.
    EXPECT_EQ(Cuentas(), "1 2 1 1 3 2");
    // Index 2 is the new payment, after the charge and the first payment of 100. It keeps the
    // order number CR7.
    EXPECT_EQ(Movimientos().value(2), "A|332.1|Tarjeta|PAGO|CR7|V-1|0|||nulo|3|1|MXN|");
    EXPECT_EQ(FolioCaja("FolioVentaCredito"), "8");
}

// Type 2 completes a held sale: row 40 goes from status 1 to 2 and receives seller, discount and
// end date, while charge and payment use its existing number A9.
TEST_F(VentaPagadaPrueba, VentaEnEsperaSeCompletaSinEncabezadoNiFolioNuevos)
{
    bd.Ejecutar("INSERT INTO IdsPedidos (ID, IdEstatus, NumeroOrden, Serie, FolioVenta, Enviado, "
                "Pendiente, IdEmpresa) VALUES (40, '1', 'A9', 'A', 9, 0, '0', 1)");
    venta.IdVentaEnEspera = 40;
    venta.IdVendedor = 6;
    venta.DescuentoTotal = 3;

    ASSERT_EQ(CDPedidos::ActualizarVentaEnEspera(2, venta, enCurso).IdRespuesta, 0);

    EXPECT_EQ(bd.Filas("SELECT ID, IdEstatus, IdVendedor, DescuentoTotal, FechaTermino <> '' "
                       "FROM IdsPedidos"),
        QStringList({ "40|2|6|3|1" }));
    // The held sale already had its number, so the register folio must not be spent.
    EXPECT_EQ(FolioCaja(), "15");
    EXPECT_EQ(enCurso.IdVentaActual, 40);
    EXPECT_EQ(Movimientos(),
        QStringList({ "C|432.1||Monto Total Pedido Nuevo|A9|||2||nulo||1|MXN|",
            "A|500|Efectivo|PAGO|A9||67.9|||0|3|1|MXN|" }));
}

// Saving the credit sale stores no payment detail, so the single detail of 50 comes from
// AgregarPagoCredito, which must also set Pendiente to 1.
TEST_F(VentaPagadaPrueba, PagoACreditoGuardaLosPagosYMarcaLaVentaPendiente)
{
    venta.Credito = true;
    ASSERT_EQ(CDPedidos::GeneraVenta(venta, enCurso).IdRespuesta, 0);
    const int id = enCurso.IdVentaActual;
    bd.Ejecutar("UPDATE IdsPedidos SET Enviado = 1");
    Pagar(venta, { { "Efectivo", "MXN", "50", "" } });

    ASSERT_EQ(CDPedidos::AgregarPagoCredito(id, venta, enCurso).IdRespuesta, 0);

    EXPECT_EQ(bd.Filas("SELECT Pendiente FROM IdsPedidos"), QStringList({ "1" }));
    EXPECT_EQ(Detalles(), QStringList({ "Efectivo|50|0|1" }));
}

TEST_F(VentaPagadaPrueba, PagoACreditoFallidoNoMarcaNada)
{
    venta.Credito = true;
    ASSERT_EQ(CDPedidos::GeneraVenta(venta, enCurso).IdRespuesta, 0);
    // The trigger has to come after GeneraVenta, because it refuses every movement and would block
    // the sale's own charge too.
    bd.Ejecutar("CREATE TRIGGER rechazo BEFORE INSERT ON idsMovtosVentas BEGIN SELECT "
                "RAISE(ABORT, 'pago rechazado'); END");
    Pagar(venta, { { "Efectivo", "MXN", "50", "" } });

    EXPECT_EQ(CDPedidos::AgregarPagoCredito(enCurso.IdVentaActual, venta, enCurso).IdRespuesta, -1);

    // Pendiente and the payment go together: with the payment refused, the sale keeps its 0.
    EXPECT_EQ(bd.Filas("SELECT Pendiente FROM IdsPedidos"), QStringList({ "0" }));
    EXPECT_EQ(Detalles(), QStringList());
}

}

namespace {

// A held sale's lines or discounts changed on the screen: what the store holds afterwards.
struct CasoEnEspera : CasoTabla {
    // Operation passed to ActualizarVentaEnEspera: 1 stores lines that are new, 3 rewrites the
    // stored lines and the header's discount and seller.
    int tipo;
    const char* rechazo; // trigger body that refuses the write; empty: none
    QStringList lineas; // IdProducto|Cantidad|Total of the held sale's lines
    QString encabezado; // DescuentoTotal|IdVendedor
    int idNuevo; // id the new in-memory line carries afterwards
};

// Adding leaves the header at 0|2 even though the sale in memory has a discount of 3; updating
// writes 3|4, with the seller coming from the fixture's sale. New line ids follow the seeded 70,
// hence 71, and a refused insert leaves the new line at 0.
const CasoEnEspera casosEnEspera[] = {
    { { "AgregarGuardaSoloLaLineaNueva" }, 1, "", { "11|1|200", "12|2|232.1" }, "0|2", 71 },
    { { "AgregarRechazadoNoDejaNada" }, 1,
        "BEFORE INSERT ON IdsPedidosDetalle BEGIN SELECT RAISE(ABORT, 'no'); END", { "11|1|200" },
        "0|2", 0 },
    { { "ActualizarGuardaDescuentosYLineas" }, 3, "", { "11|3|600" }, "3|4", 0 },
    { { "ActualizarRechazadoNoDejaNada" }, 3,
        "BEFORE UPDATE ON IdsPedidosDetalle BEGIN SELECT RAISE(ABORT, 'no'); END", { "11|1|200" },
        "0|2", 0 },
};

class VentaEnEsperaTest : public VentaPagadaPrueba,
                          public ::testing::WithParamInterface<CasoEnEspera> { };

// Seeds held sale 40 with one stored line, applies the change and checks that lines, header and
// in-memory ids tell the same story, whether the write was accepted or refused.
TEST_P(VentaEnEsperaTest, LasLineasYDescuentosSeGuardanJuntosONada)
{
    const CasoEnEspera& caso = GetParam();
    bd.Ejecutar("INSERT INTO IdsPedidos (ID, IdEstatus, NumeroOrden, Serie, FolioVenta, "
                "IdVendedor, DescuentoTotal, IdEmpresa) VALUES (40, '1', 'A9', 'A', 9, 2, 0, 1)");
    bd.Ejecutar("INSERT INTO IdsPedidosDetalle (ID, IDPEd, IdProducto, Cantidad, Total) VALUES "
                "(70, 40, 11, 1, 200)");
    // Created after the seed rows, which an insert trigger would otherwise refuse. An empty body
    // starts with the null character, so no trigger is made.
    if (*caso.rechazo)
        bd.Ejecutar(QStringLiteral("CREATE TRIGGER rechazo %1").arg(caso.rechazo));
    venta.IdVentaEnEspera = 40;
    venta.DescuentoTotal = 3;
    // Type 3 changes the stored line from 1 unit and 200 to 3 units and 600; type 1 repeats it
    // unchanged, so only the line added below is new.
    venta.Detalles = { LineaDePrueba(11, caso.tipo == 3 ? 3 : 1, caso.tipo == 3 ? 600 : 200) };
    // Ties this line to stored row 70, so it is recognised as existing and not inserted again.
    venta.Detalles[0].IdDetalleLocal = 70;
    if (caso.tipo == 1)
        venta.Detalles.push_back(LineaDePrueba(12, 2, 232.10));
    TVentaEnCurso enEspera; // the held sale handed to the store, with the lines it holds
    enEspera.DetallesVentaActual = venta.Detalles;

    const TRespuesta r = CDPedidos::ActualizarVentaEnEspera(caso.tipo, venta, enEspera);

    EXPECT_EQ(r.IdRespuesta, *caso.rechazo ? -1 : 0) << r.MensajeRespuesta.toStdString();
    EXPECT_EQ(bd.Filas("SELECT IdProducto, Cantidad, Total FROM IdsPedidosDetalle WHERE IDPEd = "
                       "40 ORDER BY ID"),
        caso.lineas);
    EXPECT_EQ(bd.Filas("SELECT DescuentoTotal, IdVendedor FROM IdsPedidos"),
        QStringList({ caso.encabezado }));
    EXPECT_EQ(enEspera.DetallesVentaActual.front().IdDetalleLocal, 70);
    // With type 3 there is a single line, so front and back are the same one and keep 70.
    EXPECT_EQ(
        enEspera.DetallesVentaActual.back().IdDetalleLocal, caso.tipo == 1 ? caso.idNuevo : 70);
    // Changing a held sale charges nothing; movements appear when it is completed.
    EXPECT_EQ(bd.Filas("SELECT COUNT(*) FROM idsMovtosVentas"), QStringList({ "0" }));
}

INSTANTIATE_TEST_SUITE_P(Casos, VentaEnEsperaTest, ::testing::ValuesIn(casosEnEspera), NombreCaso);

}
