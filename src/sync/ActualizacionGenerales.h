#pragma once

#include <functional>
#include <vector>

// The per-company catalogue downloads of the synchronisation.
namespace CDGenerales {

// One download of the per-company sequence: its logic procedure's name and the download, run
// with the company id. A download not built yet is empty.
struct TDescargaPorEmpresa {
    const char* Nombre;
    std::function<void(int IdEmpresa)> Descargar;
};

// The per-company downloads in the order they run for each company (layers, variants, packages,
// promotions, units, the company's extras and taxes, scale labels). The one list to fill as each
// download is built.
const std::vector<TDescargaPorEmpresa>& DescargasPorEmpresa();

// For every company of IdsEmpresa, in the order stored, runs DescargasPorEmpresa (all of one
// company before the next), inside the caller's transaction. An error that escapes a download
// or the company query ends the sequence: its text is shown and logged as "Error: " + text.
void ActualizarGenerales();

// ActualizarGenerales with another list of downloads (tests).
void ActualizarGeneralesCon(const std::vector<TDescargaPorEmpresa>& Descargas);

}
