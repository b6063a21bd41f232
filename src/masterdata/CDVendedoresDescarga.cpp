/*
 * Downloads the sellers from the web service into IdsVendedores through the shared table download,
 * with a mapping that pairs columns with service fields.
 */
#include "masterdata/CDVendedores.h"

#include "core/downloads/DescargaTabla.h"
#include "services/wsVendedores.h"

using wsVendedores::clVendedor;

namespace CDVendedores {

void ActualizarVendedores()
{
    // The service's IdVendedor is stored as IdVendedorServidor, the id the look-ups in
    // CDVendedores use.
    const TMapeoTabla<clVendedor> mapeo { "IdsVendedores", {},
        { Columna("IdVendedorServidor", &clVendedor::IdVendedor),
            Columna("NombreUsuario", &clVendedor::NombreUsuario),
            Columna("IdEmpresa", &clVendedor::IdEmpresa),
            Columna("IdAlmacen", &clVendedor::IdAlmacen) } };
    DescargarMiembro<clVendedor>(
        TMiembroDescarga::Vendedores,
        [] { return wsVendedores::GetwsVendedoresSoap().ObtenerVendedores(); },
        AlmacenDe(TMiembroDescarga::Vendedores, mapeo));
}

}
