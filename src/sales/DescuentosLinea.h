#pragma once

// The three discounts of a sale line, each on what the one before left: the line's own (or its
// promotion's), the customer's price category and the sale's global discount. A percentage
// counts when its two-decimal value, as shown, is above 0, and its amount comes from the exact
// percentage (so a promotion's price is charged to the cent); every amount is rounded to the
// company's decimals.
struct TDescuentosLinea {
    double Importe = 0; // the line amount after the discounts
    double Descuento = 0; // the sum of the discounts
};

TDescuentosLinea AplicarDescuentosLinea(
    double Importe, double PorcLinea, double PorcCliente, double PorcGlobal);

// The two-decimal value of a percentage as the grid shows it.
double PorcentajeMostrado(double Porcentaje);

// The exact line percentage behind a stored line, whose percentage keeps two decimals: the
// stored one when it prices the line's amount before discounts to its stored subtotal (5 % of
// 52.65 leaves 50.02), else the share its amounts took off (less the customer's and the global
// discounts) when that shows as the stored one, else the stored one. A promotion's 100.00 off 300.00 is stored as 33.33 and comes
// back as 33.333...%.
double PorcentajeLineaGuardada(double Porcentaje, double SubTotal, double ImporteDescuento,
    double PorcCliente, double PorcGlobal);
