#pragma once

#include <QList>

#include <optional>

// The access and operation permissions of the signed-in user (IdsPermisosAcceso and
// IdsPermisosOperacion, one row format). A user's rights are those of his seller user: the
// IdUsuarioVendedor of the register rows of the seller his row of IdsConfiguracion is linked to
// (IdVendedorAsociado). "The user" is the one of the log-in page.
namespace CDPermisos {

// The distinct seller users of the user, in register order; empty when his row is not linked or
// the seller has no register row. Database errors reach the caller.
QList<int> ObtenerIdsUsuarioVendedor();

// The first of them.
std::optional<int> ObtenerIdUsuarioVendedor();

enum class TTipoPermisos { Acceso, Operacion };

struct TOpcionesDescarga {
    bool MostrarRechazo = false; // show the status text of a refused answer
    bool MostrarContador = false; // the synchronisation counter beside the progress bar
};

// Asks the users service for one list with the credentials of the log-in page. A refused answer
// or one without data rows sets ErrorDescarga, keeps the stored rows and gives false. A usable
// answer replaces the seller user's rows of that list in one transaction, every value bound; a
// row that fails to insert is logged and shown and the others are stored. Progress goes to the
// synchronisation panel. Service and database errors reach the caller.
bool DescargarPermisos(
    TTipoPermisos Tipo, int IdUsuarioVendedor, const TOpcionesDescarga& Opciones);

// The full synchronisation's download: access and then operation permissions for every seller
// user of the user; stops at the first unusable answer. Errors are logged and set ErrorDescarga.
void InsertarDatosPermisos();

// True when the user may sell: no seller user found, or an access row of the seller user for
// "Nueva Venta" or "Venta Ágil" exists, whatever its TienePermiso. Database errors reach the
// caller.
bool ValidarPermisoAccesoVentas();

}
