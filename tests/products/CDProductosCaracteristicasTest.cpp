/*
 * Checks the download of product variants and the lookup of a product by the code of one of its
 * variants. The first fixture stores rows, fakes the answer of the web service and compares the
 * whole table after the update. The second stores one variant with its stock and runs the lookup
 * under different settings and quantities. In both, the server id of a variant, not its local key,
 * is what ties the data together.
 */
#include "products/LNProductosCaracteristicas.h"

#include "ExistenciasPrueba.h"
#include "core/EstacionPrueba.h"
#include "core/downloads/EstadoSincronizacion.h"
#include "services/wsProductosCaracteristicas.h"
#include "sync/RespuestasLista.h"

namespace {

using wsProductosCaracteristicas::clCaracteristicas;
using wsProductosCaracteristicas::clProductoCaracteristica;

clCaracteristicas Caracteristica(int id, const char* clave, const char* descripcion)
{
    clCaracteristicas c;
    c.IdCaracteristica = id;
    c.ClaveCaracteristica = clave;
    c.DescripcionCaracteristica = descripcion;
    return c;
}

// Everything but the id and the Baja flag is fixed, so differences between stored rows in a test
// come from those two or from what was stored before. The third characteristic is left unset on
// purpose of the expected rows, which show 0 and an empty key for it.
clProductoCaracteristica Variante(int id, bool baja)
{
    clProductoCaracteristica v;
    v.IdProductoCaracteristica = id;
    v.IdProducto = 40;
    v.NumeroProducto = "CAM-01";
    v.CodigoProducto = "750300";
    v.NumeroProductoCaracteristica = "CAM-01-R-M";
    v.PrecioUnitarioCaracteristica = soap::Decimal::DesdeTexto(QString("120.25"));
    v.Cararteristica1 = Caracteristica(1, "R", "Rojo");
    v.Cararteristica2 = Caracteristica(2, "M", "Mediana");
    v.Baja = baja;
    return v;
}

class CDProductosCaracteristicasTest : public EstacionPrueba { };

TEST_F(CDProductosCaracteristicasTest, ActualizaEnSuLugarEInsertaLasNuevas)
{
    // The local keys 1 and 2 differ from the server ids 500 and 600, which shows which of the two
    // the update matches on.
    bd.Ejecutar("INSERT INTO IdsProductosCaracteristicas (IdProductoCaracteristica, "
                "IdProductoCaracteristicaServidor, Baja) VALUES (1, 500, '0'), (2, 600, '0')");
    central.Responder("wsProductosCaracteristicas.asmx",
        "ObtenerCaracteristicasProductosPorEmpresa",
        RespuestaCon(std::vector { Variante(500, true), Variante(501, false) }));

    LNProductosCaracteristicas::ActualizarProductosCaracteristicas(1);

    // Server id 500 is updated in place and keeps local key 1, with a true Baja stored as -1. Id
    // 600 is not in the answer and stays as it was, its other columns still null. Id 501 is new
    // and takes the next local key, 3.
    EXPECT_EQ(bd.Filas("SELECT IdProductoCaracteristica, IdProductoCaracteristicaServidor, "
                       "IdCaracteristica1, IdCaracteristica2, IdCaracteristica3, "
                       "PrecioUnitarioCaracteristicaProducto, ClaveCaracteristica2, "
                       "DescripcionCaracteristica1, ClaveCaracteristica3, Baja FROM "
                       "IdsProductosCaracteristicas ORDER BY 1"),
        QStringList(
            { "1|500|1|2|0|120.25|M|Rojo||-1", "2|600||||||||0", "3|501|1|2|0|120.25|M|Rojo||0" }));
    EXPECT_FALSE(EstadoSincronizacion().ErrorDescarga());
}

// Variant "CAM-R-M" (server id 500) of product 40 with 3 in stock in warehouse 3.
class VarianteCodigoTest : public ExistenciasPrueba {
protected:
    void SetUp() override
    {
        // The base class has to run first, since the inserts below need the database it prepares.
        ExistenciasPrueba::SetUp();
        Articulo(40, 2);
        bd.Ejecutar("INSERT INTO IdsProductosCaracteristicas (IdProductoCaracteristicaServidor, "
                    "IdProducto, NumeroProductoCaracteristica, DescripcionCaracteristica1, "
                    "DescripcionCaracteristica2, DescripcionCaracteristica3) VALUES (500, 40, "
                    "'CAM-R-M', 'Rojo', 'Mediana', 'Algodón')");
        // The stock row refers to the variant by its server id 500, not by the local key of the
        // row above.
        bd.Ejecutar("INSERT INTO IdsExistenciaCaracteristicas (IdProductoCaracteristica, "
                    "IdAlmacen, Existencia, IdEmpresa) VALUES (500, 3, 3, 1)");
    }
};

TEST_F(VarianteCodigoTest, ElCodigoDeVarianteDaSuProductoSiLaExistenciaAlcanza)
{
    struct Caso {
        const char* nombre;
        const char* codigo;
        const char* validar; // the ValidarExistencia setting, none when empty
        double cantidad;
        int producto;
        int variante;
        const char* notas;
        bool sinExistencia;
    };
    // A stock of 3 covers a quantity of 3 but not 3.5. That refusal gives no product and sets
    // SinExistencia, while an unknown code gives no product with the flag left false, so a caller
    // can tell the two apart. Without the setting, 7 is accepted against a stock of 3. A quote in
    // the code must behave like an unknown code.
    const Caso casos[] = {
        { "SinValidarExistencia", "CAM-R-M", "", 7, 40, 500, "Rojo/Mediana/Algodón", false },
        { "AlcanzaLaExistencia", "CAM-R-M", "True", 3, 40, 500, "Rojo/Mediana/Algodón", false },
        { "NoAlcanza", "CAM-R-M", "True", 3.5, 0, 0, "", true },
        { "CodigoDesconocido", "CAM-X", "", 1, 0, 0, "", false },
        { "ComillaEnElCodigo", "CAM'R", "", 1, 0, 0, "", false },
    };
    for (const Caso& caso : casos) {
        SCOPED_TRACE(caso.nombre);
        // The cases share one database, so the setting left by the previous case has to go first;
        // otherwise a case without a setting would run with the earlier "True".
        bd.Ejecutar("DELETE FROM Configuraciones");
        if (*caso.validar)
            Configurar(caso.validar);
        const CDProductosCaracteristicas::TProductoPorCaracteristica r
            = CDProductosCaracteristicas::ObtenerProductoCaracteristicaPorCodigo(
                caso.codigo, caso.cantidad);
        EXPECT_EQ(r.Producto.IdProducto, caso.producto);
        EXPECT_EQ(r.IdCaracteristica, caso.variante);
        EXPECT_EQ(r.Observaciones, QString::fromUtf8(caso.notas));
        EXPECT_EQ(r.SinExistencia, caso.sinExistencia);
    }
}

}
