#pragma once

#include <QString>

// The unit price `Importe` / `Cantidad` written with the money mask `mascara` ("$ #,##0.00"),
// with as many more decimals (up to `MasDecimales`) as it takes for `Cantidad` times the price
// shown to round back to `Importe` at the mask's decimals: 244.30 for 12 shows "$ 20.358", since
// 12 x 20.36 = 244.32. A quantity of 0 shows the price 0.
QString FormatPrecioUnitario(
    const QString& mascara, double Importe, double Cantidad, int MasDecimales = 4);
