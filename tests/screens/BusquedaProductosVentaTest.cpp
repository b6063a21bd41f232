/*
 * Runs the sale page's product and package search against a temporary database. SetUp fills the
 * tables and opens a session for company 1; each row of Casos is then searched for customer 7, and
 * Renglones flattens the result so that content and order are compared together. A last test
 * breaks the query and expects an empty list plus a log entry.
 */
#include "screens/BusquedaProductosVenta.h"

#include "core/BaseDatosTemporal.h"
#include "support/Casos.h"
#include "support/SesionPrueba.h"

#include <gtest/gtest.h>

namespace {

// Company 1 sells a hammer, two nails (one whose number holds "%") and an "O'Brien" saw; company
// 2 has its own hammer. Packages: one for every customer, one for customer 7, one for customer 8.
// The sale's customer is 7.
class BusquedaProductosVentaTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        bd.Ejecutar("INSERT INTO IdsArticulos (ID, CIDProducto, Codigo, Descripcion, IdEmpresa) "
                    "VALUES (1, 11, 'MAR-1', 'Martillo', 1), (2, 12, 'CLA-1', 'Clavo corto', 1), "
                    "(3, 13, 'CLA%2', 'clavo largo', 1), (4, 14, 'SIE-1', 'Sierra O''Brien', 1), "
                    "(5, 15, 'MAR-1', 'Martillo ajeno', 2)");
        bd.Ejecutar(
            "INSERT INTO IdsPaquetes (IdPaquete, Codigo, Descripcion, IdEmpresa, IdCliente, "
            "AplicaTodosClientes) VALUES (1, 'PAQ-CLA', 'Kit de clavos', 1, 0, '-1'), "
            "(2, 'PAQ-MAR', 'Kit martillo', 1, 7, '0'), (3, 'PAQ-SIE', 'Kit sierra', 1, "
            "8, '0')");
        IniciarSesionPrueba(1);
    }

    static QStringList Renglones(const AProducto& productos)
    {
        QStringList renglones;
        // Both texts go into one arg call so that they are placed in a single pass. With chained
        // calls the "%2" inside the code CLA%2 would itself be taken for a placeholder and
        // replaced by the unit.
        for (const TProducto& p : productos)
            renglones.append(QStringLiteral("%1|%2|%3")
                                 .arg(p.IdProducto)
                                 .arg(p.NumeroProducto, p.ClaveUnidadCompra));
        return renglones;
    }

    BaseDatosTemporal bd;
};

struct CasoBusqueda : CasoTabla {
    const char* numero;
    const char* descripcion;
    QStringList esperados;
};

// Products come before packages, which carry the unit "Paquete". A description filter overrides
// the number, so "SIE" is ignored beside "martillo". The order follows the field searched: by
// description "Clavo corto" precedes "clavo largo", but by number CLA%2 precedes CLA-1, as "%"
// sorts before "-".
const CasoBusqueda Casos[] = {
    { { "SinFiltroTodoDeLaEmpresaPorDescripcion" }, "", "",
        { "12|CLA-1|", "13|CLA%2|", "11|MAR-1|", "14|SIE-1|", "1|PAQ-CLA|Paquete",
            "2|PAQ-MAR|Paquete" } },
    { { "DescripcionSinDistinguirMayusculas" }, "", "CLAVO",
        { "12|CLA-1|", "13|CLA%2|", "1|PAQ-CLA|Paquete" } },
    { { "DescripcionGanaAlNumero" }, "SIE", "martillo", { "11|MAR-1|", "2|PAQ-MAR|Paquete" } },
    { { "NumeroPorCodigo" }, "cla", "", { "13|CLA%2|", "12|CLA-1|", "1|PAQ-CLA|Paquete" } },
    { { "ComodinTecleadoEsLiteral" }, "%", "", { "13|CLA%2|" } },
    { { "ComillaNoRompeLaConsulta" }, "", "O'Brien", { "14|SIE-1|" } },
    { { "SinCoincidencias" }, "ZZZ", "", {} },
};

class BusquedaProductosVentaCasos : public BusquedaProductosVentaTest,
                                    public ::testing::WithParamInterface<CasoBusqueda> { };

TEST_P(BusquedaProductosVentaCasos, FiltraProductosYPaquetesDelCliente)
{
    EXPECT_EQ(Renglones(ObtenerProductosPorNumeroPorDescripcionLike(
                            GetParam().numero, GetParam().descripcion, 7))
                  .join(", ")
                  .toStdString(),
        GetParam().esperados.join(", ").toStdString());
    // A failed query also gives an empty list, so the empty log is what tells SinCoincidencias
    // from an error.
    EXPECT_EQ(bd.LogExcepciones(), "");
}

INSTANTIATE_TEST_SUITE_P(
    Casos, BusquedaProductosVentaCasos, ::testing::ValuesIn(Casos), NombreCaso);

TEST_F(BusquedaProductosVentaTest, FalloDeConsultaDaListaVaciaYQuedaEnLog)
{
    // The products table stays intact, yet the result must be empty, not the products alone.
    bd.Ejecutar("DROP TABLE IdsPaquetes");
    EXPECT_TRUE(ObtenerProductosPorNumeroPorDescripcionLike("", "", 7).empty());
    EXPECT_NE(
        bd.LogExcepciones().indexOf("Error al obtener Productos "
                                    "LNProductos.ObtenerProductosPorNumeroPorDescripcionLike: "),
        -1);
}

}
