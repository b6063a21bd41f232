#pragma once

#include "core/Sesion.h"
#include "platform/net/Internet.h"
#include "platform/rtl/CarpetaPrograma.h"

#include "support/TempDir.h"

#include <QFile>

// A temporary program folder for one test, with the application state back at its start values.
class EntornoApp {
public:
    EntornoApp()
    {
        EstablecerCarpetaPrograma(dir_.path());
        CambiarSesion().Terminar();
        // Offline unless a test points the internet check at one of its own listeners.
        EstablecerDestinoInternet("127.0.0.1", 9);
    }
    ~EntornoApp() { EstablecerCarpetaPrograma(QString()); }

    QString Carpeta() const { return dir_.path(); }
    QString Archivo(const QString& nombre) const { return dir_.file(nombre); }

    void EscribirArchivo(const QString& nombre, const QByteArray& contenido) const
    {
        QFile f(Archivo(nombre));
        f.open(QIODevice::WriteOnly);
        f.write(contenido);
    }

    QString LeerArchivo(const QString& nombre) const
    {
        QFile f(Archivo(nombre));
        if (!f.open(QIODevice::ReadOnly))
            return QString();
        return QString::fromUtf8(f.readAll());
    }

private:
    TempDir dir_;
};
