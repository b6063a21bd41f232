#pragma once

#include "entities/EConfiguracionTicket.h"

#include <QString>
#include <QStringList>

class TMemoFormato;

// One item of the sale ticket as the customer reads it: the code and the whole description
// (wrapped, never cut), then quantity, unit, unit price and amount, so that the amounts of the
// items add up to the sub-total printed below them.
struct TLineaTicketVenta {
    QString Codigo;
    QString Descripcion;
    QString Cantidad; // already rounded to the unit's decimals
    double Unidades = 0; // the quantity the unit price is worked from
    QString Unidad;
    double Importe = 0; // before taxes and discounts
    double Precio = 0; // the unit price charged; 0: worked from Importe / Unidades
    double PorcDescuento = 0;
    double Descuento = 0; // amount taken off the line
    QStringList Detalles; // series, lot, customs paper, variant
    QString Observaciones;
};

// The separator, the two heading lines of the items and two separators.
void AgregarEncabezadosLineasVenta(TMemoFormato& memo);

// The lines of one item. The unit, the unit price, the discount percentage and the remarks
// follow the configuration's switches; the amount, the discount taken and the details are
// always printed, since the totals are read from them.
void AgregarLineaVenta(
    TMemoFormato& memo, const TConfiguracionTicket& cfg, const TLineaTicketVenta& linea);

// `Texto` in lines of at most `Ancho` columns broken between words; a word longer than a line
// is cut. At most 50 lines: the rest of a text longer than that is left out, so that a ticket
// stays bounded whatever the data.
QStringList PartirEnPalabras(const QString& Texto, int Ancho = 40);

// `Cantidad` rounded to `Decimales` places without trailing zeros: 1.0 -> "1", 0.5 -> "0.5".
QString CantidadTicket(double Cantidad, int Decimales);

// An amount with the money mask ("$ 1,234.50").
QString DineroTicket(double Importe);

// The unit price of `Importe` for `Cantidad` with the money mask, in as many decimals as its
// product with the quantity needs to give the amount back ("$ 20.358" for 12 and 244.30), as
// far as its 11 columns allow.
QString PrecioUnitarioTicket(double Importe, double Cantidad);
