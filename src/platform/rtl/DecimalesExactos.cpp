#include "platform/rtl/DecimalesExactos.h"

#include <algorithm>
#include <cmath>

int DecimalesExactos(double Valor, int Minimo, int Maximo)
{
    if (!std::isfinite(Valor))
        return std::max(Minimo, 0);
    // A quantity summed in binary may sit a few units of its last digit off its decimal text.
    const double tolerancia = 1e-9 * std::max(1.0, std::fabs(Valor));
    double escala = 1;
    int decimales = 0;
    for (; decimales < Minimo; ++decimales)
        escala *= 10;
    for (; decimales < Maximo; ++decimales, escala *= 10)
        if (std::fabs(std::round(Valor * escala) / escala - Valor) <= tolerancia)
            return decimales;
    return std::max(decimales, 0);
}
