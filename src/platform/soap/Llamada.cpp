#include "platform/soap/Llamada.h"

#include "platform/soap/ErroresSoap.h"
#include "platform/soap/LecturaPorPartes.h"
#include "platform/soap/Transporte.h"

#include <algorithm>
#include <utility>

namespace soap {

namespace {

    [[noreturn]] void ErrorHttp(const Destino& destino, const RespuestaHttp& respuesta)
    {
        throw EEstadoHttp(respuesta.estado,
            QStringLiteral("El servicio %1 respondió con el estado HTTP %2")
                .arg(destino.direccion)
                .arg(respuesta.estado));
    }

    // A reply read row by row holds its body only; one read whole costs at least twice its body
    // once parsed, so a body past half the reading budget is refused while it arrives.
    qint64 Limite(const Destino& destino, Ref resultado)
    {
        const bool porPartes = resultado.forma->tipo == Tipo::Lista
            && LecturaPorPartes::Armada(resultado.forma->clase()) != nullptr;
        return porPartes ? destino.limiteRespuesta
                         : std::min(destino.limiteRespuesta, PresupuestoLectura() / 2);
    }

}

void Llamar(const Destino& destino, const QString& operacion,
    std::initializer_list<Parametro> parametros, Ref resultado)
{
    RespuestaHttp respuesta
        = EnviarPeticion(destino.direccion, EspacioNombresServicios + operacion.toUtf8(),
            SobrePeticion(operacion, parametros), destino.tiempos, Limite(destino, resultado));
    if (respuesta.estado == 500) {
        try {
            LeerSobreRespuesta(std::move(respuesta.cuerpo), operacion, resultado);
        } catch (const EFalloSoap&) {
            throw;
        } catch (const std::exception&) {
            ErrorHttp(destino, respuesta);
        }
        ErrorHttp(destino, respuesta);
    }
    if (respuesta.estado < 200 || respuesta.estado > 299)
        ErrorHttp(destino, respuesta);
    try {
        LeerSobreRespuesta(std::move(respuesta.cuerpo), operacion, resultado);
    } catch (const ERespuestaExcesiva& e) {
        throw ERespuestaExcesiva(
            QStringLiteral("Servicio %1: %2").arg(destino.direccion, QString::fromUtf8(e.what())));
    }
}

}
