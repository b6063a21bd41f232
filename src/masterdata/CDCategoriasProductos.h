#pragma once

// Product categories (IdsCategoriasProductos) and the one rule they carry on the station: a
// category of type 2 is not inventoried.
namespace CDCategoriasProductos {

// Downloads the categories into the caller's transaction: each received category replaces its
// stored row; categories no longer sent stay.
void ActualizarCategoriasProductos();

// False exactly when the category is stored with type 2; true for any other type, for a
// category not stored and on error.
bool ObtenerValorProductoInventariable(int IdCategoria);

}
