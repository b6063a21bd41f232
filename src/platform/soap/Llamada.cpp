/*
 * Sends one SOAP request and reads its reply while the body arrives. The receiver is built before
 * the request goes out and is filled by the transport; it is read to its end only afterwards, when
 * the HTTP status decides how a failure is reported.
 */
#include "platform/soap/Llamada.h"

#include "platform/soap/ErroresSoap.h"
#include "platform/soap/RespuestaSoap.h"
#include "platform/soap/Transporte.h"


namespace soap {

namespace {

    [[noreturn]] void ErrorHttp(const Destino& destino, const RespuestaHttp& respuesta)
    {
        throw EEstadoHttp(respuesta.estado,
            QStringLiteral("El servicio %1 respondió con el estado HTTP %2")
                .arg(destino.direccion)
                .arg(respuesta.estado));
    }


}

void Llamar(const Destino& destino, const QString& operacion,
    std::initializer_list<Parametro> parametros, Ref resultado)
{
    TRespuestaSoap recibida(operacion, resultado);
    const RespuestaHttp respuesta = EnviarPeticion(destino.direccion,
        EspacioNombresServicios + operacion.toUtf8(), SobrePeticion(operacion, parametros),
        destino.tiempos, destino.limiteRespuesta, &recibida);
    const auto leer = [&] { LeerSobreRespuesta(recibida, operacion, resultado); };
    if (respuesta.estado == 500) {
        try {
            leer();
        } catch (const EFalloSoap&) {
            throw;
        } catch (const std::exception&) {
            // A 500 body that cannot be read says less than the status does, so the status error
            // takes the place of the reading error.
            ErrorHttp(destino, respuesta);
        }
        // A 500 whose body reads without a fault is still a failure.
        ErrorHttp(destino, respuesta);
    }
    if (respuesta.estado < 200 || respuesta.estado > 299)
        ErrorHttp(destino, respuesta);
    try {
        leer();
    } catch (const ERespuestaExcesiva& e) {
        throw ERespuestaExcesiva(
            QStringLiteral("Servicio %1: %2").arg(destino.direccion, QString::fromUtf8(e.what())));
    }
}

}
