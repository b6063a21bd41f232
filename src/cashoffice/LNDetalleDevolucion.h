#pragma once

#include "cashoffice/CDDetalleDevolucion.h"

namespace LNDetalleDevolucion {
using CDDetalleDevolucion::AgregarDetalleDevolucionRetornaId;
using CDDetalleDevolucion::EliminarDetallePorIdDetalle;
using CDDetalleDevolucion::EliminarDetallesPorIdDevolucion;
using CDDetalleDevolucion::MarcarDetalleComoEnviadoWeb;
using CDDetalleDevolucion::ObtenerDetallesDevolucionPorIdDetallePedido;
using CDDetalleDevolucion::ObtenerDetallesDevolucionPorIdDevolucion;
}
