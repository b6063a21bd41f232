/*
 * Checks which exchange rate counts as valid today, how amounts are converted with it, and how
 * rates are captured by hand or downloaded. The rule takes the row with the highest id for the
 * company and currency, and accepts it if it is dated today; the queries, the sale state and the
 * rate panel are checked against that. Because the highest id wins, captured rates must keep ids
 * above the downloaded ones, and several download tests guard this. The station's clock stands at
 * noon on 05/03/2024, so dates in the cases are relative to that day.
 */
#include "masterdata/LNTiposCambios.h"

#include "DescargaTiposCambio.h"
#include "fakes/CuentaDemo.h"
#include "platform/soap/Ajustes.h"
#include "sales/MonedaVenta.h"
#include "sales/VentaEnCurso.h"
#include "screens/PaginaVentas.h"
#include "screens/PanelValorTipoCambio.h"
#include "services/wsTiposCambio.h"

#include "core/downloads/EstadoSincronizacion.h"
#include "support/Casos.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

using wsTiposCambio::EWTipoCambio;

namespace {

// The stored rates of one case and what the valid-rate rule makes of the dollar of company 1.
struct CasoRegla : CasoTabla {
    std::vector<std::tuple<int, double, const char*, const char*, int>> tasas; // id, value,
                                                                               // date, key, company
    bool encontrado;
    // Id and value are -1 and 0 when no valid rate is found.
    int id;
    double valor;
};

// Two steps matter here: the highest id is picked first and its date is tested second. With id 3
// from today and id 9 from yesterday, id 9 is picked and fails, and there is no fallback to id 3.
// With ids 8 and 3 both from today, 8 wins although its hour is earlier. Midnight itself,
// 00:00:00, already counts as today.
const CasoRegla casosRegla[] = {
    { { "AyerALas2359" }, { { 7, 17.5, "04/03/2024 23:59:59", "USD", 1 } }, false, -1, 0 },
    { { "SinFilas" }, {}, false, -1, 0 },
    { { "HoyALaMedianoche" }, { { 7, 17.5, "05/03/2024 00:00:00", "USD", 1 } }, true, 7, 17.5 },
    { { "DosDeHoyGanaElMayorIdAunqueSeaMasTemprano" },
        { { 8, 17.1, "05/03/2024 08:00:00", "USD", 1 },
            { 3, 17.9, "05/03/2024 11:00:00", "USD", 1 } },
        true, 8, 17.1 },
    { { "ElMasNuevoEsDeAyerAunqueHayaUnoDeHoy" },
        { { 3, 17.9, "05/03/2024 08:00:00", "USD", 1 },
            { 9, 17.2, "04/03/2024 22:00:00", "USD", 1 } },
        false, -1, 0 },
    { { "OtraEmpresaConIdMayorNoCuenta" },
        { { 5, 17.4, "05/03/2024 09:00:00", "USD", 1 },
            { 9, 16.0, "05/03/2024 10:00:00", "USD", 2 } },
        true, 5, 17.4 },
    { { "OtraMonedaNoCuenta" }, { { 5, 19.0, "05/03/2024 09:00:00", "EUR", 1 } }, false, -1, 0 },
    { { "FechaIlegibleNoEsDeHoy" }, { { 5, 17.4, "hoy", "USD", 1 } }, false, -1, 0 },
    { { "FechaVaciaNoEsDeHoy" }, { { 5, 17.4, "", "USD", 1 } }, false, -1, 0 },
};

class ReglaTipoCambioTest : public EstacionMonedas,
                            public ::testing::WithParamInterface<CasoRegla> {
protected:
    // The base setup runs first because storing the rates needs the station it prepares.
    void SetUp() override
    {
        EstacionMonedas::SetUp();
        for (const auto& [id, valor, fecha, clave, empresa] : GetParam().tasas)
            Tasa(id, valor, fecha, clave, empresa);
    }
};

// Runs one set of stored rates through the different query paths, so that a change to the rule in
// just one of them shows up as a disagreement.
TEST_P(ReglaTipoCambioTest, CadaConsultaSigueLaRegla)
{
    const CasoRegla& c = GetParam();
    const TMoneda dolar = Moneda(2);

    const TValorTipoCambio cliente = LNTiposCambios::ObtenreValorTipoCambioCliente(dolar);
    EXPECT_EQ(cliente.Encontrado, c.encontrado);
    EXPECT_EQ(cliente.IdTipoCambio, c.id);
    EXPECT_EQ(cliente.Valor, c.valor);
    // Read right after the customer query, before the later calls get a chance to open the panel
    // themselves.
    EXPECT_EQ(PanelAbierto(), !c.encontrado);
    EXPECT_EQ(
        MonedaVenta::ObtenerValorTipoCambioProducto(General(), dolar).Encontrado, c.encontrado);
    EXPECT_EQ(
        LNTiposCambios::ObtenerValorTipoCambioListaPreciosAgil(dolar).Encontrado, c.encontrado);
    EXPECT_EQ(LNTiposCambios::ObtenerValorTipoCambioPagoAgli(dolar, 1).Encontrado, c.encontrado);
    EXPECT_EQ(MonedaVenta::ValidarTipoCambioHoy(General(), "USD", "Producto"), c.encontrado);
    EXPECT_EQ(MonedaVenta::ConsultarTipoCambioHoyVentaAgil(Agil(), dolar, "Cliente"), c.encontrado);
    // Without a valid rate the plain lookups fall back to 1, while the conversions below give 0. A
    // result of 1 therefore does not prove that a rate was found.
    EXPECT_EQ(LNTiposCambios::ObtenerValorTipoCambioPorClave("USD"), c.encontrado ? c.valor : 1);
    EXPECT_EQ(
        LNTiposCambios::ObtenerValorTipoCambioMonedaEmpresa(dolar, 1), c.encontrado ? c.valor : 1);
    EXPECT_DOUBLE_EQ(
        LNTiposCambios::ConversionMonedaBase("USD", 10), c.encontrado ? c.valor * 10 : 0);
    // Goes through the base currency: 100 at 20 is 2000, and at 17.5 that makes 114.2857, which is
    // not rounded to the cent.
    EXPECT_DOUBLE_EQ(LNTiposCambios::ConvertirImporteConTipoCambio("USD", 100, 20),
        c.encontrado ? 2000 / c.valor : 0);
}

INSTANTIATE_TEST_SUITE_P(Casos, ReglaTipoCambioTest, ::testing::ValuesIn(casosRegla), NombreCaso);

using TiposCambioTest = EstacionMonedas;

// The base currency stores no rate here, yet it is found with id 0 and value 1, and none of these
// calls opens the panel.
TEST_F(TiposCambioTest, LaMonedaBaseTieneTasaUnoSinConsultarNiAbrirElPanel)
{
    const TMoneda peso = Moneda(1);
    const TValorTipoCambio esperado { 0, true, 1 };
    for (const TValorTipoCambio& t : { LNTiposCambios::ObtenreValorTipoCambioCliente(peso),
             MonedaVenta::ObtenerValorTipoCambioProducto(General(), peso),
             LNTiposCambios::ObtenerValorTipoCambioListaPreciosAgil(peso),
             LNTiposCambios::ObtenerValorTipoCambioPagoAgli(peso, 1) }) {
        EXPECT_EQ(t.IdTipoCambio, esperado.IdTipoCambio);
        EXPECT_EQ(t.Encontrado, esperado.Encontrado);
        EXPECT_EQ(t.Valor, esperado.Valor);
    }
    EXPECT_TRUE(MonedaVenta::ValidarTipoCambioHoy(General(), "MXN", "Cliente"));
    EXPECT_EQ(General().ValorTipoCambioVenta, 1.0);
    EXPECT_EQ(LNTiposCambios::ObtenerValorTipoCambioMonedaEmpresa(peso, 1), 1.0);
    // The rate of 1 leaves the amount as it is, but the result is still rounded to two decimals:
    // 12.345 becomes 12.35.
    EXPECT_EQ(LNTiposCambios::ConversionMonedaBase("MXN", 12.345), 12.35);
    EXPECT_FALSE(PanelAbierto());
}

TEST_F(TiposCambioTest, ProductoSinMonedaVuelveLaVentaALaMonedaBase)
{
    // The sale has to be in dollars beforehand, or the checks for MXN and a rate of 1.0 would
    // prove nothing.
    EnDolares();

    // An empty currency is treated as the base one. Besides returning id 0, the call changes the
    // shared sale: its currency and its rate are both reset.
    const TValorTipoCambio t = MonedaVenta::ObtenerValorTipoCambioProducto(General(), TMoneda());

    EXPECT_EQ(t.IdTipoCambio, 0);
    EXPECT_TRUE(t.Encontrado);
    EXPECT_EQ(General().MonedaVenta.IdMoneda, 1);
    EXPECT_EQ(General().MonedaVenta.Clave, "MXN");
    EXPECT_EQ(General().MonedaVenta.DescripcionPlural, "Pesos");
    EXPECT_EQ(General().ValorTipoCambioVenta, 1.0);
}

// A target currency, an amount in the currency of the sale, and the amount expected after
// conversion.
struct CasoConversion : CasoTabla {
    const char* clave;
    double importe;
    double esperado;
};

// The sale is in dollars at 17.5; the euro is at 19.25 today.
const CasoConversion casosVentaAMoneda[] = {
    { { "ClaveDeLaVentaDevuelveElImporteRedondeado" }, "USD", 10.005, 10.01 },
    { { "ClaveBaseMultiplicaPorLaTasaDeVenta" }, "MXN", 10, 175 },
    // 10 x 17.50 = 175.00 pesos; 175 / 19.25 = 9.0909, but 9.09 euros are worth 174.98 and
    // 9.10 are worth 175.175: the least that covers.
    { { "OtraMonedaCubreLoQueValeEnLaBase" }, "EUR", 10, 9.10 },
    { { "MonedaSinTasaDeHoyDaCero" }, "GBP", 10, 0 },
};

class VentaAMonedaTest : public EstacionMonedas,
                         public ::testing::WithParamInterface<CasoConversion> { };

TEST_P(VentaAMonedaTest, ConvierteElImporteDeLaVenta)
{
    // The euro needs its own rate because the conversion from dollars to euros passes through
    // pesos. GBP gets none, which is what makes its case give 0.
    Tasa(5, 19.25, "05/03/2024 07:00:00", "EUR");
    EnDolares();
    EXPECT_DOUBLE_EQ(
        MonedaVenta::ConvertirImporteVentaAMoneda(General(), GetParam().clave, GetParam().importe),
        GetParam().esperado);
}

INSTANTIATE_TEST_SUITE_P(
    Casos, VentaAMonedaTest, ::testing::ValuesIn(casosVentaAMoneda), NombreCaso);

// With the origin Cliente the check does more than answer: it also writes the rate it found into
// the sale.
TEST_F(TiposCambioTest, ValidarHoyParaElClienteFijaLaTasaDeVenta)
{
    Tasa(4, 17.5, "05/03/2024 07:00:00");
    EXPECT_TRUE(MonedaVenta::ValidarTipoCambioHoy(General(), "USD", "Cliente"));
    EXPECT_EQ(General().ValorTipoCambioVenta, 17.5);
}

// With the origin Pago and no rate, the check blocks the dynamic catalog payment. The execute and
// cancel buttons are hidden and their labels take their place, so the area keeps its captions but
// cannot be used until a rate exists.
TEST_F(TiposCambioTest, ValidarHoyParaElPagoSinTasaApagaLosBotonesDelPago)
{
    TPaginaVentas* ventas = ventana.tbitemMainPos;

    EXPECT_FALSE(MonedaVenta::ValidarTipoCambioHoy(General(), "USD", "Pago"));

    EXPECT_FALSE(ventas->trectCatalogoDinamico->isEnabled());
    EXPECT_FALSE(ventas->spdbtnEejcutaVentaCatalogoDinamico->isEnabled());
    EXPECT_TRUE(ventas->spdbtnEejcutaVentaCatalogoDinamico->isHidden());
    EXPECT_TRUE(ventas->spdbtnCancelaEjecutaVentaCatalogoDinamico->isHidden());
    EXPECT_FALSE(ventas->lblEjecutaVentaCatalogoDinamico->isHidden());
    EXPECT_FALSE(ventas->lblCancelaEjecutaVentaCatalogoDinamico->isHidden());
    EXPECT_TRUE(ventas->lblPagoAutomatico->isHidden());
    EXPECT_TRUE(PanelAbierto());
    EXPECT_EQ(ventana.RecValorTipoCambio->lblTituloTipoCambio->text(), "Pago");
    EXPECT_EQ(ventana.RecValorTipoCambio->lblClaveMonedaTipoCambio->text(), "USD");
    EXPECT_FALSE(ventana.TabControl1->isEnabled());
}

// The panel treats leftover text in two ways. Opened for the customer query it keeps the 18 typed
// before; opened for the agile payment or the agile sale it is cleared. The 18 is typed again
// between the two so that the second clearing is really tested.
TEST_F(TiposCambioTest, ElPanelDelPagoYDeLaVentaAgilSeAbrenVacios)
{
    ventana.RecValorTipoCambio->edtTipoCambio->setText("18");
    LNTiposCambios::ObtenreValorTipoCambioCliente(Moneda(2));
    EXPECT_EQ(ventana.RecValorTipoCambio->edtTipoCambio->text(), "18");
    EXPECT_EQ(ventana.RecValorTipoCambio->lblTituloTipoCambio->text(), "Cliente");

    LNTiposCambios::ObtenerValorTipoCambioPagoAgli(Moneda(2), 1);
    EXPECT_EQ(ventana.RecValorTipoCambio->edtTipoCambio->text(), "");

    ventana.RecValorTipoCambio->edtTipoCambio->setText("18");
    MonedaVenta::ConsultarTipoCambioHoyVentaAgil(Agil(), Moneda(2), "Producto");
    EXPECT_EQ(ventana.RecValorTipoCambio->edtTipoCambio->text(), "");
    EXPECT_EQ(ventana.RecValorTipoCambio->lblTituloTipoCambio->text(), "Producto");
}

TEST_F(TiposCambioTest, LaVentaAgilTomaLaTasaDeHoyEnSuMoneda)
{
    Tasa(4, 17.5, "05/03/2024 07:00:00");
    EXPECT_TRUE(MonedaVenta::ConsultarTipoCambioHoyVentaAgil(Agil(), Moneda(2), "Producto"));
    // Producto fills the price list currency and Cliente the customer currency. An id of -1 means
    // not yet set, which shows that the first call touched neither the customer currency nor the
    // separate sale in General().
    EXPECT_EQ(Agil().MonedaListaPreciosVentaAgil.IdValorTipoCambio, 4);
    EXPECT_EQ(Agil().MonedaListaPreciosVentaAgil.ValorTipoCambio, 17.5);
    EXPECT_EQ(Agil().MonedaClienteVentaAgil.IdValorTipoCambio, -1);
    EXPECT_EQ(General().MonedaListaPreciosVentaAgil.IdValorTipoCambio, -1);

    EXPECT_TRUE(MonedaVenta::ConsultarTipoCambioHoyVentaAgil(Agil(), Moneda(1), "Cliente"));
    EXPECT_EQ(Agil().MonedaClienteVentaAgil.ValorTipoCambio, 1.0);
}

// The value is rounded to the decimals of the current company, so 18.126 is stored as 18.13. Row 5
// belongs to company 2 and keeps 17.5.
TEST_F(TiposCambioTest, ModificarRedondeaALosDecimalesDeLaEmpresaActual)
{
    Tasa(4, 17.5, "05/03/2024 07:00:00");
    Tasa(5, 17.5, "05/03/2024 07:00:00", "USD", 2);

    const TRespuesta r = LNTiposCambios::ModificarValorTipoCambio(4, 18.126);
    // Another company's rate, and one not stored, change nothing and say so.
    const TRespuesta ajena = LNTiposCambios::ModificarValorTipoCambio(5, 1);
    const TRespuesta ausente = LNTiposCambios::ModificarValorTipoCambio(99, 1);

    EXPECT_EQ(r.IdRespuesta, 0);
    EXPECT_EQ(r.MensajeRespuesta, "Éxito!");
    EXPECT_EQ(ajena.IdRespuesta, -1);
    EXPECT_EQ(ausente.MensajeRespuesta, "Error al modificar el valor tipo cambio");
    EXPECT_EQ(bd.Filas("SELECT IdTipoCambio, Valor FROM IdsTiposCambio ORDER BY 1"),
        QStringList({ "4|18.13", "5|17.5" }));
}

// The new id is one above the highest of any company: id 9 belongs to company 2, so the capture
// gets 10. Unlike a modification, the capture keeps its three decimals.
TEST_F(TiposCambioTest, UnaTasaCapturadaEsLaVigenteDelDia)
{
    Tasa(9, 16.0, "05/03/2024 07:00:00", "USD", 2);
    TMoneda dolar = Moneda(2);

    const TValorTipoCambio t = LNTiposCambios::AgregarValorTipoCambioRetId(dolar, 17.777);

    EXPECT_EQ(t.IdTipoCambio, 10);
    EXPECT_TRUE(t.Encontrado);
    EXPECT_EQ(t.Valor, 17.777);
    // The last column is the id given by the office. It is 0 for a rate captured at the station,
    // which is how the download tells the two kinds apart.
    EXPECT_EQ(Tasas().last(), "10|17.777|05/03/2024 12:00:00|1|USD|0");
    EXPECT_EQ(LNTiposCambios::ObtenerValorTipoCambioPorClave("USD"), 17.777);
}

// A downloaded row with a stored id replaces that row, date included, so id 3 goes from 17 to
// 17.25 without a duplicate.
TEST_F(DescargaTiposCambioTest, GuardaLasTasasDelDiaYPideElPeriodoDeHoy)
{
    Tasa(3, 17.0, "05/03/2024 08:00:00");
    Responder({ Fila(3, "17.25"), Fila(12, "19.5", "EUR") });

    LNTiposCambios::ActualizarTiposCambio();

    EXPECT_EQ(Tasas(),
        QStringList(
            { "3|17.25|05/03/2024 09:30:00|1|USD|3", "12|19.5|05/03/2024 09:30:00|1|EUR|12" }));
    EXPECT_FALSE(EstadoSincronizacion().ErrorDescarga());
    const PeticionRecibida& p = central.Peticiones().back();
    // The period requested runs from midnight to the current time of the station, noon in these
    // tests.
    EXPECT_EQ(p.Parametro("FechaInicial")->texto, "2024-03-05T00:00:00Z");
    EXPECT_EQ(p.Parametro("FechaFinal")->texto, "2024-03-05T12:00:00Z");
}

// The capture takes id 21, above the stored 20. The downloaded id 15 is lower, so the captured
// 18.0 stays valid and the three rows coexist.
TEST_F(DescargaTiposCambioTest, LaCapturadaSigueVigenteTrasBajarIdsMenores)
{
    Tasa(20, 17.0, "05/03/2024 08:00:00");
    const TValorTipoCambio capturada = LNTiposCambios::AgregarValorTipoCambioRetId(Moneda(2), 18.0);
    Responder({ Fila(15, "17.25") });

    LNTiposCambios::ActualizarTiposCambio();

    EXPECT_EQ(capturada.IdTipoCambio, 21);
    EXPECT_EQ(LNTiposCambios::ObtenerValorTipoCambioPorClave("USD"), 18.0);
    EXPECT_EQ(Tasas().size(), 3);
}

// Captures 21 and 22 are in the way of a reply with ids 21 and 23. They move past the highest
// downloaded id, in their own order: 18.0 becomes 24 and 18.5 becomes 25. Keeping that order
// matters, since the highest id is the valid rate and 18.5 must still win.
TEST_F(DescargaTiposCambioTest, UnaCapturadaConElIdDeUnaDescargadaNoSePierdeNiLaPierde)
{
    Tasa(20, 17.0, "05/03/2024 08:00:00");
    LNTiposCambios::AgregarValorTipoCambioRetId(Moneda(2), 18.0); // id 21
    LNTiposCambios::AgregarValorTipoCambioRetId(Moneda(2), 18.5); // id 22, the newest capture
    Responder({ Fila(21, "17.25"), Fila(23, "19.5", "EUR") });

    LNTiposCambios::ActualizarTiposCambio();

    EXPECT_EQ(Tasas(),
        QStringList({ "20|17|05/03/2024 08:00:00|1|USD|20", "21|17.25|05/03/2024 09:30:00|1|USD|21",
            "23|19.5|05/03/2024 09:30:00|1|EUR|23", "24|18|05/03/2024 12:00:00|1|USD|0",
            "25|18.5|05/03/2024 12:00:00|1|USD|0" }));
    EXPECT_EQ(LNTiposCambios::ObtenerValorTipoCambioPorClave("USD"), 18.5);
    EXPECT_FALSE(EstadoSincronizacion().ErrorDescarga());
}

// 20,000 rates (a reply of several MiB) under a 1 MiB reading budget: read one by one, and read
// again to find the captured rates in their way.
TEST_F(DescargaTiposCambioTest, UnaListaMayorQueLaLecturaCompletaSeGuardaFilaPorFila)
{
    // Lowers the reading budget, which outlives a single test, and restores the default in the
    // destructor so that later tests are not affected however this one ends.
    struct Presupuesto {
        Presupuesto() { soap::EstablecerPresupuestoLectura(qint64(1) << 20); }
        ~Presupuesto()
        {
            soap::EstablecerPresupuestoLectura(soap::PresupuestoLecturaPredeterminado);
        }
    } presupuesto;
    LNTiposCambios::AgregarValorTipoCambioRetId(Moneda(2), 18.0); // id 1
    LNTiposCambios::AgregarValorTipoCambioRetId(Moneda(2), 18.5); // id 2, the newest capture
    std::vector<EWTipoCambio> filas;
    // Odd ids are dollars and even ids euros, so ids 1 and 2 collide with the two captures and
    // both currencies appear in the reply.
    for (int id = 1; id <= 20000; ++id)
        filas.push_back(Fila(id, "17.25", id % 2 ? "USD" : "EUR"));
    Responder(filas);

    LNTiposCambios::ActualizarTiposCambio();

    EXPECT_FALSE(EstadoSincronizacion().ErrorDescarga());
    // The 20000 downloaded rows carry an office id above 0, and the 2 captures make up the rest.
    // These were moved to 20001 and 20002, just past the last downloaded id.
    EXPECT_EQ(bd.Filas("SELECT COUNT(*), SUM(IdTipoCambioWeb > 0) FROM IdsTiposCambio"),
        QStringList({ "20002|20000" }));
    EXPECT_EQ(bd.Filas("SELECT IdTipoCambio, Valor FROM IdsTiposCambio WHERE IdTipoCambioWeb = 0 "
                       "ORDER BY 1"),
        QStringList({ "20001|18", "20002|18.5" }));
    EXPECT_EQ(LNTiposCambios::ObtenerValorTipoCambioPorClave("USD"), 18.5);
    // Both currencies' first day: the first ten rows taken on their bounds alone are logged, and
    // a count of all 20,000.
    const QString log = bd.LogOperaciones();
    EXPECT_EQ(log.count("tomado sin uno de un día anterior, revisado solo contra sus topes"), 10);
    EXPECT_TRUE(log.contains("Tipos de cambio tomados sin uno de un día anterior: 20000; el "
                             "registro muestra los primeros 10"))
        << log.toStdString();
}

// Unlike the return statuses, where a reply with nothing but its state is accepted, here it raises
// the error flag. The stored rate stays as it was.
TEST_F(DescargaTiposCambioTest, UnaRespuestaSoloConEstadoNoCambiaNada)
{
    Tasa(3, 17.0, "05/03/2024 08:00:00");
    Responder({});

    LNTiposCambios::ActualizarTiposCambio();

    EXPECT_EQ(Tasas(), QStringList({ "3|17|05/03/2024 08:00:00|1|USD|3" }));
    EXPECT_TRUE(EstadoSincronizacion().ErrorDescarga());
}

// A dollar rate the office sends under the id of a stored row (a euro rate here, so that the
// dollar has no earlier rate and only the bounds apply): one in range replaces it, one out of
// range (a rate is above 0 and below 100,000) is refused and the row keeps its euro at 17.
struct CasoRango : CasoTabla {
    const char* valor;
    const char* guardada;
};

// Both bounds are exclusive: 0 and 100000 are refused, 0.0001 and 99999.99 are stored. An accepted
// row takes the new currency and the download time as well as the value.
const CasoRango casosRango[] = {
    { { "Negativa" }, "-20", "3|17|05/03/2024 08:00:00|1|EUR|3" },
    { { "Cero" }, "0", "3|17|05/03/2024 08:00:00|1|EUR|3" },
    { { "EnElTope" }, "100000", "3|17|05/03/2024 08:00:00|1|EUR|3" },
    { { "CasiUnMillon" }, "999999", "3|17|05/03/2024 08:00:00|1|EUR|3" },
    { { "Enorme" }, "100000000000000000000", "3|17|05/03/2024 08:00:00|1|EUR|3" },
    { { "Minima" }, "0.0001", "3|0.0001|05/03/2024 09:30:00|1|USD|3" },
    { { "BajoElTope" }, "99999.99", "3|99999.99|05/03/2024 09:30:00|1|USD|3" },
};

class RangoTipoCambioTest : public DescargaTiposCambioTest,
                            public ::testing::WithParamInterface<CasoRango> { };

TEST_P(RangoTipoCambioTest, SoloSeGuardaUnaTasaDentroDeRango)
{
    Tasa(3, 17.0, "05/03/2024 08:00:00", "EUR");
    Responder({ Fila(3, GetParam().valor) });

    LNTiposCambios::ActualizarTiposCambio();

    EXPECT_EQ(Tasas(), QStringList { GetParam().guardada });
    // Derived from the expected row: if it still starts with the old value of 17, the new rate was
    // refused and the log must name the row; otherwise the log must not.
    const bool rechazada = QString(GetParam().guardada).startsWith("3|17|");
    EXPECT_EQ(
        bd.LogExcepciones().contains("fuera de rango en IdsTiposCambio IdTipoCambio 3"), rechazada)
        << bd.LogExcepciones().toStdString();
}

INSTANTIATE_TEST_SUITE_P(Casos, RangoTipoCambioTest, ::testing::ValuesIn(casosRango), NombreCaso);

// Rates of 1e20 and -20 among good ones: each is logged with its table and key, the others are
// stored, and a dollar sale takes 17.25 (id 3), not the newer id 4 of 1e20.
TEST_F(DescargaTiposCambioTest, LasTasasFueraDeRangoSeRechazanYLaDescargaSigue)
{
    Responder({ Fila(3, "17.25"), Fila(4, "100000000000000000000"), Fila(5, "-20"),
        Fila(12, "19.5", "EUR") });

    LNTiposCambios::ActualizarTiposCambio();

    EXPECT_EQ(Tasas(),
        QStringList(
            { "3|17.25|05/03/2024 09:30:00|1|USD|3", "12|19.5|05/03/2024 09:30:00|1|EUR|12" }));
    const QString log = bd.LogExcepciones();
    EXPECT_TRUE(log.contains("Error al insertar IdsTiposCambio: "));
    EXPECT_TRUE(log.contains("Valor 1e+20 fuera de rango en IdsTiposCambio IdTipoCambio 4"))
        << log.toStdString();
    EXPECT_TRUE(log.contains("Valor -20 fuera de rango en IdsTiposCambio IdTipoCambio 5"))
        << log.toStdString();
    // The flag is raised even though the good rows were kept, so an error here does not mean that
    // nothing was stored.
    EXPECT_TRUE(EstadoSincronizacion().ErrorDescarga());
    // Follows the result into a sale: refused rows leave no trace in the table, so id 3 is the
    // highest dollar id and its 17.25 is used.
    ventana.tbitemMainPos->TomarMonedaCliente(2);
    EXPECT_EQ(General().MonedaVenta.Clave, "USD");
    EXPECT_EQ(General().ValorTipoCambioVenta, 17.25);
}

}

namespace {

// Runs the real download steps against the demo account's replies: currencies, rates and the
// extras of company 1. The checks tie them together, since the dollar has to exist as currency 2,
// have a rate that counts as today's, and be the currency of the company's price 10.
TEST_F(TiposCambioTest, LaCuentaDemoSirveDolaresConSuTasaDeHoy)
{
    CuentaDemo::Cargar(central);
    // Set before the downloads so that their calls go out with the demo account's credentials.
    EstablecerCredencialesServicio(
        { CuentaDemo::Licencia, CuentaDemo::Usuario, CuentaDemo::Password });

    LNMonedas::ActualizarMonedas();
    LNTiposCambios::ActualizarTiposCambio();
    LNEmpresas::ActualizarEmpresasExtras(1);

    EXPECT_FALSE(EstadoSincronizacion().ErrorDescarga());
    EXPECT_EQ(LNMonedas::ObtenerIdMonedaPorClave("USD"), 2);
    EXPECT_EQ(LNTiposCambios::ObtenerValorTipoCambioPorClave("USD"), 17.25);
    EXPECT_EQ(LNEmpresas::ObtenerEmpresaExtra(1).MonedaPrecioProducto10.Clave, "USD");
}

}
