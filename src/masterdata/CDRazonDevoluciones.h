#pragma once

#include <QString>

class QComboBox;

// Return reasons (IdsRazonDevoluciones); withdrawn reasons are never kept.
namespace CDRazonDevoluciones {

// Downloads the reasons into the caller's transaction: the full download inserts those not
// withdrawn; the incremental one also renames the stored ones and deletes the withdrawn.
void InsertarDatosRazonDevoluciones(bool Completa);

// Fills both reason combos of the returns screen with "Seleccione..." and every description;
// both stay empty, without the prompt, when no reason is stored. Database errors reach the
// caller.
void CargarComboRazonesDevolucion(QComboBox* Encabezado, QComboBox* Detalle);

// Empty text when not stored or on error.
QString ObtenerDescripicionPorId(int IdRazon);
// 0 when not stored or on error; the first row when two reasons share the description.
int ObtenerIdPorDescripcion(const QString& Descripcion);

}
