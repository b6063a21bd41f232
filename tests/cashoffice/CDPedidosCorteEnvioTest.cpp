/*
 * Runs the sending of pending register cuts against a fake central service that keeps what it
 * accepts, and checks both ends after each run. A cut goes up as header, shift and skims,
 * payment-form totals and sale details, while the local rows and IdsControl remember how far it
 * got. Most tests make one run with a fault in place, remove the fault and run again, expecting
 * the central cut to end complete with nothing held twice. The fixture seeds the database and the
 * synchronization state first, so faults and extra rows must be added after SetUp and before the
 * run.
 */
#include "sales/LNPedidos.h"

#include "cashoffice/CDPedidosCorteEnvio.h"
#include "core/EstacionPrueba.h"
#include "core/downloads/EstadoSincronizacion.h"
#include "fakes/CortesCentrales.h"
#include "fakes/TurnosCentrales.h"
#include "platform/ui/Mensajes.h"
#include "sales/CortePendientePrueba.h"
#include "services/Respuesta.h"
#include "support/Casos.h"

#include <functional>

namespace {

// The station of SembrarCortePendiente with a central service that keeps cuts, shifts and
// skims.
class CorteEnvioTest : public EstacionPrueba {
protected:
    // The base station must be up before the cut is seeded in its database. The synchronization
    // state is reached through a function rather than held by the fixture, so it is put back here;
    // with the send noted as false, a later true has to come from the run under test.
    void SetUp() override
    {
        EstacionPrueba::SetUp();
        EstadoSincronizacion().EmpezarSincronizacion();
        EstadoSincronizacion().TerminarSincronizacion();
        EstadoSincronizacion().AnotarEnvioCorte(false);
        SembrarCortePendiente(bd);
    }

    // Counts the calls the central service received under one operation name, refused ones
    // included, over all runs of the test.
    int Llamadas(const QString& operacion) const { return int(Operaciones().count(operacion)); }

    // Enviado moves per order: 0 is still to send, 2 means the payment totals were accepted but
    // the sale's detail was not, and 1 means both are done. A rerun uses it to choose what to
    // send.
    QStringList Filas() const
    {
        return bd.Filas(
            "SELECT NumeroOrdenPedido, Enviado FROM IdsCortePagosCompras ORDER BY IdsCortePagos");
    }

    // Each central cut's payment-form totals and detailed web ids.
    QStringList Contenido() const
    {
        // One string per central cut, in the order the service holds its entries, so a repeated
        // total or sale shows as an extra part and a second header as an extra string.
        QStringList lista;
        for (const CorteCentral& c : cortes->Cortes()) {
            QStringList partes { QString::number(c.id) };
            for (const FormaCorteCentral& f : c.formas)
                partes.append(
                    "forma " + QString::number(f.idFormaPago) + " " + QString::number(f.importe));
            for (const DetalleCorteCentral& d : c.detalles)
                partes.append("venta " + QString::number(d.idPedido));
            lista.append(partes.join(u','));
        }
        return lista;
    }

    // The accepted payment-form totals still remembered: central cut, form, order.
    QStringList Marcas() const
    {
        return bd.Filas("SELECT Descripcion, Valor, ValorFechaSincronizacion FROM IdsControl WHERE "
                        "Descripcion LIKE 'FormaPagoCorte%' ORDER BY IdControl");
    }

    // A-1 paid 20 more by card, taken by cut 1, so its totals can be accepted in part.
    void SegundaFormaEnA1() const
    {
        bd.Ejecutar("INSERT INTO idsMovtosVentas (TipoMovimiento, Referencia, TipoPago, "
                    "NumeroOrdenPedido, ImporteMovimiento, CambioVenta, ValorTipoCambio, "
                    "IdCorteCaja) VALUES ('A', 'PAGO', 'Tarjeta', 'A-1', 20, 0, 1, 1)");
    }

    // A-1 paid the 100 of form 1 and A-2 the 50 of form 2; their web ids are 9001 and 9002. A-3 is
    // cancelled, so it adds neither a total nor a detail and its row stays at 0.
    const QStringList completo { "300,forma 1 100,forma 2 50,venta 9001,venta 9002" };
    const QStringList enviadas { "A-1|1", "A-2|1", "A-3|0" };

    // Both are installed on the inherited central service while the fixture is built, before SetUp
    // runs. A test that later calls Responder for one of their operations replaces that answer.
    std::shared_ptr<CortesCentrales> cortes = CortesCentrales::Instalar(central);
    std::shared_ptr<TurnosCentrales> turnos = TurnosCentrales::Instalar(central);
    ContestadorMensajes mensajes;
};

TEST_F(CorteEnvioTest, SubeElCorteConSuCajaYLasCifrasQueImprimio)
{
    CDPedidos::AgregarCorteCajaRetornaDatoAutomatico();

    ASSERT_EQ(cortes->Cortes().size(), 1u);
    const CorteCentral corte = cortes->Cortes().front();
    EXPECT_EQ(corte.idCaja, 7);
    EXPECT_EQ(corte.idAlmacen, 3);
    EXPECT_EQ(corte.idUsuario, 70);
    EXPECT_EQ(corte.cantidadVentas, 2);
    EXPECT_DOUBLE_EQ(corte.importeVentas, 150);
    EXPECT_EQ(corte.cantidadCanceladas, 1);
    // As printed: A-3's 130 less the 25 of change of both its payments.
    EXPECT_DOUBLE_EQ(corte.importeCancelado, 105);
    EXPECT_EQ(Contenido(), completo);
    EXPECT_EQ(Filas(), enviadas);
    // The marks only matter while an order's totals are partly accepted; a finished cut leaves
    // none behind.
    EXPECT_EQ(Marcas(), QStringList());
    // The shift keeps the central ids of both itself, 500, and its cut, 300; the skims below must
    // carry the same shift id.
    EXPECT_EQ(bd.Filas("SELECT IdTurnoServidor, IdCorteCajaServidor FROM IdsTurnos"),
        QStringList { "500|300" });
    EXPECT_EQ(bd.Filas("SELECT IdSkimServidor, IdTurnoServidor FROM IdsSkims ORDER BY IdSkim"),
        QStringList({ "9100|500", "9101|500" }));
    EXPECT_TRUE(EstadoSincronizacion().EnvioCorteCorrecto());
    EXPECT_TRUE(EstadoSincronizacion().ContinuarSincronizacion());
    EXPECT_EQ(mensajes.Textos(), QStringList());
    const QString log = bd.LogOperaciones();
    EXPECT_TRUE(log.contains("Se inició la sincronización de cortes de caja"));
    EXPECT_TRUE(log.contains("Se terminó la sincronización de cortes de caja"));
}

// The cut stored as paid and A-3 as cancelled; the office cancelled A-2 since (its
// card's 50 countered). The cut still goes up as printed, 150 in 2 sales and 105 cancelled in 1,
// A-2 in it as paid with its card's 50; counted now it read 100 in 1 sale and 50 + 105 = 155
// cancelled in 2, and A-2's card total 50 - 50 = 0, sent as nothing.
TEST_F(CorteEnvioTest, UnaVentaCanceladaTrasElCorteSubeComoElCorteLaConto)
{
    // The status each sale had when the cut was made: 2 is paid, 3 is cancelled. The update that
    // follows changes only the sale itself, so the two disagree for A-2.
    bd.Ejecutar("INSERT INTO IdsDetallesCorteCaja (IdEncabezadoCorte, IdPedido, IdEstatusPedido) "
                "VALUES (1, 1, 2), (1, 2, 2), (1, 3, 3)");
    bd.Ejecutar("UPDATE IdsPedidos SET IdEstatus = '3' WHERE ID = 2");
    // No IdCorteCaja is given, unlike the payments the cut took, so this countermovement does not
    // belong to cut 1.
    bd.Ejecutar("INSERT INTO idsMovtosVentas (TipoMovimiento, Referencia, TipoPago, "
                "NumeroOrdenPedido, ImporteMovimiento, CambioVenta, ValorTipoCambio) VALUES "
                "('A', 'CANCELACION', 'Tarjeta', 'A-2', 50, 0, 1)");

    CDPedidos::AgregarCorteCajaRetornaDatoAutomatico();

    ASSERT_EQ(cortes->Cortes().size(), 1u);
    const CorteCentral corte = cortes->Cortes().front();
    EXPECT_EQ(corte.cantidadVentas, 2);
    EXPECT_DOUBLE_EQ(corte.importeVentas, 150);
    EXPECT_EQ(corte.cantidadCanceladas, 1);
    EXPECT_DOUBLE_EQ(corte.importeCancelado, 105);
    QStringList detalles;
    for (const DetalleCorteCentral& d : corte.detalles)
        detalles.append(QStringLiteral("%1|%2").arg(d.idPedido).arg(d.idEstatus));
    // A-2 must go up with the 2 of the cut, not with the 3 its sale has now.
    EXPECT_EQ(detalles, QStringList({ "9001|2", "9002|2" }));
    EXPECT_EQ(Contenido(), completo);
    EXPECT_EQ(Filas(), enviadas);
}

TEST_F(CorteEnvioTest, UnaSegundaCorridaNoEnviaNadaDosVeces)
{
    CDPedidos::AgregarCorteCajaRetornaDatoAutomatico();
    const int llamadas = int(central.Peticiones().size());

    CDPedidos::AgregarCorteCajaRetornaDatoAutomatico();

    // Only the cancelled sale's row is still open, and it is never sent.
    EXPECT_EQ(int(central.Peticiones().size()), llamadas);
    EXPECT_EQ(Llamadas("AgregarCorteCajaRetornaId2"), 1);
    EXPECT_EQ(Contenido(), completo);
    EXPECT_EQ(Filas(), enviadas);
}

// The header reached the central service but the run did not finish the cut: the rerun resumes
// under the same central cut.
struct CasoReanudacion : CasoTabla {
    // Runs before the first run, on the seeded station, and puts the fault in place.
    std::function<void(FakeCentral&, const BaseDatosTemporal&)> preparar;
    std::function<void(FakeCentral&)> reparar; // before the rerun; may be empty
    int encabezados; // header calls over both runs
    int turnos; // shift calls over both runs
};

// The call counts tell where each run resumes. With the header's reply lost no central id came
// back, so the header is sent twice, and the shift once because the first run stopped before it.
// With the shift refused the id 300 is already known, so only the shift is repeated. Without a
// shift none is sent and the cut still completes. In the last case the replies to both sales'
// details are lost.
const CasoReanudacion casosReanudacion[] = {
    { { "RespuestaDelEncabezadoPerdida" },
        [](FakeCentral& c, const BaseDatosTemporal&) {
            c.PerderRespuestas("wsComercial.asmx", "AgregarCorteCajaRetornaId2");
        },
        {}, 2, 1 },
    { { "TurnoRechazado" },
        [](FakeCentral& c, const BaseDatosTemporal&) {
            c.Responder("wsTurnos.asmx", "AgregarTurno", respuesta { 3, "Turno invalido", "" });
        },
        [](FakeCentral& c) { c.ResponderIdsCrecientes("wsTurnos.asmx", "AgregarTurno", 500); }, 1,
        2 },
    { { "CorteSinTurno" },
        [](FakeCentral&, const BaseDatosTemporal& bd) { bd.Ejecutar("DELETE FROM IdsTurnos"); }, {},
        1, 0 },
    { { "DetalleConExcepcion" },
        [](FakeCentral& c, const BaseDatosTemporal&) {
            c.PerderRespuestas("wsComercial.asmx", "AgregarDetalleCorteCaja", 2);
        },
        {}, 1, 1 },
};

class ReanudacionCorteTest : public CorteEnvioTest,
                             public ::testing::WithParamInterface<CasoReanudacion> { };

TEST_P(ReanudacionCorteTest, LaSegundaCorridaReanudaElMismoCorte)
{
    GetParam().preparar(central, bd);
    CDPedidos::AgregarCorteCajaRetornaDatoAutomatico();
    // An empty std::function throws when called, so cases with nothing to repair are skipped here.
    if (GetParam().reparar)
        GetParam().reparar(central);

    CDPedidos::AgregarCorteCajaRetornaDatoAutomatico();

    EXPECT_EQ(Llamadas("AgregarCorteCajaRetornaId2"), GetParam().encabezados);
    EXPECT_EQ(Llamadas("AgregarTurno"), GetParam().turnos);
    // The text begins with 300 and is the only one in the list, so both runs worked on a single
    // central cut, and each total and sale is in it once.
    EXPECT_EQ(Contenido(), completo);
    EXPECT_EQ(Filas(), enviadas);
}

INSTANTIATE_TEST_SUITE_P(
    Casos, ReanudacionCorteTest, ::testing::ValuesIn(casosReanudacion), NombreCaso);

TEST_F(CorteEnvioTest, PerderElEncabezadoDetieneLaCadenaYLoRegistra)
{
    central.PerderRespuestas("wsComercial.asmx", "AgregarCorteCajaRetornaId2");

    CDPedidos::AgregarCorteCajaRetornaDatoAutomatico();

    // A lost reply stops the whole synchronization and skips the closing log line, whereas a
    // refused header shows a message and lets the run reach its end.
    EXPECT_FALSE(EstadoSincronizacion().ContinuarSincronizacion());
    EXPECT_TRUE(bd.LogExcepciones().contains("Excepción al enviar encabezado corte caja  : "));
    EXPECT_FALSE(bd.LogOperaciones().contains("Se terminó la sincronización de cortes de caja"));
    EXPECT_EQ(Filas(), QStringList({ "A-1|0", "A-2|0", "A-3|0" }));
}

TEST_F(CorteEnvioTest, DetalleRechazadoSeReintentaSolo)
{
    cortes->RechazarDetalles(true);
    CDPedidos::AgregarCorteCajaRetornaDatoAutomatico();

    // The totals were accepted, so the rows stop at 2 and the marks are already gone; only the
    // details are left for the next run.
    EXPECT_EQ(Filas(), QStringList({ "A-1|2", "A-2|2", "A-3|0" }));
    EXPECT_EQ(Marcas(), QStringList());
    EXPECT_EQ(mensajes.Textos(), QStringList({ "Detalle rechazado", "Detalle rechazado" }));
    EXPECT_FALSE(EstadoSincronizacion().EnvioCorteCorrecto());

    cortes->RechazarDetalles(false);
    // Taken between the runs so that the loop below lists the second run's requests alone: two
    // details, with no header, shift, skim or total.
    const int antes = int(central.Peticiones().size());
    CDPedidos::AgregarCorteCajaRetornaDatoAutomatico();

    QStringList segunda;
    for (int i = antes; i < int(central.Peticiones().size()); ++i)
        segunda.append(central.Peticiones()[i].operacion);
    EXPECT_EQ(segunda, QStringList({ "AgregarDetalleCorteCaja", "AgregarDetalleCorteCaja" }));
    EXPECT_EQ(Contenido(), completo);
    EXPECT_EQ(Filas(), enviadas);
}

TEST_F(CorteEnvioTest, TotalRechazadoSeReenviaSoloEnLaSiguienteCorrida)
{
    SegundaFormaEnA1();
    // Form 2 is used by both orders, so A-1's 20 and A-2's 50 are refused while A-1's 100 of form
    // 1 goes through.
    cortes->RechazarForma(2);

    CDPedidos::AgregarCorteCajaRetornaDatoAutomatico();

    EXPECT_EQ(Filas(), QStringList({ "A-1|0", "A-2|0", "A-3|0" }));
    EXPECT_EQ(Contenido(), QStringList { "300,forma 1 100" });
    // A-1 cannot advance with one of its two totals refused, so the accepted one is remembered by
    // central cut 300, form 1 and order A-1. Without this mark the rerun would send the 100 again.
    EXPECT_EQ(Marcas(), QStringList { "FormaPagoCorte 300|1|A-1" });
    EXPECT_EQ(mensajes.Textos(),
        QStringList({ "Forma cerrada (ENVÍA FORMA PAGO CORTE)",
            "Forma cerrada (ENVÍA FORMA PAGO CORTE)" }));
    EXPECT_FALSE(EstadoSincronizacion().EnvioCorteCorrecto());

    // No order pays with form 0, so this lifts the refusal.
    cortes->RechazarForma(0);
    CDPedidos::AgregarCorteCajaRetornaDatoAutomatico();

    EXPECT_EQ(
        Contenido(), QStringList { "300,forma 1 100,forma 2 20,forma 2 50,venta 9001,venta 9002" });
    EXPECT_EQ(Filas(), enviadas);
    EXPECT_EQ(Marcas(), QStringList());
    // Three calls in the first run, for 100, 20 and 50, and two in the second, for 20 and 50.
    EXPECT_EQ(Llamadas("AgregarFormaPagoCorteCaja"), 5);
}

// A total whose reply was lost stays marked as a call out; the next run asks the central cut
// for its totals, finds A-1's 20 of form 2 there beside A-2's 50, and sends nothing again: each
// total is held once. The totals accepted before it are not repeated either.
TEST_F(CorteEnvioTest, RespuestaPerdidaDeUnTotalNoSeRepite)
{
    SegundaFormaEnA1();
    cortes->RechazarForma(2);
    CDPedidos::AgregarCorteCajaRetornaDatoAutomatico();
    cortes->RechazarForma(0);
    central.PerderRespuestas("wsComercial.asmx", "AgregarFormaPagoCorteCaja");

    CDPedidos::AgregarCorteCajaRetornaDatoAutomatico();

    EXPECT_FALSE(EstadoSincronizacion().ContinuarSincronizacion());
    EXPECT_TRUE(
        bd.LogExcepciones().contains("Ocurrió una excepción al enviar forma pagos corte : "));
    // Only A-1's call lost its reply. A-2's total and detail went through in the same run, which
    // is why 9002 comes before 9001 in the final content.
    EXPECT_EQ(Filas(), QStringList({ "A-1|0", "A-2|1", "A-3|0" }));
    // The first mark is an accepted total; the second, with "Envio" in its name, is a call whose
    // result is unknown.
    EXPECT_EQ(
        Marcas(), QStringList({ "FormaPagoCorte 300|1|A-1", "FormaPagoCorteEnvio 300|2|A-1" }));

    CDPedidos::AgregarCorteCajaRetornaDatoAutomatico();

    EXPECT_EQ(
        Contenido(), QStringList { "300,forma 1 100,forma 2 20,forma 2 50,venta 9002,venta 9001" });
    EXPECT_EQ(Filas(), enviadas);
    EXPECT_EQ(Marcas(), QStringList());
}

TEST_F(CorteEnvioTest, EncabezadoRechazadoDejaElCortePendiente)
{
    central.Responder(
        "wsComercial.asmx", "AgregarCorteCajaRetornaId2", respuesta { 2, "Caja sin permiso", "" });

    CDPedidos::AgregarCorteCajaRetornaDatoAutomatico();

    EXPECT_EQ(mensajes.Textos(), QStringList { "Caja sin permiso (ENVÍA DATOS CORTE ENCABEZADO)" });
    // Nothing may follow a refused header, since the shift, totals and details all hang from the
    // central id it returns.
    EXPECT_EQ(Operaciones(), QStringList { "AgregarCorteCajaRetornaId2" });
    EXPECT_EQ(Filas(), QStringList({ "A-1|0", "A-2|0", "A-3|0" }));
    EXPECT_EQ(bd.Filas("SELECT COUNT(*) FROM IdsControl"), QStringList { "0" });
    EXPECT_FALSE(EstadoSincronizacion().EnvioCorteCorrecto());
    EXPECT_TRUE(bd.LogOperaciones().contains("Se terminó la sincronización de cortes de caja"));
}

TEST_F(CorteEnvioTest, VentaSinIdWebEsperaParaSuDetalle)
{
    // An IDPedido of 0 means the sale has no web id yet. Its total can still go up, but its detail
    // needs that id, so the row waits at 2.
    bd.Ejecutar("UPDATE IdsPedidos SET IDPedido = 0 WHERE ID = 2");

    CDPedidos::AgregarCorteCajaRetornaDatoAutomatico();

    EXPECT_EQ(Filas(), QStringList({ "A-1|1", "A-2|2", "A-3|0" }));
    EXPECT_EQ(Contenido(), QStringList { "300,forma 1 100,forma 2 50,venta 9001" });
}

TEST_F(CorteEnvioTest, SinCortesPendientesSoloEscribeElLog)
{
    // This also closes the cancelled sale's row, which a normal run leaves at 0.
    bd.Ejecutar("UPDATE IdsCortePagosCompras SET Enviado = 1");

    CDPedidos::AgregarCorteCajaRetornaDatoAutomatico();

    EXPECT_EQ(Operaciones(), QStringList());
    EXPECT_TRUE(bd.LogOperaciones().contains("Se terminó la sincronización de cortes de caja"));
}

TEST_F(CorteEnvioTest, MarcaComoCortadasLasVentasDeUnCorteDeLaEmpresa)
{
    bd.Ejecutar("UPDATE IdsPedidos SET CorteCajaRealizado = 0");
    bd.Ejecutar("UPDATE IdsPedidos SET IdEmpresa = 2 WHERE ID = 3");
    bd.Ejecutar("DELETE FROM IdsCortePagosCompras WHERE IdPedido = 2");

    CDPedidos::ActualizarCorteCajaPedidos();

    // Sale 1 alone meets both conditions: it has a row in a cut and belongs to company 1. Sale 2
    // lost its row and sale 3 moved to company 2.
    EXPECT_EQ(bd.Filas("SELECT ID, CorteCajaRealizado FROM IdsPedidos ORDER BY ID"),
        QStringList({ "1|1", "2|0", "3|0", "4|0" }));
    EXPECT_TRUE(EstadoSincronizacion().ContinuarSincronizacion());
}

}
