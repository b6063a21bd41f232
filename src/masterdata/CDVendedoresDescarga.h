#pragma once

// The sellers download of CDVendedores (its look-ups live beside it in CDVendedores.h).
namespace CDVendedores {

// Every seller of every company, replaced by the service's list (IdsVendedores).
void ActualizarVendedores();

}
