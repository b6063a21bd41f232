#include "VentasCanceladasCaja.h"

#include <QDir>
#include <QFile>

namespace {

QString Archivo(const QString& carpeta)
{
    return QDir(carpeta).filePath(QStringLiteral("ventas-canceladas"));
}

}

QSet<QString> VentasCanceladasEnCaja(const QString& Carpeta)
{
    QFile archivo(Archivo(Carpeta));
    QSet<QString> claves;
    if (!archivo.open(QIODevice::ReadOnly | QIODevice::Text))
        return claves;
    for (const QByteArray& linea : archivo.readAll().split('\n'))
        if (!linea.trimmed().isEmpty())
            claves.insert(QString::fromUtf8(linea.trimmed()));
    return claves;
}

bool AnotarVentaCancelada(const QString& Carpeta, const QString& Clave)
{
    QFile archivo(Archivo(Carpeta));
    if (!archivo.open(QIODevice::Append | QIODevice::Text))
        return false;
    archivo.write(Clave.toUtf8() + '\n');
    return archivo.flush();
}
