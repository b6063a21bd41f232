#pragma once

#include <QDate>
#include <QDateTime>
#include <QString>

// The stored date texts of returns. A header's creation time is "YYYY-MM-DD hh:nn:ss", as a
// sale's; every other date of both tables is "dd/mm/yyyy hh:nn:ss", as a sale's completion. A
// day alone is its midnight (the range bounds, and the upload marks); rows stored before the
// time was kept read the same way. An empty text reads as the zero date.

QString TextoFechaAltaDevolucion(const QDateTime& Momento);
QString TextoFechaAltaDevolucion(const QDate& Fecha);
QString TextoFechaDevolucion(const QDateTime& Momento);
QString TextoFechaDevolucion(const QDate& Fecha);

// EConvertError on a text of another form.
QDateTime LeerFechaAltaDevolucion(const QString& Texto);
QDateTime LeerFechaDevolucion(const QString& Texto);
