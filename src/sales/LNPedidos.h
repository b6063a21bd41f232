#pragma once

#include "sales/CDPedidos.h"
#include "sales/PedidosVentaAgil.h"

// The only way into the sale headers from outside the sales data layer.
namespace LNPedidos {

using CDPedidos::ActualizarDatosVentaActualAgil;
using CDPedidos::ActualizarObservacionesVenta;
using CDPedidos::ActualizarVentaEnEspera;
using CDPedidos::AgregarPagoCredito;
using CDPedidos::CancelarVenta;
using CDPedidos::GeneraVenta;
using CDPedidos::GuardaDetallePagoCompras;
using CDPedidos::MarcarPedidoComoEnviado;
using CDPedidos::MarcarPedidoComoEnviadoDatosWeb;
using CDPedidos::MarcarPedidoPendiente;
using CDPedidos::MarcarVentaComoPagada;
using CDPedidos::ObtenePedidosPorFechaHoraEstatus;
using CDPedidos::ObtenerPedidoPorIdPedidoLocal;
using CDPedidos::ObtenerPedidoPorSerieFolio;
using CDPedidos::ObtenerPedidosNoSincronizados;
using CDPedidos::ObtenerPedidosPendientesDeSincronizar;
using CDPedidos::ObtenerPedidosPorFechaEstatusCliente;
using CDPedidos::ObtenerVentasEnviadas;
using CDPedidos::PagarVentaAgil;
using CDPedidos::ValidarVentasPendientesEnviar;

}
