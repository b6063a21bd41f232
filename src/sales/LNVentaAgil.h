#pragma once

#include "sales/CDVentaAgil.h"

// The only way into the agile sale's logic from the screens.
namespace LNVentaAgil {

using CDVentaAgil::TCantidadArticulosAgil;
using CDVentaAgil::TCargaVentaAgil;
using CDVentaAgil::TResultadoProductoAgil;

using CDVentaAgil::ActualizarCantidadArticulosVentaAgil;
using CDVentaAgil::ActualizarDetalleVentaAgil;
using CDVentaAgil::Agregar;
using CDVentaAgil::AgregarComponentePaqueteVentaAgil;
using CDVentaAgil::AgregarProductoVentaAgil;
using CDVentaAgil::CargarVentaAgil;
using CDVentaAgil::LimpiarVentaAgil;
using CDVentaAgil::QuitarDetalleVentaAgil;
using CDVentaAgil::RecalcularTotalesVentaAgil;
using CDVentaAgil::TextoTotalVentaAgil;
using CDVentaAgil::ValidarComboMonedasModuloPago;

}
