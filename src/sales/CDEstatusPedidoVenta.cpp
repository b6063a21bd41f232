/*
 * Stores a sale as open by having EncabezadoVenta write it inside one transaction, and turns any
 * standard exception into a logged 0.
 */
#include "sales/CDEstatusPedido.h"

#include "core/Logs.h"
#include "core/database/BaseDatosLocal.h"
#include "core/database/TransaccionBD.h"
#include "platform/rtl/Errores.h"
#include "sales/EncabezadoVenta.h"

namespace CDEstatusPedido {

int InsertarPedidoVentaPendiente(const TVentaPorGuardar& Venta)
{
    try {
        int idPedido = 0;
        EnTransaccion([&] {
            idPedido
                = EncabezadoVenta::GuardarEncabezado(Venta, QStringLiteral("ABIERTO"), 2).IdPedido;
            // Needs the id just given to the header, and shares its transaction so that neither is
            // kept without the other.
            EncabezadoVenta::EscribirTotalAbierto(idPedido, Venta.Detalles);
        });
        return idPedido;
    } catch (const std::exception& e) {
        EscribirLogExcepciones(
            NombreClase(e) + " Error Insertar Pedido Venta Pendiente: " + MensajeDe(e));
        return 0;
    }
}

}
