#pragma once

#include <QString>

// A sale to invoice. A default-constructed record is the empty value.
struct TVentaFacturar {
    int IdPedido = 0;
    int IdTipoDocto = 0;
    int IdEmpresa = 0;
    QString Origen;
};

inline TVentaFacturar VentaFacturarVacia()
{
    return {};
}
