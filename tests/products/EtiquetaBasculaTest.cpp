/*
 * Checks how a barcode printed by a scale is turned into a product, a weight and a price, and how
 * taxes are taken off a printed price. DecodificarEtiqueta receives the code, a list of scale
 * configurations and a set of lookup functions, which Catalogo supplies from maps in memory. The
 * configuration's mask gives the characters of the code their role: C for the product, W for the
 * weight, $ for the price. Most cases start from Pesada or ConPrecio and change just the fields
 * they are about.
 */
#include "products/EtiquetaBascula.h"

#include "support/Casos.h"

#include <gtest/gtest.h>

#include <map>

namespace {

// With this mask 2000120012505 splits into 200012, 001250 and 5, and three decimals make the
// weight 1.250. The prefix 20 is part of the six product digits, not a field before them.
TConfiguracionBascula Pesada()
{
    TConfiguracionBascula c;
    c.IdConfiguracionBascula = 1;
    c.TipoCodigoBarras = "EAN-13";
    c.Prefijo = "20";
    c.Mascara = "CCCCCCWWWWWWD";
    c.ImprimePeso = true;
    c.NumeroDecimalesPeso = 3;
    c.IdUnidadMedida = 4;
    c.ClaveUnidad = "KG";
    c.DescripcionUnidad = "Kilogramo";
    c.FactorConversionUnidad = 1;
    return c;
}

// No prefix is asked for. With two decimals, 0116000116005 gives product 011600 and the price
// 116.00, from which the weight has to be worked out.
TConfiguracionBascula ConPrecio()
{
    TConfiguracionBascula c;
    c.IdConfiguracionBascula = 2;
    c.TipoCodigoBarras = "EAN-13";
    c.Mascara = "CCCCCC$$$$$$D";
    c.ImprimePrecio = true;
    c.NumeroDecimalesPrecio = 2;
    return c;
}

// A control of 0 makes a plain product; the catalogue uses 2 for the one that the decoder must
// refuse because of its layers.
TProducto Producto(int id, const char* numero, double precio, int control = 0)
{
    TProducto p;
    p.IdLocal = id;
    p.IdProducto = id;
    p.NumeroProducto = numero;
    p.PrecioUnitario = precio;
    p.ControlExistencias = control;
    p.CantidadFiscal = 1;
    return p;
}

TProductoImpuesto Iva()
{
    TProductoImpuesto i;
    i.TIpo = "Trasladado";
    i.Impuesto = "IVA";
    i.TipoFactor = "Tasa";
    i.TasaoCuota = 0.16;
    i.AplicarEn = "Afecta SubTotal";
    return i;
}

// A small catalogue: 200012 by kg, 011600 with IVA at 80, 200030 with layers, 777777 found only
// by barcode, 000000 priced 0.
struct Catalogo {
    std::map<QString, TProducto> porNumero { { "200012", Producto(12, "200012", 50) },
        { "011600", Producto(16, "011600", 80) }, { "200030", Producto(30, "200030", 10, 2) },
        { "000000", Producto(40, "000000", 0) } };
    // The key differs from the product's own number, P-77, so a test can tell which of the two a
    // result carries.
    std::map<QString, TProducto> porCodigo { { "777777", Producto(77, "P-77", 5) } };
    bool todosConIVA = false;

    TConsultasEtiqueta Consultas() const
    {
        TConsultasEtiqueta c;
        c.ProductoPorNumero = [this](const QString& n) { return Buscar(porNumero, n); };
        c.ProductoPorCodigo = [this](const QString& n) { return Buscar(porCodigo, n); };
        // Only product 16, number 011600, carries a tax; the others get an empty list.
        c.Impuestos = [](const TProducto& p) {
            return p.IdProducto == 16 ? AProductoImpuesto { Iva() } : AProductoImpuesto {};
        };
        // Id 9 and the "Unidad " text mark a unit that came from this lookup and not from a
        // configuration. No conversion factor is set.
        c.UnidadConClave = [](const QString& clave) {
            TUnidadMedida u;
            u.IdUnidadMedida = 9;
            u.ClaveUnidad = clave;
            u.Descripcion = "Unidad " + clave;
            return u;
        };
        c.TodosConIVA = todosConIVA;
        return c;
    }

    // A missing key gives a default-constructed product, which the decoder has to take as not
    // found.
    static TProducto Buscar(const std::map<QString, TProducto>& m, const QString& n)
    {
        const auto i = m.find(n);
        return i == m.end() ? TProducto() : i->second;
    }
};

// For a refused label producto is empty and peso is 0. The configurations come from a function, so
// each test builds its own list when it runs.
struct CasoEtiqueta : CasoTabla {
    const char* codigo;
    std::function<AConfiguracionBascula()> configuraciones;
    bool valido;
    const char* producto;
    double peso;
};

const CasoEtiqueta Etiquetas[] = {
    { { "PesoDeEtiquetaEan13" }, "2000120012505", [] { return AConfiguracionBascula { Pesada() }; },
        true, "200012", 1.25 },
    // Weight 0: the label is read, and the sale takes one piece of it.
    { { "PesoCeroSinPrecio" }, "2000120000005", [] { return AConfiguracionBascula { Pesada() }; },
        true, "200012", 0 },
    { { "DoceCaracteresNoSonEan13" }, "200012001250",
        [] { return AConfiguracionBascula { Pesada() }; }, false, "", 0 },
    { { "DesconocidoAlLargoDeLaMascara" }, "2000120012505",
        [] {
            // This type takes its length from the mask: the 13 characters here fit, and the 11 of
            // the next case do not.
            TConfiguracionBascula c = Pesada();
            c.TipoCodigoBarras = "Desconocido";
            return AConfiguracionBascula { c };
        },
        true, "200012", 1.25 },
    { { "DesconocidoConOtroLargo" }, "20001200125",
        [] {
            TConfiguracionBascula c = Pesada();
            c.TipoCodigoBarras = "Desconocido";
            return AConfiguracionBascula { c };
        },
        false, "", 0 },
    { { "Upc12" }, "200012012507",
        [] {
            // The weight field has five digits here: 200012012507 splits into 200012, 01250 and 7,
            // and two decimals give 12.50.
            TConfiguracionBascula c = Pesada();
            c.TipoCodigoBarras = "UPC-12";
            c.Mascara = "CCCCCCWWWWWD";
            c.NumeroDecimalesPeso = 2;
            return AConfiguracionBascula { c };
        },
        true, "200012", 12.5 },
    { { "OtroTipoNuncaCoincide" }, "2000120012505",
        [] {
            TConfiguracionBascula c = Pesada();
            // The type is compared with its letter case, so this spelling matches no label.
            c.TipoCodigoBarras = "ean-13";
            return AConfiguracionBascula { c };
        },
        false, "", 0 },
    { { "OtroPrefijo" }, "2100120012505", [] { return AConfiguracionBascula { Pesada() }; }, false,
        "", 0 },
    { { "PrefijoEnBlancoAceptaCualquiera" }, "2000120012505",
        [] {
            // Blank text sets no condition, either for the prefix or for the check digit.
            TConfiguracionBascula c = Pesada();
            c.Prefijo = "  ";
            c.DigitoVerificador = " ";
            return AConfiguracionBascula { c };
        },
        true, "200012", 1.25 },
    { { "DigitoVerificadorDistinto" }, "2000120012505",
        [] {
            // The label ends in 5, so a configuration that asks for 7 does not match.
            TConfiguracionBascula c = Pesada();
            c.DigitoVerificador = "7";
            return AConfiguracionBascula { c };
        },
        false, "", 0 },
    { { "ProductoPorCodigoDeBarras" }, "7777770012505",
        [] {
            // The label begins with 77, so the prefix 20 has to go. 777777 is not a product number
            // and is found as a barcode; the result keeps those digits, not P-77.
            TConfiguracionBascula c = Pesada();
            c.Prefijo = "";
            return AConfiguracionBascula { c };
        },
        true, "777777", 1.25 },
    { { "ProductoInexistente" }, "2099990012505", [] { return AConfiguracionBascula { Pesada() }; },
        false, "", 0 },
    { { "DosCoincidenciasGanaLaUltimaEntera" }, "2000120012505",
        [] {
            // Both configurations match and the last one wins. It prints no weight, so the result
            // is 0 and not the 1.25 that the first would give.
            TConfiguracionBascula sinPeso = Pesada();
            sinPeso.ImprimePeso = false;
            sinPeso.ClaveUnidad = "PZA";
            return AConfiguracionBascula { Pesada(), sinPeso };
        },
        true, "200012", 0 },
    // Refusals.
    { { "PesoNoNumerico" }, "2000120012A05", [] { return AConfiguracionBascula { Pesada() }; },
        false, "", 0 },
    { { "MasDecimalesQueDigitos" }, "2000120012505",
        [] {
            // Seven decimals cannot be taken from a weight field of six digits.
            TConfiguracionBascula c = Pesada();
            c.NumeroDecimalesPeso = 7;
            return AConfiguracionBascula { c };
        },
        false, "", 0 },
    { { "MascaraSinC" }, "2000120012505",
        [] {
            // Without a C the mask points at no product digits, so there is nothing to look up.
            TConfiguracionBascula c = Pesada();
            c.Mascara = "XXXXXXWWWWWWD";
            return AConfiguracionBascula { c };
        },
        false, "", 0 },
    { { "TramoFueraDelCodigo" }, "2000120012505",
        [] {
            // The W's stand at positions 14 to 16, past the end of a 13-character code.
            TConfiguracionBascula c = Pesada();
            c.Mascara = "CCCCCCDDDDDDDWWW";
            return AConfiguracionBascula { c };
        },
        false, "", 0 },

    { { "CodigoVacio" }, "",
        [] {
            // The empty code agrees with the empty mask's length of 0, and it must still be
            // refused.
            TConfiguracionBascula c = Pesada();
            c.TipoCodigoBarras = "Desconocido";
            c.Mascara = "";
            c.Prefijo = "";
            return AConfiguracionBascula { c };
        },
        false, "", 0 },
    { { "PrecioUnitarioCero" }, "0000000116005",
        [] { return AConfiguracionBascula { ConPrecio() }; }, false, "", 0 },
    { { "PrecioCeroSinPeso" }, "0116000000005",
        [] { return AConfiguracionBascula { ConPrecio() }; }, false, "", 0 },
};

class EtiquetaTest : public testing::TestWithParam<CasoEtiqueta> { };

// Refusals in this table are silent: Mensaje stays empty whether the label is valid or not.
TEST_P(EtiquetaTest, LeeElProductoYElPesoORechaza)
{
    const Catalogo catalogo;
    const TCodigoAlterno r = DecodificarEtiqueta(
        GetParam().codigo, GetParam().configuraciones(), catalogo.Consultas());

    EXPECT_EQ(r.Valido, GetParam().valido);
    EXPECT_EQ(r.CodigoProducto, GetParam().producto);
    EXPECT_DOUBLE_EQ(r.Peso, GetParam().peso);
    EXPECT_EQ(r.Mensaje, "");
}

INSTANTIATE_TEST_SUITE_P(Casos, EtiquetaTest, testing::ValuesIn(Etiquetas), NombreCaso);

// The catalogue's lookup would have answered with id 9 and "Unidad KG", so these values show that
// the unit was taken from the configuration.
TEST(EtiquetaBasculaTest, LaEtiquetaPesadaLlevaLaUnidadDeLaConfiguracion)
{
    const TCodigoAlterno r
        = DecodificarEtiqueta("2000120012505", { Pesada() }, Catalogo().Consultas());

    EXPECT_EQ(r.IdUnidadMedida, 4);
    EXPECT_EQ(r.ClaveUnidad, "KG");
    EXPECT_EQ(r.DescripcionUnidad, "Kilogramo");
    EXPECT_EQ(r.FactorConversionUnidad, 1.0);
    EXPECT_EQ(r.Precio, 0.0);
}

// A later match is decoded afresh: the earlier one's weight and unit do not carry over.
TEST(EtiquetaBasculaTest, LaUltimaCoincidenciaNoHeredaPesoNiUnidad)
{
    // This copy still names KG with id 4, yet the result must carry neither, because it prints no
    // weight.
    TConfiguracionBascula sinPeso = Pesada();
    sinPeso.ImprimePeso = false;

    const TCodigoAlterno r
        = DecodificarEtiqueta("2000120012505", { Pesada(), sinPeso }, Catalogo().Consultas());

    EXPECT_TRUE(r.Valido);
    EXPECT_EQ(r.Peso, 0.0);
    EXPECT_EQ(r.ClaveUnidad, "");
    EXPECT_EQ(r.IdUnidadMedida, 0);
}

// Number 200030 has control 2. Unlike the refusals in the table, this one explains itself in
// Mensaje, and the text is compared whole.
TEST(EtiquetaBasculaTest, ProductoConCapasDaSuMensajeYNoEsValido)
{
    const TCodigoAlterno r
        = DecodificarEtiqueta("2000300012505", { Pesada() }, Catalogo().Consultas());

    EXPECT_FALSE(r.Valido);
    EXPECT_EQ(r.Mensaje,
        "La captura de códigos alternos no esta disponible para productos con capas o "
        "características");
}

struct CasoPrecio : CasoTabla {
    bool todosConIVA;
    double peso;
    double precio;
    double precioNeto;
};

// Without the flag the tax comes off first: 116 / 1.16 = 100, 100 / 80 = 1.25, and the net price
// is 116 / 1.25 = 92.8. With it, 80 already includes the tax: 116 / 80 = 1.45, and the price
// before tax is 100 / 1.45.
const CasoPrecio Precios[] = {
    { { "SinIvaEnTodos" }, false, 1.25, 80, 92.8 },
    { { "TodosConIva" }, true, 1.45, 100 / 1.45, 80 },
};

class PrecioEtiquetaTest : public testing::TestWithParam<CasoPrecio> { };

// Label 011600 priced 116.00 with IVA included; the product's unit price is 80.
TEST_P(PrecioEtiquetaTest, ElPesoSaleDelPrecioImpreso)
{
    Catalogo catalogo;
    catalogo.todosConIVA = GetParam().todosConIVA;

    const TCodigoAlterno r
        = DecodificarEtiqueta("0116000116005", { ConPrecio() }, catalogo.Consultas());

    ASSERT_TRUE(r.Valido);
    EXPECT_EQ(r.CodigoProducto, "011600");
    EXPECT_DOUBLE_EQ(r.Peso, GetParam().peso);
    EXPECT_DOUBLE_EQ(r.Precio, GetParam().precio);
    EXPECT_DOUBLE_EQ(r.PrecioNeto, GetParam().precioNeto);
    EXPECT_EQ(r.FactorConversionUnidad, 1.0);
}

INSTANTIATE_TEST_SUITE_P(Casos, PrecioEtiquetaTest, testing::ValuesIn(Precios), NombreCaso);

TEST(EtiquetaBasculaTest, PrecioDeProductoConUnidadesTomaSuUnidadBase)
{
    Catalogo catalogo;
    // The key is already in the map, so indexing changes that product and adds none. The change is
    // made before the decoder runs its lookups.
    catalogo.porNumero["011600"].UsaUnidades = true;
    catalogo.porNumero["011600"].Unidad = "KG";

    const TCodigoAlterno r
        = DecodificarEtiqueta("0116000116005", { ConPrecio() }, catalogo.Consultas());

    EXPECT_EQ(r.IdUnidadMedida, 9);
    EXPECT_EQ(r.ClaveUnidad, "KG");
    EXPECT_EQ(r.DescripcionUnidad, "Unidad KG");
    EXPECT_EQ(r.FactorConversionUnidad, 1.0); // the unit's factor is 0
}

struct CasoSinImpuestos : CasoTabla {
    AProductoImpuesto impuestos;
    double G;
    double esperado;
};

// Starts from Iva(), so the tax name stays "IVA" while the kind, factor type, rate and subtotal
// rule vary.
TProductoImpuesto Linea(const char* tipo, const char* factor, double tasa, const char* aplica)
{
    TProductoImpuesto i = Iva();
    i.TIpo = tipo;
    i.TipoFactor = factor;
    i.TasaoCuota = tasa;
    i.AplicarEn = aplica;
    return i;
}

// A transferred rate divides: 116 / 1.16 = 100. A fixed amount is subtracted: 12 - 2 = 10. A
// withheld rate is added back: 100 + 100 * 0.1 = 110. A result below zero, such as 10 - 20,
// becomes 0, and so does the last case, whose divisor is 1 - 1 = 0.
const CasoSinImpuestos SinImpuestos[] = {
    { { "SinLineas" }, {}, 50, 50 },
    { { "IvaAfectaSubTotal" }, { Iva() }, 116, 100 },
    { { "IvaNoAfectaSubTotal" }, { Linea("Trasladado", "Tasa", 0.16, "No Afecta SubTotal") }, 116,
        100 },
    { { "CuotaTrasladada" }, { Linea("Trasladado", "Cuota", 2, "Afecta SubTotal") }, 12, 10 },
    { { "RetencionSube" }, { Linea("Retenido", "Tasa", 0.1, "Afecta SubTotal") }, 100, 110 },
    { { "NuncaNegativo" }, { Linea("Trasladado", "Cuota", 20, "Afecta SubTotal") }, 10, 0 },
    { { "DenominadorCero" }, { Linea("Trasladado", "Tasa", -1, "No Afecta SubTotal") }, 10, 0 },
};

class PrecioSinImpuestosTest : public testing::TestWithParam<CasoSinImpuestos> { };

TEST_P(PrecioSinImpuestosTest, QuitaLosImpuestosDelPrecioImpreso)
{
    EXPECT_DOUBLE_EQ(
        PrecioSinImpuestos(GetParam().impuestos, GetParam().G, 1), GetParam().esperado);
}

INSTANTIATE_TEST_SUITE_P(
    Casos, PrecioSinImpuestosTest, testing::ValuesIn(SinImpuestos), NombreCaso);

}
