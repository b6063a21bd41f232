/*
 * Downloads the countries into idsPaises through a column mapping keyed by IdPais, passing each
 * name through SinApostrofos; the flag is ignored, so full and incremental downloads do the same
 * work.
 */
#include "masterdata/CDPaises.h"

#include "core/downloads/DescargaTabla.h"
#include "services/wsPaises.h"

using wsPaises::clPais;

namespace CDPaises {

void InsertarDatosPaises(bool)
{
    const TMapeoTabla<clPais> mapeo { "idsPaises", { "IdPais" },
        { Columna("IdPais", &clPais::IdPais),
            { "Nombre", [](const clPais& p) { return ValorDe(SinApostrofos(p.Nombre)); } } } };
    DescargarMiembro<clPais>(
        TMiembroDescarga::Paises, [] { return wsPaises::GetwsPaisesSoap().ObtenerPaises(); },
        AlmacenDe(TMiembroDescarga::Paises, mapeo));
}

}
