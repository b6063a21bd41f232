#pragma once

#include "documents/TicketDevolucion.h"

// The tickets of a return stored on this station. Main thread.

// The reprint of a confirmed return, whether or not it reached the central service: composed as
// the original from the local record under its "*** REIMPRESIÓN ***" heading, dated with the
// return's stored date and taxed by its lines. The customer is the return's own. Empty when it
// went to the printer; else why nothing was printed (a return not stored, still open or
// cancelled, no return-ticket configuration, a failure, which is logged), for the caller to show.
QString ReimprimirTicketDevolucion(int IdDevolucionLocal);

// The local return `IdDevolucionLocal` as the central service would answer it: element 0 of each
// list is a success status, the header carries `Emision` as its date, each line its product's
// number and description. Empty lists when the return is not stored.
TDevolucionCentral DevolucionLocalComoCentral(int IdDevolucionLocal, const QDateTime& Emision);

// The ticket of a return just confirmed, before it reaches the central service: composed from
// the local rows as the central copy's, dated as the return is stored (as its reprint is), and
// printed. A failure is shown and logged;
// nothing prints without a return-ticket configuration.
void ImprimirTicketDevolucionLocal(int IdDevolucionLocal);
