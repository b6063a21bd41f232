/*
 * Turns the central service's reply on a customer's credit into either a number of days or a
 * message that refuses the sale. A failed call is logged and refuses too.
 */
#include "sales/CreditoCliente.h"

#include "core/Logs.h"
#include "core/Sesion.h"
#include "platform/rtl/Errores.h"
#include "services/wsClientes.h"

namespace {

// Works on its own copy and removes each text wherever it appears, not just at the start.
QString Sin(QString texto, const QStringList& quitar)
{
    for (const QString& q : quitar)
        texto.remove(q);
    return texto;
}

}

TCreditoCliente ObtenerDiasCreditoCliente(int ClienteId, double TotalImporte)
{
    TCreditoCliente credito;
    try {
        const wsClientes::clDiasCreditoCliente r
            = wsClientes::GetwsClientesSoap().ObtenerDiasDeCreditoClienteDesdeComercial(
                Sesion().CuentaSesion(), Sesion().UsuarioSesion(), Sesion().ClaveSesion(),
                ClienteId, TotalImporte);
        const QString respuesta = Sin(r.MensajeRespuesta, { "0:" });
        const QString mensaje = Sin(r.Mensaje, { "1:", "0:" });
        // The order of the cases matters. Days count when the raw Mensaje is exactly "1:", and
        // that same reply with 0 days grants 1, since 0 would read as a refusal. Other text
        // refuses, even with days above 0. The raw field is compared because the cleaned one has
        // lost its "1:".
        if (r.IdRespuesta != 0)
            credito.Mensaje = respuesta + ": " + mensaje + ".\r\n"
                + "Para realizar una venta a crédito es necesario tener conexión con comercial "
                  "para validar el crédito del cliente.";
        else if (r.DiasCredito > 0 && r.Mensaje == "1:")
            credito.DiasCredito = r.DiasCredito;
        else if (r.Mensaje.isEmpty())
            credito.Mensaje = QStringLiteral("No se pudo obtener los datos de crédito del cliente");
        else if (r.Mensaje == "1:")
            credito.DiasCredito = 1;
        else
            credito.Mensaje = respuesta + ": " + mensaje;
    } catch (const std::exception& e) {
        // A failed call refuses the credit sale instead of ending the worker.
        EscribirLogExcepciones(
            NombreClase(e) + " Error al obtener los días de crédito del cliente : " + MensajeDe(e));
        credito.Mensaje = QStringLiteral("No se pudo obtener los datos de crédito del cliente");
    }
    return credito;
}
