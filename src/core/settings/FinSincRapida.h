#pragma once

#include <QStringList>

namespace CDInformacionVendedor {

// The payment forms of the register of that name (idsFormasPagoPorCaja), in table order.
QStringList FormasPagoDeCaja(const QString& NombreCaja);

// After a quick synchronisation refreshed the registers: a register chosen on the settings page
// that the user's seller no longer has is dropped with its series and folio, and a combo without
// a choice is refilled with the seller's registers of the chosen warehouse (sale registers of
// type 1, return registers of type 2), none chosen. The chosen sale register's payment forms
// refill the list. Screen changes run on the main thread.
void FinalizarSincRapida();

}
