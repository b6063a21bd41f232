#pragma once

#include <QStringList>

// The station's payment-form catalogue IdsCatalogoFormaPago, replaced as a whole when the settings
// are saved. Errors reach the caller.
namespace CDCatalogoFormaPago {

void EliminarCatalogoFormaPago();

// Adds, in list order, each payment form of the settings page's list (lstbxMetodosPago) that
// IdsFormasPago still describes, with its id and UsaReferencia; the others are left out.
void InsertarCatalogoFormaPago(const QStringList& MetodosPago);

}
