#pragma once

#include "core/ConfiguracionEstacion.h"

#include <QString>

class TIniFile;

// Path of the configuration file in the program folder.
QString RutaArchivoConfiguracion();

// Reads the database engine and, for SQL Server, its credentials into the application state.
void ObtenerParametrosConexion();

// Reads the three service base addresses and shows the central one in the settings page.
void ObtenerUrlServiciosWeb();

// Points the internet check at the key `HostInternet` ("host:port") when the file has it; the
// demo and test set-ups use it, a shop's file normally leaves the public default.
void ObtenerDestinoInternet();

// Reads the size limit of a service reply (`LimiteRespuestaMB`, in MiB; 512 when empty or not a
// positive number, 1024 when above that, both logged) and the certificate file trusted for the mail
// server
// (`CertificadoCorreo`, relative to the program folder; the system's store when empty).
void ObtenerAjustesConexiones();

// Reads the server credentials of a terminal station (kept for compatibility, unused).
void LeerCredencialesServidor(const TIniFile& ini);

// One value of the section, trimmed; empty when the file or the key is missing.
QString LeerValorConfiguracion(const char* clave);

// Writes one value of the section; creates the file when missing and keeps the rest.
void EscribirValorConfiguracion(const QString& clave, const QString& valor);
