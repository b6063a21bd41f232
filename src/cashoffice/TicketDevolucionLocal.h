#pragma once

#include "printing/TicketDevolucion.h"

// The return ticket of a return stored on this station, printed when it is confirmed: before it
// reaches the central service its ticket is composed from the local rows, laid out as the
// central copy's.

// The local return `IdDevolucionLocal` as the central service would answer it: element 0 of each
// list is a success status, the header carries `Emision` as its date, each line its product's
// number and description. Empty lists when the return is not stored.
TDevolucionCentral DevolucionLocalComoCentral(int IdDevolucionLocal, const QDateTime& Emision);

// Composes and prints the ticket of the local return `IdDevolucionLocal` (its customer's
// own), dated now. A failure is shown and logged; nothing prints without a return-ticket
// configuration. Main thread.
void ImprimirTicketDevolucionLocal(int IdDevolucionLocal);
