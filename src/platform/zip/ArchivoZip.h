#pragma once

#include <QByteArray>
#include <QList>
#include <QMap>
#include <QString>

#include <stdexcept>

// A failure of libzip or of a file it reads or writes; the message names the file.
class EZipError : public std::runtime_error {
public:
    explicit EZipError(const QString& mensaje)
        : std::runtime_error(mensaje.toStdString())
    {
    }
};

// A file to put in an archive: its name inside the archive and where it is read from.
struct TEntradaZip {
    QString Nombre;
    QString Ruta;
};

// Creates the archive `ruta` (which must not exist, readable by the program's user only) with
// each file deflated under its name.
// A failure throws EZipError and leaves no archive behind.
void CrearZip(const QString& ruta, const QList<TEntradaZip>& entradas);

// Every file of the archive by its name, with its contents. Throws EZipError.
QMap<QString, QByteArray> LeerZip(const QString& ruta);
