#pragma once

#include "entities/EConfiguracionTicket.h"

class TValor;

// How a ticket flag column reads: the sale and reprint tickets (and every ticket's paper-cut and
// drawer flags) take "-1"/"0", any number, "True"/"False"; the return and skim tickets take only
// "-1" as set. Empty text and NULL are off in both.
enum class TModoBandera { Estandar, Exacto };

// Throws EConvertError, in the standard mode, for a text that is not a Boolean.
bool LeerBanderaTicket(const TValor& valor, TModoBandera modo);

namespace CDConfiguracionTicket {

// The company's ticket configuration of that type (1 sale, 2 return); `IdTicketServidor` 0 when
// it has none or it cannot be read (logged).
TConfiguracionTicket ObtenerConfiguracionPorTipo(int Tipo, int IdEmpresa);

}
