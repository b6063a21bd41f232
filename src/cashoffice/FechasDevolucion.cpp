/*
 * Gives returns their two date formats by handing over to the shared date helpers, with a plain
 * day turned into its first moment beforehand.
 */
#include "cashoffice/FechasDevolucion.h"

#include "platform/rtl/Fechas.h"

QString TextoFechaAltaDevolucion(const QDateTime& Momento)
{
    return MarcaTiempoATexto(Momento);
}

QString TextoFechaAltaDevolucion(const QDate& Fecha)
{
    return TextoFechaAltaDevolucion(Fecha.startOfDay());
}

QString TextoFechaDevolucion(const QDateTime& Momento)
{
    return DateTimeToTexto(Momento);
}

QString TextoFechaDevolucion(const QDate& Fecha)
{
    return TextoFechaDevolucion(Fecha.startOfDay());
}

QDateTime LeerFechaAltaDevolucion(const QString& Texto)
{
    // Blank text is caught before the parser, so spaces alone give a null QDateTime rather than a
    // conversion error.
    return Texto.trimmed().isEmpty() ? QDateTime() : TextoAMarcaTiempo(Texto);
}

QDateTime LeerFechaDevolucion(const QString& Texto)
{
    return Texto.trimmed().isEmpty() ? QDateTime() : StrToDateTimeSqlLite(Texto);
}
