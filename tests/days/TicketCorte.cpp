/*
 * Reads amounts, counts and lists out of a printed cut ticket, given as its text lines, and
 * compares a reprint with the first printing. Lines are found by their exact beginning and lists
 * by their heading, and amounts are returned in cents. Importe and CantidadDe answer -1 when there
 * is nothing to read.
 */
#include "TicketCorte.h"

#include <QRegularExpression>

#include <algorithm>
#include <cmath>

namespace TicketCorte {

// Takes the first amount on the line and needs its "$" and two decimals: "$1,234.50" gives 123450,
// while "$5" gives -1.
qint64 Importe(const QString& Linea)
{
    // A negative amount prints its sign before the "$": "-$ 84.05".
    static const QRegularExpression importe(QStringLiteral("(-?)\\$\\s?(-?[\\d,]+\\.\\d\\d)"));
    const QRegularExpressionMatch m = importe.match(Linea);
    if (!m.hasMatch())
        return -1;
    const qint64 centavos = std::llround(m.captured(2).remove(u',').toDouble() * 100);
    return m.captured(1).isEmpty() ? centavos : -centavos;
}

QString LineaQueEmpieza(const QStringList& Ticket, const QString& Inicio)
{
    for (const QString& linea : Ticket)
        if (linea.startsWith(Inicio))
            return linea;
    return {};
}

qint64 ImporteDe(const QStringList& Ticket, const QString& Inicio)
{
    return Importe(LineaQueEmpieza(Ticket, Inicio));
}

int CantidadDe(const QStringList& Ticket, const QString& Inicio)
{
    const QString linea = LineaQueEmpieza(Ticket, Inicio);
    bool ok = false;
    const int cantidad = linea.mid(Inicio.size()).trimmed().toInt(&ok);
    return ok ? cantidad : -1;
}

// The heading must fill its line, apart from spaces around it. Blank lines after it are skipped,
// then amounts are collected up to the first line without one or with a negative one.
std::vector<qint64> Lista(const QStringList& Ticket, const QString& Encabezado)
{
    std::vector<qint64> importes;
    qsizetype i = Ticket.indexOf(QRegularExpression(QStringLiteral("^\\s*")
        + QRegularExpression::escape(Encabezado) + QStringLiteral("\\s*$")));
    if (i < 0)
        return importes;
    for (++i; i < Ticket.size() && Ticket[i].trimmed().isEmpty(); ++i) { }
    for (; i < Ticket.size() && Importe(Ticket[i]) >= 0; ++i)
        importes.push_back(Importe(Ticket[i]));
    return importes;
}

QString DiferenciaReimpresion(const QStringList& Original, const QStringList& Reimpresion)
{
    // The reprint's banner and its blank lines go first.
    QStringList reimpresion = Reimpresion;
    if (reimpresion.value(0).contains(QStringLiteral("REIMPRESIÓN")))
        do
            reimpresion.removeFirst();
        while (!reimpresion.isEmpty() && reimpresion.first().trimmed().isEmpty());
    // Works on a copy and removes the date lines instead of blanking them, so that a date line
    // found in only one ticket does not shift the rest.
    const auto sinFecha = [](QStringList ticket) {
        ticket.removeIf([](const QString& l) {
            return l.startsWith(QStringLiteral("Fecha:"))
                || l.startsWith(QStringLiteral("Fecha Reimp.:"));
        });
        return ticket;
    };
    const QStringList original = sinFecha(Original);
    reimpresion = sinFecha(reimpresion);
    // Runs to the longer ticket. Past the end value() gives an empty text, so extra printed text
    // counts as a difference but trailing empty lines do not.
    for (qsizetype i = 0; i < std::max(original.size(), reimpresion.size()); ++i)
        if (original.value(i) != reimpresion.value(i))
            return QStringLiteral("dice \"%1\" donde el original dice \"%2\"")
                .arg(reimpresion.value(i).trimmed(), original.value(i).trimmed());
    return {};
}

}
