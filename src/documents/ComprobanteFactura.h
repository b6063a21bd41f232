#pragma once

#include <QString>
#include <QStringList>

#include <functional>
#include <vector>

class QPagedPaintDevice;

// The customer's printable copy of a stamped invoice: issuer, receiver, the SAT choices sent,
// the items with their SAT keys and the totals, drawn on A4 pages.

struct TConceptoFactura {
    QString Cantidad; // rounded as the ticket prints it
    QString Unidad;
    QString ClaveProdServ;
    QString Descripcion;
    double PrecioUnitario = 0; // before taxes and discounts
    double Importe = 0; // before taxes and discounts
};

struct TComprobanteFactura {
    QString Folio; // the invoice's folio on the central service, when known
    QString UUID; // the stamp's fiscal id, when known
    QString NumeroOrden; // the sale
    QString Fecha;
    QString EmisorNombre;
    QString EmisorRFC;
    QString EmisorRegimen;
    QString LugarExpedicion; // postal code
    QString ReceptorNombre;
    QString ReceptorRFC;
    QString ReceptorRegimen;
    QString ReceptorCP;
    QString ReceptorDomicilio;
    QString UsoCFDI;
    QString MetodoPago;
    QString FormaPago;
    QString Moneda;
    std::vector<TConceptoFactura> Conceptos;
    double SubTotal = 0;
    double Descuento = 0;
    double Impuestos = 0;
    double Total = 0;
    QString Observaciones;
};

// The text lines of the copy, in the order they are drawn (headings, one line per item, totals).
QStringList LineasComprobanteFactura(const TComprobanteFactura& Comprobante);

// Draws the copy on `dispositivo`; returns the pages drawn. Throws EErrorImpresion when the
// device does not start.
int DibujarComprobanteFactura(
    QPagedPaintDevice& dispositivo, const TComprobanteFactura& Comprobante);

// Writes the copy as a PDF file in the folder `Carpeta` (created 0700), readable by its user only
// (0600), under the first of the names Nombre(1), Nombre(2), ... that no file has: a file already
// there is never replaced. The copy is drawn aside and put in place whole. Its path, empty when
// it cannot be written.
QString GuardarComprobanteFacturaPdf(const QString& Carpeta,
    const std::function<QString(int)>& Nombre, const TComprobanteFactura& Comprobante);
