#pragma once

#include <QString>

class TVentaEnCurso;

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

// PorcDescuentoCliente of `Venta` takes the discount of customer `IdCliente`'s price category
// rounded to two decimals, 0 when there is none. Returns the text the sale screen's customer discount
// shows for it ("12.35", "0.00"). Errors are logged and shown, and leave the discount as it was.
QString ObtenerPorcDescCliente(TVentaEnCurso& Venta, int IdCliente);

}
