/*
 * Checks downloaded rates and prices against their limits and shortens descriptions. The throwing
 * checks reuse the bool ones, so both keep the same ranges.
 */
#include "sync/LimitesDescarga.h"

#include <cmath>

namespace LimitesDescarga {

namespace {

    [[noreturn]] void Rechazar(
        double Valor, const QString& Tabla, const QString& Clave, const QString& Campo)
    {
        // Seventeen significant digits keep a value just past a limit from being rounded onto it.
        // The texts are filled in one pass, so a "%1" inside a key stays as it is.
        const QString texto = QStringLiteral("%1 %2 fuera de rango en %3 %4")
                                  .arg(Campo, QString::number(Valor, 'g', 17), Tabla, Clave);
        throw EFueraDeRango(texto.toStdString());
    }

}

bool TipoCambioValido(double Valor)
{
    return std::isfinite(Valor) && Valor > 0 && Valor < TipoCambioMaximo;
}

bool PrecioValido(double Valor)
{
    return std::isfinite(Valor) && Valor >= 0 && Valor < PrecioMaximo;
}

QString Descripcion(const QString& Texto)
{
    if (Texto.size() <= LongitudDescripcion)
        return Texto;
    // Sizes count UTF-16 units: if unit 999 is the first half of a pair, the cut falls at 999
    // instead of 1000.
    const bool mitadDePar = Texto.at(LongitudDescripcion - 1).isHighSurrogate();
    return Texto.left(LongitudDescripcion - (mitadDePar ? 1 : 0));
}

void ExigirTipoCambio(double Valor, const QString& Tabla, const QString& Clave)
{
    if (!TipoCambioValido(Valor))
        Rechazar(Valor, Tabla, Clave, QStringLiteral("Valor"));
}

void ExigirPrecio(double Valor, const QString& Tabla, const QString& Clave, const QString& Campo)
{
    if (!PrecioValido(Valor))
        Rechazar(Valor, Tabla, Clave, Campo);
}

}
