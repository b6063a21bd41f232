#pragma once

#include <QString>

// Loads the names of the installed printers (and the file spool when on) into the
// ticket-printer choice of the settings, none selected. With no printer the list stays as it was.
void CargaImpresoras();

// Selects in the ticket-printer choice the printer stored in the user's settings row
// (`ImpresoraTicket`, "NA" for none). With none stored and the file spool on, the spool is
// chosen and stored in the user's row when the row exists.
void SeleccionarImpresoraGuardada(const QString& Usuario);
