/*
 * Rounds a double through its decimal digits and hands NaN and infinities back unchanged.
 */
#include "platform/rtl/Redondeo.h"

#include "platform/rtl/DigitosDecimales.h"

#include <cmath>

double Redondear(double valor, int decimales, ModoRedondeo modo)
{
    if (!std::isfinite(valor))
        return valor;
    return ADouble(RedondearDigitos(DescomponerDecimal(valor), decimales, modo));
}
