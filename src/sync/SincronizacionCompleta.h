#pragma once

#include <QString>

// The full download of master data, run on the caller's worker thread. In one transaction of
// DatosBrivalaVR: the central services are asked whether they answer, the catalogue downloads
// run in their order (each sets ErrorDescarga on an unusable answer and the run goes on), the
// stamp "UltimaFechaHoraSincronizacion" takes the current time, and all is committed; then the
// last-synchronisation labels are refreshed. An exception rolls everything back, is logged and
// shown, sets ErrorDescarga and clears OperacionEnCurso.
void ActualizaBaseCompleta(bool Completa);

// SQL Server mode only: marks whether a synchronisation of that user runs (Sincronizando) for
// every terminal. The credentials are compared in their stored form. Errors are logged and
// shown.
void CambiaEstatusControl(
    const QString& Usuario, const QString& Licencia, int Sincronizando, const QString& Password);
