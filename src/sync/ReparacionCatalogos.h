#pragma once

#include <QList>
#include <QString>

#include <functional>
#include <span>

// What the repair of catalogue differences downloads again for each catalogue name.
struct TReparacionCatalogo {
    const char* Nombre; // as the difference grid names the catalogue
    // Downloads the catalogue again for the stored companies (ids in stored order); empty while
    // the catalogue's download is not part of the program.
    std::function<void(const QList<int>& empresas)> Reparar;
};

// A row of the catalogue-difference grid: the catalogue and its local and central record counts
// as the grid shows them.
struct TDiferenciaCatalogo {
    QString Catalogo;
    QString Local;
    QString Central;
};

// Downloads again, each in a transaction of its own, every catalogue of `filas` whose two counts
// differ and whose name has a repair in `reparaciones`. A count that is not an integer or a
// failed repair throws and ends the run there; the catalogues before it stay repaired.
void RepararCatalogos(const QList<TDiferenciaCatalogo>& filas,
    std::span<const TReparacionCatalogo> reparaciones, const QList<int>& empresas);

// Every catalogue the repair knows, one entry each.
std::span<const TReparacionCatalogo> ReparacionesCatalogos();

// The ids of the stored companies, in stored order.
QList<int> EmpresasReparacion();

// A repair that runs `descarga(idEmpresa)` for each company in turn.
template <class... F> std::function<void(const QList<int>&)> PorEmpresa(F... descargas)
{
    return [=](const QList<int>& empresas) {
        const auto cadaEmpresa = [&empresas](const auto& descarga) {
            for (const int id : empresas)
                descarga(id);
        };
        (cadaEmpresa(descargas), ...);
    };
}

// A repair that runs `descarga()` once.
template <class F> std::function<void(const QList<int>&)> UnaVez(F descarga)
{
    return [=](const QList<int>&) { descarga(); };
}
