#pragma once

#include <QDate>
#include <QDateTime>
#include <QString>

// The stored date texts of returns. A header's creation date is "YYYY-MM-DD 00:00:00"; every
// other date of both tables is "dd/mm/yyyy 00:00:00". An empty text reads as the zero date.

QString TextoFechaAltaDevolucion(const QDate& Fecha);
QString TextoFechaDevolucion(const QDate& Fecha);

// EConvertError on a text of another form.
QDateTime LeerFechaAltaDevolucion(const QString& Texto);
QDateTime LeerFechaDevolucion(const QString& Texto);
