#pragma once

#include "sales/CDFormasPago.h"
#include "sales/FormasPagoVentaAgil.h"

namespace LNFormasPago {

using CDFormasPago::CapturarImporteFormaPagoAgil;
using CDFormasPago::CapturarReferenciaFormaPagoAgil;
using CDFormasPago::CrearFormasPagoVentaAgil;
using CDFormasPago::InsertarDatosFormasPago;
using CDFormasPago::LimpiarFormasPagoVentaAgil;
using CDFormasPago::ObtenerFormasPagoPorCajaParaVentaAgil;
using CDFormasPago::SumaFormasPago;

}
