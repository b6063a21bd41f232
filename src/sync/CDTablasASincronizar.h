#pragma once

// The automatic-synchronisation table switches of the settings page, kept in IdsTablasAActualizar
// (Nombre = the switch's caption, Valor = "-1" ticked or "0"). Both run their work on the main
// thread; errors are shown and logged.
namespace CDTablasASincronizar {

// Seeds the table from the switches when it is empty (all rows or none), otherwise sets every
// switch whose caption a row names from that row.
void CargarInfoTablasParaSincronizar();

// Stores every switch in the row of its caption; a caption without a row is not added.
void GuardarTablasASincronizar();

}
