#pragma once

#include <QDateTime>

#include <functional>
#include <vector>

// The downloads of the full synchronisation, one named slot each, in the order they run.

// What a download receives from the run.
enum class TArgumentosPaso {
    Ninguno,
    Completa, // the full flag
    CompletaYDesde, // the full flag and the since stamp; a failure keeps the old stamp
};

struct TPasoSincronizacion {
    const char* Nombre; // the logic procedure ("LNPaises.InsertarDatosPaises")
    TArgumentosPaso Argumentos = TArgumentosPaso::Ninguno;
    // Runs the download with what it receives; empty while the download is not built.
    std::function<void(bool Completa, const QDateTime& Desde)> Descargar;
};

// Slots of each kind; an empty function leaves the slot empty.
TPasoSincronizacion PasoSimple(const char* Nombre, std::function<void()> Descarga);
TPasoSincronizacion PasoCompleta(const char* Nombre, std::function<void(bool)> Descarga);
TPasoSincronizacion PasoDesde(
    const char* Nombre, std::function<void(bool, const QDateTime&)> Descarga);

// The 25 slots of the full synchronisation. The one list to fill as each download is built.
const std::vector<TPasoSincronizacion>& PasosSincronizacion();
