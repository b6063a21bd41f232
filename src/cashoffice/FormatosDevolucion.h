#pragma once

#include <QString>

class QLineEdit;

// Texts of the returns screen.

// The number mask ("1,234.50").
QString FormatoNumeroDevolucion(double Valor);

// The amount in words, rounded to the company decimals first.
QString ImporteLetraDevolucion(double Importe);

// Keeps only decimal digits and the point of whatever text the edit gets, typed or set.
void SoloDecimales(QLineEdit* Edit);
