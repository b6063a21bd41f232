#pragma once

#include "cashoffice/CDFormasPagoCaja.h"

namespace LNFormasPagoCaja {

using CDFormasPagoCaja::AgregarFormasDePagoCorteAutomatico;
using CDFormasPagoCaja::InsertarDatosFormasPagoPorCaja;
using CDFormasPagoCaja::ObtenerFormasPagoPorCajaVenta;

}
