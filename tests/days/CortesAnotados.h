#pragma once

#include <QList>
#include <QString>
#include <QStringList>

#include <vector>

// What the cashier of a generated day noted of each cut in the station folder, so that it
// outlives a kill of the till: the money records stored when the cut was made (file "cortes"),
// the ticket as first printed (file "corte-<id>") and every reprint that differed from it (file
// "reimpresiones-distintas"). The last ids place every later record after the cut whatever the
// till's clock says.
struct CorteAnotado {
    int IdCorte = 0;
    qint64 Movimiento = 0; // the last sale movement (payment, charge, cancellation) stored
    qint64 Skim = 0; // the last deposit or withdrawal
    qint64 Devolucion = 0; // the last return
    QList<int> Canceladas; // the returns cancelled by then
    // Noted when the till started again after a kill, not right after the cut: the office's
    // notices the quiet point read in between may stand before it.
    bool Tarde = false;
};

// "movement|skim|return|cancelled returns" as the station stands.
QString UltimosRegistros();
// Notes the cut stored last with what is stored now, unless noted already; false when the file
// could not be written.
bool AnotarCorte(const QString& Carpeta, bool Tarde);
std::vector<CorteAnotado> CortesAnotados(const QString& Carpeta);

// The ticket of the cut as first printed, noted once.
bool AnotarTicketCorte(const QString& Carpeta, int IdCorte, const QStringList& Ticket);
QStringList TicketCorteAnotado(const QString& Carpeta, int IdCorte);

bool AnotarReimpresionDistinta(const QString& Carpeta, const QString& Diferencia);
QStringList ReimpresionesDistintas(const QString& Carpeta);
