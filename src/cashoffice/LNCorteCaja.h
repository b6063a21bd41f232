#pragma once

#include "cashoffice/CDCorteCaja.h"
#include "cashoffice/CDPedidosCorte.h"
#include "cashoffice/CDSkimsCorte.h"
#include "cashoffice/DevolucionesCanceladasCorte.h"
#include "cashoffice/DevolucionesCorte.h"
#include "cashoffice/GenerarCorteCaja.h"
#include "cashoffice/GenerarCorteCajaSecciones.h"

// The cash cut's logic: each procedure forwards to its data layer.
namespace LNCorteCaja {

using CDCorteCaja::AgregarDetallesCorteCaja;
using CDCorteCaja::GenerarCorteCaja;
using CDCorteCaja::GuardarCorteCaja;
using CDCorteCaja::LineaDiferenciaCorte;
using CDCorteCaja::ObtenerDevolucionesCanceladasCorte;
using CDCorteCaja::ObtenerDevolucionesCorte;
using CDCorteCaja::ObtenerFechaUltimoCorte;
using CDCorteCaja::ObtenerFormasdePagoPorVendedor;
using CDCorteCaja::ObtenerTotalAEntregarPorMoneda;
using CDCorteCaja::ObtenerTotalVentasEfectivo;
using CDCorteCaja::ObtenerTotalVentasEfectivoPorVendedor;
using CDCorteCaja::ObtenerVentasParaCorteCaja;
using CDCorteCaja::VentanaCorteActual;
using CDPedidos::ContarPagosPosterioresCorte;
using CDPedidos::ContarVentasCanceladasCorte;
using CDPedidos::ContarVentasCompletadasCorte;
using CDPedidos::ContarVentasCorte;
using CDPedidos::SumarCambioEfectivoCorte;
using CDPedidos::SumarImporteVentasCanceladasCorte;
using CDPedidos::SumarImporteVentasCorte;
using CDPedidos::SumarVentasCreditoCorte;
using CDPedidos::ValidarVentasAbiertasCorte;
using CDPedidos::VentasAbiertasCorte;
using CDSkims::CalcularEfectivoEnCaja;

}
