/*
 * Gives a sale the default customer set for the user's register and moves the focus to where the
 * cashier goes on. The look-ups run on the calling thread, and the window is reached through
 * EjecutarEnHiloPrincipal.
 */
#include "sales/ClienteDefaultVenta.h"

#include "core/AvisoErrores.h"
#include "core/GanchosVentana.h"
#include "core/Sesion.h"
#include "core/database/BaseDatosLocal.h"
#include "core/settings/ContextoVenta.h"
#include "masterdata/CDClientes.h"
#include "sales/CDClientesVenta.h"
#include "platform/db/Consulta.h"
#include "platform/rtl/Errores.h"
#include "platform/ui/HiloPrincipal.h"
#include "sales/VentaEnCurso.h"

namespace CDConfiguracion {

void ObtenerClienteDefaultParaVenta(TVentaEnCurso& Venta)
{
    try {
        const TConsulta registro = RegistroCajaDelUsuario(1, "IdClienteDefault");
        // Without a register row nothing changes, not even the focus or the customer already in
        // the sale.
        if (registro.IsEmpty())
            return;
        const int idCliente = registro.FieldByName("IdClienteDefault").AsInteger();
        if (idCliente <= 0) {
            Venta.IdClienteVenta = 0;
            EjecutarEnHiloPrincipal([] { GanchosVentana().EnfocarCliente(); });
            return;
        }
        TConsulta cliente(DatosBrivalaVR(),
            "SELECT PrecioProducto, RazonSocial, NumeroCliente, IdMoneda  FROM "
            "IdsClientes WHERE CIDCliente = :CIDCliente AND IdEmpresa =:IdEmpresa");
        cliente.ParamByName("CIDCliente").SetAsInteger(idCliente);
        cliente.ParamByName("IdEmpresa").SetAsInteger(Sesion().IdEmpresaActual());
        cliente.Open();
        if (!cliente.IsEmpty()) {
            const TClienteVentaMostrado mostrado = CDClientes::MostrarClienteVenta(Venta, idCliente,
                cliente.FieldByName("NumeroCliente").AsString(),
                cliente.FieldByName("RazonSocial").AsString(),
                cliente.FieldByName("PrecioProducto").AsInteger(),
                cliente.FieldByName("IdMoneda").AsInteger());
            // The lambda refers to a local of this block, so it relies on the call finishing
            // before the block ends.
            EjecutarEnHiloPrincipal([&] { GanchosVentana().MostrarClienteVenta(mostrado); });
        }
        // Also reached when the customer was not found: the sale keeps the one it had.
        EjecutarEnHiloPrincipal([] { GanchosVentana().EnfocarEscaner(); });
    } catch (const std::exception& e) {
        // The error ends here as a message, so a caller does not learn of the failure.
        EjecutarEnHiloPrincipal(
            [&] { Informar(NombreClase(e) + " Error Obtener Cliente Default : " + MensajeDe(e)); });
    }
}

}
