#pragma once

#include "sync/CDControl.h"

#include <QString>

#include <functional>
#include <vector>

// One catalogue of the summary: its name and its row counts here and on the web.
struct TFilaResumenSincronizacion {
    QString Catalogo;
    int Local = 0;
    int Web = 0;
};

// How the record check shows itself; the summary modal's unit installs these. Until then
// nothing is shown. Main thread.
struct TGanchosResumenSincronizacion {
    // Empties the summary's list before the counts are asked for.
    std::function<void()> Vaciar;
    // The outcome of a check of mode `Modo`: `Filas` compared, `Iguales` when every count
    // agreed, `Sello` the last synchronisation's stamp (empty when none is stored). Mode 1 opens
    // the summary only on differences, mode 2 always; then the busy overlay goes off.
    std::function<void(int Modo, const std::vector<TFilaResumenSincronizacion>& Filas, bool Iguales,
        const QString& Sello)>
        Mostrar;
    // The busy overlay goes off.
    std::function<void()> Desocupar;
};

TGanchosResumenSincronizacion& GanchosResumenSincronizacion();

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
