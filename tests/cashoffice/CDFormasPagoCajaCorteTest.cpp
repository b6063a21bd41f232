/*
 * Checks how the payments of one sale, taken by one local cut, are totalled by payment form and
 * sent to the central cut. Movement rows go into the database, AgregarFormasDePagoCorteAutomatico
 * groups them and sends one request for each total, and the fake central accepts, refuses or
 * fails. Accepted totals are remembered, so a repeated call sends only what is still pending. The
 * outcome is also kept in EstadoSincronizacion(), which is shared between tests and has to be
 * reset before each one.
 */
#include "cashoffice/LNFormasPagoCaja.h"

#include "core/EstacionPrueba.h"
#include "core/downloads/EstadoSincronizacion.h"
#include "platform/ui/Mensajes.h"
#include "services/Respuesta.h"
#include "support/Casos.h"

#include <atomic>

namespace {

// A movement row: reference, payment form, foreign currency, order, amount, change, rate and the
// local cut that took it (cut 5 is the one sent).
struct TMovto {
    // Referencia is "PAGO" for money received and "CANCELACION" for money given back, with the
    // amount positive in both.
    const char* referencia;
    const char* tipoPago;
    const char* moneda;
    const char* orden;
    double importe;
    double cambio;
    double tasa;
    int corte = 5;
};

struct CasoCorte : CasoTabla {
    std::vector<TMovto> movimientos;
    // One sent total per row: "IdFormaPago|Importe|Cambio|ValorTipoCambio".
    QStringList enviados;
};

// Amounts and changes of one form are added up: 100 + 50 is sent as 150, and 5 + 2.5 as 7.5. A
// payment cancelled within the same cut leaves nothing to send. Cash with a foreign currency goes
// to the form named after that currency: 20 at 17.25 is sent under form 3, unconverted and with
// its rate.
const CasoCorte casosCorte[] = {
    { { "DosFormasDosEnvios" },
        { { "PAGO", "Efectivo", "", "V-1", 100, 20, 1 },
            { "PAGO", "Tarjeta", "", "V-1", 80, 0, 1 } },
        { "1|100|20|1", "2|80|0|1" } },
    { { "VariosPagosDeUnaFormaSeSuman" },
        { { "PAGO", "Efectivo", "", "V-1", 100, 5, 1 },
            { "PAGO", "Efectivo", "", "V-1", 50, 2.5, 1 } },
        { "1|150|7.5|1" } },
    { { "OtraVentaNoCuenta" },
        { { "PAGO", "Efectivo", "", "V-2", 100, 0, 1 },
            { "PAGO", "Tarjeta", "", "V-1", 30, 0, 1 } },
        { "2|30|0|1" } },
    { { "VentaCanceladaNoEnviaNada" },
        { { "PAGO", "Efectivo", "", "V-1", 100, 0, 1 },
            { "CANCELACION", "Efectivo", "", "V-1", 100, 0, 1 } },
        {} },
    // A later payment taken by cut 6 and a cancellation whose refund cut 6 paid go with cut 6.
    { { "LoQueTomoOtroCorteNoCuenta" },
        { { "PAGO", "Efectivo", "", "V-1", 100, 0, 1, 6 },
            { "PAGO", "Tarjeta", "", "V-1", 30, 0, 1 },
            { "CANCELACION", "Tarjeta", "", "V-1", 30, 0, 1, 6 } },
        { "2|30|0|1" } },
    { { "EfectivoExtranjeroEnLaFormaDeSuMoneda" },
        { { "PAGO", "Tarjeta", "", "V-1", 10, 0, 1 },
            { "PAGO", "Efectivo", "Dólar", "V-1", 20, 0, 17.25 } },
        { "2|10|0|1", "3|20|0|17.25" } },
    { { "OrdenConComillaSeComparaComoTexto" },
        { { "PAGO", "Efectivo", "", "V'1", 12, 0, 1 }, { "PAGO", "Efectivo", "", "V-1", 1, 0, 1 } },
        { "1|1|0|1" } },
};

// Register 8 with cash, card and dollars; register 9 with cash under another form id.
class FormasPagoCorteBase : public EstacionPrueba {
protected:
    void SetUp() override
    {
        EstacionPrueba::SetUp();
        bd.Ejecutar("INSERT INTO idsFormasPagoPorCaja (IdCajaFormaPago, IdCaja, IdFormaPago, "
                    "NombreCaja, FormaPago, Baja, ClaveSAT) VALUES (1, 8, 1, 'Caja 8', "
                    "'Efectivo', '0', '01'), (2, 8, 2, 'Caja 8', 'Tarjeta', '0', '04'), "
                    "(3, 8, 3, 'Caja 8', 'Dólar', '0', '01'), (4, 9, 9, 'Caja 9', 'Efectivo', "
                    "'0', '01')");
        // The sync state outlives a test: the exception test leaves it stopped and others leave a
        // send result. Clearing the result and running an empty sync gives each test the same
        // start.
        EstadoSincronizacion().AnotarEnvioCorte(false);
        EstadoSincronizacion().EmpezarSincronizacion();
        EstadoSincronizacion().TerminarSincronizacion();
    }

    void Movimiento(const TMovto& m) const
    {
        // The values are bound as parameters, so an order such as V'1 is stored as it is, quote
        // included.
        TConsulta alta(DatosBrivalaVR(),
            "INSERT INTO idsMovtosVentas (Referencia, TipoPago, MonedaExtranjera, "
            "NumeroOrdenPedido, ImporteMovimiento, CambioVenta, ValorTipoCambio, IdCorteCaja) "
            "VALUES (:R, :T, :M, :O, :I, :C, :V, :K)");
        alta.ParamByName("R").SetAsString(m.referencia);
        alta.ParamByName("T").SetAsString(m.tipoPago);
        alta.ParamByName("M").SetAsString(m.moneda);
        alta.ParamByName("O").SetAsString(m.orden);
        alta.ParamByName("I").SetAsFloat(m.importe);
        alta.ParamByName("C").SetAsFloat(m.cambio);
        alta.ParamByName("V").SetAsFloat(m.tasa);
        alta.ParamByName("K").SetAsInteger(m.corte);
        alta.ExecSQL();
    }

    // The totals sent from the request numbered `desde` on.
    QStringList Enviados(int desde = 0) const
    {
        QStringList enviados;
        const std::vector<PeticionRecibida> peticiones = central.Peticiones();
        // The tail is copied from the request numbered desde, which may equal the number of
        // requests, giving an empty list, but must not exceed it.
        for (const PeticionRecibida& p : std::vector(peticiones.begin() + desde, peticiones.end()))
            enviados << QStringList(
                { p.Parametro("IdFormaPago")->texto, p.Parametro("Importe")->texto,
                    p.Parametro("Cambio")->texto, p.Parametro("ValorTipoCambio")->texto })
                            .join(u'|');
        return enviados;
    }

    // Collects the texts of the messages shown, so that the refusal tests can compare them.
    ContestadorMensajes mensajes;
};

class FormasPagoCorteTest : public FormasPagoCorteBase,
                            public ::testing::WithParamInterface<CasoCorte> { };

TEST_P(FormasPagoCorteTest, UnTotalPorFormaUsada)
{
    for (const TMovto& m : GetParam().movimientos)
        Movimiento(m);
    central.Responder("wsComercial.asmx", "AgregarFormaPagoCorteCaja", respuesta { 0, "", "1" });

    // The arguments are the central cut, the order, the register and the local cut. Register 8
    // matters for the form ids: cash is form 1 there but form 9 in register 9.
    EXPECT_TRUE(LNFormasPagoCaja::AgregarFormasDePagoCorteAutomatico("700", "V-1", 8, 5));

    EXPECT_EQ(Enviados(), GetParam().enviados);
    for (const PeticionRecibida& p : central.Peticiones())
        EXPECT_EQ(p.Parametro("IdCorteCaja")->texto, "700");
    // With nothing to send the call still returns true, yet the send result keeps the false set in
    // SetUp. Success of the call and a correct send are separate facts.
    EXPECT_EQ(EstadoSincronizacion().EnvioCorteCorrecto(), !GetParam().enviados.isEmpty());
    EXPECT_TRUE(EstadoSincronizacion().ContinuarSincronizacion());
}

INSTANTIATE_TEST_SUITE_P(Casos, FormasPagoCorteTest, ::testing::ValuesIn(casosCorte), NombreCaso);

// A call refuses some totals; the next call, with all accepted, sends only those.
struct CasoReenvio : CasoTabla {
    std::vector<TMovto> movimientos;
    QStringList rechazados; // as Enviados() writes them
};

// In the second case both totals belong to form 3, one of 5 at rate 1 and one of 20 at 17.25. Only
// the second is refused, so what was accepted cannot be remembered by form id alone.
const CasoReenvio casosReenvio[] = {
    { { "EfectivoRechazadoTarjetaAceptada" },
        { { "PAGO", "Efectivo", "", "V-1", 100, 20, 1 },
            { "PAGO", "Tarjeta", "", "V-1", 80, 0, 1 } },
        { "1|100|20|1" } },
    { { "MonedaExtranjeraRechazadaLaMismaFormaEnPesosAceptada" },
        { { "PAGO", "Dólar", "", "V-1", 5, 0, 1 },
            { "PAGO", "Efectivo", "Dólar", "V-1", 20, 0, 17.25 } },
        { "3|20|0|17.25" } },
    { { "TodosRechazados" },
        { { "PAGO", "Efectivo", "", "V-1", 100, 0, 1 },
            { "PAGO", "Tarjeta", "", "V-1", 80, 0, 1 } },
        { "1|100|0|1", "2|80|0|1" } },
};

class ReenvioFormasPagoCorteTest : public FormasPagoCorteBase,
                                   public ::testing::WithParamInterface<CasoReenvio> { };

TEST_P(ReenvioFormasPagoCorteTest, SoloVuelvenLosTotalesRechazados)
{
    for (const TMovto& m : GetParam().movimientos)
        Movimiento(m);
    // The handler holds this flag by reference and reads it while answering, so it is atomic and
    // must outlive the calls below.
    std::atomic<bool> aceptarTodo = false;
    const QStringList rechazados = GetParam().rechazados;
    central.Manejar(
        "wsComercial.asmx", "AgregarFormaPagoCorteCaja", [&](const PeticionRecibida& p) {
            const QString total = QStringList(
                { p.Parametro("IdFormaPago")->texto, p.Parametro("Importe")->texto,
                    p.Parametro("Cambio")->texto, p.Parametro("ValorTipoCambio")->texto })
                                      .join(u'|');
            const bool rechazar = !aceptarTodo && rechazados.contains(total);
            return RespuestaFake::Con(p.operacion,
                rechazar ? respuesta { 4, "Forma no registrada", "" } : respuesta { 0, "", "1" });
        });
    EXPECT_FALSE(LNFormasPagoCaja::AgregarFormasDePagoCorteAutomatico("700", "V-1", 8, 5));
    // The number of requests so far marks where the second call starts, so that Enviados(primera)
    // leaves out the first.
    const int primera = int(central.Peticiones().size());

    aceptarTodo = true;
    EXPECT_TRUE(LNFormasPagoCaja::AgregarFormasDePagoCorteAutomatico("700", "V-1", 8, 5));
    EXPECT_EQ(Enviados(primera), rechazados);
    EXPECT_TRUE(EstadoSincronizacion().EnvioCorteCorrecto());

    const int segunda = int(central.Peticiones().size());
    // By now all totals are accepted, so a third call succeeds without sending anything.
    EXPECT_TRUE(LNFormasPagoCaja::AgregarFormasDePagoCorteAutomatico("700", "V-1", 8, 5));
    EXPECT_EQ(Enviados(segunda), QStringList());
}

INSTANTIATE_TEST_SUITE_P(
    Casos, ReenvioFormasPagoCorteTest, ::testing::ValuesIn(casosReenvio), NombreCaso);

class MarcasFormasPagoCorteTest : public FormasPagoCorteBase { };

TEST_F(MarcasFormasPagoCorteTest, LoAceptadoEnOtroCorteCentralSeEnviaDeNuevo)
{
    Movimiento({ "PAGO", "Efectivo", "", "V-1", 100, 0, 1 });
    central.Responder("wsComercial.asmx", "AgregarFormaPagoCorteCaja", respuesta { 0, "", "1" });

    EXPECT_TRUE(LNFormasPagoCaja::AgregarFormasDePagoCorteAutomatico("700", "V-1", 8, 5));
    // Acceptance counts for one central cut only. Cut 701 has not received the total that 700
    // accepted, so the same 100 is sent again.
    EXPECT_TRUE(LNFormasPagoCaja::AgregarFormasDePagoCorteAutomatico("701", "V-1", 8, 5));

    EXPECT_EQ(Enviados(), QStringList({ "1|100|0|1", "1|100|0|1" }));
}

class FormasPagoCorteRechazoTest : public FormasPagoCorteBase { };

TEST_F(FormasPagoCorteRechazoTest, RechazadoAvisaYLimpiaElEnvioCorrecto)
{
    Movimiento({ "PAGO", "Efectivo", "", "V-1", 100, 0, 1 });
    // Starts from true, so that the false expected below can come only from the refusal.
    EstadoSincronizacion().AnotarEnvioCorte(true);
    central.Responder(
        "wsComercial.asmx", "AgregarFormaPagoCorteCaja", respuesta { 4, "Corte inexistente", "" });

    EXPECT_FALSE(LNFormasPagoCaja::AgregarFormasDePagoCorteAutomatico("700", "V-1", 8, 5));

    EXPECT_EQ(mensajes.Textos(), QStringList { "Corte inexistente (ENVÍA FORMA PAGO CORTE)" });
    EXPECT_FALSE(EstadoSincronizacion().EnvioCorteCorrecto());
    // A refusal is an answer from the service, so the sync may go on, unlike after an exception.
    EXPECT_TRUE(EstadoSincronizacion().ContinuarSincronizacion());
}

TEST_F(FormasPagoCorteRechazoTest, UnRechazoPrevioNoLoBorraUnaAceptacionPosterior)
{
    Movimiento({ "PAGO", "Efectivo", "", "V-1", 100, 0, 1 });
    Movimiento({ "PAGO", "Tarjeta", "", "V-1", 80, 0, 1 });
    // Cash is refused and card accepted. The refusal must not stop the second request, nor may the
    // later acceptance turn the send result back to true.
    central.Manejar("wsComercial.asmx", "AgregarFormaPagoCorteCaja", [](const PeticionRecibida& p) {
        const bool efectivo = p.Parametro("IdFormaPago")->texto == "1";
        return RespuestaFake::Con(p.operacion,
            efectivo ? respuesta { 4, "Forma no registrada", "" } : respuesta { 0, "", "1" });
    });

    EXPECT_FALSE(LNFormasPagoCaja::AgregarFormasDePagoCorteAutomatico("700", "V-1", 8, 5));

    EXPECT_EQ(Enviados().size(), 2);
    EXPECT_FALSE(EstadoSincronizacion().EnvioCorteCorrecto());
    EXPECT_EQ(mensajes.Textos(), QStringList { "Forma no registrada (ENVÍA FORMA PAGO CORTE)" });
}

TEST_F(FormasPagoCorteRechazoTest, ExcepcionLaRegistraYDetieneLaCadena)
{
    Movimiento({ "PAGO", "Efectivo", "", "V-1", 100, 0, 1 });
    // An HTTP 500 gives no usable answer: it is logged as an exception and, unlike a refusal, also
    // stops the rest of the sync.
    central.Fallar("wsComercial.asmx", "AgregarFormaPagoCorteCaja", Fallo::Http500);

    EstadoSincronizacion().AnotarEnvioCorte(true);

    EXPECT_FALSE(LNFormasPagoCaja::AgregarFormasDePagoCorteAutomatico("700", "V-1", 8, 5));

    EXPECT_FALSE(EstadoSincronizacion().ContinuarSincronizacion());
    EXPECT_FALSE(EstadoSincronizacion().EnvioCorteCorrecto());
    EXPECT_TRUE(
        bd.LogExcepciones().contains("Ocurrió una excepción al enviar forma pagos corte : "));
}

}
