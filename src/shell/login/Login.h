#pragma once

#include "core/login/ValidacionIngreso.h"

#include <QString>

class TVentanaPrincipal;

// Log-in and log-out of the sign-in page (tbiLogin2): the handlers the window binds to its
// controls, the enter-system sequence and its checks.

// Binds the sign-in page's buttons, links, list and the Enter key of the password box.
void ConectarLogin(TVentanaPrincipal* Ventana);

// The focus where the user starts typing: the user box, or the password box when the user box
// is filled already.
void EnfocarInicioSesion();

// "Iniciar Sesión" (main thread): with a password typed, starts the sign-in worker. Online the
// identity service checks the user and lists his accounts on the account choice; offline only
// the station's last user with his password signs in, at once.
void spdbtnIngresarClick();

// The account chosen on the account choice (main thread): its key, the user and the password go
// to the credential holders and the enter-system sequence runs on a worker.
void ElegirCuenta(const QString& Licencia);

// The enter-system sequence, on the calling worker: credential and sale-register checks, the
// local wipe when another account signs in (SQLite), the SQL Server database, the user marked
// as signed in, the first full synchronisation or a new user's set-up (or the company and
// currency of a known user), the menu and the screen choice. Screen work goes to the main
// thread. Any refusal leaves the user on the sign-in page with the credential holders enabled.
void spdbtnIngresarSistemaClick();

// Passes when the user has a sale register (always after an offline sign-in); a refusal carries
// the reason, empty when the service gave none.
TValidacionIngreso ValidarCajaVentaUsuario();

// Log-out from the account choice: back to the empty sign-in card.
void spdbtnLogOutClick();

// "Ok" of the sign-in page's message panel.
void spdbtAcptarMensajeLogin2Click();

// The password-recovery and registration pages (keys UrlContrasena and UrlRegistro).
void lblRecuperarContrasenaClick();
void lblRegistrarseClick();

// Enables the credential holders and "Ingresar" again (main thread work).
void HabilitarCredenciales();

// After a sign-out: the credential holders and "Ingresar" enabled and no password left in the
// sign-in page, so that Enter cannot sign the previous user in again. Main thread.
void LimpiarInicioSesion();

// The synchronisation panel shown over the window while the first sign-in's full download runs
// (OperacionEnCurso raised), or hidden again (lowered). Main thread work.
void MostrarPanelSincronizacion(bool mostrar);

// The station's stored user data after the database is open: the cached credentials and
// service address, the automatic-synchronisation switches and the last-synchronisation date.
void CargarDatosUsuario();
