#pragma once

#include <QString>

// Return statuses (IdsEstatusDevolucion).
namespace CDEstatusDevolucion {

// Downloads the statuses into the caller's transaction: the full download inserts them, the
// incremental one renames the stored ones and inserts the new.
void InsertarDatosEstatusDevolucion(bool Completa);

// The status name; empty when it is not stored or on error.
QString ObtenerEstatusDevolucionPorId(int IdEstatus);

}
