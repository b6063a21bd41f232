#pragma once

#include "cashoffice/CDConceptosSkims.h"

namespace LNConceptosSkims {

using CDConceptosSkims::ActualizarConceptosSkims;

}
