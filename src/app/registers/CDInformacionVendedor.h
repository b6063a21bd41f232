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
// the current sale register (the session's CajaVenta) of the current company, in the caller's
// transaction. Errors are logged and shown.
void ActualizarFolioParaVentas(int TipoPago = 2);

// Downloads the seller's registers of this point-of-sale system and their companies, on the
// synchronisation worker inside its transaction. First load (true): new registers and companies
// are added, the newest configuration row takes a seller that no row names, the branch combo
// lists each register's warehouse and each register's payment forms come down. Refresh (false):
// registers of other systems are deleted, stored ones (by register id) are updated with the
// series and folios of CompararSeriesFolios and their companies updated. Any failure (the call,
// a refused answer, a statement) sets ErrorDescarga and ends the download, logged and shown.
void InsertarDatosInformacionVendedor(bool PrimeraCarga);

}
