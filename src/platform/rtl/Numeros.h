#pragma once

#include <QString>

// Number texts, independent of the process locale: '.' as decimal point, no group separators.

// General format: up to 15 significant digits, trailing zeros removed; exponent form ("1E-5",
// "1.5E20") below 0.0001 or from 1E15 on. "NAN", "INF", "-INF" for the special values.
QString FloatToStr(double valor);

// Decimal text for the services: 15 significant digits, never in exponent form
// (1E-5 -> "0.00001"). Throws EConvertError for NaN and infinities.
QString FlaotoToTXSDateTime(double pDato);

// Reads a decimal text (trimmed; optional sign, '.' decimal point, optional exponent).
// Throws EConvertError for anything else.
double StrToFloat(const QString& texto);
