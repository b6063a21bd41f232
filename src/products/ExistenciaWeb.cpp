#include "products/ExistenciaWeb.h"

#include "app/EstadoAplicacion.h"
#include "services/wsProductos.h"

respuesta ObtenerExistenciaWeb(int IdProducto)
{
    return wsProductos::GetwsProductosSoap().ObtenerExistencia(
        CuentaSesion, UsuarioSesion, ClaveSesion, IdProducto, IdAlmacenActual);
}
