/*
 * Checks how product categories are downloaded into IdsCategoriasProductos and how a category's
 * type decides whether its products count as inventoriable. The download tests queue an answer on
 * the fake central server, run the update inside a transaction, then read the table and the error
 * flag. The lookup tests fill the table directly and compare the returned value.
 */
#include "masterdata/LNCategoriasProductos.h"

#include "core/EstacionPrueba.h"
#include "core/database/TransaccionBD.h"
#include "services/wsCategoriasProductos.h"

#include "core/downloads/EstadoSincronizacion.h"
#include "support/Casos.h"

#include <gtest/gtest.h>

using wsCategoriasProductos::clCategoriaProducto;

namespace {

clCategoriaProducto Categoria(int id, const char* nombre, int tipo)
{
    clCategoriaProducto c;
    c.IdCategoria = id;
    c.Categoria = nombre;
    c.Descripcion = QString(nombre) + " varios";
    c.IdTipoCategoriaProducto = tipo;
    return c;
}

class CategoriasProductosTest : public EstacionPrueba { };

TEST_F(CategoriasProductosTest, UnaCategoriaQueVuelveReemplazaSuFilaYLasDemasSeQuedan)
{
    bd.Ejecutar("INSERT INTO IdsCategoriasProductos (IdCategoriaServidor, Categoria, "
                "IdTipoCategoriaProducto) VALUES (3, 'Vieja', 1), (4, 'Abarrotes', 1)");
    // The first element is the status record, so it leaves no row behind. Category 4 is
    // overwritten and goes from type 1 to 2, 5 is added, and 3 is not in the answer and keeps its
    // old row.
    central.Responder("wsCategoriasProductos.asmx", "ObtenerCategoriasProducto",
        std::vector {
            clCategoriaProducto(), Categoria(4, "Abarrotes", 2), Categoria(5, "Servicios", 2) });

    EnTransaccion([] { LNCategoriasProductos::ActualizarCategoriasProductos(); });

    EXPECT_EQ(bd.Filas("SELECT IdCategoriaServidor, Categoria, Descripcion, "
                       "IdTipoCategoriaProducto FROM IdsCategoriasProductos ORDER BY 1"),
        QStringList(
            { "3|Vieja||1", "4|Abarrotes|Abarrotes varios|2", "5|Servicios|Servicios varios|2" }));
    EXPECT_FALSE(EstadoSincronizacion().ErrorDescarga());
}

TEST_F(CategoriasProductosTest, SoloElEstadoMarcaLaDescarga)
{
    // A status record with no category after it sets the download error flag, even though the call
    // itself succeeded.
    central.Responder("wsCategoriasProductos.asmx", "ObtenerCategoriasProducto",
        std::vector { clCategoriaProducto() });

    EnTransaccion([] { LNCategoriasProductos::ActualizarCategoriasProductos(); });

    EXPECT_TRUE(EstadoSincronizacion().ErrorDescarga());
}

struct CasoInventariable : CasoTabla {
    int categoria;
    bool inventariable;
};

// Only an explicit type 2 gives false. Category 4 has a NULL type and category 9 has no row at
// all, and both fall back to true.
const CasoInventariable casosInventariable[] = {
    { { "TipoUno" }, 1, true },
    { { "TipoDos" }, 2, false },
    { { "TipoTres" }, 3, true },
    { { "TipoNulo" }, 4, true },
    { { "SinFila" }, 9, true },
};

class InventariableTest : public CategoriasProductosTest,
                          public ::testing::WithParamInterface<CasoInventariable> { };

TEST_P(InventariableTest, SoloElTipoDosNoEsInventariable)
{
    bd.Ejecutar("INSERT INTO IdsCategoriasProductos (IdCategoriaServidor, "
                "IdTipoCategoriaProducto) VALUES (1, 1), (2, 2), (3, 3), (4, NULL)");
    EXPECT_EQ(LNCategoriasProductos::ObtenerValorProductoInventariable(GetParam().categoria),
        GetParam().inventariable);
}

INSTANTIATE_TEST_SUITE_P(
    Casos, InventariableTest, ::testing::ValuesIn(casosInventariable), NombreCaso);

TEST_F(CategoriasProductosTest, UnErrorCuentaComoInventariable)
{
    // Without the table the query itself fails, so the true for category 2 comes from the error
    // path, which also writes to the exception log.
    bd.Ejecutar("DROP TABLE IdsCategoriasProductos");
    EXPECT_TRUE(LNCategoriasProductos::ObtenerValorProductoInventariable(2));
    EXPECT_TRUE(bd.LogExcepciones().contains(
        "Ocurrió un error al consultar el valor producto inventariable "));
}

}
