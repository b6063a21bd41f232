/*
 * Takes a copy of the settings page's choices and later puts it back together with the payment
 * forms of the sale register. Widgets are reached only through the hooks inside main-thread
 * blocks, while the database query runs between them on the calling thread.
 */
#include "core/settings/ConfigPrimerLogin.h"

#include "core/Logs.h"
#include "core/settings/FinSincRapida.h"
#include "core/settings/GanchosConfiguracion.h"
#include "platform/rtl/Errores.h"
#include "platform/ui/HiloPrincipal.h"
#include "platform/ui/Mensajes.h"

namespace CDConfiguracion {

TDatosConfiguracion AlmacenarConfigPrimerLogin()
{
    TDatosConfiguracion elecciones;
    EjecutarEnHiloPrincipal([&] { elecciones = GanchosConfiguracion().LeerElecciones(); });
    return elecciones;
}

void CargarInfoPrimerLogin(const TDatosConfiguracion& Elecciones)
{
    try {
        QString caja;
        EjecutarEnHiloPrincipal([&] {
            GanchosConfiguracion().MostrarElecciones(Elecciones);
            // Asked after the choices are restored, since a register no longer offered leaves this
            // empty.
            caja = GanchosConfiguracion().CajaElegida(1);
        });
        if (caja.isEmpty())
            return;
        const QStringList formas = CDInformacionVendedor::FormasPagoDeCaja(caja);
        EjecutarEnHiloPrincipal([&] { GanchosConfiguracion().MostrarFormasPago(formas); });
    } catch (const std::exception& e) {
        const QString texto = NombreClase(e) + " Error al obtener serie y folio : " + MensajeDe(e);
        // Nothing is rethrown, so the caller continues after the message.
        EjecutarEnHiloPrincipal([&] {
            ShowMessage(texto);
            EscribirLogExcepciones(texto);
        });
    }
}

}
