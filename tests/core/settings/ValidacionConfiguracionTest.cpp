/*
 * Checks the validation of the configuration page, which takes the page's values as plain data
 * plus the current time and returns a verdict, a message and the marks to show in red. The table
 * cases start from a page that passes, break one thing and compare the full message, so a second
 * rule firing by mistake also fails the case. Separate tests cover the passing page, rules that
 * depend on another field, the date limit and several rules failing together.
 */
#include "core/settings/ValidacionConfiguracion.h"

#include <functional>

#include <gtest/gtest.h>

namespace {

// Passed as the current time and also used as the page's start date, so the tests can sit exactly
// on the date limit.
const QDateTime Ahora(QDate(2026, 5, 10), QTime(12, 0));

// A page that passes every rule, with an optional return register.
TDatosConfiguracion PaginaCompleta()
{
    TDatosConfiguracion d;
    d.Almacen = "Centro";
    d.CajaVenta = "Caja 1";
    d.SerieVenta = "A";
    d.FolioVenta = "15";
    d.CajaDevolucion = "Caja Dev";
    d.SerieDevolucion = "D";
    d.FolioDevolucion = "3";
    d.MetodosPago = { "Efectivo" };
    // Enough on its own to satisfy the print method rule; the case that turns it off gets that
    // rule's text.
    d.Ticket = true;
    d.Impresora = "TovanelSpool";
    d.Fuente = "Courier New";
    // Kept as text, as typed: both "" and "0" are refused by the size rule.
    d.TamanoFuente = "20";
    d.URLServicioWeb = "http://central";
    // Index and text describe the same choice and are changed together: 0 goes with "Seleccione.."
    // and 3 with "Personalizado".
    d.IndicePeriodo = 1;
    d.Periodo = "Un Mes";
    d.FechaInicial = Ahora;
    return d;
}

// One broken rule: `cambio` edits a valid page in place and the remaining fields say what must
// come back.
struct CasoRegla {
    const char* nombre;
    std::function<void(TDatosConfiguracion&)> cambio;
    // Carries its own separators, since the message is the fixed heading with the fragments
    // appended directly. Some fragments start with ", " and others start with a blank and end with
    // ",".
    QString textoAgregado;
    // Names of the labels to mark, in order; empty for rules that report in the message alone or
    // through the print frame.
    QStringList marcas;
    // Defaults to false, so the print method case is the one that has to state it.
    bool marcoImpresion = false;
};

class ReglaTest : public ::testing::TestWithParam<CasoRegla> { };

TEST_P(ReglaTest, MarcaYTextoDeLaRegla)
{
    // A fresh page for each case, so one case's edit cannot leak into the next.
    TDatosConfiguracion d = PaginaCompleta();
    GetParam().cambio(d);
    const TValidacionConfiguracion r = ValidarDatosConfiguracion(d, Ahora);
    EXPECT_FALSE(r.Valido);
    EXPECT_EQ(r.Mensaje, "Los siguientes campos son obligatorios:" + GetParam().textoAgregado);
    EXPECT_EQ(r.MarcasEnRojo, GetParam().marcas);
    EXPECT_EQ(r.MarcoImpresionEnRojo, GetParam().marcoImpresion);
}

// Separators are part of what is checked: without the return series the message is "Los siguientes
// campos son obligatorios: Serie Dev.,", final comma included. The text "Sin caja asignada" counts
// as no register, giving the same result as an empty one.
INSTANTIATE_TEST_SUITE_P(Configuracion, ReglaTest,
    ::testing::Values(CasoRegla { "SinAlmacen", [](auto& d) { d.Almacen.clear(); }, " Almacen",
                          { "lblObligatorioNumeroSucursal" } },
        CasoRegla { "SinCajaVenta", [](auto& d) { d.CajaVenta.clear(); }, ", Caja Venta",
            { "lblObligatorioCajaVenta" } },
        CasoRegla { "CajaNoAsignada", [](auto& d) { d.CajaVenta = "Sin caja asignada"; },
            ", Caja Venta", { "lblObligatorioCajaVenta" } },
        CasoRegla { "SinSerieVenta", [](auto& d) { d.SerieVenta.clear(); }, ", Serie Venta",
            { "lblObligatorioSerieConfig" } },
        CasoRegla { "SinFolioVenta", [](auto& d) { d.FolioVenta.clear(); }, ", Folio Venta",
            { "lblObligatorioFolioVentaConfig" } },
        CasoRegla { "SinSerieDevolucion", [](auto& d) { d.SerieDevolucion.clear(); },
            " Serie Dev.,", { "lblObligatorioSerieDevolucion" } },
        CasoRegla { "SinFolioDevolucion", [](auto& d) { d.FolioDevolucion.clear(); },
            " No. Folio Dev.,", { "lblObligatorioFolioDevolucion" } },
        CasoRegla { "SinMetodosPago", [](auto& d) { d.MetodosPago.clear(); }, ", Método de pago",
            { "lblObligatorioMetodoPago" } },
        CasoRegla { "SinMetodoImpresion", [](auto& d) { d.Ticket = false; },
            ", Indique un método de impresión", {}, true },
        CasoRegla { "SinImpresora", [](auto& d) { d.Impresora.clear(); },
            ", Indique una impresora para el Ticket", { "lblObligatorioImpresora" } },
        CasoRegla { "SinFuente", [](auto& d) { d.Fuente.clear(); }, ", Indique una tipo de fuente",
            { "lblObligatorioFuente" } },
        CasoRegla { "TamanoVacio", [](auto& d) { d.TamanoFuente.clear(); },
            ", Indique una tamaño de fuente", { "lblObligatorioTamaño" } },
        CasoRegla { "TamanoCero", [](auto& d) { d.TamanoFuente = "0"; },
            ", Indique una tamaño de fuente", { "lblObligatorioTamaño" } },
        CasoRegla { "SinUrl", [](auto& d) { d.URLServicioWeb.clear(); },
            " Indique una URL para los servicios web,", {} },
        CasoRegla { "FechaPersonalizadaFutura",
            [](auto& d) {
                d.IndicePeriodo = 3;
                d.Periodo = "Personalizado";
                // One day past the current time is refused; the test with a start equal to Ahora
                // shows that the limit itself passes.
                d.FechaInicial = Ahora.addDays(1);
            },
            " No puede asignar una fecha inicial mayor a la fecha actual.", {} },
        CasoRegla { "SinPeriodo",
            [](auto& d) {
                d.IndicePeriodo = 0;
                d.Periodo = "Seleccione..";
            },
            " Es necesario indicar un periodo de sincronización", {} }),
    [](const auto& info) { return std::string(info.param.nombre); });

TEST(ValidacionConfiguracionTest, PaginaCompletaPasaSinMarcas)
{
    TDatosConfiguracion d = PaginaCompleta();
    const TValidacionConfiguracion r = ValidarDatosConfiguracion(d, Ahora);
    EXPECT_TRUE(r.Valido);
    // The heading comes back even when everything passes, so a caller must decide by Valido and
    // not by an empty message.
    EXPECT_EQ(r.Mensaje, "Los siguientes campos son obligatorios:");
    EXPECT_EQ(r.MarcasEnRojo, QStringList());
}

TEST(ValidacionConfiguracionTest, SinCajaDeVentaNoSeExigenSuSerieNiFolio)
{
    TDatosConfiguracion d = PaginaCompleta();
    // With no sales register, the empty series and folio below add nothing to the message; one
    // fragment is expected, not three.
    d.CajaVenta = "Sin caja asignada";
    d.SerieVenta.clear();
    d.FolioVenta.clear();
    // The return register is optional: once it is empty, its empty series is not reported either.
    d.CajaDevolucion.clear();
    d.SerieDevolucion.clear();
    const TValidacionConfiguracion r = ValidarDatosConfiguracion(d, Ahora);
    EXPECT_EQ(r.Mensaje, "Los siguientes campos son obligatorios:, Caja Venta");
}

TEST(ValidacionConfiguracionTest, FechaPersonalizadaDeHoyPasa)
{
    TDatosConfiguracion d = PaginaCompleta();
    d.IndicePeriodo = 3;
    d.Periodo = "Personalizado";
    d.FechaInicial = Ahora;
    EXPECT_TRUE(ValidarDatosConfiguracion(d, Ahora).Valido);
}

TEST(ValidacionConfiguracionTest, VariasReglasSeAcumulanEnOrden)
{
    // Default values, so the rules on empty fields fire together. Series and folios are missing
    // from the expected text because neither register is set.
    TDatosConfiguracion d;
    const TValidacionConfiguracion r = ValidarDatosConfiguracion(d, Ahora);
    // There is no comma after "tamaño de fuente" because the URL fragment begins with a blank; its
    // own trailing comma is what separates it from "Es necesario".
    EXPECT_EQ(r.Mensaje,
        "Los siguientes campos son obligatorios: Almacen, Caja Venta, Método de pago, Indique un "
        "método de impresión, Indique una impresora para el Ticket, Indique una tipo de fuente, "
        "Indique una tamaño de fuente Indique una URL para los servicios web, Es necesario "
        "indicar un periodo de sincronización");
}

}
