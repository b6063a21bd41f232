/*
 * Pairs catalogue names with the downloads that repair them, and lists the companies stored
 * locally. ReparacionesCatalogos returns a view of the static table, not a copy, so it stays valid
 * while the program runs.
 */
#include "app/utilities/ReparacionCatalogos.h"

#include "app/database/BaseDatosLocal.h"
#include "masterdata/CDCategoriaClientes.h"
#include "platform/db/Consulta.h"
#include "printing/CDConfiguracionTicket.h"

namespace {

// One line per catalogue; an empty repair is a download the program does not have yet.
const TReparacionCatalogo Reparaciones[] = {
    { "Clientes", {} },
    { "ConfiguracionesTickets",
        PorEmpresa(CDConfiguracionTicket::ActualizarConfigruacionTickets,
            CDConfiguracionTicket::ActualizarConfigruacionTickets2) },
    { "Productos", {} },
    { "ProductosImpuestos", {} },
    { "CategoriasClientes", UnaVez(CDCategoriaClientes::ActualizarCategoriasClientes) },
    { "CategoriasPrecios", {} },
};

}

std::span<const TReparacionCatalogo> ReparacionesCatalogos()
{
    return Reparaciones;
}

// Company ids in the order of their local ids; the list is empty when the table has no rows.
// Database errors reach the caller.
QList<int> EmpresasReparacion()
{
    TConsulta consulta(DatosBrivalaVR(),
        QStringLiteral("SELECT IdEmpresa FROM IdsEmpresa ORDER BY IdEmpresaLocal"));
    consulta.Open();
    QList<int> empresas;
    for (; !consulta.Eof(); consulta.Next())
        empresas.append(consulta.FieldByName("IdEmpresa").AsInteger());
    return empresas;
}
