/*
 * Downloads the skim concepts from their web service into the local table, using a map that ties
 * each column to a field of the service's record.
 */
#include "cashoffice/CDConceptosSkims.h"

#include "core/downloads/DescargaTabla.h"
#include "services/wsConceptosSkims.h"

using wsConceptosSkims::clConceptosSkims;

namespace CDConceptosSkims {

void ActualizarConceptosSkims()
{
    const TMapeoTabla<clConceptosSkims> mapeo { "IdsConceptosSkims", {},
        { Columna("IdConceptoSkim", &clConceptosSkims::IdConceptoSkim),
            Columna("ConceptoSkim", &clConceptosSkims::ConceptoSkim),
            Columna("Baja", &clConceptosSkims::Baja),
            Columna("IdTipoSkim", &clConceptosSkims::IdTipoSkim) } };
    // The same TMiembroDescarga value is given to the download and to its store; change both
    // together.
    DescargarMiembro<clConceptosSkims>(
        TMiembroDescarga::ConceptosSkims,
        [] { return wsConceptosSkims::GetwsConceptosSkimsSoap().ObtenerConceptosSkims(); },
        AlmacenDe(TMiembroDescarga::ConceptosSkims, mapeo));
}

}
