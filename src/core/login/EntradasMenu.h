#pragma once

#include "core/login/EntradaMenu.h"

// The entries of the side menu: a seller user's access permissions.

// One entry per granted top-level row (TienePermiso 1) other than "Clientes", ordered by
// IdPermiso and then Orden; its children are all rows based on it, granted or not, by Orden,
// shown by Descripcion ("Diferencias Local vs Web" shows as "Resumen de sincronización").
// Database errors reach the caller.
AEntradaMenu ObtenerEntradasMenu(int IdUsuarioVendedor);
