#pragma once

#include "sync/CDControl.h"

namespace LNControl {

using CDControl::ActualizarDatoVentasPendientesSincronizar;
using CDControl::ActualizarValorFechaSincronizacion;
using CDControl::AgregarUltimaFechaHoraSincronizacion;
using CDControl::EliminarValorFechaSincronizacion;
using CDControl::ObtenerValorFechaSincronizacion;

// Shows the last-synchronisation text in the five last-synchronisation labels (sale, sales
// history, cash cut, settings and utilities screens) on the main thread; with no stamp stored the
// labels keep their text. Errors reach the caller.
void ObtenerFechaUltimaSinc();

}
