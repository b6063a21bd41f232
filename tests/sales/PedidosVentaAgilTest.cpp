/*
 * Checks how an agile sale is paid, cancelled and annotated, reading the result back from the
 * database. The fixture leaves one open sale in venta with its two payment currencies.
 * PagarVentaAgil takes the typed cash and the currency from its argument, and the other payment
 * forms from venta.FormasPagoAgil. An accepted payment adds movements and updates the header and
 * the sale in memory; a refused or failed one must leave all three as they were.
 */
#include "sales/LNPedidos.h"

#include "VentaAgilPrueba.h"
#include "sales/VentaEnCurso.h"
#include "support/Casos.h"

#include <vector>

namespace {

// An open agile sale of 432.10 pesos, payable in pesos or in dollars at 17.5: 432.10 / 17.50 =
// 24.6914, and 24.69 dollars are worth 432.075, 432.08 pesos, short of the total, so 24.70
// (432.25) are due.
class PedidosVentaAgilTest : public VentaAgilPrueba {
protected:
    void SetUp() override
    {
        VentaAgilPrueba::SetUp();
        venta.PedidoVentaAgil = NuevoEncabezado();
        venta.PedidoVentaAgil.ImporteTotal = 432.10;
        venta.PedidoVentaAgil.Saldo = 432.10;
        // Total and balance are set before this call, so that the stored header and venta start
        // from the same 432.10 that refused payments are compared with.
        LNPedidos::ActualizarDatosVentaActualAgil(venta.PedidoVentaAgil);
        TDatosMonedaVenta pesos;
        pesos.Moneda.Clave = "MXN";
        pesos.Moneda.Descripcion = "Pesos";
        pesos.ValorTipoCambio = 1;
        pesos.ImporteAPagar = 432.10;
        TDatosMonedaVenta dolares;
        dolares.Moneda.Clave = "USD";
        dolares.Moneda.Descripcion = "Dolares";
        dolares.ValorTipoCambio = 17.5;
        dolares.ImporteAPagar = 24.70;
        // The order matters: the cases choose the currency by its index here, 0 for pesos and 1
        // for dollars.
        venta.MonedasPagoVentaAgil = { pesos, dolares };
    }

    QStringList Movimientos() const
    {
        // Sorting by rowid gives the order of writing, which the cases rely on: the charge, then
        // cash, then the other forms.
        return bd.Filas("SELECT TipoMovimiento, TipoPago, ImporteMovimiento, CambioVenta, "
                        "ReferenciaFormaPago, MonedaExtranjera FROM idsMovtosVentas ORDER BY "
                        "rowid");
    }

    QStringList Encabezado() const
    {
        // The coalesce makes a NULL completion date count as blank; without it the comparison
        // would give NULL and not 0.
        return bd.Filas(
            "SELECT Saldo, IdEstatus, coalesce(FechaTermino, '') <> '' FROM IdsPedidos");
    }
};

TFormaPagoAgil Tarjeta(double importe, const QString& referencia)
{
    TFormaPagoAgil f;
    f.IdFormaPago = 4;
    f.FormaPago = "Tarjeta";
    // This makes the reference obligatory once the form has an amount: 100 without a reference is
    // refused, while 0 without one passes if cash covers the sale.
    f.UsaReferencia = true;
    f.ClaveMoneda = "MXN";
    f.ValorTipoCambio = 1;
    f.Importe = importe;
    f.Referencia = referencia;
    return f;
}

struct CasoPago : CasoTabla {
    // Cash is the text as typed, so a case can leave it blank or give something that is not a
    // number.
    const char* efectivo;
    int moneda;
    std::vector<TFormaPagoAgil> formas;
    const char* mensaje; // "Éxito" or the refusal
    const char* cambio;
    const char* encabezado; // Saldo|IdEstatus|completed, after the payment
    std::vector<const char*> movimientos;
};

const char* const abierta = "432.1|1|0";
// The charge is for the whole 432.10 even when the first payment is partial, and goes in with that
// payment: the refused cases expect no movement at all.
const char* const cargo = "C||432.1|||";

// A partial payment also moves the sale to status 2 and gives it a completion date; what is owed
// stays in the balance, 432.10 - 200 = 232.10. Change comes out of cash alone: 400 in cash and 100
// by card give 500 - 432.10 = 67.90, noted on the cash row, whereas a card of 500 is refused.
// Negative cash is refused even if the sum is positive, as in -100 + 150.
const CasoPago casosPago[] = {
    { { "EfectivoConCambio" }, "500", 0, {}, "Éxito", "67.90", "0|2|1",
        { cargo, "A|Efectivo|500|67.9||" } },
    { { "EfectivoParcial" }, "200", 0, {}, "Éxito", "0.00", "232.1|2|1",
        { cargo, "A|Efectivo|200|0||" } },
    // The dollar row keeps the dollars handed over; 432.25 - 432.10 = 0.15 back in pesos.
    { { "DolaresDebidosDanElCambioEnPesos" }, "24.70", 1, {}, "Éxito", "0.15", "0|2|1",
        { cargo, "A|Efectivo|24.7|0.15||Dolares" } },
    // 432.10 - 432.08 = 0.02 still owed.
    { { "UnCentavoDeDolarMenosDejaSaldo" }, "24.69", 1, {}, "Éxito", "0.00", "0.02|2|1",
        { cargo, "A|Efectivo|24.69|0||Dolares" } },
    { { "TarjetaYEfectivo" }, "400", 0, { Tarjeta(100, "R1") }, "Éxito", "67.90", "0|2|1",
        { cargo, "A|Efectivo|400|67.9||", "A|Tarjeta|100|0|R1|" } },
    { { "SoloTarjetaSinFilaDeEfectivo" }, "", 0, { Tarjeta(432.10, "R1") }, "Éxito", "0.00",
        "0|2|1", { cargo, "A|Tarjeta|432.1|0|R1|" } },
    { { "SinImporteLaReferenciaNoHaceFalta" }, "432.10", 0, { Tarjeta(0, "") }, "Éxito", "0.00",
        "0|2|1", { cargo, "A|Efectivo|432.1|0||" } },
    { { "TarjetaMayorAlSaldo" }, "", 0, { Tarjeta(500, "R1") },
        "El pago no puede ser efectuado. No se puede dar cambio del pago con otro método que no "
        "sea efectivo.",
        "", abierta, {} },
    { { "ReferenciaFaltante" }, "", 0, { Tarjeta(100, "") },
        "La Referencia de los pagos: Tarjeta es obligatoria.", "", abierta, {} },
    { { "NadaTecleado" }, "", 0, { Tarjeta(0, "") }, "El importe imgresado debe ser mayor a 0", "",
        abierta, {} },
    { { "EfectivoNegativo" }, "-100", 0, { Tarjeta(150, "R1") },
        "El importe imgresado debe ser mayor a 0", "", abierta, {} },
    { { "EfectivoQueNoEsNumero" }, "1a", 0, {}, "Ocurrió un erro al procesar el pago.", "", abierta,
        {} },
};

class PagoVentaAgilTest : public PedidosVentaAgilTest,
                          public ::testing::WithParamInterface<CasoPago> { };

TEST_P(PagoVentaAgilTest, PagaORechazaSinGuardarNada)
{
    const CasoPago& c = GetParam();
    venta.FormasPagoAgil = c.formas;

    const TRespuesta r = LNPedidos::PagarVentaAgil(venta, { c.efectivo, c.moneda });

    EXPECT_EQ(r.MensajeRespuesta, QString::fromUtf8(c.mensaje));
    EXPECT_EQ(r.IdRespuesta, QString::fromUtf8(c.mensaje) == "Éxito" ? 0 : -1);
    EXPECT_EQ(r.ValorRespuesta, c.cambio);
    EXPECT_EQ(Encabezado(), QStringList({ c.encabezado }));
    QStringList esperados;
    for (const char* m : c.movimientos)
        esperados.append(m);
    EXPECT_EQ(Movimientos(), esperados);
    // The sale in memory must agree with the stored header, so its balance and status are compared
    // with the first two fields of the same expected text.
    EXPECT_EQ(QString::number(venta.PedidoVentaAgil.Saldo) + "|"
            + QString::number(venta.PedidoVentaAgil.IdEstatus),
        QString(c.encabezado).section(u'|', 0, 1));
}

INSTANTIATE_TEST_SUITE_P(Casos, PagoVentaAgilTest, ::testing::ValuesIn(casosPago), NombreCaso);

TEST_F(PedidosVentaAgilTest, UnSegundoPagoSaldaSinOtroCargo)
{
    ASSERT_EQ(LNPedidos::PagarVentaAgil(venta, { "200", 0 }).IdRespuesta, 0);
    // The amount due in pesos is brought down to the new balance, 232.10, before paying again; the
    // fixture had set it to the full 432.10.
    venta.MonedasPagoVentaAgil[0].ImporteAPagar = venta.PedidoVentaAgil.Saldo;

    const TRespuesta r = LNPedidos::PagarVentaAgil(venta, { "232.10", 0 });

    EXPECT_EQ(r.IdRespuesta, 0);
    EXPECT_EQ(Encabezado(), QStringList({ "0|2|1" }));
    EXPECT_EQ(Movimientos(), QStringList({ cargo, "A|Efectivo|200|0||", "A|Efectivo|232.1|0||" }));
    // Both payments share a single row of IdsPagosCompras, just as they share one charge.
    EXPECT_EQ(bd.Filas("SELECT COUNT(*) FROM IdsPagosCompras"), QStringList({ "1" }));
}

TEST_F(PedidosVentaAgilTest, SiElEncabezadoNoSeActualizaNoQuedaNadaDelPago)
{
    // The trigger makes the change of status fail inside the payment. Whatever the payment has
    // written must be undone with it, so the movements and both payment tables are expected empty.
    bd.Ejecutar("CREATE TRIGGER rechazo BEFORE UPDATE OF IdEstatus ON IdsPedidos BEGIN "
                " SELECT RAISE(ABORT, 'encabezado rechazado'); END");
    venta.FormasPagoAgil = { Tarjeta(100, "R1") };

    const TRespuesta r = LNPedidos::PagarVentaAgil(venta, { "400", 0 });

    EXPECT_EQ(r.IdRespuesta, -1);
    EXPECT_EQ(r.MensajeRespuesta, "Ocurrió un erro al procesar el pago.");
    EXPECT_EQ(Encabezado(), QStringList({ abierta }));
    EXPECT_EQ(Movimientos(), QStringList());
    EXPECT_EQ(bd.Filas("SELECT (SELECT COUNT(*) FROM IdsPagosCompras), (SELECT COUNT(*) FROM "
                       "IdsDetallePagosCompras)"),
        QStringList({ "0|0" }));
    // The sale in memory must not run ahead of the database: balance and status keep their values
    // from before the attempt.
    EXPECT_DOUBLE_EQ(venta.PedidoVentaAgil.Saldo, 432.10);
    EXPECT_EQ(venta.PedidoVentaAgil.IdEstatus, 1);
    EXPECT_TRUE(bd.LogExcepciones().contains("encabezado rechazado"))
        << bd.LogExcepciones().toStdString();
}

TEST_F(PedidosVentaAgilTest, CancelarYObservacionesSeGuardan)
{
    venta.PedidoVentaAgil.ObservacionesPedido = "cliente regresa";
    LNPedidos::ActualizarObservacionesVenta(venta.PedidoVentaAgil);

    const TRespuesta r = LNPedidos::CancelarVenta(venta.PedidoVentaAgil.IdPedido);

    EXPECT_EQ(r.IdRespuesta, 0);
    // Cancelling stores one same moment in both dates. The comparison gives 1 only if neither is
    // NULL, and 19 characters are the length of a date with its time to the second.
    EXPECT_EQ(bd.Filas("SELECT IdEstatus, ObservacionesPedido, FechaHoraCancelacion = "
                       "FechaTermino, length(FechaTermino) FROM IdsPedidos"),
        QStringList({ "3|cliente regresa|1|19" }));
}

}
