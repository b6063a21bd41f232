/*
 * Points the local database at the folder of a chosen file and reopens it there. The folder is
 * written to the configuration before the open database is closed, then the connection, the
 * encryption and the final opening follow in that order. Cancelling the dialog returns before
 * anything changes.
 */
#include "core/settings/CarpetaBaseDatos.h"

#include "core/Configuracion.h"
#include "core/database/BaseDatosLocal.h"
#include "platform/db/Conexion.h"
#include "platform/ini/IniFile.h"
#include "platform/ui/Mensajes.h"

#include <QDir>
#include <QFileInfo>

namespace CDConfiguracion {

QString BuscarCarpetaBaseDatos()
{
    const QString archivo = ElegirArchivo(
        QStringLiteral("Base de datos"), QStringLiteral("SQLite (*.s3db)"), QDir::currentPath());
    if (archivo.isEmpty())
        return {};
    const QString carpeta = QFileInfo(archivo).absolutePath() + u'/';
    // A refused folder name leaves the file and the open database as they were.
    TIniFile(RutaArchivoConfiguracion()).EscribirTexto(SeccionConfiguracion, "RUTABD", carpeta);
    DatosBrivalaVR().Cerrar();
    ConectarBD();
    CifrarBD();
    ConectarDatosBrivalaVR();
    return carpeta;
}

}
