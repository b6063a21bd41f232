#pragma once

#include "sales/CDEstatusPedido.h"

namespace LNEstatusPedido {

using CDEstatusPedido::InsertarDatosEstatusPedido;
using CDEstatusPedido::InsertarPedidoVentaPendiente;
using CDEstatusPedido::ObtenerEstatusPedidoPorIdEstatus;

}
