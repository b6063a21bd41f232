#pragma once

#include "printing/CDConfiguracionTicket.h"
#include "printing/ImpresionTicket.h"
#include "printing/LecturaConfiguracionTicket.h"

namespace LNConfiguracionTicket {

using CDConfiguracionTicket::ActualizarConfigruacionTickets;
using CDConfiguracionTicket::ActualizarConfigruacionTickets2;
using CDConfiguracionTicket::InsertarDatosConfiguracionTicket;
using CDConfiguracionTicket::ObtenerConfiguracionPorTipo;
using ::ImprimirTicket;

}
