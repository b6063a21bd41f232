/*
 * Appends to one note file of the station folder and reads it back in two ways. AnotarCancelacion
 * writes either "return|sale|cents" lines or, for a return without detail rows, its bare id.
 * CancelacionesPedidas reads the first field of both forms, while ReembolsosAnotados accepts the
 * three-field form alone.
 */
#include "CancelacionesPedidas.h"

#include "NotasEstacion.h"
#include "core/FilasBD.h"

#include <cmath>

namespace {

const QString Archivo = QStringLiteral("cancelaciones");

}

QList<int> CancelacionesPedidas(const QString& Carpeta)
{
    QList<int> ids;
    // A bare id has no bar, so section gives the whole line; "7|3|1566" and "7|4|500" together
    // yield a single 7. Text that isn't a number converts to 0 and is dropped.
    for (const QString& nota : LeerNotas(Carpeta, Archivo))
        if (const int id = nota.section(u'|', 0, 0).toInt(); id > 0 && !ids.contains(id))
            ids.append(id);
    return ids;
}

bool AnotarCancelacion(const QString& Carpeta, int IdDevolucion)
{
    const QStringList ventas = FilasBD(QStringLiteral("SELECT l.IDPEd, SUM(dd.Importe) FROM "
                                                      "IdsDevolucionesDetalle dd JOIN "
                                                      "IdsPedidosDetalle l ON l.ID = "
                                                      "dd.IdDetallePedido WHERE dd.IdDevolucion "
                                                      "= %1 GROUP BY l.IDPEd")
                                           .arg(IdDevolucion));
    if (ventas.isEmpty())
        return Anotar(Carpeta, Archivo, QString::number(IdDevolucion));
    for (const QString& venta : ventas) {
        // Rounded, not truncated, since a double can fall just under the cent: 0.29 * 100 is
        // 28.999999999999996 and must give 29.
        const qint64 centavos = std::llround(venta.section(u'|', 1).toDouble() * 100);
        if (!Anotar(Carpeta, Archivo,
                QStringLiteral("%1|%2|%3")
                    .arg(IdDevolucion)
                    .arg(venta.section(u'|', 0, 0))
                    .arg(centavos)))
            return false;
    }
    return true;
}

std::vector<ReembolsoAnotado> ReembolsosAnotados(const QString& Carpeta)
{
    std::vector<ReembolsoAnotado> anotados;
    QStringList vistos;
    for (const QString& nota : LeerNotas(Carpeta, Archivo)) {
        const QStringList c = nota.split(u'|');
        // Asking again repeats the same return and sale, so only the first line of each pair
        // counts and the refund isn't doubled.
        if (c.size() != 3 || vistos.contains(c[0] + u'|' + c[1]))
            continue;
        vistos.append(c[0] + u'|' + c[1]);
        anotados.push_back({ c[0].toInt(), c[1], c[2].toLongLong() });
    }
    return anotados;
}
