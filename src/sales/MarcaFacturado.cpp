/*
 * Handles local sales through the web id they were uploaded under: one routine writes their
 * status, the other turns the web id into a local id and loads the sale by it, and both log a
 * standard exception instead of passing it on.
 */
#include "sales/MarcaFacturado.h"

#include "app/Logs.h"
#include "app/database/BaseDatosLocal.h"
#include "platform/db/Consulta.h"
#include "platform/rtl/Errores.h"
#include "sales/CDPedidos.h"

namespace CDPedidos {

void MarcarPedidoComoFacturado(int IdPedidoWeb)
{
    try {
        TConsulta c(DatosBrivalaVR(),
            "Update IdsPedidos set IdEstatus = :PIdEstatus where IDPedido = :PIdPedidoWeb");
        c.ParamByName("PIdEstatus").SetAsInteger(4);
        c.ParamByName("PIdPedidoWeb").SetAsInteger(IdPedidoWeb);
        c.ExecSQL();
    } catch (const std::exception& e) {
        EscribirLogExcepciones("Ocurrió un error al marcar el pedido como facturado: "
            + QString::number(IdPedidoWeb) + " LNPedidos.MarcarPedidoComoEnviado, " + MensajeDe(e));
    }
}

TPedido ObtenerPedidoPorIdPedidoWeb(int IdPedidoWeb)
{
    // Zero or a negative number cannot name an uploaded sale, so the empty sale comes back without
    // a query.
    if (IdPedidoWeb <= 0)
        return {};
    try {
        TConsulta c(DatosBrivalaVR(), "Select ID From IdsPedidos where IDPedido = :PIdPedidoWeb");
        c.ParamByName("PIdPedidoWeb").SetAsInteger(IdPedidoWeb);
        c.Open();
        if (c.IsEmpty())
            return {};
        // Should several rows share the web id, the first one read decides which sale is loaded.
        return ObtenerPedidoPorIdPedidoLocal(c.FieldByName("ID").AsInteger());
    } catch (const std::exception& e) {
        EscribirLogExcepciones(
            "Error al obtener el pedido LNPedidos.ObtenerPedidoPorIdPedidoWeb: " + MensajeDe(e));
        return {};
    }
}

}
