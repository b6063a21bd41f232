#pragma once

#include "EntornoApp.h"
#include "FilasBD.h"
#include "app/database/BaseDatosLocal.h"
#include "app/database/EsquemaLocal.h"
#include "app/Logs.h"
#include "platform/db/Conexion.h"
#include "platform/db/Consulta.h"
#include "platform/db/sqlcipher/ControladorSQLCipher.h"

#include <QStringList>

// A temporary program folder with a fresh encrypted database of the 67 tables open as
// DatosBrivalaVR in SQLite mode, closed at the end.
class BaseDatosTemporal : public EntornoApp {
public:
    BaseDatosTemporal() { Abrir(); }
    ~BaseDatosTemporal() { DatosBrivalaVR().Cerrar(); }

    // Opens the database (again: a main window opens its own when it is created).
    void Abrir() const
    {
        MotorBaseDatos = 1;
        DatosBrivalaVR().Abrir(AbridorSQLCipher({ Archivo("prueba.s3db"), "aes-128", "36092" }));
        for (const TTablaLocal& tabla : TablasLocales())
            DatosBrivalaVR().EjecutarScript(tabla.Sentencia);
    }

    void Ejecutar(const QString& sql) const { DatosBrivalaVR().EjecutarScript(sql); }

    // Every row of the query, its columns joined by "|".
    QStringList Filas(const QString& sql) const
{ return FilasBD(sql); }

    QString LogExcepciones() const { return LeerArchivo(ArchivoLogExcepciones); }
    QString LogOperaciones() const { return LeerArchivo(ArchivoLogOperaciones); }
};
