/*
 * Checks the cancellation of a sale in the local database, from the choice of whether it is
 * allowed to the rows it writes. A table test covers the refusal reasons without touching the
 * database. The fixture then loads two paid sales under a fixed clock, cancels one, and compares
 * the status, the list of cancelled sales and the counter-movements, both on success and when a
 * write fails.
 */
#include "sales/CancelacionVenta.h"

#include "core/EstacionPrueba.h"
#include "platform/rtl/Reloj.h"
#include "sales/ListadoVentas.h"
#include "support/Casos.h"
#include "support/ImpresionQt.h"

namespace {

using namespace CDPedidos;

// Sale 4 ("A'4") paid in two cash instalments, by card and in dollars cash.
class CancelacionVentaTest : public EstacionPrueba {
protected:
    void SetUp() override
    {
        EstacionPrueba::SetUp();
        bd.Ejecutar("INSERT INTO idsEstatusPedido VALUES ('1', 'ABIERTO'), ('2', 'PAGADO'), "
                    "('3', 'CANCELADO')");
        // The folio holds a quote, doubled here for SQL, so a statement that pastes it in
        // unescaped fails. Sale 5 is there to show that cancelling sale 4 leaves others alone.
        bd.Ejecutar("INSERT INTO IdsPedidos (ID, IdEstatus, NumeroOrden, FechaHoraCancelacion) "
                    "VALUES (4, '2', 'A''4', ''), (5, '2', 'B5', '')");
        // The 'C' row of 150 is not a payment and must not be countered. The cash rows of 50 and
        // 30 share a currency and add up; the 2 in USD has the same payment type but must stay
        // apart.
        bd.Ejecutar("INSERT INTO idsMovtosVentas (TipoMovimiento, ImporteMovimiento, IdVenta, "
                    "TipoPago, Referencia, NumeroOrdenPedido, CambioVenta, MonedaExtranjera) "
                    "VALUES ('C', 150, 4, '', 'Monto Total Pedido Nuevo', 'A''4', 0, ''), "
                    "('A', 50, 4, 'Efectivo', 'PAGO', 'A''4', 0, ''), "
                    "('A', 30, 4, 'Efectivo', 'PAGO', 'A''4', 5, ''), "
                    "('A', 20, 4, 'Tarjeta', 'PAGO', 'A''4', 0, NULL), "
                    "('A', 2, 4, 'Efectivo', 'PAGO', 'A''4', 0, 'USD'), "
                    "('A', 99, 5, 'Efectivo', 'PAGO', 'B5', 0, '')");
    }

    // The currency may be NULL or empty, so COALESCE gives both the same text. The ordering keeps
    // the list comparable with a fixed one.
    QStringList Cancelaciones() const
    {
        return bd.Filas("SELECT TipoPago, ImporteMovimiento, CambioVenta, "
                        "COALESCE(MonedaExtranjera, ''), EnviadoWeb, FechaMovto FROM "
                        "idsMovtosVentas WHERE Referencia = 'CANCELACION' AND NumeroOrdenPedido = "
                        "'A''4' ORDER BY TipoPago, MonedaExtranjera");
    }

    // An unknown id gives an empty string, since `value(0)` accepts an empty list.
    QString Venta(int id) const
    {
        return bd
            .Filas(QStringLiteral("SELECT IdEstatus, FechaHoraCancelacion FROM IdsPedidos WHERE "
                                  "ID = %1")
                       .arg(id))
            .value(0);
    }

    // Built before SetUp and alive for the whole test, so both date formats checked below come
    // from this one moment.
    const TRelojFijo reloj { QDateTime(QDate(2024, 3, 5), QTime(18, 30, 0)) };
};

struct CasoRechazo : CasoTabla {
    // False passes a null row, as when nothing is selected.
    bool seleccionada;
    const char* estatus;
    const char* enWeb;
    const char* mensaje;
};

class RechazoCancelacionTest : public ::testing::TestWithParam<CasoRechazo> { };

// The reasons are tried in order: no selection, already on the web, already cancelled. A sale that
// is both on the web and cancelled gets the web message, and an empty text means it may be
// cancelled.
TEST_P(RechazoCancelacionTest, PrimeraRazonGana)
{
    const CasoRechazo& c = GetParam();
    QStringList fila(ColumnasHistorialVenta);
    fila[HvEstatus] = QString::fromUtf8(c.estatus);
    fila[HvEnWeb] = QString::fromUtf8(c.enWeb);
    EXPECT_EQ(
        ValidarCancelacionVenta(c.seleccionada ? &fila : nullptr), QString::fromUtf8(c.mensaje));
}

const CasoRechazo CasosRechazo[] = {
    { { "SinFila" }, false, "PAGADO", "False", "Indique un registro de venta a cancelar" },
    { { "EnWeb" }, true, "PAGADO", "True",
        "Sólo se pueden cancelar las ventas que no se han sincronizado a web" },
    { { "EnWebYCancelada" }, true, "CANCELADO", "True",
        "Sólo se pueden cancelar las ventas que no se han sincronizado a web" },
    { { "Cancelada" }, true, "CANCELADO", "False", "La venta ya se encuentra cancelada" },
    { { "Pagada" }, true, "PAGADO", "False", "" },
};
INSTANTIATE_TEST_SUITE_P(
    Filas, RechazoCancelacionTest, ::testing::ValuesIn(CasosRechazo), NombreCaso);

TEST_F(CancelacionVentaTest, CancelaYContrarrestaLaSumaDeCadaFormaUnaVez)
{
    const TRespuesta r = CancelarVenta(4, "A'4");

    EXPECT_EQ(r.IdRespuesta, 0) << r.MensajeRespuesta.toStdString();
    EXPECT_EQ(Venta(4), "3|05/03/2024 18:30:00");
    EXPECT_EQ(Venta(5), "2|");
    EXPECT_EQ(bd.Filas("SELECT IdPedido, NumeroOrden FROM idsPedidosCancelados"),
        QStringList({ "4|A'4" }));
    // One counter-movement per payment type and currency: cash 50 + 30 = 80 with its change 0 + 5
    // = 5, then 2 dollars and 20 by card.
    const QStringList esperadas = { "Efectivo|80|5||1|2024-03-05 18:30:00",
        "Efectivo|2|0|USD|1|2024-03-05 18:30:00", "Tarjeta|20|0||1|2024-03-05 18:30:00" };
    EXPECT_EQ(Cancelaciones(), esperadas);

    // Running the step again must add nothing, or the payments would be countered twice.
    InsertarMovimientosCancelacion("A'4");
    EXPECT_EQ(Cancelaciones(), esperadas);
}

TEST_F(CancelacionVentaTest, UnaFallaTrasLaPrimeraEscrituraNoDejaNada)
{
    // Without its CANCELADO status the cancellation cannot finish. The checks below require the
    // sale, the cancelled list and the movements to be as they were, so the writes must stand or
    // fall together.
    bd.Ejecutar("DELETE FROM idsEstatusPedido WHERE Estatus = 'CANCELADO'");

    const TRespuesta r = CancelarVenta(4, "A'4");

    // The failure comes back as an answer with -1 and a message, not as an exception, and is
    // logged once.
    EXPECT_EQ(r.IdRespuesta, -1);
    EXPECT_TRUE(r.MensajeRespuesta.contains("Error al cancelar la venta : "))
        << r.MensajeRespuesta.toStdString();
    EXPECT_EQ(Venta(4), "2|");
    EXPECT_EQ(bd.Filas("SELECT COUNT(*) FROM idsPedidosCancelados"), QStringList({ "0" }));
    EXPECT_EQ(Cancelaciones(), QStringList());
    EXPECT_EQ(bd.LogExcepciones().count("Error al cancelar la venta : "), 1);
}

}
