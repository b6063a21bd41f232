#pragma once

#include <vector>

// Ticket configurations (IdsConfiguracionTicket): type 1 for sale, skim and cash-cut tickets,
// type 2 for return tickets, one per company on the server.
namespace CDConfiguracionTicket {

// Both types of each of `Empresas` (the companies stored, IdsEmpresa), each updated or inserted
// by its server id; an unusable answer skips only that company and type.
void InsertarDatosConfiguracionTicket(const std::vector<int>& Empresas);

// Replace the type-1 (and type-2) configuration of a company in a transaction of their own; a
// failed call or answer keeps the stored one.
void ActualizarConfigruacionTickets(int IdEmpresa);
void ActualizarConfigruacionTickets2(int IdEmpresa);

}
