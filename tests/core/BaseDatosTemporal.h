#pragma once

#include "EntornoApp.h"
#include "FilasBD.h"
#include "core/Logs.h"
#include "core/database/BaseDatosLocal.h"
#include "core/database/EsquemaLocal.h"
#include "platform/db/Conexion.h"
#include "platform/db/Consulta.h"
#include "platform/db/sqlcipher/ControladorSQLCipher.h"
#include "support/ConexionPrueba.h"

#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QStringList>
#include <QTemporaryDir>

#include <cstdio>

// A temporary program folder with a fresh encrypted database of the 67 tables open as
// DatosBrivalaVR in SQLite mode, closed at the end.
class BaseDatosTemporal : public EntornoApp {
public:
    BaseDatosTemporal() { Abrir(); }
    ~BaseDatosTemporal() { DatosBrivalaVR().Cerrar(); }

    // Opens the database (again: a main window opens its own when it is created). A missing
    // file starts as a copy of the empty one all tests share.
    void Abrir() const
    {
        CargarMotorPrueba(1);
        const QString archivo = Archivo("prueba.s3db");
        if (!QFile::exists(archivo))
            QFile::copy(Plantilla(), archivo);
        DatosBrivalaVR().Abrir(AbridorSQLCipher(Parametros(archivo)));
    }

    void Ejecutar(const QString& sql) const { DatosBrivalaVR().EjecutarScript(sql); }

    // Every row of the query, its columns joined by "|".
    QStringList Filas(const QString& sql) const { return FilasBD(sql); }

    QString LogExcepciones() const { return LeerArchivo(ArchivoLogExcepciones); }
    QString LogOperaciones() const { return LeerArchivo(ArchivoLogOperaciones); }

private:
    static TParametrosSQLite Parametros(const QString& archivo)
    {
        return { archivo, "aes-128", "36092" };
    }

    // The encrypted file with the 67 tables and no rows, made by the first test process that
    // needs it and kept in the system's temporary folder under a name taken from the statements
    // and the key (ctest runs each test in a process of its own): the key derivation and the
    // schema cost more than most tests. It is written under a name of its own and renamed into
    // place, so a process never copies a half-made file. The connection closes before the
    // rename, so every page is in the file and none in its write-ahead log.
    static const QString& Plantilla()
    {
        static const QString archivo = [] {
            QCryptographicHash huella(QCryptographicHash::Sha1);
            const TParametrosSQLite p = Parametros(QString());
            huella.addData((p.Encrypt + p.Password).toUtf8());
            for (const TTablaLocal& tabla : TablasLocales())
                huella.addData(QByteArray(tabla.Sentencia));
            const QString ruta = QDir::temp().filePath("tovanel-prueba-"
                + QString::fromLatin1(huella.result().toHex().left(16)) + ".s3db");
            if (QFile::exists(ruta))
                return ruta;
            QTemporaryDir carpeta(QDir::temp().filePath("tovanel-prueba-XXXXXX"));
            const QString nueva = carpeta.filePath("plantilla.s3db");
            TConexion conexion;
            conexion.Abrir(AbridorSQLCipher(Parametros(nueva)));
            conexion.StartTransaction();
            for (const TTablaLocal& tabla : TablasLocales())
                conexion.EjecutarScript(tabla.Sentencia);
            conexion.Commit();
            conexion.Cerrar();
            std::rename(QFile::encodeName(nueva).constData(), QFile::encodeName(ruta).constData());
            return ruta;
        }();
        return archivo;
    }
};
