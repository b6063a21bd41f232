/*
 * Checks the clean-up of duplicate tax lines and the reload of one company's tax lines from the
 * web service. Each test starts from the same four stored lines, runs one operation and compares
 * what is left in the table.
 */
#include "sales/LNProductosImpuestos.h"

#include "core/EstacionPrueba.h"
#include "services/wsComercial.h"

#include <gtest/gtest.h>

namespace {

wsComercial::clProductoImpuestoComercial Linea(int id, int producto, const char* impuesto)
{
    wsComercial::clProductoImpuestoComercial i;
    i.IdProductoImpuesto = id;
    i.IdProducto = producto;
    i.Tipo = "Traslado";
    i.Impuesto = impuesto;
    i.TipoFactor = "Tasa";
    i.TasaOCuota = soap::Decimal::DesdeTexto(std::string_view("0.16"));
    return i;
}

class CDProductosImpuestosTest : public EstacionPrueba {
protected:
    void SetUp() override
    {
        EstacionPrueba::SetUp();
        bd.Ejecutar("INSERT INTO IdsArticulos (ID, CIDProducto, IdEmpresa) VALUES (11, 11, 1), "
                    "(21, 21, 2)");
        bd.Ejecutar("INSERT INTO idsProductosImpuestos (IDProductoImpuesto, IDProducto, Tipo, "
                    "Impuesto, TipoFactor, TasaOCuota) VALUES (1, 11, 'Traslado', 'IVA', 'Tasa', "
                    "0.16), (2, 11, 'Traslado', 'IVA', 'Tasa', 0.16), (3, 11, 'Traslado', 'IVA', "
                    "'Tasa', 0.08), (4, 21, 'Traslado', 'IVA', 'Tasa', 0.16)");
    }

    QStringList Lineas() const
    {
        return bd.Filas("SELECT IDProductoImpuesto, IDProducto, Impuesto FROM "
                        "idsProductosImpuestos ORDER BY 1");
    }
};

TEST_F(CDProductosImpuestosTest, LasLineasIgualesDelProductoSeBorranTodas)
{
    LNProductosImpuestos::ValidarImpuestoDuplicados("Traslado", "IVA", "Tasa", 11, 0.16);

    // Both equal lines go; the check does not leave one of them behind.
    EXPECT_EQ(Lineas(), QStringList({ "3|11|IVA", "4|21|IVA" }));
}

TEST_F(CDProductosImpuestosTest, ActualizarReemplazaSoloLasLineasDeLaEmpresa)
{
    // The blank first element must not become a row, and the quote in the tax name is dropped when
    // it is stored.
    central.Responder("wsComercial.asmx", "ObtenerProductosImpuestosPorEmpresa",
        std::vector { wsComercial::clProductoImpuestoComercial(), Linea(9, 11, "I'EPS") });

    EXPECT_TRUE(LNProductosImpuestos::ActualizarProductosImpuestos(1).SinFallas());

    EXPECT_EQ(Lineas(), QStringList({ "4|21|IVA", "9|11|IEPS" }));
}

TEST_F(CDProductosImpuestosTest, UnaLlamadaFallidaConservaLasLineas)
{
    central.Fallar("wsComercial.asmx", "ObtenerProductosImpuestosPorEmpresa", Fallo::FalloSoap);

    EXPECT_FALSE(LNProductosImpuestos::ActualizarProductosImpuestos(1).Usable);

    // The stored lines may be removed only once a usable answer has arrived.
    EXPECT_EQ(Lineas().size(), 4);
    EXPECT_TRUE(bd.LogExcepciones().contains("Error al obtener impuestos productos: "));
}

}
