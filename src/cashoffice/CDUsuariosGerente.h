#pragma once

// Manager users (IdsUsuariosGerente), replaced whole by the service's list.
namespace CDUsuariosGerente {

void ActualizarUsuariosGerente();

}
