#pragma once

#include "platform/ui/HiloPrincipal.h"

#include <QString>

#include <functional>

// General data procedures of the application core: the close marks of a user and SQL Server
// mode's database and identity-insert switch.
namespace CDGenerales {

using ::EjecutarEnHiloPrincipal;

// Progress of a download on the synchronisation panel; main thread only. Indice 0 resets the bar;
// the counter shows "Sincronizando Indice/Total Tabla" and hides when Total is 0.
void MostrarAvanceSincronizacion(int Indice, const QString& Tabla, int Total);

// Marks the user's row of IdsConfiguracion as inactive and closed normally, and logs it. The user
// name is compared lower-cased and trimmed. Errors are logged.
void RegistrarCierreNormal(const QString& Usuario);

// The database part of closing the window: nothing for an empty user name; otherwise the same
// marks as RegistrarCierreNormal, then `ActualizarVentasPendientes` (the pending-sales key of the
// configuration file). An error in either is logged and ends the step.
void RegistrarCierreAplicacion(
    const QString& Usuario, const std::function<void()>& ActualizarVentasPendientes);

// The local wipe when another account signs in on a SQLite station: when no configuration row
// carries the account key of the log-in page, empties every local table in one transaction.
// Refused, with a message and nothing deleted, while any row of CondicionesSinEnviar exists
// (sales, returns, cash work not yet acknowledged by the central service). False when refused or a
// statement failed (logged; all rolled back); True otherwise, also when nothing had to be wiped.
bool EliminarBD();
inline const QString TextoTrabajoSinEnviar = QStringLiteral(
    "No es posible ingresar con otra cuenta: este equipo tiene ventas, devoluciones o cortes de "
    "caja sin enviar de la cuenta anterior. Ingrese con esa cuenta y sincronice antes de "
    "cambiar de cuenta.");

// Creates or opens the account's SQL Server database on DatosBrivalaVR and runs "Script.sql"
// (see CrearBaseDatosSQLServerEn), then `CargarDatosUsuario`. True when all of it worked.
bool CrearBaseDatosSQLServer(
    const QString& Licencia, const std::function<void()>& CargarDatosUsuario);

// SET IDENTITY_INSERT for one of the local tables, in SQL Server mode only. A failure is shown
// with its text.
void IDENTITY_INSERT_ON(const QString& Tabla);
void IDENTITY_INSERT_OFF(const QString& Tabla);

}
