#pragma once

#include "entities/ECaja.h"
#include "entities/EDetalleDevolucion.h"
#include "entities/EDevolucion.h"

// The return being captured on the returns screen. Main thread only; a worker gets copies before
// it starts.

// The current return: empty (IdDevolucionLocal 0) until its first line is stored or it is loaded.
inline TDevolucion DevolucionActual;
// Its lines, in grid order.
inline ADetalleDevolucion DetallesDevolucionActual;
// Payment type of the sale that opened the current return (1 credit), 0 until then.
inline int TipoPagoDevolucion = 0;
// Local id of the last return confirmed or loaded on the returns screen (0: none); its ticket is
// what "Reimprimir Ticket" prints.
inline int IdUltimaDevolucion = 0;
// Days a sale stays returnable; no source gives it, so it is 0 and limits nothing.
inline int DiasPoliticaDevolucion = 0;
