#pragma once

#include "sales/CDPedidos.h"
#include "sales/CancelacionVenta.h"
#include "sales/CargaVenta.h"
#include "sales/ListadoVentas.h"
#include "sales/PedidosVentaAgil.h"

// The only way into the sale headers from outside the sales data layer.
namespace LNPedidos {

using CDPedidos::ActualizarDatosVentaActualAgil;
using CDPedidos::ActualizarObservacionesVenta;
using CDPedidos::ActualizarReferenciaVenta;
using CDPedidos::ActualizarVentaEnEspera;
using CDPedidos::ActualizarVentasDesconectado;
using CDPedidos::AgregarPagoCredito;
using CDPedidos::CancelarVenta;
using CDPedidos::DesmarcarPedidoComoEnviado;
using CDPedidos::EnviarPedidosPendientes;
using CDPedidos::EnviarVentaGenerada;
using CDPedidos::EnviarVentasAPosDemanda;
using CDPedidos::EnviarVentaSeleccionadaNoEnviadaAWeb;
using CDPedidos::EnviarVentaSeleccionadaPendienteAWeb;
using CDPedidos::GeneraVenta;
using CDPedidos::GuardaDetallePagoCompras;
using CDPedidos::InsertarMovimientosCancelacion;
using CDPedidos::ListarHistorialVentas;
using CDPedidos::ListarVentasPantallaVentas;
using CDPedidos::MarcarPedidoComoEnviado;
using CDPedidos::MarcarPedidoComoEnviadoDatosWeb;
using CDPedidos::MarcarPedidoComoFacturado;
using CDPedidos::MarcarPedidoPendiente;
using CDPedidos::MarcarVentaComoPagada;
using CDPedidos::ObtenePedidosPorFechaHoraEstatus;
using CDPedidos::ObtenerClaveMonedaBasePedido;
using CDPedidos::ObtenerIdUltimoPedido;
using CDPedidos::ObtenerPedidoPorIdPedidoLocal;
using CDPedidos::ObtenerPedidoPorIdPedidoWeb;
using CDPedidos::ObtenerPedidoPorSerieFolio;
using CDPedidos::ObtenerPedidosNoSincronizados;
using CDPedidos::ObtenerPedidosPendientesDeSincronizar;
using CDPedidos::ObtenerPedidosPorFechaEstatusCliente;
using CDPedidos::ObtenerVentasEnviadas;
using CDPedidos::PagarVentaAgil;
using CDPedidos::ValidarVentasPendientesEnviar;
using enum CDPedidos::ColumnaHistorialVenta;
// A stored sale back on the general sale screen from the register's sales list.
}
