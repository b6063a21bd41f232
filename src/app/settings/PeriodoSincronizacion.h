#pragma once

#include <QDateTime>
#include <QString>

// The window of sales that the quick synchronisation takes, set by it before it calls
// ActualizarFechaInicioSincronizacion.
inline QDateTime InicioVentanaVentas;
inline QDateTime FinVentanaVentas;

namespace CDConfiguracion {

// Stores the period in the signed-in user's row only: FechaInicioSinc and FechaFinSinc as
// "dd/MM/yyyy", PeriodoSinc trimmed.
void EscribirPeriodoSincronizacion(const QDate& Inicio, const QDate& Fin, const QString& Periodo);

// The settings page's load: deFechaInicial goes to seven days ago, the period combo to "Un Mes",
// and the user's row gets the seven days up to today with that period text.
void PeriodoInicialSincronizacion();

// Stores the sales window with the page's period. For "Personalizado" the start is the page's
// date, and a date after the window's end stores nothing and shows
// "No puede asignar una fecha inicial mayor a la fecha actual". Screen reads and the message run
// on the main thread.
void ActualizarFechaInicioSincronizacion();

}
