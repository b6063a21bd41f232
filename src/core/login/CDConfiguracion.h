#pragma once

#include "entities/ERespuesta.h"

#include <QString>

#include <cstdint>

// The per-user row of IdsConfiguracion: creating it, switching the signed-in user and single-value
// reads. User names and account keys are stored and compared trimmed and lower-cased, passwords
// trimmed, whatever the caller passes; "the user" is the one of the log-in page (UsuarioActual).
// Every value reaches SQL bound.
namespace CDConfiguracion {

// SincVentaAuto of the user's row for that company read as a Boolean; False without a row, for
// an empty value and on any error (logged).
bool ObtenerConfigSincVentaAuto(int IdEmpresa);

// Takes UltimoLogin from every row and gives the row of that user and account key its new marks
// and the password given (it may have changed on the central service). A user without a row is
// left to AgregarConfigUsuario. Errors are logged.
void CambiarUsuarioSeleccionSistema(const QString& Usuario, const QString& Password,
    const QString& Licencia, int Activo, int CierreNormal, std::uint8_t UltimoLogin);

// True when no row has that user; False also on error (logged).
bool VerificarNoHayUsuario(const QString& Usuario);

// Adds the user's row as the last signed-in one (SQL Server also marks it Sincronizando).
// Errors are logged.
void AgregarConfigUsuario(const QString& Usuario, const QString& Password, const QString& Licencia,
    int Activo, int CierreNormal);

// Number of rows; 0 on error (logged).
int ObtenerContadorCantidadRegistros();

// IdEmpresa of the user's row; 0 without a row or on error (logged).
int ObtenerIdEmpresa(const QString& Usuario);

// The offline sign-in: success ("Éxito!", the stored account key as ValorRespuesta) only for the
// last user who signed in, with that password; otherwise the empty result.
TRespuesta ObtenerUltimoUsuarioLogueado(const QString& Usuario, const QString& Password);

// Removes the user's row. Errors reach the caller.
void EliminarConfigUsuario(const QString& Usuario);

// Shows the series and folio of the user's return register on the returns page. Errors are
// shown and logged.
void ObtenerSerieFolioDevolucion();

// The stored row at start: the cached credentials (user and account key of the log-in page,
// password of the first row) and a stored service address into edtURLServicioWeb. Screen work
// runs on the main thread; database errors reach the caller.
void CargarDatosUsuarioServicioWeb();

// Rebuilds the side menu treViewMenu from the access permissions of the user's seller user
// (empty without one); the tree changes on the main thread. Errors are shown and logged.
void ObtenerGenerarBotonesMenu();

// The log-in's refresh of the permissions: replaces the seller user's access and then operation
// rows with the users service's answers. Nothing happens without a seller user; an unusable
// answer sets ErrorDescarga, keeps the stored rows and ends it. Service and database errors
// reach the caller.
void ObtenerPermisosAccessoYOperacionEnWeb();

}
