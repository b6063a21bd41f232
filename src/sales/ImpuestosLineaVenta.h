#pragma once

// The taxes of one general-sale line over the product's tax lines: the broken-down ones go to
// the tax panel (FilasDesgloseImpuestos, TotalesImpuestosVenta), the others are folded into
// PrecioConImpuestosActual, the unit price the line shows. A line amount of 0 or less has no
// taxes and leaves PrecioConImpuestosActual at 0. Throws on a quota line without quantity.
double CalcularDesgloseImpuestosProducto(int IdProducto, double Cantidad, double Importe,
    double PrecioUnitario, double CantidadBase, double TipoCambioPrecio);
