#include "cashoffice/FechasDevolucion.h"

#include "platform/rtl/Fechas.h"

QString TextoFechaAltaDevolucion(const QDate& Fecha)
{
    return MarcaTiempoATexto(Fecha.startOfDay());
}

QString TextoFechaDevolucion(const QDate& Fecha)
{
    return DateTimeToTexto(Fecha.startOfDay());
}

QDateTime LeerFechaAltaDevolucion(const QString& Texto)
{
    return Texto.trimmed().isEmpty() ? QDateTime() : TextoAMarcaTiempo(Texto);
}

QDateTime LeerFechaDevolucion(const QString& Texto)
{
    return Texto.trimmed().isEmpty() ? QDateTime() : StrToDateTimeSqlLite(Texto);
}
