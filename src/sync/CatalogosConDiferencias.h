#pragma once

#include "sync/ReparacionCatalogos.h"

#include <QList>

class QTableWidget;

namespace LNUtilerias {

// Downloads again the catalogues whose local and central counts differ (rows copied from the
// difference grid on the main thread, see FilasDiferencias). Runs on the caller's thread; a
// failure ends the run and is logged.
void SincronizarCatalogosConDiferencias(const QList<TDiferenciaCatalogo>& Filas);

// The rows of the catalogue-difference grid (name, local count, central count).
QList<TDiferenciaCatalogo> FilasDiferencias(const QTableWidget& grid);

}
