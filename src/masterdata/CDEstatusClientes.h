#pragma once

// Customer statuses (idsEstatusClientes), updated or inserted by the server's id; none is deleted.
namespace CDEstatusClientes {

void InsertarDatosEstatusClientes(bool Completa);

}
