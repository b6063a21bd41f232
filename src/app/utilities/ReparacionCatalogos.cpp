#include "app/utilities/ReparacionCatalogos.h"

namespace {

const TReparacionCatalogo Reparaciones[] = {
    { "Clientes", {} },
    { "ConfiguracionesTickets", {} },
    { "Productos", {} },
    { "ProductosImpuestos", {} },
    { "CategoriasClientes", {} },
    { "CategoriasPrecios", {} },
};

}

std::span<const TReparacionCatalogo> ReparacionesCatalogos()
{
    return Reparaciones;
}

QList<int> EmpresasReparacion()
{
    return {};
}
