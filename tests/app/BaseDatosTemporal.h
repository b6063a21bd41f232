#pragma once

#include "EntornoApp.h"
#include "FilasBD.h"
#include "app/database/BaseDatosLocal.h"
#include "app/database/EsquemaLocal.h"
#include "app/Logs.h"
#include "platform/db/Conexion.h"
#include "platform/db/Consulta.h"
#include "platform/db/sqlcipher/ControladorSQLCipher.h"

#include <QFile>
#include <QStringList>
#include <QTemporaryDir>

// A temporary program folder with a fresh encrypted database of the 67 tables open as
// DatosBrivalaVR in SQLite mode, closed at the end.
class BaseDatosTemporal : public EntornoApp {
public:
    BaseDatosTemporal() { Abrir(); }
    ~BaseDatosTemporal() { DatosBrivalaVR().Cerrar(); }

    // Opens the database (again: a main window opens its own when it is created). A missing
    // file starts as a copy of the test program's empty one.
    void Abrir() const
    {
        MotorBaseDatos = 1;
        const QString archivo = Archivo("prueba.s3db");
        if (!QFile::exists(archivo))
            QFile::copy(Plantilla(), archivo);
        DatosBrivalaVR().Abrir(AbridorSQLCipher(Parametros(archivo)));
    }

    void Ejecutar(const QString& sql) const { DatosBrivalaVR().EjecutarScript(sql); }

    // Every row of the query, its columns joined by "|".
    QStringList Filas(const QString& sql) const
{ return FilasBD(sql); }

    QString LogExcepciones() const { return LeerArchivo(ArchivoLogExcepciones); }
    QString LogOperaciones() const { return LeerArchivo(ArchivoLogOperaciones); }

private:
    static TParametrosSQLite Parametros(const QString& archivo)
    {
        return { archivo, "aes-128", "36092" };
    }

    // The encrypted file with the 67 tables and no rows, made once per test program: the key
    // derivation and the schema cost more than the test that uses them. The connection closes
    // before the copy, so every page is in the file and none in its write-ahead log.
    static const QString& Plantilla()
    {
        static QTemporaryDir carpeta;
        static const QString archivo = [] {
            const QString ruta = carpeta.filePath("plantilla.s3db");
            TConexion conexion;
            conexion.Abrir(AbridorSQLCipher(Parametros(ruta)));
            conexion.StartTransaction();
            for (const TTablaLocal& tabla : TablasLocales())
                conexion.EjecutarScript(tabla.Sentencia);
            conexion.Commit();
            conexion.Cerrar();
            return ruta;
        }();
        return archivo;
    }
};
