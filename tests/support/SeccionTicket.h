#pragma once

#include <QRegularExpression>
#include <QStringList>

// The ticket's section under the line holding `Titulo`, without its blank lines, blanks collapsed,
// joined by "|", up to the first line starting with `Cierre`.
inline QString SeccionTicket(
    const QStringList& Ticket, const QString& Titulo, const QString& Cierre)
{
    const qsizetype inicio
        = Ticket.indexOf(QRegularExpression(".*" + QRegularExpression::escape(Titulo) + ".*"));
    QStringList filas;
    for (qsizetype i = inicio + 1; inicio >= 0 && i < Ticket.size(); ++i) {
        const QString fila = Ticket[i].simplified();
        if (fila.isEmpty())
            continue;
        filas << fila;
        if (fila.startsWith(Cierre))
            break;
    }
    return filas.join(u'|');
}

// A cut ticket's refunds section.
inline QString SeccionDevoluciones(const QStringList& Ticket)
{
    return SeccionTicket(
        Ticket, QStringLiteral("== DEVOLUCIONES =="), QStringLiteral("Total Devoluciones"));
}
