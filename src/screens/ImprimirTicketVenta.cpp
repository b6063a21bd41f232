/*
 * Routes the print of one stored sale to one of two replaceable hooks, picked from the station's
 * printing settings. The hooks sit in a function-level static filled on first use, so a
 * replacement made through the returned reference serves the prints that follow.
 */
#include "screens/ImprimirTicketVenta.h"

#include "core/ConfiguracionEstacion.h"
#include "core/Logs.h"
#include "core/Sesion.h"
#include "documents/FormatoRemision.h"
#include "documents/TicketVenta.h"
#include "platform/rtl/Errores.h"
#include "platform/ui/Mensajes.h"
#include "screens/ReporteA4Ventana.h"

TGanchosImpresionVenta& GanchosImpresionVenta()
{
    static TGanchosImpresionVenta ganchos {
        [](int IdVenta, int DiasCredito) {
            CDGenerales::GenerarTicketVenta(IdVenta, false, QString(), QString(), DiasCredito);
        },
        [](int IdVenta) {
            // The note generator takes no sale id, so the sale has to become the session's last
            // sale before this call.
            CambiarSesion().ElegirUltimaVenta(IdVenta);
            MostrarReporteRemision(CDGenerales::GenerarFormatoRemision(false));
        },
    };
    return ganchos;
}

void ImprimirTicketVenta(int IdVenta, int DiasCredito)
{
    const TGanchosImpresionVenta& ganchos = GanchosImpresionVenta();
    if (Estacion().ImprimeRemision() && !Estacion().ImprimeTicket()) {
        try {
            // Calling an empty std::function throws, so a cleared hook is tested first and prints
            // nothing.
            if (ganchos.MostrarFormatoRemision)
                ganchos.MostrarFormatoRemision(IdVenta);
        } catch (const std::exception& e) {
            EscribirLogExcepciones(NombreClase(e) + " Error Impresión Ticket : " + MensajeDe(e));
            ShowMessage(NombreClase(e) + " Error : " + MensajeDe(e));
            ShowMessage(QStringLiteral("Ocurrió un error al mostrar el formato de remisión"));
        }
    } else if (Estacion().ImprimeTicket() && !Estacion().ImprimeRemision()
        && ganchos.GenerarTicketVenta)
        ganchos.GenerarTicketVenta(IdVenta, DiasCredito);
}
