#pragma once

#include <QString>

#include <vector>

// The local row counts of the catalogues that the central service also counts.
namespace CDConfiguraciones {

// The local row count of the named catalogue (one of 16 names, compared in lower case without
// surrounding blanks and control characters); 0 for any other name. A per-company catalogue
// adds the counts of every company of the user's registers (0 without one). Errors reach the
// caller.
int ObtenerConteoRegistrosTabla(const QString& Catalogo);

// ObtenerConteoRegistrosTabla over the given companies instead of those of the user's registers.
int ObtenerConteoRegistrosTablaEn(const QString& Catalogo, const std::vector<int>& Empresas);

}
