/*
 * Turns returns into rows for display, decides whether a chosen row may be cancelled, and cancels
 * one that the central service holds. The cancellation calls the service first and touches the
 * local record after it accepts, so a refusal leaves both sides as they were.
 */
#include "cashoffice/HistorialDevoluciones.h"

#include "cashoffice/LNDevoluciones.h"
#include "core/Logs.h"
#include "core/Sesion.h"
#include "masterdata/LNClientes.h"
#include "masterdata/LNEstatusDevolucion.h"
#include "platform/rtl/Errores.h"
#include "platform/rtl/Mascaras.h"
#include "services/wsDevoluciones.h"

std::vector<TFilaHistorialDevolucion> FilasHistorialDevoluciones(const ADevolucion& Devoluciones)
{
    std::vector<TFilaHistorialDevolucion> filas;
    for (const TDevolucion& d : Devoluciones)
        filas.push_back({ d.FechaHoraAlta.toString(QStringLiteral("dd/MM/yyyy")),
            d.Serie + QString::number(d.Folio),
            LNClientes::ObtenerClientePorIdCliente(d.IdCliente).RazonSocial, d.Referencia,
            TextoDinero(Sesion().MascaraMoneda(), d.ImporteTotal),
            LNEstatusDevolucion::ObtenerEstatusDevolucionPorId(d.IdEstatusDevolucion), d.EnviadoWeb,
            d.IdDevolucionLocal, d.IdDevolucionWeb });
    return filas;
}

// The null test comes first because the later ones read the row. A return with IdDevolucionWeb 0
// skips both connection tests, since its cancellation needs no service.
QString ValidarCancelacionHistorial(
    const TFilaHistorialDevolucion* Fila, const std::function<bool()>& HayInternet)
{
    if (!Fila)
        return QStringLiteral("Favor de seleccionar un registro");
    if (Fila->Estatus == QLatin1String("CANCELADA"))
        return QStringLiteral("La devolución seleccionada ya se encuentra cancelada.");
    if (Fila->IdDevolucionWeb > 0 && !HayInternet())
        return QStringLiteral("No se cuenta con internet para realizar esta acción");
    if (Fila->IdDevolucionWeb > 0 && Sesion().LoginSinConexion())
        return QStringLiteral("Es necesario volver a iniciar sesión para validar credenciales.");
    return {};
}

QStringList CancelarDevolucionEnviada(int IdDevolucionLocal, int IdDevolucionWeb)
{
    respuesta r;
    try {
        r = wsDevoluciones::GetwsDevolucionesSoap().CancelarDevolucion(IdDevolucionWeb);
    } catch (const std::exception& e) {
        // The leading space separates the text from the class name in the log; the user gets it
        // trimmed and without the class name. Returning here leaves the local return untouched.
        const QString texto = " Error al cancelar la devolución : " + MensajeDe(e);
        EscribirLogExcepciones(NombreClase(e) + texto);
        return { texto.trimmed() };
    }
    if (r.idRespuesta != 0)
        return { r.mensajeRespuesta };
    QStringList mensajes;
    // The service has already cancelled by now, so a local failure is reported beside the
    // service's own message, not instead of it. An empty list means neither had anything to say.
    const TRespuesta local = LNDevoluciones::CancelarDevolucion(IdDevolucionLocal);
    if (local.IdRespuesta != 0)
        mensajes.append(local.MensajeRespuesta);
    if (!r.mensajeRespuesta.isEmpty())
        mensajes.append(r.mensajeRespuesta);
    return mensajes;
}
