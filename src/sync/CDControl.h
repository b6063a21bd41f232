#pragma once

#include <QString>

// IdsControl, the synchronisation bookkeeping (the stamp of the last master-data run under the
// key "UltimaFechaHoraSincronizacion"), and the configuration file's pending-sales key.
namespace CDControl {

inline constexpr const char* ClaveUltimaSincronizacion = "UltimaFechaHoraSincronizacion";

// Inserts one control row. Errors are logged.
void AgregarUltimaFechaHoraSincronizacion(
    const QString& Descripcion, int Valor, const QString& ValorFechaSincronizacion);

// Stores a new stamp text in every row of that key. Errors are logged.
void ActualizarValorFechaSincronizacion(
    const QString& ValorFechaSincronizacion, const QString& Descripcion);

// Removes every row of that key. Errors reach the caller.
void EliminarValorFechaSincronizacion(const QString& Descripcion);

// The stored text of the first row of that key; empty without a row and on any error.
QString ObtenerValorFechaSincronizacion(const QString& Descripcion);

// "Última sincronización: " and the stamp as dd/mm/yyyy hh:mm:ss on a 12-hour clock followed by
// the system's morning or afternoon text; empty when no stamp is stored. Database errors and a
// stamp that does not parse reach the caller.
QString ObtenerTextoFechaUltimaSinc();

// True when the current company has a sale not cancelled (IdEstatus other than 1) that is marked
// pending or not uploaded. Errors are logged and answer False.
bool ValidarVentasPendientesDeSincronizar();

// Writes VentasPendientes ("1" or "0") in the configuration file. When the sales cannot be
// counted the key keeps its value and the error is logged.
void ActualizarDatoVentasPendientesSincronizar();

}
