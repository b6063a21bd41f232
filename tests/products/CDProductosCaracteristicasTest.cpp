#include "products/LNProductosCaracteristicas.h"

#include "app/EstacionPrueba.h"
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
    bd.Ejecutar("INSERT INTO IdsProductosCaracteristicas (IdProductoCaracteristica, "
                "IdProductoCaracteristicaServidor, Baja) VALUES (1, 500, '0'), (2, 600, '0')");
    central.Responder("wsProductosCaracteristicas.asmx",
        "ObtenerCaracteristicasProductosPorEmpresa",
        RespuestaCon(std::vector { Variante(500, true), Variante(501, false) }));

    LNProductosCaracteristicas::ActualizarProductosCaracteristicas(1);

    EXPECT_EQ(bd.Filas("SELECT IdProductoCaracteristica, IdProductoCaracteristicaServidor, "
                       "IdCaracteristica1, IdCaracteristica2, IdCaracteristica3, "
                       "PrecioUnitarioCaracteristicaProducto, ClaveCaracteristica2, "
                       "DescripcionCaracteristica1, ClaveCaracteristica3, Baja FROM "
                       "IdsProductosCaracteristicas ORDER BY 1"),
        QStringList(
            { "1|500|1|2|0|120.25|M|Rojo||-1", "2|600||||||||0", "3|501|1|2|0|120.25|M|Rojo||0" }));
    EXPECT_FALSE(ErrorDescarga);
}

}
