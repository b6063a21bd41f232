#pragma once

#include "sales/CDPedidos.h"

// The only way into the sale headers from outside the sales data layer.
namespace LNPedidos {

using CDPedidos::MarcarPedidoComoEnviado;
using CDPedidos::MarcarPedidoComoEnviadoDatosWeb;
using CDPedidos::ObtenerPedidoPorIdPedidoLocal;
using CDPedidos::ObtenerPedidosNoSincronizados;
using CDPedidos::ObtenerPedidosPendientesDeSincronizar;
using CDPedidos::ObtenerVentasEnviadas;
using CDPedidos::ValidarVentasPendientesEnviar;

}
