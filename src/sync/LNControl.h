#pragma once

#include "sync/CDControl.h"

namespace LNControl {

using CDControl::ActualizarDatoVentasPendientesSincronizar;
using CDControl::ActualizarValorFechaSincronizacion;
using CDControl::AgregarUltimaFechaHoraSincronizacion;
using CDControl::EliminarValorFechaSincronizacion;
using CDControl::ObtenerValorFechaSincronizacion;

// Announces the last-synchronisation text (UltimaSincronizacion) on the main thread, so the five
// last-synchronisation labels (sale, sales history, cash cut, settings and utilities screens)
// show it; with no stamp stored the labels keep their text. Errors reach the caller.
void ObtenerFechaUltimaSinc();

// Compares the local row count of each catalogue with the central service's, on the calling
// worker, and shows the summary modal: mode 1 only when a count differs (the differing ones),
// mode 2 always (every catalogue, with the no-differences text when all agree). No internet, a
// refused count answer and any error are shown and logged; the busy overlay goes off at the end.
void ValidarRegistrosLocalVSWeb(int Modo);

}
