#pragma once

#include "printing/TicketDevolucion.h"

// The tickets of a return stored on this station. Main thread.

// The reprint: its ticket comes from the central copy, so a return not uploaded yet (no central
// id) prints nothing. The customer is the return's own, passed as its local ID.
void ReimprimirTicketDevolucion(int IdDevolucionLocal);

// The local return `IdDevolucionLocal` as the central service would answer it: element 0 of each
// list is a success status, the header carries `Emision` as its date, each line its product's
// number and description. Empty lists when the return is not stored.
TDevolucionCentral DevolucionLocalComoCentral(int IdDevolucionLocal, const QDateTime& Emision);

// The ticket of a return just confirmed, before it reaches the central service: composed from
// the local rows as the central copy's, dated now, and printed. A failure is shown and logged;
// nothing prints without a return-ticket configuration.
void ImprimirTicketDevolucionLocal(int IdDevolucionLocal);
