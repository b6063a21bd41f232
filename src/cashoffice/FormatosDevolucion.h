#pragma once

#include <QString>

class QLineEdit;

// Texts of the returns screen.

// A quantity in the plain number format ("5.00"), or with as many decimals as it has when it
// has more (a weight in grams, "0.875"), so that it reads back as itself.
QString TextoCantidadDevolucion(double Cantidad);

// The number mask ("1,234.50").
QString FormatoNumeroDevolucion(double Valor);

// The amount in words, rounded to the company decimals first.
QString ImporteLetraDevolucion(double Importe);

// Keeps only decimal digits and the point of whatever text the edit gets, typed or set.
void SoloDecimales(QLineEdit* Edit);
