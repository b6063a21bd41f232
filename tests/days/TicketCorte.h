#pragma once

#include <QString>
#include <QStringList>

#include <vector>

// Reading a printed cut ticket as the cashier reads it.
namespace TicketCorte {

// The amount of a ticket line ("Total a Entregar: $ 1,234.50", "A-15   $76.73"), in cents; -1
// without one.
qint64 Importe(const QString& Linea);
// The first line starting with `Inicio`, or empty.
QString LineaQueEmpieza(const QStringList& Ticket, const QString& Inicio);
// The amount of the first line starting with `Inicio` ("Total Ventas: "); -1 without one.
qint64 ImporteDe(const QStringList& Ticket, const QString& Inicio);
// The count of the first line starting with `Inicio` ("Número de Ventas: 3"); -1 without one.
int CantidadDe(const QStringList& Ticket, const QString& Inicio);
// The amounts listed under a heading of the ticket, up to the first line without one.
std::vector<qint64> Lista(const QStringList& Ticket, const QString& Encabezado);
// The first line where a reprint differs from the ticket as first printed, its banner and the
// dates each prints of its own left out: "dice \"...\" donde el original dice \"...\"", or empty.
QString DiferenciaReimpresion(const QStringList& Original, const QStringList& Reimpresion);

}
