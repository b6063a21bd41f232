#pragma once

#include "entities/ECliente.h"
#include "entities/EProducto.h"

#include <QMap>
#include <QString>

namespace LNProductosImpuestos {

// What the taxes of a returned line come to. A return is no sale in progress: it keeps its own.
struct TImpuestosDevolucion {
    double Impuestos = 0; // the net tax amount
    double Especiales = 0; // the IEPS within it, and the IEPS folded into the price
    double PrecioConImpuestos = 0; // the unit price with the folded-in taxes
    QMap<QString, double> Totales; // the broken-down taxes by key, as a sale's tax totals
};

// The net tax amount of a returned product line. The base is Cantidad x PrecioUnitario after the
// line's, the price-category and the global discounts (0.000001 when that is 0), as the sale
// taxed it. Quotas convert by TipoCambioPrecio / TipoCambioDevolucion. Amounts of the "Afecta
// SubTotal" lines are rounded as computed and only their broken-down ones count in the result;
// every "No Afecta SubTotal" line counts. A withheld amount counts only for a price above 0.
// Tax lines are always read. Throws on a return rate of 0 for a quota line.
TImpuestosDevolucion CalcularImpuestosDevolucion(const TProducto& AProducto,
    const TCliente& ACliente, const QString& ClaveRegimenFiscal, double Cantidad,
    double CantidadBase, double PrecioUnitario, double PorcentajeDescuento,
    double PorcentajeCategoria, double PorcentajeGlobal, double TipoCambioDevolucion,
    double TipoCambioPrecio, const QString& BuscarImpuestosEn);
}
