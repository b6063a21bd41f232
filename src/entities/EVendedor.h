#pragma once

#include <QString>

#include <vector>

// A seller. A default-constructed record is the empty value.
struct TVendedor {
    int IdVendedorLocal = 0;
    int IdVendedorWeb = 0;
    int IdEmpresa = 0;
    int IdAlmacen = 0;
    QString NombreUsuario;
};
using AVendedor = std::vector<TVendedor>;
