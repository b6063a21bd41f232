#pragma once

#include "core/Sesion.h"
#include "platform/rtl/Mascaras.h"
#include "printing/TextoTicket.h"

#include <QString>

// Fixed-width pieces of the cash-cut ticket, besides Izq and Der of TextoTicket.h.
namespace FormatoCorte {

inline QString Centro(const QString& texto, int ancho)
{
    return RellenaCadena(texto, ancho, PosicionCentro);
}

inline QString Regla()
{
    return QString(ColumnasTicket, u'-');
}

// The company's money mask ("$ 1,234.50").
inline QString Dinero(double valor)
{
    return FormatFloat(Sesion().MascaraMoneda(), valor);
}

// The company's number mask ("1,234.50").
inline QString Numero(double valor)
{
    return FormatFloat(Sesion().MascaraNumero(), valor);
}

}
