#include "sales/EjecucionVenta.h"

#include "platform/ui/Mensajes.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <vector>

namespace {

// The parts the execution calls, recording what they were asked.
struct Servicios {
    bool internet = true;
    // Automatic upload is on unless a test turns it off, so tests about something else set it to
    // false to leave out the upload and the pending check.
    bool sincroniza = true;
    bool pendientes = false;
    bool guarda = true;
    const char* fallaEnvio = nullptr; // the upload step that raises: "envio" or "pendientes"
    // The default check grants 30 days with no text; a refusal is 0 days plus the reason to show.
    TCreditoCliente credito { 30, {} };
    std::vector<int> creditosGuardados; // IdVentaCredito of each store
    // Balance passed with each store, negative when the customer gets change.
    std::vector<double> saldosGuardados;
    std::vector<int> enviadas;
    std::vector<int> pendientesSin; // the stored sale each pending check leaves out
    int pagosCredito = 0;
    // Id that a newly stored sale receives; it never advances, so a second new sale in the same
    // test would also be 41.
    int siguienteId = 41;

    // Builds the callbacks over this object. They capture its address, so switches changed later
    // still take effect, but the object must not be moved or destroyed while the result is in use.
    TServiciosPago Partes()
    {
        TServiciosPago s;
        s.HayInternet = [this] { return internet; };
        s.ObtenerDiasCreditoCliente = [this](int, double) { return credito; };
        // The call is recorded before the answer, so a store that fails through guarda is counted
        // too. A capture that already names a credit sale keeps that id, and one with 0 gets
        // siguienteId: 0 gives 41, 9 gives 9.
        s.GuardarVenta = [this](const TCapturaPago& c, double saldo) {
            creditosGuardados.push_back(c.IdVentaCredito);
            saldosGuardados.push_back(saldo);
            return TVentaGuardada { guarda, c.IdVentaCredito > 0 ? c.IdVentaCredito : siguienteId };
        };
        // Counted apart from GuardarVenta so that a test can tell a payment added to an existing
        // credit from a stored sale. The balance received is handed back unchanged.
        s.AgregarPagoCredito = [this](const TCapturaPago& c, double saldo) {
            ++pagosCredito;
            return TVentaGuardada { guarda, c.IdVentaCredito, saldo };
        };
        s.SincronizarAlVender = [this](int) { return sincroniza; };
        // The id is noted before the possible throw, so an upload that fails still shows as
        // attempted.
        s.EnviarVenta = [this](int id) {
            enviadas.push_back(id);
            Fallar("envio");
        };
        s.HayVentasPendientes = [this](int IdVenta) {
            pendientesSin.push_back(IdVenta);
            Fallar("pendientes");
            return pendientes;
        };
        return s;
    }

    // Throws when the running step is the one named in fallaEnvio; with the default null no step
    // fails. The names are compared as text, since equal literals need not share an address.
    void Fallar(const char* paso) const
    {
        if (fallaEnvio && QLatin1String(fallaEnvio) == QLatin1String(paso))
            throw std::runtime_error("Empty reply from server");
    }
};

// The amount stays as typed text, which lets a case pass an empty or unreadable one such as
// "1.2.3".
TFilaPago Efectivo(const QString& texto)
{
    return { "Efectivo", "MXN", texto, 1 };
}

// A new sale for a named customer with one line, so that it gets past the refusals for missing
// lines and missing customer. The total is also the balance to pay and the line's total; a test
// that changes one of them must decide about the others.
TCapturaPago Captura(ETipoPago tipo, double total, AFilaPago pagos)
{
    TCapturaPago c;
    c.TipoPago = tipo;
    c.Cobro.Total = total;
    c.Cobro.MonedaBase = "MXN";
    // Everything except credit counts as cash here, including Seleccione, where no type has been
    // chosen.
    c.Cobro.Contado = tipo != ETipoPago::Credito;
    c.SaldoPorPagar = total;
    c.Pagos = std::move(pagos);
    c.Cliente = "Mostrador";
    c.Venta.IdCliente = 3;
    TPedidoDetalle linea;
    linea.IdProducto = 11;
    linea.Cantidad = 1;
    linea.Total = total;
    c.Venta.Detalles = { linea };
    return c;
}

struct Ejecucion {
    std::vector<TPasoPago> pasos;
    QStringList mensajes;

    std::vector<EPasoPago> Tipos() const
    {
        std::vector<EPasoPago> tipos;
        for (const TPasoPago& p : pasos)
            tipos.push_back(p.Paso);
        return tipos;
    }

    // First step of that kind, or null when it was not reported. The pointer leads into pasos, so
    // the Ejecucion must be kept in a variable while it is used.
    const TPasoPago* Buscar(EPasoPago paso) const
    {
        for (const TPasoPago& p : pasos)
            if (p.Paso == paso)
                return &p;
        return nullptr;
    }
};

Ejecucion Ejecutar(const TCapturaPago& captura, Servicios& servicios)
{
    // Must exist before the sale runs, so that messages raised during the run are answered and
    // their texts kept.
    ContestadorMensajes contestador;
    Ejecucion e;
    EjecutarVenta(captura, servicios.Partes(), [&e](const TPasoPago& p) { e.pasos.push_back(p); });
    e.mensajes = contestador.Textos();
    return e;
}

using P = EPasoPago;

// One path through the execution: pasos is the whole sequence in order, mensajes holds the
// beginnings of the expected messages, and guardadas counts the calls to GuardarVenta.
struct CasoCamino {
    const char* nombre;
    TCapturaPago captura;
    bool internet;
    std::vector<EPasoPago> pasos;
    QStringList mensajes;
    size_t guardadas;
};

TCapturaPago SinCliente(TCapturaPago c)
{
    c.Cliente = "  ";
    return c;
}

// Credit taken without paying now: the balance to pay drops to 0 while Cobro.Total keeps the full
// amount.
TCapturaPago SinAplicarPago(TCapturaPago c)
{
    c.AplicarPago = false;
    c.SaldoPorPagar = 0;
    return c;
}

TCapturaPago DescuentoTotal(TCapturaPago c)
{
    c.VentaDescuentoTotal = true;
    return c;
}

// Small amounts decide the paths: cash of 40 against 100 fails the checks, whereas 30 against 100
// on credit is stored and ends in PagoCreditoParcial. Empty amounts on credit are refused unless
// no payment is being applied. A credit sale without a connection ends at Interrumpida, with no
// Final after it.
const CasoCamino Caminos[] = {
    { "SinTipoDePago", Captura(ETipoPago::Seleccione, 100, { Efectivo("100") }), true,
        { P::SoloRestaurar, P::Final }, { "Seleccione el tipo pago" }, 0 },
    { "ContadoPagado", Captura(ETipoPago::Contado, 100, { Efectivo("150") }), true,
        { P::Comprobado, P::AntesDeGuardar, P::Imprimir, P::Completada, P::Final }, {}, 1 },
    { "ContadoSinCliente", SinCliente(Captura(ETipoPago::Contado, 100, { Efectivo("100") })), true,
        { P::FaltaCliente, P::Final }, {}, 0 },
    { "ContadoIncompleto", Captura(ETipoPago::Contado, 100, { Efectivo("40") }), true,
        { P::ChecksFallidos, P::Final }, {}, 0 },
    { "ImporteIlegible", Captura(ETipoPago::Contado, 100, { Efectivo("1.2.3") }), true,
        { P::SoloRestaurar, P::Final }, { "EConvertError Error Valida Cantidades : " }, 0 },
    { "CreditoSinConexion", Captura(ETipoPago::Credito, 100, { Efectivo("30") }), false,
        { P::Interrumpida }, { "Favor de verificar su conexión a internet!" }, 0 },
    { "CreditoParcial", Captura(ETipoPago::Credito, 100, { Efectivo("30") }), true,
        { P::Comprobado, P::AntesDeGuardar, P::Imprimir, P::PagoCreditoParcial, P::Final }, {}, 1 },
    { "CreditoSinPagoSinImportes", Captura(ETipoPago::Credito, 100, { Efectivo("") }), true,
        { P::FaltanImportes, P::Final }, {}, 0 },
    { "CreditoSinAplicarPago", SinAplicarPago(Captura(ETipoPago::Credito, 100, { Efectivo("") })),
        true, { P::Comprobado, P::AntesDeGuardar, P::Imprimir, P::Completada, P::Final }, {}, 1 },
    { "CreditoSinCliente", SinCliente(Captura(ETipoPago::Credito, 100, { Efectivo("30") })), true,
        { P::FaltaCliente, P::Final }, {}, 0 },
    { "DescuentoTotalSinCliente", DescuentoTotal(SinCliente(Captura(ETipoPago::Contado, 0, {}))),
        true, { P::FaltaCliente, P::Final }, {}, 0 },
    { "DescuentoTotal", DescuentoTotal(Captura(ETipoPago::Contado, 0, {})), true,
        { P::Comprobado, P::AntesDeGuardar, P::Imprimir, P::Completada, P::Final }, {}, 1 },
};

class CaminosVentaTest : public ::testing::TestWithParam<CasoCamino> { };

TEST_P(CaminosVentaTest, PasosMensajesYVentasGuardadas)
{
    const CasoCamino& c = GetParam();
    Servicios servicios;
    servicios.internet = c.internet;
    servicios.sincroniza = false;

    const Ejecucion e = Ejecutar(c.captura, servicios);

    EXPECT_EQ(e.Tipos(), c.pasos);
    // Stops the test on a different count, because the loop below indexes both lists together.
    ASSERT_EQ(e.mensajes.size(), c.mensajes.size()) << e.mensajes.join('|').toStdString();
    // Compared by their beginning, since the conversion error carries further text after the
    // expected part.
    for (int i = 0; i < c.mensajes.size(); ++i)
        EXPECT_TRUE(e.mensajes[i].startsWith(c.mensajes[i])) << e.mensajes[i].toStdString();
    EXPECT_EQ(servicios.creditosGuardados.size(), c.guardadas);
}

// The case name becomes part of the test name, so it must be unique and use letters, digits or
// underscores.
INSTANTIATE_TEST_SUITE_P(Casos, CaminosVentaTest, ::testing::ValuesIn(Caminos),
    [](const auto& info) { return std::string(info.param.nombre); });

TEST(EjecucionVentaTest, UnaVentaNoGuardadaNoSeImprimeNiSeEnviaNiSeCompleta)
{
    // Upload stays switched on here, so an empty enviadas is due to the failed store and not to
    // the setting.
    Servicios servicios;
    servicios.guarda = false;

    const Ejecucion e = Ejecutar(Captura(ETipoPago::Contado, 100, { Efectivo("100") }), servicios);

    EXPECT_EQ(e.Tipos(),
        (std::vector<EPasoPago> { P::Comprobado, P::AntesDeGuardar, P::SoloRestaurar, P::Final }));
    EXPECT_TRUE(servicios.enviadas.empty());
}

TEST(EjecucionVentaTest, ConSincronizacionAutomaticaEnviaYAvisaPendientes)
{
    struct Caso {
        const char* nombre;
        bool internet;
        bool sinConexion;
        bool pendientes;
        size_t enviadas;
        bool aviso;
    };
    // The last two cases have sales pending and still expect no notice: without a connection, or
    // after an offline login, the question is not even asked.
    const Caso casos[] = {
        { "EnLinea", true, false, false, 1, false },
        { "EnLineaConPendientes", true, false, true, 1, true },
        { "SinInternet", false, false, true, 0, false },
        { "LoginSinConexion", true, true, true, 0, false },
    };
    for (const Caso& caso : casos) {
        SCOPED_TRACE(caso.nombre);
        Servicios servicios;
        servicios.internet = caso.internet;
        servicios.pendientes = caso.pendientes;
        TCapturaPago captura = Captura(ETipoPago::Contado, 100, { Efectivo("100") });
        captura.LoginSinConexion = caso.sinConexion;

        const Ejecucion e = Ejecutar(captura, servicios);

        EXPECT_EQ(servicios.enviadas.size(), caso.enviadas);
        // The pending check runs once per upload and leaves out the sale just sent; with nothing
        // sent, both lists are empty.
        EXPECT_EQ(servicios.pendientesSin, servicios.enviadas);
        EXPECT_EQ(e.Buscar(P::VentasPendientes) != nullptr, caso.aviso);
        EXPECT_NE(e.Buscar(P::Completada), nullptr);
    }
}

// The sale is stored; an upload step that raises is logged and the execution still completes
// and closes, so the screens reach the finished sale.
TEST(EjecucionVentaTest, UnEnvioQueFallaNoDetieneLaVentaGuardada)
{
    for (const char* paso : { "envio", "pendientes" }) {
        SCOPED_TRACE(paso);
        Servicios servicios;
        // Pending sales exist, so a check that returned normally would add VentasPendientes. Its
        // absence from the steps below shows that the failure cut the upload part short.
        servicios.pendientes = true;
        servicios.fallaEnvio = paso;

        const Ejecucion e
            = Ejecutar(Captura(ETipoPago::Contado, 100, { Efectivo("100") }), servicios);

        // Holds for both failures: the id is recorded before "envio" throws, and "pendientes"
        // fails after the upload.
        EXPECT_EQ(servicios.enviadas, std::vector<int> { 41 });
        EXPECT_EQ(e.Tipos(),
            (std::vector<EPasoPago> {
                P::Comprobado, P::AntesDeGuardar, P::Imprimir, P::Completada, P::Final }));
        EXPECT_EQ(e.Buscar(P::Completada)->IdVenta, 41);
    }
}

TEST(EjecucionVentaTest, CambioDelContadoEnElPasoComprobado)
{
    Servicios servicios;
    servicios.sincroniza = false;

    const Ejecucion e
        = Ejecutar(Captura(ETipoPago::Contado, 350.5, { Efectivo("500") }), servicios);

    ASSERT_NE(e.Buscar(P::Comprobado), nullptr);
    EXPECT_EQ(e.Buscar(P::Comprobado)->Cambio, "$ 149.50");
    // 350.50 - 500 = -149.50: the store receives the overpayment as a negative balance, and the
    // screen shows it as positive change.
    EXPECT_DOUBLE_EQ(servicios.saldosGuardados.at(0), -149.5);
}

// The second Aceptar of a partial credit payment stores only the rest on the same sale.
TEST(EjecucionVentaTest, CreditoParcialYLuegoElRestoEsUnaVenta)
{
    Servicios servicios;
    servicios.sincroniza = false;
    TCapturaPago captura = Captura(ETipoPago::Credito, 1000, { Efectivo("300") });

    // Kept in a variable because parcial points into its steps.
    const Ejecucion primera = Ejecutar(captura, servicios);
    const TPasoPago* parcial = primera.Buscar(P::PagoCreditoParcial);
    ASSERT_NE(parcial, nullptr);
    EXPECT_DOUBLE_EQ(parcial->SaldoPorPagar, 700);
    EXPECT_EQ(primera.Buscar(P::Comprobado)->Resta, "Resta: MXN$700.00");

    // Carries over what the partial step returned, as the payment window must between two clicks:
    // sale 41 and 1000 - 300 = 700 to pay. Cobro.Total stays 1000, so completion is measured
    // against the balance.
    captura.IdVentaCredito = parcial->IdVentaCredito;
    captura.SaldoPorPagar = parcial->SaldoPorPagar;
    captura.Pagos = { Efectivo("700") };
    const Ejecucion segunda = Ejecutar(captura, servicios);

    EXPECT_NE(segunda.Buscar(P::Completada), nullptr);
    // 0 asks for a new sale and 41 continues it, so the two stores belong to one sale.
    EXPECT_EQ(servicios.creditosGuardados, (std::vector<int> { 0, 41 }));
}

TEST(EjecucionVentaTest, CreditoRechazadoPorComercialNoGuarda)
{
    Servicios servicios;
    servicios.credito = { 0, "Cliente sin crédito: excedido." };
    TCapturaPago captura = Captura(ETipoPago::Credito, 1000, { Efectivo("300") });
    // The customer's credit is checked in this mode; in mode 1 the refusal would not be asked for.
    captura.IdModoEmpresa = 2;

    const Ejecucion e = Ejecutar(captura, servicios);

    EXPECT_EQ(e.Tipos(), (std::vector<EPasoPago> { P::Interrumpida }));
    EXPECT_EQ(e.mensajes, QStringList { "Cliente sin crédito: excedido." });
    EXPECT_TRUE(servicios.creditosGuardados.empty());
}

// The print step names the stored sale and the credit days its customer's check granted; no
// check (cash, or a company that does not ask) grants none.
TEST(EjecucionVentaTest, ElPasoImprimirLlevaLosDiasDeCreditoConcedidos)
{
    struct Caso {
        const char* nombre;
        ETipoPago tipo;
        int modoEmpresa;
        int dias;
    };
    const Caso casos[] = {
        { "CreditoConsultado", ETipoPago::Credito, 2, 30 },
        { "CreditoSinConsulta", ETipoPago::Credito, 1, 0 },
        { "Contado", ETipoPago::Contado, 2, 0 },
    };
    for (const Caso& caso : casos) {
        SCOPED_TRACE(caso.nombre);
        Servicios servicios;
        servicios.sincroniza = false;
        TCapturaPago captura = Captura(caso.tipo, 100, { Efectivo("100") });
        captura.IdModoEmpresa = caso.modoEmpresa;

        const Ejecucion e = Ejecutar(captura, servicios);

        const TPasoPago* imprimir = e.Buscar(P::Imprimir);
        ASSERT_NE(imprimir, nullptr);
        EXPECT_EQ(imprimir->IdVenta, 41);
        EXPECT_EQ(imprimir->DiasCredito, caso.dias);
    }
}

TEST(EjecucionVentaTest, PagoSobreCreditoDelHistorialDejaElNuevoSaldo)
{
    Servicios servicios;
    TCapturaPago captura = Captura(ETipoPago::Credito, 500, { Efectivo("200") });
    // The sale on view is itself the credit being paid. With IdVentaCredito left at 0, a stored
    // sale on view is refused, as in VentaPagadaEnPantalla.
    captura.IdVentaMostrada = 9;
    captura.IdVentaCredito = 9;

    const Ejecucion e = Ejecutar(captura, servicios);

    const TPasoPago* parcial = e.Buscar(P::PagoCreditoParcial);
    ASSERT_NE(parcial, nullptr);
    EXPECT_EQ(servicios.pagosCredito, 1);
    EXPECT_TRUE(servicios.creditosGuardados.empty());
    // 500 - 200 = 300 left on the same sale 9, added as a payment without storing the sale again.
    EXPECT_DOUBLE_EQ(parcial->NuevoTotal, 300);
    EXPECT_EQ(parcial->IdVentaCredito, 9);
}

// A finished sale on view, or a sale without lines, is refused before any check: a message,
// the buttons back, nothing stored, printed or sent.
struct CasoRechazo {
    const char* nombre;
    // 0 means that no stored sale is on view.
    int idVentaMostrada;
    bool conLineas;
    const char* mensaje;
};

const CasoRechazo Rechazos[] = {
    { "VentaPagadaEnPantalla", 50, true, "La venta ya no está abierta, no es posible cobrarla" },
    { "VentaSinLineas", 0, false, "No hay datos insertados" },
};

class RechazoVentaTest : public ::testing::TestWithParam<CasoRechazo> { };

TEST_P(RechazoVentaTest, NoGuardaNada)
{
    const CasoRechazo& c = GetParam();
    Servicios servicios;
    // The payment covers the total exactly, so the refusal cannot come from the amounts.
    TCapturaPago captura = Captura(ETipoPago::Contado, 105.73, { Efectivo("105.73") });
    captura.IdVentaMostrada = c.idVentaMostrada;
    if (!c.conLineas)
        captura.Venta.Detalles.clear();

    const Ejecucion e = Ejecutar(captura, servicios);

    // A refusal ends with SoloRestaurar alone; Final follows it only once the checks have begun,
    // as in SinTipoDePago.
    EXPECT_EQ(e.Tipos(), (std::vector<EPasoPago> { P::SoloRestaurar }));
    EXPECT_EQ(e.mensajes, QStringList { QString::fromUtf8(c.mensaje) });
    EXPECT_TRUE(servicios.creditosGuardados.empty());
    EXPECT_EQ(servicios.pagosCredito, 0);
    EXPECT_TRUE(servicios.enviadas.empty());
}

INSTANTIATE_TEST_SUITE_P(Casos, RechazoVentaTest, ::testing::ValuesIn(Rechazos),
    [](const auto& info) { return std::string(info.param.nombre); });

}
