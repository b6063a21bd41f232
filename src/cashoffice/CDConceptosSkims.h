#pragma once

// Skim concepts (IdsConceptosSkims), replaced whole by the service's list.
namespace CDConceptosSkims {

void ActualizarConceptosSkims();

}
