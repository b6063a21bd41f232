#pragma once

#include "entities/EInformacionVendedor.h"
#include "entities/ERespuesta.h"

#include <QString>

// The seller's registers: the seller part of a sale register, its scale address, the general
// sale's folio advance and the download of the seller's registers and their companies.
namespace CDInformacionVendedor {

// The sale register of that name in the current company; IdsInfoUsuarioVendedor 0 without one
// or on error (logged).
TInfoVendedor ObtenerPorCajaVenta(const QString& Caja);

// Stores the register's scale address. "Exito!" on success; -1 with a message on error (logged).
TRespuesta ModificarUlrBascula(const TInfoVendedor& InfoVendedor);

// After a sale is stored: advances the folio of the pair the sale of that payment type used on
// the current sale register (the session's CajaVenta), in the caller's transaction; the invoice
// pairs when the company invoices every sale (CDCajas::FacturaCadaVenta). Errors are logged and
// shown.
void ActualizarFolioParaVentas(bool FacturaCadaVenta, int TipoPago = 2);

}
