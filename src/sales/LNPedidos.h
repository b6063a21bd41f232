#pragma once

#include "sales/CDPedidos.h"

// The only way into the sale headers from outside the sales data layer.
namespace LNPedidos {

using CDPedidos::ActualizarVentaEnEspera;
using CDPedidos::AgregarPagoCredito;
using CDPedidos::GeneraVenta;
using CDPedidos::GuardaDetallePagoCompras;
using CDPedidos::MarcarPedidoComoEnviado;
using CDPedidos::MarcarPedidoComoEnviadoDatosWeb;
using CDPedidos::MarcarPedidoPendiente;
using CDPedidos::ObtenerPedidoPorIdPedidoLocal;
using CDPedidos::ObtenerPedidoPorSerieFolio;
using CDPedidos::ObtenerPedidosPorFechaEstatusCliente;
using CDPedidos::ObtenerPedidosNoSincronizados;
using CDPedidos::ObtenerPedidosPendientesDeSincronizar;
using CDPedidos::ObtenerVentasEnviadas;
using CDPedidos::ValidarVentasPendientesEnviar;

}
