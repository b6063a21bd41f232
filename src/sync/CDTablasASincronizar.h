#pragma once

#include <QString>

#include <functional>
#include <vector>

// One automatic-synchronisation switch: its caption and whether it is ticked.
struct TCasillaSincronizacion {
    QString Nombre;
    bool Marcada = false;
};

// The settings page's switches as this unit sees them; the page installs these when it is
// built. Until then, and once it is gone, there are none.
struct TGanchosTablasSincronizacion {
    // Every switch, in the page's order.
    std::function<std::vector<TCasillaSincronizacion>()> Casillas;
    // Ticks or clears every switch captioned `Nombre`.
    std::function<void(const QString& Nombre, bool Marcada)> Marcar;
};

TGanchosTablasSincronizacion& GanchosTablasSincronizacion();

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
