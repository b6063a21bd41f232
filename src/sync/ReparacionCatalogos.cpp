/*
 * Pairs each repairable catalogue with the downloads that fetch it again, and reads the company
 * ids those downloads need. Entries made with PorEmpresa run once per id, while UnaVez entries
 * ignore the ids. ConfiguracionesTickets has two downloads: with ids 3 and 7 the first runs for 3
 * and 7, then the second does.
 */
#include "sync/ReparacionCatalogos.h"

#include "core/database/BaseDatosLocal.h"
#include "masterdata/CDCategoriaClientes.h"
#include "masterdata/CDCategoriaPrecios.h"
#include "masterdata/CDClientes.h"
#include "platform/db/Consulta.h"
#include "printing/CDConfiguracionTicket.h"
#include "products/CDProductos.h"
#include "products/CDProductosImpuestos.h"

namespace {

// One line per catalogue.
const TReparacionCatalogo Reparaciones[] = {
    { "Clientes", PorEmpresa(CDClientes::ActualizarClientes) },
    { "ConfiguracionesTickets",
        PorEmpresa(CDConfiguracionTicket::ActualizarConfigruacionTickets,
            CDConfiguracionTicket::ActualizarConfigruacionTickets2) },
    { "Productos", PorEmpresa(CDProductos::ActualizarProductos) },
    { "ProductosImpuestos", PorEmpresa(CDProductosImpuestos::ActualizarProductosImpuestos) },
    { "CategoriasClientes", UnaVez(CDCategoriaClientes::ActualizarCategoriasClientes) },
    { "CategoriasPrecios", UnaVez(CDCategoriaPrecios::ActualizarCategoriasPrecios) },
};

}

std::span<const TReparacionCatalogo> ReparacionesCatalogos()
{
    return Reparaciones;
}

QList<int> EmpresasReparacion()
{
    // Ordering by IdEmpresaLocal fixes the order in which PorEmpresa visits the companies.
    TConsulta consulta(DatosBrivalaVR(),
        QStringLiteral("SELECT IdEmpresa FROM IdsEmpresa ORDER BY IdEmpresaLocal"));
    consulta.Open();
    QList<int> empresas;
    for (; !consulta.Eof(); consulta.Next())
        empresas.append(consulta.FieldByName("IdEmpresa").AsInteger());
    return empresas;
}
