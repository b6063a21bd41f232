#pragma once

#include "entities/EImpuestoProducto.h"

#include <QMap>
#include <QString>

#include <functional>

// The two-pass tax computation of one sale line: the "Afecta SubTotal" lines first, each on the
// base raised by the ones before it, then the "No Afecta SubTotal" lines on the final base.

struct TLineaImpuestos {
    bool DesglosarCliente = false;
    bool DesglosarProducto = false;
    double CantidadFiscal = 0;
    double Descuento = 0; // the product's (package's) discount percentage
    double Cantidad = 0;
    double Importe = 0; // the tax base after discounts
    double PrecioUnitario = 0;
    double CantidadBase = 0;
    double TipoCambioPrecio = 0; // X: the rate of the price's currency
    double TipoCambioVenta = 0; // T: the sale rate
    // Replaces r x X / T for a quota r when set (a package line's conversion by rate).
    std::function<double(double)> ConvertirCuota;
    // Returns: a Cantidad x CantidadBase of 0 counts as 1 instead of failing.
    bool CantidadCeroComoUna = false;
};

// The amounts of one processed tax line.
struct TImportesImpuesto {
    double Linea = 0; // L: the line's amount
    double Unitario = 0; // V: the amount per unit sold
    double Tasa = 0; // the rate, or the quota in the sale currency
};

// Whether a tax line counts: a rate or quota above 0, or an exempt IVA (amount 0).
bool ImpuestoProcesado(const TProductoImpuesto& i);

// The line's display mode; "Peticion Cliente/Producto" becomes "Desglosar" when the customer or
// the product asks for it, "No Desglosar" otherwise.
QString ModoDesglose(const TProductoImpuesto& i, const TLineaImpuestos& linea);

// L and V of a processed line on the running base and unit price. A quota counts per fiscal unit
// of the base quantity; its per-unit amount is L over the quantity sold. Throws for a quota line
// when Cantidad x CantidadBase or the sale rate is 0.
TImportesImpuesto ImportesImpuesto(
    const TProductoImpuesto& i, const TLineaImpuestos& linea, double base, double unitario);

// A broken-down tax: key, line's tax, factor, type, rate (or converted quota) and amount.
using TAcumularDesglosado = std::function<void(const QString& Clave, const QString& Impuesto,
    const QString& TipoFactor, const QString& Tipo, double TasaOCuota, double Importe)>;

// The tax key of a line: the tax followed by its rate in the shortest form, "." as the separator
// whatever the user's locale (IVA0.16).
QString ClaveImpuesto(const TProductoImpuesto& linea);

// Adds Importe to the tax totals (a sale's TotalesImpuestosVenta) under Impuesto alone for a
// charged quota, under Tipo + Clave otherwise. The rate or quota is not used.
TAcumularDesglosado AcumularImpuesto(QMap<QString, double>& Totales);

// The line's net tax amount over `lineas`, each broken-down tax at its rounded amount; leaves
// the unit price with the folded-in taxes in PrecioConImpuestos (a sale's
// PrecioConImpuestosActual). Throws for a quota line when Cantidad x CantidadBase or the sale
// rate is 0.
double CalcularImpuestosLinea(const AProductoImpuesto& lineas, const TLineaImpuestos& linea,
    const TAcumularDesglosado& desglosar, double& PrecioConImpuestos);
