#pragma once

#include "core/settings/DatosConfiguracion.h"

class TPaginaConfiguracion;

// The settings page of the main window: its choosers, its validation display and its save.
// Main thread only.

// The page's values as they stand.
TDatosConfiguracion DatosDePagina(const TPaginaConfiguracion& Pagina);

// Connects the page's buttons and combos to the handlers below.
void ConectarPaginaConfiguracion(TPaginaConfiguracion* Pagina);

// Checks the page, turns the failed rules' marks red and shows their texts in the strip.
bool ValidaDatosConfiguracion();

// "Guardar Configuración": validates, stores the page in one transaction, makes its choices
// current and lands on the sale page (or back on the settings page without sale access).
void spdbtnGuardarConfiguracionDentroClick();

namespace CDConfiguracion {

// Fills the page from the user's warehouses, payment forms and row of IdsConfiguracion.
void CargarPaginaConfiguracion();

// The warehouse chosen in cbAlmacenSucursal: its company becomes current and both register
// combos list its registers.
void ObtenerAlmacenes();

// After a save: the sale page when the user may sell from a stored register, else the page.
void FinalizarGuardarConfiguracion();

}
