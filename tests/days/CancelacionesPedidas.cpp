#include "CancelacionesPedidas.h"

#include <QDir>
#include <QFile>

namespace {

QString Archivo(const QString& carpeta)
{
    return QDir(carpeta).filePath(QStringLiteral("cancelaciones"));
}

}

QList<int> CancelacionesPedidas(const QString& Carpeta)
{
    QFile archivo(Archivo(Carpeta));
    QList<int> ids;
    if (!archivo.open(QIODevice::ReadOnly | QIODevice::Text))
        return ids;
    for (const QByteArray& linea : archivo.readAll().split('\n'))
        if (const int id = linea.trimmed().toInt(); id > 0 && !ids.contains(id))
            ids.append(id);
    return ids;
}

bool AnotarCancelacion(const QString& Carpeta, int IdDevolucion)
{
    QFile archivo(Archivo(Carpeta));
    if (!archivo.open(QIODevice::Append | QIODevice::Text))
        return false;
    archivo.write(QByteArray::number(IdDevolucion) + '\n');
    return archivo.flush();
}
