#pragma once

// Packages (kits) of a company and their components.
namespace CDPaquetes {

// Each package sent replaces its stored row (by server id) and then its components; packages
// no longer sent stay.
void ActualizarPaquetes(int IdEmpresa);

// The components of one package, replaced by the service's list; a failed call or answer keeps
// the stored ones.
void ActualizarDetallesPaquete(int IdPaquete);

}
