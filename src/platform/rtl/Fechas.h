#pragma once

#include <QDateTime>
#include <QString>

// Date-time texts of the local database and the logs. QDateTime in local time is the one
// date-time type of the program; an invalid QDateTime stands for the zero date 30/12/1899.

// "dd/mm/yyyy hh:nn:ss" (24-hour clock, leading zeros).
QString DateTimeToTexto(const QDateTime& pValor);

// Parses "d/m/y" with an optional time "h:n[:s[.zzz]]" after blanks; the text is trimmed first.
// Day first; a two-digit year falls within 50 years of today; a date alone is midnight.
// Throws EConvertError for anything else.
QDateTime StrToDateTimeSqlLite(const QString& pFecha);

// Sale and movement time stamps: "YYYY-MM-DD hh:nn:ss".
QString MarcaTiempoATexto(const QDateTime& valor);

// Reads a "YYYY-MM-DD hh:nn:ss" time stamp (trimmed); throws EConvertError for anything else.
QDateTime TextoAMarcaTiempo(const QString& texto);
