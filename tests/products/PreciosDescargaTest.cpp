#include "products/LNProductos.h"

#include "ProductosPrueba.h"
#include "support/Casos.h"

#include <gtest/gtest.h>

namespace {

using wsComercial::clProductoComercial;

// One list price of product 11 as the office sends it, beside product 12 at 12.50: a price is
// stored when it is 0 or more and below 100,000,000; otherwise product 11 is refused whole.
struct CasoPrecio : CasoTabla {
    soap::Decimal clProductoComercial::*precio;
    const char* texto;
    const char* rechazo; // the log's text for a refused product; nullptr when stored
};

const CasoPrecio casosPrecio[] = {
    { { "Negativo" }, &clProductoComercial::Precio1, "-50",
        "Precio1 -50 fuera de rango en IdsArticulos CIDProducto 11" },
    { { "Enorme" }, &clProductoComercial::Precio3, "100000000000000000000",
        "Precio3 1e+20 fuera de rango en IdsArticulos CIDProducto 11" },
    { { "EnElTope" }, &clProductoComercial::Precio10, "100000000",
        "Precio10 100000000 fuera de rango en IdsArticulos CIDProducto 11" },
    { { "Cero" }, &clProductoComercial::Precio2, "0", nullptr },
    { { "BajoElTope" }, &clProductoComercial::Precio1, "99999999.99", nullptr },
};

class PrecioDescargadoTest : public ProductosPrueba,
                             public ::testing::WithParamInterface<CasoPrecio> {
protected:
    static clProductoComercial ConPrecio(int id, const char* codigo)
    {
        clProductoComercial p = Producto(id, codigo);
        p.*(GetParam().precio) = soap::Decimal::DesdeTexto(std::string_view(GetParam().texto));
        return p;
    }
};

TEST_P(PrecioDescargadoTest, LaDescargaCompletaRechazaSoloElProductoFueraDeRango)
{
    ResponderProductos({ EstadoProductos(), ConPrecio(11, "p-1"), Producto(12, "p-2") });
    ResponderImpuestos({ EstadoImpuestos() });

    LNProductos::InsertarDatosProductos(true, {});

    const bool rechazado = GetParam().rechazo != nullptr;
    EXPECT_EQ(Articulos(),
        rechazado ? QStringList { "12|P-2||1" } : QStringList({ "11|P-1||1", "12|P-2||1" }));
    EXPECT_EQ(LNProductos::ObtenerProductoPorNumero("P-1").IdProducto, rechazado ? 0 : 11);
    if (rechazado)
        EXPECT_TRUE(bd.LogExcepciones().contains(GetParam().rechazo))
            << bd.LogExcepciones().toStdString();
    else
        EXPECT_FALSE(bd.LogExcepciones().contains("fuera de rango"));
}

// The office changes a stored product to an out-of-range price: the product keeps the prices it
// was stored with (the last good ones, never the refused one), and the other product of the
// answer is stored.
TEST_P(PrecioDescargadoTest, LaDescargaIncrementalGuardaLosUltimosPreciosBuenos)
{
    const QString precios = QStringLiteral(
        "SELECT Precio1, Precio2, Precio3, Precio10 FROM IdsArticulos WHERE CIDProducto = 11");
    auto antes = Producto(11, "p-1");
    antes.Precio2 = soap::Decimal::DesdeTexto(std::string_view("7"));
    ResponderProductos({ EstadoProductos(), antes });
    ResponderImpuestos({ EstadoImpuestos() });
    LNProductos::InsertarDatosProductos(true, {});
    ASSERT_EQ(bd.Filas(precios), QStringList { "12.5|7|0|99.9" });
    ResponderProductos({ EstadoProductos(), ConPrecio(11, "p-1"), Producto(12, "p-2") }, false);
    ResponderImpuestos({ EstadoImpuestos() }, false);

    LNProductos::InsertarDatosProductos(false, QDateTime::currentDateTime());

    const bool rechazado = GetParam().rechazo != nullptr;
    EXPECT_EQ(LNProductos::ObtenerProductoPorNumero("P-1").IdProducto, 11);
    EXPECT_EQ(bd.Filas(precios) == QStringList { "12.5|7|0|99.9" }, rechazado)
        << bd.Filas(precios).join(' ').toStdString();
    EXPECT_EQ(LNProductos::ObtenerProductoPorNumero("P-2").IdProducto, 12);
}

INSTANTIATE_TEST_SUITE_P(Casos, PrecioDescargadoTest, ::testing::ValuesIn(casosPrecio), NombreCaso);

}
