#pragma once

// Tax lines of the packages of a company (IdsPaquetesImpuestos).
namespace CDPaquetesImpuestos {

// Once the service answers, the tax lines of the company's stored packages are replaced by its
// list; a failed call or answer keeps them.
void ActualizarPaquetesImpuestos(int IdEmpresa);

}
