#include "platform/soap/Llamada.h"

#include "platform/soap/ErroresSoap.h"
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

    // A reply read row by row holds its body only (compressed); one read whole costs at least
    // twice its body once parsed, so a body past half the reading budget is refused while it
    // arrives.
    qint64 Limite(const Destino& destino, bool porPartes)
    {
        return porPartes ? destino.limiteRespuesta
                         : std::min(destino.limiteRespuesta, PresupuestoLectura() / 2);
    }

}

void Llamar(const Destino& destino, const QString& operacion,
    std::initializer_list<Parametro> parametros, Ref resultado)
{
    // A reply read row by row is kept compressed as it arrives.
    const bool porPartes = SeLeePorPartes(resultado);
    TCuerpoPorBloques bloques;
    RespuestaHttp respuesta = EnviarPeticion(destino.direccion,
        EspacioNombresServicios + operacion.toUtf8(), SobrePeticion(operacion, parametros),
        destino.tiempos, Limite(destino, porPartes), porPartes ? &bloques : nullptr);
    const auto leer = [&] {
        if (porPartes)
            LeerSobreRespuesta(std::move(bloques), operacion, resultado);
        else
            LeerSobreRespuesta(std::move(respuesta.cuerpo), operacion, resultado);
    };
    if (respuesta.estado == 500) {
        try {
            leer();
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
        leer();
    } catch (const ERespuestaExcesiva& e) {
        throw ERespuestaExcesiva(
            QStringLiteral("Servicio %1: %2").arg(destino.direccion, QString::fromUtf8(e.what())));
    }
}

}
