#pragma once

#include "entities/ECaja.h"

#include <QString>
#include <QStringList>

// The payment forms of each register (idsFormasPagoPorCaja).
namespace CDFormasPagoCaja {

// Asks the commercial service for the register's payment forms with the credentials of the
// log-in page. A successful answer with data rows replaces the register's rows in one
// transaction, every value bound (Baja as "-1" or "0"); any other answer keeps them. Errors are
// logged and the caller goes on.
void InsertarDatosFormasPagoPorCaja(int IdCaja);

}

// What the settings page shows for a sale register.
struct TFormasPagoCajaVenta {
    // A register without seller data leaves the series, folio and scale address as they are.
    bool ConVendedor = false;
    // The series and folio are editable, and shown, only when the register uses them.
    bool UsaSerieFolio = false;
    QString Serie;
    QString Folio;
    QString UrlBascula;
    // The register's payment forms, in table order.
    QStringList FormasPago;
};

namespace CDFormasPagoCaja {

// The sale register `Caja`, listed as `NombreCaja`: its series and folio (the sale pair with
// global invoicing of the current company, else the invoice pair; empty without series and
// folios), its scale address and the payment forms stored under that name. Errors reach the
// caller.
TFormasPagoCajaVenta ObtenerFormasPagoPorCajaVenta(const TCaja& Caja, const QString& NombreCaja);

}

namespace CDFormasPagoCaja {

// Sends, for one sale of local cut `IdCorte`, the total that cut took in each payment form of the
// register (its payments less its cancellations of that form, with the summed change and the
// first payment's rate; what another cut took goes with that cut): first
// the base-currency payments by form, then the foreign-currency cash under the form named after
// its currency. A zero total sends nothing, nor does one that this central cut already accepted
// for the order (FormasPagoCorteEnviadas): each accepted total is marked before the next goes, so
// a call after a partial refusal sends only the missing totals. A total whose earlier call got no
// answer is sent again only when the central cut, asked once per call, holds no more totals of
// its form than were accepted from here; when the look-up is refused or not clear (logged), the
// total is sent again as before. A refused total is shown with the
// server's text and clears EnvioCorteCorrecto; an accepted one sets it unless an earlier total of
// the call was refused. An exception is logged and clears ContinuarSincronizacion and
// EnvioCorteCorrecto. True when no total was refused and nothing failed. Runs on the upload's
// worker.
bool AgregarFormasDePagoCorteAutomatico(
    const QString& IdCorteCajaServidor, const QString& NumeroOrden, int IdCaja, int IdCorte);

}
