#pragma once

#include "entities/ETurno.h"

#include <QMap>
#include <QString>

#include <atomic>

// Shared state of the main window's unit: one instance for the whole program, read and written
// by every subsystem. Names and start values as the rest of the program expects them.

struct TMonedaBase {
    int IdMoneda = 0;
    QString Clave;
    QString DescripcionPlural;
};

struct TMonedaVenta {
    int IdMoneda = 0;
    QString Clave;
    QString DescripcionPlural;
    bool ParaCobro = false;
    bool ParaCambio = false;
};

inline QString UsuarioSesion;
inline QString ClaveSesion;
inline QString CuentaSesion;
inline int IdEmpresaActual = 0;
inline int IdCajaActual = 0;
inline int IdAlmacenActual = 0;
inline int IdVendedorActual = 0;
inline TMonedaBase MonedaBase;
inline int TipoEmpresa = 1;
inline QString MascaraMoneda;
inline QString MascaraNumero;
inline bool ErrorDescarga = false;
inline bool OperacionEnCurso = false;
inline bool LoginSinConexion = false;
inline int IdUltimaVenta = 0;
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
inline bool PrimeraSeleccionGrid = true;
// The user who held the last-sign-in mark before the sign-in now running took it; a sign-in that
// fails and removes its own row hands the mark back, so offline sign-in keeps working.
inline QString UsuarioUltimoLoginAnterior;
