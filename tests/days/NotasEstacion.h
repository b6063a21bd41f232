#pragma once

#include <QString>
#include <QStringList>

// Notes a generated day keeps in a file of the station folder, one a line, so that they outlive
// a kill of the till.
QStringList LeerNotas(const QString& Carpeta, const QString& Archivo);

// Appends one note; false when the file could not be written.
bool Anotar(const QString& Carpeta, const QString& Archivo, const QString& Nota);
