#pragma once

#include "documents/TicketDevolucion.h"

// The tickets of a return stored on this station. Main thread.

// The reprint of an uploaded return (one not uploaded yet, without a central id, prints nothing):
// composed as the original from the local record, dated with the return's stored date and taxed
// by its lines. The customer is the return's own.
void ReimprimirTicketDevolucion(int IdDevolucionLocal);

// The local return `IdDevolucionLocal` as the central service would answer it: element 0 of each
// list is a success status, the header carries `Emision` as its date, each line its product's
// number and description. Empty lists when the return is not stored.
TDevolucionCentral DevolucionLocalComoCentral(int IdDevolucionLocal, const QDateTime& Emision);

// The ticket of a return just confirmed, before it reaches the central service: composed from
// the local rows as the central copy's, dated as the return is stored (as its reprint is), and
// printed. A failure is shown and logged;
// nothing prints without a return-ticket configuration.
void ImprimirTicketDevolucionLocal(int IdDevolucionLocal);
