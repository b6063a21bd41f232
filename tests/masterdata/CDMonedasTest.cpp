/*
 * Checks how the currency of a sale and its rate follow the customer, how amounts are converted
 * for payment, and how the currency table is queried and downloaded. Most tests store a rate, act
 * on the sales page or call the logic directly, then read the shared sale state from General() and
 * the widgets. A currency other than the base needs a rate dated today; without one the rate panel
 * opens. The download tests queue a reply whose first element is the state of the call, and
 * compare the table afterwards.
 */
#include "masterdata/LNMonedas.h"

#include "EstacionMonedas.h"
#include "sales/MonedaVenta.h"
#include "sales/VentaEnCurso.h"
#include "screens/PaginaVentas.h"
#include "services/wsMonedas.h"

#include "core/downloads/EstadoSincronizacion.h"
#include "support/Casos.h"
#include "support/SesionPrueba.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

namespace {

using MonedasTest = EstacionMonedas;

TEST_F(MonedasTest, UnClienteEnLaMonedaBaseVendeATasaUnoSinCuadroDeTasa)
{
    // The dollar rate and the switch to currency 2 come first, so the later checks prove a return
    // to 1.0 and a hidden rate box, not values that were there from the start.
    Tasa(6, 17, "05/03/2024 06:00:00");
    ventana.tbitemMainPos->TomarMonedaCliente(2);
    ASSERT_EQ(General().ValorTipoCambioVenta, 17.0);
    ASSERT_FALSE(ventana.tbitemMainPos->layTipoCambioVenta->isHidden());

    ventana.tbitemMainPos->TomarMonedaCliente(1);

    EXPECT_EQ(General().MonedaVenta.IdMoneda, 1);
    EXPECT_EQ(General().MonedaVenta.Clave, "MXN");
    EXPECT_EQ(General().ValorTipoCambioVenta, 1.0);
    EXPECT_TRUE(ventana.tbitemMainPos->layTipoCambioVenta->isHidden());
    EXPECT_FALSE(PanelAbierto());
}

TEST_F(MonedasTest, UnClienteEnDolaresTomaLaTasaDeHoy)
{
    Tasa(6, 17.456, "05/03/2024 06:00:00");

    ventana.tbitemMainPos->TomarMonedaCliente(2);

    EXPECT_EQ(General().MonedaVenta.Clave, "USD");
    EXPECT_TRUE(General().MonedaVenta.ParaCobro);
    EXPECT_FALSE(General().MonedaVenta.ParaCambio);
    EXPECT_EQ(General().ValorTipoCambioVenta, 17.456);
    EXPECT_EQ(General().IdValorTipoCambioVenta, 6);
    // The box shows two decimals, 17.46, while the sale keeps the full 17.456.
    EXPECT_EQ(ventana.tbitemMainPos->edtTipoCambioVenta->text(), "17.46");
    EXPECT_EQ(ventana.tbitemMainPos->lblClaveTipoCambioVenta->text(), "USD");
    EXPECT_FALSE(ventana.tbitemMainPos->layTipoCambioVenta->isHidden());
}

TEST_F(MonedasTest, UnClienteSinTasaDeHoyAbreElPanelYConservaLaTasa)
{
    // This rate is one minute short of today's midnight, so it does not count.
    Tasa(6, 17.4, "04/03/2024 23:59:00");

    ventana.tbitemMainPos->TomarMonedaCliente(2);

    EXPECT_EQ(General().MonedaVenta.Clave, "USD");
    // The sale is already in USD but its rate is still 1.0, which is why the main tabs must stay
    // disabled while the panel is open.
    EXPECT_EQ(General().ValorTipoCambioVenta, 1.0);
    EXPECT_TRUE(PanelAbierto());
    EXPECT_EQ(ventana.RecValorTipoCambio->lblTituloTipoCambio->text(), "Cliente");
    EXPECT_FALSE(ventana.TabControl1->isEnabled());
}

TEST_F(MonedasTest, UnaMonedaQueNoExisteDejaLaDeVentaYVuelveABuscarSuTasa)
{
    Tasa(6, 17.4, "05/03/2024 06:00:00");
    ventana.tbitemMainPos->TomarMonedaCliente(2);
    // Id 7 arrives after the sale took 17.4. Currency 99 is not found, so the sale stays in
    // dollars, yet the rate is looked up again and becomes 17.9.
    Tasa(7, 17.9, "05/03/2024 07:00:00");

    ventana.tbitemMainPos->TomarMonedaCliente(99);

    EXPECT_EQ(General().MonedaVenta.IdMoneda, 2);
    EXPECT_EQ(General().ValorTipoCambioVenta, 17.9);
    EXPECT_FALSE(ventana.tbitemMainPos->layTipoCambioVenta->isHidden());
}

// The register has no default customer: the next sale has none, so it is in pesos again.
TEST_F(MonedasTest, LaVentaNuevaSinClienteDefaultVuelveALaMonedaBase)
{
    Tasa(6, 17.4, "05/03/2024 06:00:00");
    ventana.tbitemMainPos->TomarMonedaCliente(2);
    ASSERT_EQ(General().MonedaVenta.Clave, "USD");

    ventana.tbitemMainPos->spdbtnNuevaVenta->click();

    EXPECT_EQ(General().MonedaVenta.IdMoneda, 1);
    EXPECT_EQ(General().MonedaVenta.Clave, "MXN");
    EXPECT_EQ(General().MonedaVenta.DescripcionPlural, "Pesos");
    EXPECT_EQ(General().ValorTipoCambioVenta, 1.0);
    EXPECT_TRUE(ventana.tbitemMainPos->layTipoCambioVenta->isHidden());
}

TEST_F(MonedasTest, LasConsultasPorClaveYDescripcion)
{
    EXPECT_TRUE(LNMonedas::ExisteMonedaPorClave("EUR"));
    EXPECT_FALSE(LNMonedas::ExisteMonedaPorClave("GBP"));
    EXPECT_TRUE(LNMonedas::ObtenerMonedaParaCobroPorClave("USD"));
    EXPECT_FALSE(LNMonedas::ObtenerMonedaParaCobroPorClave("EUR"));
    EXPECT_TRUE(LNMonedas::EsMonedaBasePorDescripcion("Libra"));
    EXPECT_TRUE(LNMonedas::EsMonedaBasePorDescripcion("Peso"));
    EXPECT_FALSE(LNMonedas::EsMonedaBasePorDescripcion("Dólar"));
    EXPECT_TRUE(LNMonedas::ExisteMonedaPorDescripcion("EURO"));
    EXPECT_EQ(LNMonedas::ObtenerDescripcionPluralPorClave("USD"), "Dólares");
    EXPECT_EQ(LNMonedas::ObtenerDescripcionPluralPorClave(""), "");
    EXPECT_EQ(LNMonedas::ObtenerIdMonedaPorClave("USD"), 2);
    // A key that is not stored gives id 0, so a caller has to treat 0 as not found.
    EXPECT_EQ(LNMonedas::ObtenerIdMonedaPorClave("GBP"), 0);
    EXPECT_EQ(LNMonedas::ObtenerDescripcionPorClaveMoneda("USD", 2), "Dólar");
    EXPECT_EQ(LNMonedas::ObtenerMonedasPorIdEmpresa(1).size(), 3u);
    const ADatosMonedaVenta cobro = LNMonedas::ObtenerMonedasParaCobroPorIdEmpresa(1);
    // Stops the test on a wrong size, since the next lines index the list. The dollar comes before
    // the base currency, an order the PagoAgil tests rely on when they read positions 0 and 1.
    ASSERT_EQ(cobro.size(), 2u);
    EXPECT_EQ(cobro[0].Moneda.Clave, "USD");
    EXPECT_EQ(cobro[1].Moneda.Clave, "MXN");
}

// An amount in the base currency, a rate, and the smallest amount in the other currency whose
// value, rounded to the cent, reaches the base amount.
struct CasoImporteQueCubre : CasoTabla {
    double base;
    double tasa;
    double importe;
};

// An exact quotient such as 1000 / 20 = 50 gets no extra cent, and a rate of 0 gives 0 instead of
// a division by zero.
const CasoImporteQueCubre casosQueCubren[] = {
    // 271.22 / 17.25 = 15.7229: 15.72 x 17.25 = 271.17 falls short, 15.73 gives 271.3425.
    { { "A271_22A17_25" }, 271.22, 17.25, 15.73 },
    // 32.42 / 17.25 = 1.8794: 1.88 x 17.25 = 32.43 covers, 1.87 gives 32.2575, 32.26.
    { { "A32_42A17_25" }, 32.42, 17.25, 1.88 },
    { { "Exacto" }, 1000, 20, 50 },
    // A currency worth 4 centavos: 249.88 x 0.04 = 9.9952, 10.00 to the cent; 249.87 gives
    // 9.9948, 9.99.
    { { "MonedaDeMenosValorQueLaBase" }, 10, 0.04, 249.88 },
    { { "SinTasa" }, 100, 0, 0 },
};

class ImporteQueCubreTest : public ::testing::TestWithParam<CasoImporteQueCubre> { };

TEST_P(ImporteQueCubreTest, EsElMenorQueValeElImporteBase)
{
    // This suite runs without the sales window. Company 1 with two decimals and a session for it
    // must exist before the call, because the expected amounts are in cents.
    const BaseDatosTemporal bd;
    bd.Ejecutar("INSERT INTO IdsEmpresa (IdEmpresa, NumeroDecimales) VALUES (1, 2)");
    IniciarSesionPrueba(1);
    EXPECT_DOUBLE_EQ(
        CDMonedas::ImporteQueCubre(GetParam().base, GetParam().tasa), GetParam().importe);
}

INSTANTIATE_TEST_SUITE_P(
    Casos, ImporteQueCubreTest, ::testing::ValuesIn(casosQueCubren), NombreCaso);

// The dollar rate and what the dollar entry must show for a sale of 1000 pesos. The balance is 0
// even when 57.81 dollars are worth 1000.113, so the excess does not become a negative balance.
struct CasoPagoAgil : CasoTabla {
    double tasa;
    double aPagar;
    double saldo;
};

const CasoPagoAgil casosPagoAgil[] = {
    { { "Tasa20" }, 20, 50, 0 },
    // 1000 / 17.3 = 57.8035: 57.80 dollars are worth 999.94, 57.81 are worth 1000.113.
    { { "Tasa17_3" }, 17.3, 57.81, 0 },
};

class PagoAgilTest : public EstacionMonedas, public ::testing::WithParamInterface<CasoPagoAgil> { };

TEST_P(PagoAgilTest, MilEnPesosSinPagosEnLaOtraMoneda)
{
    Tasa(6, GetParam().tasa, "05/03/2024 06:00:00");
    TVentaEnCurso agil;
    agil.PedidoVentaAgil.ImporteTotal = 1000;
    agil.PedidoVentaAgil.Saldo = 1000;
    agil.PedidoVentaAgil.ValorTipoCambio = 1;
    agil.PedidoVentaAgil.IdEstatus = 1;
    // Loaded before the calculation, which fills the entries in place: position 0 is the dollar,
    // position 1 the peso.
    agil.MonedasPagoVentaAgil = LNMonedas::ObtenerMonedasParaCobroPorIdEmpresa(1);

    ASSERT_TRUE(MonedaVenta::CalcularImportesMonedasPagoAgil(agil, 1));

    const TDatosMonedaVenta& dolar = agil.MonedasPagoVentaAgil[0];
    EXPECT_EQ(dolar.IdValorTipoCambio, 6);
    EXPECT_EQ(dolar.ImporteAPagar, GetParam().aPagar);
    EXPECT_EQ(dolar.SaldoVenta, GetParam().saldo);
    EXPECT_EQ(agil.MonedasPagoVentaAgil[1].ImporteAPagar, 1000.0);
}

INSTANTIATE_TEST_SUITE_P(Casos, PagoAgilTest, ::testing::ValuesIn(casosPagoAgil), NombreCaso);

// Without a dollar rate the result is false and the panel opens under the title Pago. The peso
// entry needs no rate but still holds 0, so the amounts are not usable after a false result.
TEST_F(MonedasTest, PagoAgilSinTasaDevuelveFalsoYAbreElPanelDelPago)
{
    TVentaEnCurso agil;
    agil.PedidoVentaAgil.ImporteTotal = 1000;
    agil.PedidoVentaAgil.Saldo = 1000;
    agil.PedidoVentaAgil.ValorTipoCambio = 1;
    agil.MonedasPagoVentaAgil = LNMonedas::ObtenerMonedasParaCobroPorIdEmpresa(1);

    EXPECT_FALSE(MonedaVenta::CalcularImportesMonedasPagoAgil(agil, 1));
    EXPECT_EQ(ventana.RecValorTipoCambio->lblTituloTipoCambio->text(), "Pago");
    EXPECT_EQ(agil.MonedasPagoVentaAgil[1].ImporteAPagar, 0.0);
}

wsMonedas::EWMoneda MonedaWeb(int id, int empresa, const char* clave, bool cobro)
{
    wsMonedas::EWMoneda m;
    m.IdMoneda = id;
    m.IdEmpresa = empresa;
    m.Clave = clave;
    m.Descripcion = clave;
    m.ParaCobro = cobro;
    m.DescripcionPlural = clave;
    return m;
}

TEST_F(MonedasTest, LaDescargaReemplazaLasMonedasDeTodasLasEmpresas)
{
    central.Responder("wsMonedas.asmx", "ObtenerMonedas",
        std::vector {
            wsMonedas::EWMoneda(), MonedaWeb(1, 1, "MXN", true), MonedaWeb(7, 3, "JPY", false) });

    LNMonedas::ActualizarMonedas();

    // The stored set is replaced as a whole, across companies. True is stored as -1 and false as
    // 0, so MXN reads back with ParaCobro -1 and ParaCambio 0.
    EXPECT_EQ(bd.Filas("SELECT IdMoneda, IdEmpresa, Clave, ParaCobro, ParaCambio FROM IdsMonedas "
                       "ORDER BY 1"),
        QStringList({ "1|1|MXN|-1|0", "7|3|JPY|0|0" }));
    EXPECT_FALSE(EstadoSincronizacion().ErrorDescarga());
}

TEST_F(MonedasTest, UnEstadoDeErrorNoBorraNingunaMoneda)
{
    // IdRespuesta 1 in the first element marks a failed call. It has to be seen before old rows
    // are deleted, or the station would lose its 4 currencies; the JPY row behind it is ignored.
    wsMonedas::EWMoneda estado;
    estado.IdRespuesta = 1;
    central.Responder(
        "wsMonedas.asmx", "ObtenerMonedas", std::vector { estado, MonedaWeb(7, 3, "JPY", false) });

    LNMonedas::ActualizarMonedas();

    EXPECT_EQ(bd.Filas("SELECT COUNT(*) FROM IdsMonedas"), QStringList({ "4" }));
    EXPECT_TRUE(EstadoSincronizacion().ErrorDescarga());
}

}
