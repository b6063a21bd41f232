#pragma once

#include <QRegularExpression>
#include <QStringList>

// A cut ticket's refunds section without its blank lines, blanks collapsed, joined by "|".
inline QString SeccionDevoluciones(const QStringList& Ticket)
{
    const qsizetype inicio = Ticket.indexOf(QRegularExpression(".*== DEVOLUCIONES ==.*"));
    QStringList filas;
    for (qsizetype i = inicio + 1; inicio >= 0 && i < Ticket.size(); ++i) {
        const QString fila = Ticket[i].simplified();
        if (fila.isEmpty())
            continue;
        filas << fila;
        if (fila.startsWith("Total Devoluciones"))
            break;
    }
    return filas.join(u'|');
}
