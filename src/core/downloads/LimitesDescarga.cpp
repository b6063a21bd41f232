/*
 * Cuts a description to its stored length, one unit shorter (999) where the cut would split a
 * surrogate pair.
 */
#include "core/downloads/LimitesDescarga.h"

namespace LimitesDescarga {

QString Descripcion(const QString& Texto)
{
    if (Texto.size() <= LongitudDescripcion)
        return Texto;
    const bool mitadDePar = Texto.at(LongitudDescripcion - 1).isHighSurrogate();
    return Texto.left(LongitudDescripcion - (mitadDePar ? 1 : 0));
}

}
