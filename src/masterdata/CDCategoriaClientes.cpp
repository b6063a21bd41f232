/*
 * Downloads the customer categories through one mapping of received fields to columns. Both entry
 * points share the request and the mapping and differ only in the download member they pass.
 */
#include "masterdata/CDCategoriaClientes.h"

#include "core/downloads/DescargaTabla.h"
#include "services/wsCategoriasClientes.h"

using wsCategoriasClientes::clCategoriaCliente;

namespace CDCategoriaClientes {

namespace {

    const TMapeoTabla<clCategoriaCliente> Mapeo { "idsCategoriaClientes", { "IdsCategoriaCliente" },
        { Columna("IdsCategoriaCliente", &clCategoriaCliente::IdCategoriaCliente),
            { "CategoriaCliente", [](const clCategoriaCliente& c) {
                 return ValorDe(SinApostrofos(c.CategoriaCliente));
             } } } };

    // The member goes both to the download and to the store built from the mapping, so the two
    // cannot disagree.
    void Descargar(TMiembroDescarga miembro)
    {
        DescargarMiembro<clCategoriaCliente>(
            miembro,
            [] {
                return wsCategoriasClientes::GetwsCategoriasClientesSoap()
                    .ObtenerCategoriasCliente();
            },
            AlmacenDe(miembro, Mapeo));
    }

}

void InsertarDatosCategoriaClientes(bool)
{
    Descargar(TMiembroDescarga::CategoriasClientes);
}

void ActualizarCategoriasClientes()
{
    Descargar(TMiembroDescarga::CategoriasClientesReemplazo);
}

}
