#include "cashoffice/CDConceptosSkims.h"

#include "services/wsConceptosSkims.h"
#include "sync/DescargaTabla.h"

using wsConceptosSkims::clConceptosSkims;

namespace CDConceptosSkims {

void ActualizarConceptosSkims()
{
    const TMapeoTabla<clConceptosSkims> mapeo { "IdsConceptosSkims", {},
        { Columna("IdConceptoSkim", &clConceptosSkims::IdConceptoSkim),
            Columna("ConceptoSkim", &clConceptosSkims::ConceptoSkim),
            Columna("Baja", &clConceptosSkims::Baja),
            Columna("IdTipoSkim", &clConceptosSkims::IdTipoSkim) } };
    DescargarMiembro<clConceptosSkims>(
        TMiembroDescarga::ConceptosSkims,
        [] { return wsConceptosSkims::GetwsConceptosSkimsSoap().ObtenerConceptosSkims(); },
        AlmacenDe(TMiembroDescarga::ConceptosSkims, mapeo));
}

}
