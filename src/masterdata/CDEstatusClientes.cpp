/*
 * Maps the server's customer statuses to the columns of idsEstatusClientes and hands the mapping
 * and the service call to DescargarMiembro.
 */
#include "masterdata/CDEstatusClientes.h"

#include "core/downloads/DescargaTabla.h"
#include "services/wsClientes.h"

using wsClientes::clEstatusCliente;

namespace CDEstatusClientes {

// The flag is ignored: full and incremental downloads take the same path.
void InsertarDatosEstatusClientes(bool)
{
    const TMapeoTabla<clEstatusCliente> mapeo { "idsEstatusClientes", { "IdEstatusCliente" },
        { Columna("IdEstatusCliente", &clEstatusCliente::IdEstatusCliente),
            { "EstatusCliente", [](const clEstatusCliente& e) {
                 return ValorDe(SinApostrofos(e.EstatusCliente));
             } } } };
    DescargarMiembro<clEstatusCliente>(
        TMiembroDescarga::EstatusClientes,
        [] { return wsClientes::GetwsClientesSoap().ObtenerEstatusClientes(); },
        AlmacenDe(TMiembroDescarga::EstatusClientes, mapeo));
}

}
