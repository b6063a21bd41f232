#include "products/CDExistenciaCaracteristicas.h"

#include "services/wsProductosCaracteristicas.h"
#include "sync/DescargaTabla.h"

using wsProductosCaracteristicas::EExistenciasProductoCaracteristica;
using Tupla
    = wsProductosCaracteristicas::ValueTupleOfInt32StringListOfEExistenciasProductoCaracteristica;

namespace CDExistenciaCaracteristicas {

void ActualizarExistenciaCaracteristicas(int IdEmpresa)
{
    using E = EExistenciasProductoCaracteristica;
    const TPoliticaDescarga& politica = PoliticaDe(TMiembroDescarga::ExistenciaCaracteristicas);
    Tupla respuesta;
    if (DescargaCatalogo::Pedir(politica.Textos, [&] {
            respuesta = wsProductosCaracteristicas::GetwsProductosCaracteristicasSoap()
                            .ObtenerExistenciasPorEmpresa(IdEmpresa);
        }))
        return;
    // Every row of the list is data; an empty list with an error status is no answer.
    if (respuesta.Item3.empty() && respuesta.Item1 != 0) {
        DescargaCatalogo::Rechazar(politica.Textos, respuesta.Item2);
        return;
    }
    const TMapeoTabla<E> mapeo { "IdsExistenciaCaracteristicas", {},
        { { "IdExistenciaServidor", [](const E&) { return ValorDe(0); } },
            Columna("IdProductoCaracteristica", &E::IdProductoCaracteristica),
            Columna("Existencia", &E::Existencia),
            { "IdEmpresa", [IdEmpresa](const E&) { return ValorDe(IdEmpresa); } },
            Columna("IdAlmacen", &E::IdAlmacen) } };
    const TAlcance alcance { "IdEmpresa = :PIdEmpresa", { { "PIdEmpresa", ValorDe(IdEmpresa) } } };
    DescargaCatalogo::GuardarFilas<E>(politica.Textos, respuesta.Item3,
        AlmacenDe(TMiembroDescarga::ExistenciaCaracteristicas, mapeo, alcance));
}

}
