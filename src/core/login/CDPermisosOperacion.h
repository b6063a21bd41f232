#pragma once

// Checks of single actions against the operation permissions (IdsPermisosOperacion) of a seller
// user. A missing row refuses.
namespace CDPermisosOperacion {

// Granted when the seller user's first row of that operation has a TienePermiso other than 0.
// Database errors reach the caller.
bool ValidarPermisoCapturarUnidadVenta(int IdUsuario);
bool ValidarPermisoCambiarPrecioProducto(int IdUsuario);
// The row must carry "Aplicar Descuento Global" as both Nombre and Descripcion.
bool ValidarPermisoDescuentoGlobal(int IdUsuario);
bool ValidarPermisoDescuentoProducto(int IdUsuario);

// The cash-cut permission (Referencia "tbItemCorteCaja") of the seller user of the user's sale
// register (NumeroCaja of his configuration row): granted only when TienePermiso reads "1"; with
// several rows the last decides. With a row the confirm button trectbtnConfirmaCorteDeCaja is
// shown or hidden to match; without one it keeps its state. Errors are shown and logged and
// refuse.
bool ValidarPermisoCorteCaja();

}
