#include "CancelacionesPedidas.h"

#include "NotasEstacion.h"

namespace {

const QString Archivo = QStringLiteral("cancelaciones");

}

QList<int> CancelacionesPedidas(const QString& Carpeta)
{
    QList<int> ids;
    for (const QString& nota : LeerNotas(Carpeta, Archivo))
        if (const int id = nota.toInt(); id > 0 && !ids.contains(id))
            ids.append(id);
    return ids;
}

bool AnotarCancelacion(const QString& Carpeta, int IdDevolucion)
{
    return Anotar(Carpeta, Archivo, QString::number(IdDevolucion));
}
