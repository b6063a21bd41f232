#pragma once

namespace CDConfiguracion {

// The seller of the user (IdVendedorActual), 0 without one; cbVendedor lists the company's
// sellers with the register's own selected. Database errors reach the caller.
void CargarComboVendedores();

}
