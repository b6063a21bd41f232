#pragma once

#include "entities/EAlmacen.h"

#include <QString>

class QComboBox;

// The warehouses (IdsAlmacenes) with their manager keys.
namespace CDAlmacenes {

// Downloads the warehouses into the caller's transaction: the full download inserts them, the
// incremental one updates the stored ones and inserts the new.
void InsertarDatosAlmacenes(bool Completa);

// True when the key typed hashes to the stored manager key of the current warehouse. A warehouse
// without a stored key refuses every key. Database errors reach the caller.
bool ValidarClaveGerenteAlmacen(const QString& Clave);

// Fills `combo` (the returns screen's warehouses) with every warehouse name and selects
// `AlmacenCajaDevolucion`, the warehouse of the current return register, when it is there.
void CargarComboAlmacenesDevolucion(QComboBox* combo, const QString& AlmacenCajaDevolucion);

// The warehouses where the user of the log-in page has a sale register, each with its company's
// name; empty on error.
AAlmacen ObtenerAlmacenesPorUsuarioLogueado();

}
