#pragma once

// Stock of the product variants of a company per warehouse (IdsExistenciaCaracteristicas).
namespace CDExistenciaCaracteristicas {

// The company's stock rows are replaced by the service's list; an empty list empties them
// unless the answer reports an error, and a failed call keeps them.
void ActualizarExistenciaCaracteristicas(int IdEmpresa);

}
