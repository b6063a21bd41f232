/*
 * Keeps the cashier's notes on the cuts in the station folder and reads them back. A cut's note
 * joins its id to the last record ids of the database at that moment, which later tells the
 * records before the cut from those after it. Tickets have one file per cut, while cuts and
 * differing reprints are appended as notes.
 */
#include "CortesAnotados.h"

#include "NotasEstacion.h"
#include "core/FilasBD.h"

#include <QDir>
#include <QFile>

namespace {

const QString Cortes = QStringLiteral("cortes");
const QString Distintas = QStringLiteral("reimpresiones-distintas");

QString ArchivoTicket(int idCorte)
{
    return QStringLiteral("corte-%1").arg(idCorte);
}

QList<int> Enteros(const QString& lista)
{
    QList<int> enteros;
    // An empty list gives no ids, not a 0.
    for (const QString& e : lista.split(u',', Qt::SkipEmptyParts))
        enteros.append(e.toInt());
    return enteros;
}

}

QString UltimosRegistros()
{
    // The order of the four values is the one CortesAnotados reads back; on empty tables they come
    // out as "0|0|0|".
    return FilasBD("SELECT (SELECT COALESCE(MAX(IdMovtoVenta), 0) FROM idsMovtosVentas), (SELECT "
                   "COALESCE(MAX(IdSkim), 0) FROM IdsSkims), (SELECT "
                   "COALESCE(MAX(IdDevolucionLocal), 0) FROM IdsDevoluciones), (SELECT "
                   "COALESCE(GROUP_CONCAT(IdDevolucionLocal), '') FROM IdsDevoluciones WHERE "
                   "IdEstatusDevolucion = 3)")
        .value(0);
}

bool AnotarCorte(const QString& Carpeta, bool Tarde)
{
    const int id = FilasBD("SELECT COALESCE(MAX(ID), 0) FROM IdsCortesEncabezado").value(0).toInt();
    if (id <= 0)
        return true;
    // The first note stands: a second one with later ids would claim records made after the cut.
    for (const CorteAnotado& c : CortesAnotados(Carpeta))
        if (c.IdCorte == id)
            return true;
    return Anotar(Carpeta, Cortes,
        QStringLiteral("%1|%2|%3").arg(id).arg(UltimosRegistros()).arg(Tarde ? 1 : 0));
}

std::vector<CorteAnotado> CortesAnotados(const QString& Carpeta)
{
    std::vector<CorteAnotado> cortes;
    for (const QString& nota : LeerNotas(Carpeta, Cortes)) {
        const QStringList c = nota.split(u'|');
        // An empty list of cancelled returns keeps its place, so "5|12|3|4||0" still splits into
        // six; a line with any other count is skipped.
        if (c.size() == 6)
            cortes.push_back({ c[0].toInt(), c[1].toLongLong(), c[2].toLongLong(),
                c[3].toLongLong(), Enteros(c[4]), c[5] == QStringLiteral("1") });
    }
    return cortes;
}

// Written apart and renamed, so that a kill never leaves half a ticket.
bool AnotarTicketCorte(const QString& Carpeta, int IdCorte, const QStringList& Ticket)
{
    const QString archivo = QDir(Carpeta).filePath(ArchivoTicket(IdCorte));
    // A ticket already noted is left as first printed and counts as success.
    if (QFile::exists(archivo))
        return true;
    QFile copia(archivo + QStringLiteral(".copia"));
    if (!copia.open(QIODevice::WriteOnly | QIODevice::Truncate | QIODevice::Text))
        return false;
    copia.write(Ticket.join(u'\n').toUtf8());
    copia.close();
    return QFile::rename(copia.fileName(), archivo);
}

QStringList TicketCorteAnotado(const QString& Carpeta, int IdCorte)
{
    QFile archivo(QDir(Carpeta).filePath(ArchivoTicket(IdCorte)));
    // No ticket file gives an empty list, which callers read as a lost ticket.
    if (!archivo.open(QIODevice::ReadOnly | QIODevice::Text))
        return {};
    return QString::fromUtf8(archivo.readAll()).split(u'\n');
}

bool AnotarReimpresionDistinta(const QString& Carpeta, const QString& Diferencia)
{
    return Anotar(Carpeta, Distintas, Diferencia);
}

QStringList ReimpresionesDistintas(const QString& Carpeta)
{
    return LeerNotas(Carpeta, Distintas);
}
