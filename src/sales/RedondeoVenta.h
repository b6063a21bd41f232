#pragma once

#include <QString>

// R(x): `Valor` rounded to the current company's decimals, as the number display mask without
// its "," shows it and read back.
double RedondearDecimalesVenta(double Valor);
