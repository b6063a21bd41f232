#pragma once

#include <QDateTime>
#include <QString>

#include <optional>

// Where the synchronisation period `Periodo` starts when chosen at `Ahora`: seven days back for
// "Una Semana", one month back for "Un Mes" (the same day, or the last of a shorter month: 31/03
// goes to 29/02), `FechaInicial` for "Personalizado"; none for "Seleccione..".
std::optional<QDateTime> InicioPeriodoSincronizacion(
    const QString& Periodo, const QDateTime& Ahora, const QDateTime& FechaInicial);

namespace CDConfiguracion {

// Stores the period in the signed-in user's row only: FechaInicioSinc and FechaFinSinc as
// "dd/MM/yyyy", PeriodoSinc trimmed.
void EscribirPeriodoSincronizacion(const QDate& Inicio, const QDate& Fin, const QString& Periodo);

// The settings page's load: the period combo goes to "Un Mes", deFechaInicial to a month ago,
// and the user's row gets that month up to today with that period text.
void PeriodoInicialSincronizacion();

// Stores the sales window `Inicio`..`Fin` the quick synchronisation takes, with the page's period.
// For "Personalizado" the start is the page's date, and a date after `Fin` stores nothing and
// shows "No puede asignar una fecha inicial mayor a la fecha actual". Screen reads and the
// message run on the main thread.
void ActualizarFechaInicioSincronizacion(const QDateTime& Inicio, const QDateTime& Fin);

}
