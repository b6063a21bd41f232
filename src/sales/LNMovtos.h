#pragma once

#include "sales/CDMovtos.h"

// The only way into the charge and payment movements of a sale (idsMovtosVentas) from outside
// the sales data layer.
namespace LNMovtos {

using CDMovtos::AgregarMovtosVentaAgil;
using CDMovtos::AgregarPrimerMovto;
using CDMovtos::ObtenerCargoTotalVenta;
using CDMovtos::ObtenerIdPagoCompraPorIdVenta;
using CDMovtos::ObtenerPagadoVenta;
using CDMovtos::ObtenerTipoPagoMovtoVenta;
using CDMovtos::ValidarVentaCredito;
using CDMovtos::ValidarVentaCreditoMultimoneda;

}
