/*
 * Stores notes as UTF-8 lines of a text file, appended one by one and read back trimmed.
 */
#include "NotasEstacion.h"

#include <QDir>
#include <QFile>

QStringList LeerNotas(const QString& Carpeta, const QString& Archivo)
{
    QFile archivo(QDir(Carpeta).filePath(Archivo));
    QStringList notas;
    // A file not yet created reads the same as one without notes.
    if (!archivo.open(QIODevice::ReadOnly | QIODevice::Text))
        return notas;
    for (const QByteArray& linea : archivo.readAll().split('\n'))
        if (!linea.trimmed().isEmpty())
            notas.append(QString::fromUtf8(linea.trimmed()));
    return notas;
}

bool Anotar(const QString& Carpeta, const QString& Archivo, const QString& Nota)
{
    QFile archivo(QDir(Carpeta).filePath(Archivo));
    if (!archivo.open(QIODevice::Append | QIODevice::Text))
        return false;
    archivo.write(Nota.toUtf8() + '\n');
    // Empties QFile's own buffer into the system, which a killed process would otherwise lose.
    return archivo.flush();
}
