#pragma once

#include "products/CDPaquetesImpuestos.h"

namespace LNPaquetesImpuestos {

using CDPaquetesImpuestos::ActualizarPaquetesImpuestos;
using CDPaquetesImpuestos::CalcularImpuestosPaquete;
using CDPaquetesImpuestos::CalcularImpuestosPaqueteCliente;
using CDPaquetesImpuestos::ObtenerPaquetesImpuestosGeneral;

}
