#pragma once

#include "documents/ComprobanteFactura.h"
#include "documents/GanchosPaginaFacturacion.h"

#include <QString>

#include <optional>

// The invoice as stamped for the web sale `IdPedidoWeb`: the receiver and the choices of the
// page's form, the folio and fiscal id the central service gave it, and the sale's items and
// totals from the local database.
struct TFacturaTimbrada {
    int IdPedidoWeb = 0;
    TFormularioFactura Forma;
    QString RFC; // as sent: trimmed and upper-cased
    QString Folio;
    QString UUID;
};

// The copy of the invoice: the sale's items and totals (amounts before discounts and taxes, as
// the ticket reads them) under the form's receiver and choices; nullopt when the sale is not
// found.
std::optional<TComprobanteFactura> ComprobanteFacturaTimbrada(const TFacturaTimbrada& Factura);

// The folder "Facturas" beside the database, where the printed copies go.
QString CarpetaFacturasImpresas();

// Writes the customer's printable copy of the invoice in CarpetaFacturasImpresas, readable by
// its user only, named after the invoice's own folio ("Factura-F-2.pdf"; the sale's order number
// when the office gave no folio). The folio keeps its ASCII letters, digits and '-'; any other
// byte is written as '_' and two hexadecimal digits ("A/1" gives "Factura-A_2F1.pdf"). A file is
// never replaced: when the name is taken (another copy, or an office that gave a folio twice),
// the copy goes to "Factura-<folio> (2).pdf", then (3), and so on. Its path, empty when the sale
// is not found or the file cannot be written.
QString GuardarFacturaImpresa(const TFacturaTimbrada& Factura);
