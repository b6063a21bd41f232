#pragma once

namespace CDInformacionVendedor {

// Downloads the seller's registers of this point-of-sale system and their companies, on the
// synchronisation worker inside its transaction. First load (true): new registers and companies
// are added, the newest configuration row takes a seller that no row names, the branch combo
// lists each register's warehouse and each register's payment forms come down. Refresh (false):
// registers of other systems are deleted, stored ones (by register id) are updated with the
// series and folios of CompararSeriesFolios and their companies updated. Any failure (the call,
// a refused answer, a statement) sets ErrorDescarga and ends the download, logged and shown.
void InsertarDatosInformacionVendedor(bool PrimeraCarga);

}
