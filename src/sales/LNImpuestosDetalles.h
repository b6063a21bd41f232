#pragma once

#include "sales/CDImpuestosDetalles.h"

namespace LNImpuestosDetalles {

using CDImpuestosDetalles::AgregarImpuestosTicketVenta;
using CDImpuestosDetalles::AgregarImpuestosVenta;

}
