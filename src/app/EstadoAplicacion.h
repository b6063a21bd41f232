#pragma once

#include "entities/ETurno.h"

#include <QMap>
#include <QString>

#include <atomic>

// Shared state of the main window's unit: one instance for the whole program, read and written
// by every subsystem. Names and start values as the rest of the program expects them.

inline bool ErrorDescarga = false;
inline bool OperacionEnCurso = false;
inline double EfectivoEnCaja = 0;
inline double ImporteMaximoEnCaja = 0;
inline bool CajaExcedida = false;
inline TTurno TurnoActual; // the open shift of the current register
inline bool ProcesandoDeposito = false; // an acceptance of the cash modal is running
// The cash a cut hands over (base currency), filled by CalcularEfectivoEnCaja.
inline double TotalRetirosCorte = 0;
inline double TotalDepositosCorte = 0;
inline double EfectivoAEntregarCorte = 0;
inline int CantidadSkimsCorte = 0; // skims of the open shift since the last cut
inline bool CorteCajaEnProceso = false; // a cut acceptance is running
// Synchronisation flags, read and written by the upload workers and the main thread.
inline std::atomic<bool> EnvioCorteCorrecto = false; // every total of the cut was accepted
inline std::atomic<bool> EnvioPendienteCorrecto = false; // the pending-sales upload went through
inline std::atomic<bool> EnvioVentaCorrecto = false; // the on-demand sales upload went through
inline std::atomic<bool> ContinuarSincronizacion = true; // cleared by an upload step that failed
inline std::atomic<bool> SincronizacionEnProceso = false; // a manual synchronisation runs
