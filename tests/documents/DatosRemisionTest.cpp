/*
 * Checks the amounts and texts that LeerRemision takes from a stored sale, and how
 * ValoresDeRemision formats them. Tests store the sale, its product and its lines before reading,
 * and pass a fixed time so the printed date is known. Subtotal, discount and taxes are worked out
 * from price, quantity and percentages, while the total is the sum of the amounts stored with the
 * lines. The last tests cover the two text functions that cut names and telephones at parentheses.
 */
#include "documents/DatosRemision.h"

#include "printing/RemisionPrueba.h"
#include "support/Casos.h"
#include "support/ImpresionQt.h"

namespace {

const QDateTime Momento(QDate(2024, 3, 5), QTime(16, 7, 9));

struct TImpuestoCaso {
    const char* impuesto;
    const char* factor;
    // A fraction of the discounted amount with "Tasa" (0.08 on 100 gives 8), or an amount per unit
    // with "Cuota" (1.5 for 3 units gives 4.5).
    double tasa;
};

struct CasoCalculo : CasoTabla {
    double precio;
    double cantidad;
    double descuentoLinea;
    double descuentoCategoria;
    double descuentoGlobal;
    std::vector<TImpuestoCaso> impuestos;
    double subTotal;
    double descuento;
    double iva;
    double ieps;
};

// Line discounts lose their decimals, with halves going to the even number: 10.5 counts as 10,
// 11.5 as 12. Discounts apply one after another: 100 x 2 = 200, less 10 % is 180, less 5 % is 171,
// less 10 % is 153.90, so the discount is 46.10 and IVA 24.624, rounded to 24.62. The tax name is
// case-sensitive ("iva" by rate adds nothing) but the factor is not, and the fixed ISH amount goes
// to IEPS: 2 x 3 = 6.
const CasoCalculo CasosCalculo[] = {
    { { "DescuentoDiezPuntoCuatroComoDiez" }, 100, 1, 10.4, 0, 0, {}, 90, 10, 0, 0 },
    { { "DescuentoDiezPuntoCincoAlParInferior" }, 100, 1, 10.5, 0, 0, {}, 90, 10, 0, 0 },
    { { "DescuentoOncePuntoCincoAlParSuperior" }, 100, 1, 11.5, 0, 0, {}, 88, 12, 0, 0 },
    { { "IepsPorTasaSobreCien" }, 100, 1, 0, 0, 0, { { "IEPS", "Tasa", 0.08 } }, 100, 0, 0, 8 },
    { { "IvaCuotaFijaPorTres" }, 10, 3, 0, 0, 0, { { "IVA", "Cuota", 1.5 } }, 30, 0, 4.5, 0 },
    { { "DescuentosEncadenadosConIva" }, 100, 2, 10, 5, 10, { { "IVA", "Tasa", 0.16 } }, 153.9,
        46.1, 24.62, 0 },
    { { "IvaEnMinusculasPorTasaNoSuma" }, 100, 1, 0, 0, 0, { { "iva", "Tasa", 0.16 } }, 100, 0, 0,
        0 },
    { { "OtraCuotaFijaVaAIeps" }, 50, 3, 0, 0, 0, { { "ISH", "Cuota", 2 } }, 150, 0, 0, 6 },
    { { "IvaEIepsPorTasa" }, 200, 1, 0, 0, 0,
        { { "IVA", "TASA", 0.16 }, { "IEPS", "tasa", 0.265 } }, 200, 0, 32, 53 },
};

class DatosRemisionCalculoTest : public RemisionPrueba,
                                 public ::testing::WithParamInterface<CasoCalculo> { };

TEST_P(DatosRemisionCalculoTest, SumaDescuentosEImpuestos)
{
    const CasoCalculo& c = GetParam();
    bd.Ejecutar(QStringLiteral("INSERT INTO IdsCategoriaPrecios (IdCategoriaPrecios, "
                               "CategoriaPrecio, PorcentajeDescuento) VALUES (4, 'Mayoreo', %1)")
                    .arg(c.descuentoCategoria));
    Venta(1);
    // Has no WHERE, so it must run after Venta has stored the sale.
    bd.Ejecutar(
        QStringLiteral("UPDATE IdsPedidos SET PorcDescuentoGlobal = %1").arg(c.descuentoGlobal));
    Producto(40, "P-40");
    for (const TImpuestoCaso& i : c.impuestos)
        Impuesto(40, i.impuesto, i.factor, i.tasa);
    // The stored 77 equals none of the sums worked out in the table, so the last check passes only
    // if Total is taken from the line.
    LineaRemision(1, 40, c.cantidad, c.precio, c.descuentoLinea, 77);

    const TRemision r = LeerRemision(1, Momento);

    EXPECT_DOUBLE_EQ(c.subTotal, r.SubTotal);
    EXPECT_DOUBLE_EQ(c.descuento, r.Descuento);
    EXPECT_DOUBLE_EQ(c.iva, r.IVA);
    EXPECT_DOUBLE_EQ(c.ieps, r.IEPS);
    EXPECT_DOUBLE_EQ(77, r.Total);
}

INSTANTIATE_TEST_SUITE_P(
    Casos, DatosRemisionCalculoTest, ::testing::ValuesIn(CasosCalculo), NombreCaso);

class DatosRemisionTest : public RemisionPrueba { };

TEST_F(DatosRemisionTest, LlenaClienteCajasYFilas)
{
    Venta(1);
    Producto(40, "P-40");
    // 2 x 1,250.50 gives the subtotal of 2,501.00; the stored 2,901.16 goes unchanged into the
    // row, the total and the words.
    LineaRemision(1, 40, 2, 1250.5, 0, 2901.16);

    const TRemision r = LeerRemision(1, Momento);

    EXPECT_EQ(
        QStringList({ "RazonSocial :Cliente Setenta ", "Calle: Hidalgo NO. 12",
            "Colonia: Centro C.P. 72000", "Puebla, Puebla, México", "Teléfono : 222 123 4567" }),
        r.DatosCliente);
    EXPECT_EQ("V1", r.Folio);
    EXPECT_EQ("05/03/2024 16:07:09", r.FechaHora);
    EXPECT_EQ("C-70", r.CodigoTienda);
    EXPECT_EQ("Tienda Norte", r.AliasTienda);
    ASSERT_EQ(1u, r.Filas.size());
    EXPECT_EQ(
        (TFilaRemision { "2", "P-40", "Artículo P-40", "$ 1,250.50", "$ 2,901.16" }), r.Filas[0]);
    EXPECT_EQ("DOS MIL NOVECIENTOS UNO Pesos 16/100 MXN", r.ImporteLetra);
    const TValoresReporteRemision v = ValoresDeRemision(r);
    EXPECT_EQ("$ 2,501.00", v.SubTotal);
    EXPECT_EQ("$ 2,901.16", v.Total);
    EXPECT_EQ(r.ImporteLetra, v.TotalLetra);
}

TEST_F(DatosRemisionTest, CamposVaciosDanNA)
{
    // An empty and a NULL field both print as "NA". The telephone has no ")", so nothing is left
    // after its label.
    bd.Ejecutar("UPDATE IdsClientes SET Calle = '', Colonia = NULL, Telefono1 = '555 0101'");
    Venta(1);

    const TRemision r = LeerRemision(1, Momento);

    EXPECT_EQ(QStringList({ "RazonSocial :Cliente Setenta ", "NA", "NA", "Puebla, Puebla, México",
                  "Teléfono :" }),
        r.DatosCliente);
}

TEST_F(DatosRemisionTest, CantidadesCeroYLineasQuitadasNoSeCuentan)
{
    Venta(1);
    Producto(40, "P-40");
    // Each skipped line stores a total of 100, so the zero total below shows that their amounts
    // are left out along with their rows.
    LineaRemision(1, 40, 0, 100, 0, 100);
    LineaRemision(1, 40, -1, 100, 0, 100);
    LineaRemision(1, 40, 1, 100, 0, 100, true);

    const TRemision r = LeerRemision(1, Momento);

    EXPECT_TRUE(r.Filas.empty()) << r.Filas.size();
    EXPECT_EQ(0, r.SubTotal);
    EXPECT_EQ(0, r.Total);
    EXPECT_EQ("$ 0.00", ValoresDeRemision(r).Total);
}

// Settings rows and a same-numbered product and customer of another company must not repeat
// the sale's items.
TEST_F(DatosRemisionTest, CadaArticuloUnaVez)
{
    bd.Ejecutar("INSERT INTO IdsConfiguracion (Usuario) VALUES ('ana'), ('luis')");
    bd.Ejecutar("INSERT INTO IdsArticulos (ID, CIDProducto, Codigo, IdEmpresa) VALUES (90, 40, "
                "'OTRA', 2)");
    bd.Ejecutar("INSERT INTO IdsClientes (ID, CIDCliente, RazonSocial, IdEmpresa) VALUES (2, 70, "
                "'Otro', 2)");
    Venta(1);
    Producto(40, "P-40");
    LineaRemision(1, 40, 1, 10, 0, 10);
    LineaRemision(1, 40, 2, 10, 0, 20);

    const TRemision r = LeerRemision(1, Momento);

    // Pairing each line with both settings rows would give 4 rows and a total of 60 instead of 30.
    ASSERT_EQ(2u, r.Filas.size());
    EXPECT_EQ("P-40", r.Filas[1][1]);
    EXPECT_DOUBLE_EQ(30, r.Total);
}

// The words follow the stored sale's own currency.
TEST_F(DatosRemisionTest, ImporteConLetraEnLaMonedaDeLaVenta)
{
    Venta(1, "USD");
    Producto(40, "P-40");
    LineaRemision(1, 40, 1, 10, 0, 10);

    const TRemision r = LeerRemision(1, Momento);

    EXPECT_EQ("DIEZ Dólares 00/100 USD", r.ImporteLetra);
}

struct CasoTexto : CasoTabla {
    const char* entrada;
    const char* esperado;
};

TEST(TextosRemision, NombreHastaElParentesis)
{
    // The text is cut at the first "(" and the space before it stays; without one it comes back
    // whole.
    const CasoTexto casos[] = {
        { { "ConAlias" }, "Ana López (Anita)", "Ana López " },
        { { "SinParentesis" }, "Ana López", "Ana López" },
        { { "Vacio" }, "", "" },
        { { "DosParentesis" }, "a(b)(c)", "a" },
    };
    for (const CasoTexto& c : casos) {
        SCOPED_TRACE(c.nombre);
        EXPECT_EQ(QString::fromUtf8(c.esperado), obtenNombre(QString::fromUtf8(c.entrada)));
    }
}

TEST(TextosRemision, TelefonoDespuesDeCadaCierre)
{
    // What follows each ")" is joined together: "a(b)c)d" gives "c)d" after the first and "d"
    // after the second, so "c)dd". Without a ")" the result is empty, even for a plain number.
    const CasoTexto casos[] = {
        { { "AliasAlInicio" }, "(casa) 555", " 555" },
        { { "SinCierre" }, "555 0101", "" },
        { { "DosCierres" }, "a(b)c)d", "c)dd" },
        { { "CierreAlFinal" }, "555 (casa)", "" },
    };
    for (const CasoTexto& c : casos) {
        SCOPED_TRACE(c.nombre);
        EXPECT_EQ(QString::fromUtf8(c.esperado), EliminaAliasTel(QString::fromUtf8(c.entrada)));
    }
}

}
