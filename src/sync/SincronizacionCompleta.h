#pragma once

#include "sync/PasosSincronizacion.h"

#include <QString>

#include <vector>

// The full download of master data, run on the caller's worker thread. ErrorDescarga is cleared
// when it starts. In one transaction of DatosBrivalaVR: the stamp "UltimaFechaHoraSincronizacion"
// is read (missing or unreadable: nothing is downloaded), the downloads of PasosSincronizacion
// run in order with the full flag and the stamp less five minutes, and the stamp takes the time
// the run started, unless a download by that stamp failed its call or had an unusable answer (its
// changes are asked for again next time; a row refused for its own data is logged and does not
// hold the stamp back, or every later run would fetch more); then all is committed and the
// last-synchronisation labels are refreshed. A download's own failure does not stop the run. An
// exception rolls everything back, is logged and shown, sets ErrorDescarga and clears
// OperacionEnCurso. The cashier may cancel the run while it lasts (the modal's "Cancelar",
// CancelacionDescarga): the calls in progress end, the run stops at its next download and ends
// as after an exception, its message in the operations log, and the manual synchronisation that
// runs it stops too (ContinuarSincronizacion false).
void ActualizaBaseCompleta(bool Completa);

// ActualizaBaseCompleta with another list of downloads (tests).
void ActualizaBaseCompletaCon(bool Completa, const std::vector<TPasoSincronizacion>& Pasos);
