#pragma once

#include "entities/EImpuestoProducto.h"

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
};

// A broken-down tax: key, line's tax, factor, type, rate (or converted quota) and amount.
using TAcumularDesglosado = std::function<void(const QString& Clave, const QString& Impuesto,
    const QString& TipoFactor, const QString& Tipo, double TasaOCuota, double Importe)>;

// The tax key of a line: the tax followed by its rate in the shortest form, "." as the separator
// whatever the user's locale (IVA0.16).
QString ClaveImpuesto(const TProductoImpuesto& linea);

// Adds Importe to the sale's tax totals (TotalesImpuestosVenta) under Impuesto alone for a
// charged quota, under Tipo + Clave otherwise. TasaOCuota is not used.
void AcumularImpuesto(const QString& Clave, const QString& Impuesto, const QString& TipoFactor,
    const QString& Tipo, double TasaOCuota, double Importe);

// The line's net tax amount over `lineas`; leaves the unit price with the folded-in taxes in
// PrecioConImpuestosActual. Throws for a quota line when Cantidad x CantidadBase or the sale rate
// is 0.
double CalcularImpuestosLinea(const AProductoImpuesto& lineas, const TLineaImpuestos& linea,
    const TAcumularDesglosado& desglosar);
