#pragma once

#include "core/Configuracion.h"
#include "core/ConfiguracionEstacion.h"
#include "platform/ini/IniFile.h"

#include "support/TempDir.h"

#include <QList>
#include <QPair>

// Loads the station's connection as the start loads it, from a configuration file of its own
// holding those keys of the section ("MotorBD" and, for SQL Server, its credentials).
inline void CargarConexionPrueba(const QList<QPair<QString, QString>>& valores)
{
    const TempDir carpeta;
    const TIniFile ini(carpeta.file(ArchivoConfiguracion));
    for (const auto& [clave, valor] : valores)
        ini.EscribirTexto(SeccionConfiguracion, clave, valor);
    CambiarEstacion().CargarConexion(ini);
}

// The station on that database engine: 1 the local file, 2 SQL Server.
inline void CargarMotorPrueba(int motor)
{
    CargarConexionPrueba({ { "MotorBD", QString::number(motor) } });
}
