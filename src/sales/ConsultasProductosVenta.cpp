/*
 * Looks up what a typed code stands for, among products and among packages. Both look-ups catch
 * their failures, log them and answer as if nothing matched, so a caller cannot tell a database
 * error from an unknown code.
 */
#include "sales/ConsultasProductosVenta.h"

#include "core/Logs.h"
#include "core/Sesion.h"
#include "core/database/BaseDatosLocal.h"
#include "platform/db/Consulta.h"
#include "platform/rtl/Errores.h"
#include "sales/AjustesCaptura.h"

AProducto ObtenerProductosPorNumeroPorCodigo(const QString& Codigo)
{
    AProducto productos;
    try {
        productos = ProductosNumeroOCodigoCaptura(Codigo);
    } catch (const std::exception& e) {
        EscribirLogExcepciones(
            "Error al obtener Productos LNProductos.ObtenerProductosPorNumeroPorCodigo: "
            + MensajeDe(e));
        productos.clear();
    }
    return productos;
}

// Asks just whether a row exists, so several matching packages count the same as one. A package
// marked for all customers matches whatever IdCliente is, even 0.
bool ExistePaqueteCliente(const QString& Codigo, int IdCliente)
{
    try {
        TConsulta consulta(DatosBrivalaVR(),
            "Select IdPaquete from IdsPaquetes Where IdEmpresa = :PIdEmpresa and Codigo = :PCodigo "
            "and (IdCliente = :PIdCliente or AplicaTodosClientes = :PAplicaTodosClientes)");
        consulta.ParamByName("PIdEmpresa").SetAsInteger(Sesion().IdEmpresaActual());
        consulta.ParamByName("PCodigo").SetAsString(Codigo);
        consulta.ParamByName("PIdCliente").SetAsInteger(IdCliente);
        // The value -1 in AplicaTodosClientes is what marks a package as open to all customers.
        consulta.ParamByName("PAplicaTodosClientes").SetAsString("-1");
        consulta.Open();
        return !consulta.Eof();
    } catch (const std::exception& e) {
        EscribirLogExcepciones("Error al consultar paquetes en InsertaProducto: " + MensajeDe(e));
        return false;
    }
}
