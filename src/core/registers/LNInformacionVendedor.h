#pragma once

#include "core/registers/CDInformacionVendedor.h"

namespace LNInformacionVendedor {

using CDInformacionVendedor::ActualizarFolioParaVentas;
using CDInformacionVendedor::ModificarUlrBascula;
using CDInformacionVendedor::ObtenerPorCajaVenta;

}
