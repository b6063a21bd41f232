#pragma once

#include "app/EstadoAplicacion.h"
#include "platform/rtl/Mascaras.h"
#include "printing/TextoTicket.h"

#include <QString>

// Fixed-width pieces of the cash-cut ticket.
namespace FormatoCorte {

inline QString Izq(const QString& texto, int ancho)
{
    return RellenaCadena(texto, ancho, PosicionIzquierda);
}

inline QString Centro(const QString& texto, int ancho)
{
    return RellenaCadena(texto, ancho, PosicionCentro);
}

inline QString Der(const QString& texto, int ancho)
{
    return RellenaCadena(texto, ancho, PosicionDerecha);
}

inline QString Regla()
{
    return QString(ColumnasTicket, u'-');
}

// The company's money mask ("$ 1,234.50").
inline QString Dinero(double valor)
{
    return FormatFloat(MascaraMoneda, valor);
}

// The money mask without blanks ("$1,234.50").
inline QString DineroCompacto(double valor)
{
    return Dinero(valor).remove(u' ');
}

// The company's number mask ("1,234.50").
inline QString Numero(double valor)
{
    return FormatFloat(MascaraNumero, valor);
}

}
