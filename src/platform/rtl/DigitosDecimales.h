#pragma once

#include "platform/rtl/Redondeo.h"

#include <string>

#include <QString>

// A finite double as decimal digits: value = (negativo ? -1 : 1) * 0.digitos * 10^exponente.
// Shared by the number texts, the masks and the rounding of this folder.
struct DigitosDecimales {
    bool negativo = false;
    std::string digitos; // significant digits without trailing zeros; empty for zero
    int exponente = 0;

    bool EsCero() const { return digitos.empty(); }
};

// The value to `precision` significant digits (correctly rounded).
DigitosDecimales DescomponerDecimal(double valor, int precision = 15);

// Rounds to `decimales` places after the point.
DigitosDecimales RedondearDigitos(DigitosDecimales numero, int decimales, ModoRedondeo modo);

// The digits before the point ("" for none) and exactly `decimales` digits after it.
QString ParteEntera(const DigitosDecimales& numero);
QString ParteDecimal(const DigitosDecimales& numero, int decimales);

// Plain decimal text, never in exponent form ("-0.00001", "1234.5").
QString TextoFijo(const DigitosDecimales& numero);

double ADouble(const DigitosDecimales& numero);
