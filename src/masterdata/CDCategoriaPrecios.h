#pragma once

#include <QString>

// Price categories (idsCategoriaPrecios): the customer discount of each category.
namespace CDCategoriaPrecios {

// Downloads the categories into the caller's transaction: the full download inserts them, the
// incremental one updates the stored ones and inserts the new.
void InsertarDatosCategoriaPrecios(bool Completa);

// Replaces every category in a transaction of its own; an unusable answer changes nothing.
void ActualizarCategoriasPrecios();

// The discount of the price category (`IdCatPrecio`) of the current company's customer
// `IdCliente` (its CIDCliente) rounded to two decimals, 0 when there is none. Database errors
// reach the caller.
double PorcentajeDescuentoCategoria(int IdCliente);

}
