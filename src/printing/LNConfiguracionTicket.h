#pragma once

#include "printing/CDConfiguracionTicket.h"

namespace LNConfiguracionTicket {

using CDConfiguracionTicket::ActualizarConfigruacionTickets;
using CDConfiguracionTicket::ActualizarConfigruacionTickets2;
using CDConfiguracionTicket::InsertarDatosConfiguracionTicket;

}
