#pragma once

#include "platform/db/sqlcipher/ControladorSQLCipher.h"

#include <QString>

#include <functional>

class TConexion;

// The local database of SQLite mode: "TovanelDesconectado.s3db" in the folder RutaBaseDatos,
// encrypted with AES-128 under the program's fixed password.

inline constexpr const char* ArchivoBaseDatos = "TovanelDesconectado.s3db";
inline constexpr const char* AlgoritmoCifradoBD = "aes-128";
inline constexpr const char* ClaveCifradoBD = "36092";

// The program's one connection, used by every unit and thread (each thread on an engine of its
// own).
TConexion& DatosBrivalaVR();

// The parameters the next connect uses, as ConectarBD and CifrarBD leave them.
const TParametrosSQLite& ParametrosDatosBrivalaVR();

// The database file: RutaBaseDatos followed directly by the file name. A relative or empty folder
// is taken from the program folder.
QString RutaArchivoBD();

// Reads the folder from the configuration file, creates it (with its missing parents) when
// needed and sets the connection's path and ArchivoBDExiste. Reports its own errors.
void ConectarBD();

// Encrypts the file when it is plain (or missing) and sets the connection's encryption when the
// program's password opens it. Throws EDatabaseError when the file cannot be read.
void CifrarBD();

// Opens DatosBrivalaVR with the parameters above and runs the after-connect step.
void ConectarDatosBrivalaVR();

// After-connect: in SQLite mode upgrades an existing file or creates the schema of a new one.
void DatosBrivalaVRAfterConnect();

// Creates the 67 tables in order; the first failure ends the run and is logged and shown.
void CrearTablasBD();

// Runs the upgrade statements in order; a failing one is logged and the rest still run.
void ActualizarTablasBD();

// The database part of window creation in SQLite mode: ConectarBD, CifrarBD, connect with its
// after-connect step, then `CargarDatos` (the stored configuration row, the synchronisation
// switches, the last synchronisation date). A failure is shown as "Error al cargar BD: " (database
// errors) or "Excepción Cargar BD: " (any other) and the window goes on. Does nothing in SQL
// Server mode.
void AbrirBaseDatosLocal(const std::function<void()>& CargarDatos);
