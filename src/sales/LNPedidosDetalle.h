#pragma once

#include "sales/CDPedidosDetalle.h"
#include "sales/DetalleVentaAgil.h"

namespace LNPedidosDetalle {

using CDPedidosDetalle::ActualizarCantidad;
using CDPedidosDetalle::ActualizarDatosVentaActualAgil;
using CDPedidosDetalle::ActualizarObservacionesDetalle;
using CDPedidosDetalle::ActualizasrPrecioProductoOriginla;
using CDPedidosDetalle::AgregarDetalleAgil;
using CDPedidosDetalle::AgregarOActualizarDetalleArreglo;
using CDPedidosDetalle::AgregarOActualizarRegistroDetalleArreglo;
using CDPedidosDetalle::AgregarPedidoDetalle;
using CDPedidosDetalle::AgregarPedidoDetalleConRespuesta;
using CDPedidosDetalle::BajaDetalle;
using CDPedidosDetalle::EliminarDetalleArreglo;
using CDPedidosDetalle::EliminarDetalleVenta;
using CDPedidosDetalle::MarcarDetalleComoEnviado;
using CDPedidosDetalle::MarcarDetallesComoEnviadosPorIdPedido;
using CDPedidosDetalle::ModificarPedidoDetalle;
using CDPedidosDetalle::ObtenerDetallePedidoPorIdDetalle;
using CDPedidosDetalle::ObtenerDetallesPorIdPedido;
using CDPedidosDetalle::ObtenerUltimoIdDetallePorIdPedido;

}
