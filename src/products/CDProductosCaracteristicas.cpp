#include "products/CDProductosCaracteristicas.h"

#include "services/wsProductosCaracteristicas.h"
#include "sync/DescargaTabla.h"

#include <optional>

using wsProductosCaracteristicas::clCaracteristicas;
using wsProductosCaracteristicas::clProductoCaracteristica;

namespace CDProductosCaracteristicas {

namespace {

    using V = clProductoCaracteristica;

    // A column from a member of one of the variant's three characteristics; an absent one
    // reads as empty.
    template <class M>
    TColumna<V> DeCaracteristica(const char* nombre,
        std::optional<clCaracteristicas> V::*caracteristica, M clCaracteristicas::*miembro)
    {
        return { QString::fromLatin1(nombre), [=](const V& v) {
                    return ValorDe((v.*caracteristica).value_or(clCaracteristicas()).*miembro);
                } };
    }

    TMapeoTabla<V> Mapeo()
    {
        using C = clCaracteristicas;
        return { "IdsProductosCaracteristicas", { "IdProductoCaracteristicaServidor" },
            { Columna("IdProductoCaracteristicaServidor", &V::IdProductoCaracteristica),
                Columna("IdProducto", &V::IdProducto),
                DeCaracteristica("IdCaracteristica1", &V::Cararteristica1, &C::IdCaracteristica),
                DeCaracteristica("IdCaracteristica2", &V::Cararteristica2, &C::IdCaracteristica),
                DeCaracteristica("IdCaracteristica3", &V::Cararteristica3, &C::IdCaracteristica),
                Columna("PrecioUnitarioCaracteristicaProducto", &V::PrecioUnitarioCaracteristica),
                Columna("NumeroProductoCaracteristica", &V::NumeroProductoCaracteristica),
                Columna("NumeroProducto", &V::NumeroProducto),
                Columna("CodigoProducto", &V::CodigoProducto),
                Columna("DescripcionProducto", &V::DescripcionProducto),
                DeCaracteristica(
                    "ClaveCaracteristica1", &V::Cararteristica1, &C::ClaveCaracteristica),
                DeCaracteristica("DescripcionCaracteristica1", &V::Cararteristica1,
                    &C::DescripcionCaracteristica),
                DeCaracteristica(
                    "ClaveCaracteristica2", &V::Cararteristica2, &C::ClaveCaracteristica),
                DeCaracteristica("DescripcionCaracteristica2", &V::Cararteristica2,
                    &C::DescripcionCaracteristica),
                DeCaracteristica(
                    "ClaveCaracteristica3", &V::Cararteristica3, &C::ClaveCaracteristica),
                DeCaracteristica("DescripcionCaracteristica3", &V::Cararteristica3,
                    &C::DescripcionCaracteristica),
                Columna("Baja", &V::Baja) } };
    }

}

void ActualizarProductosCaracteristicas(int IdEmpresa)
{
    const TMiembroDescarga miembro = TMiembroDescarga::ProductosCaracteristicas;
    DescargarMiembro<V>(
        miembro,
        [IdEmpresa] {
            return wsProductosCaracteristicas::GetwsProductosCaracteristicasSoap()
                .ObtenerCaracteristicasProductosPorEmpresa(IdEmpresa);
        },
        AlmacenDe(miembro, Mapeo()));
}

}
