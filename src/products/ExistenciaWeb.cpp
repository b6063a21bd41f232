/*
 * Fills the stock query to the products web service with the session's account, user, password and
 * warehouse.
 */
#include "products/ExistenciaWeb.h"

#include "core/Sesion.h"
#include "services/wsProductos.h"

respuesta ObtenerExistenciaWeb(int IdProducto)
{
    return wsProductos::GetwsProductosSoap().ObtenerExistencia(Sesion().CuentaSesion(),
        Sesion().UsuarioSesion(), Sesion().ClaveSesion(), IdProducto, Sesion().IdAlmacenActual());
}
