#pragma once

#include "masterdata/CDEstatusClientes.h"

namespace LNEstatusClientes {

using CDEstatusClientes::InsertarDatosEstatusClientes;

}
