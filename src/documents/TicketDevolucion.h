#pragma once

#include "sales/DesgloseImpuestosGuardados.h"
#include "services/wsDetalleDevolucion.h"
#include "services/wsDevoluciones.h"

#include <QStringList>

#include <vector>

class TMemoFormato;

// The return ticket, built from the central service's copy of the return.

// The return's header and lines as the central service answers them (element 0 of each list is
// its status). Any thread; service failures throw.
struct TDevolucionCentral {
    std::vector<wsDevoluciones::clDevoluciones> Encabezado;
    std::vector<wsDetalleDevolucion::clDetalleDevolucion> Lineas;
    // What the station knows beyond the central copy: the sales the goods came from ("A-4"), and
    // the taxes returned, named as the sale ticket names them. Without them the ticket prints no
    // sale and the taxes as one amount.
    QStringList Ventas;
    std::vector<TImpuestoTicket> Impuestos;
};
TDevolucionCentral ObtenerDevolucionCentral(int IdDevolucion);

// Composes the ticket into `memo` under the company's return-ticket configuration (type 2, flags
// set only by "-1"); the customer is the local customer `IdCliente` (its ID). False, with only the
// two headings in the buffer, when the company has no such configuration. Main thread; database
// errors reach the caller. A reprint opens with its "*** REIMPRESIÓN ***" heading.
bool ComponerTicketDevolucion(TMemoFormato& memo, const TDevolucionCentral& Devolucion,
    int IdCliente, bool Reimpresion = true);

// Fetches the return `IdDevolucion` (its central id) on a worker behind the busy overlay, then on
// the main thread composes its ticket into the ticket buffer and prints it. A failure is shown
// and logged; nothing is printed then, nor without a configuration. Main thread.
void GenerarTicketDevolucion(int IdDevolucion, int IdCliente);
