#pragma once

#include "platform/soap/Ajustes.h"
#include "platform/soap/CuerpoPorBloques.h"

#include <QByteArray>
#include <QString>

namespace soap {

struct RespuestaHttp {
    int estado = 0;
    QByteArray cuerpo;
};

// One HTTP POST of a SOAP 1.1 request (text/xml, UTF-8) with its SOAPAction header, on a
// connection of its own. Throws ETransporte (no connection, invalid address, transfer broken
// off), ERespuestaExcesiva (a body beyond `limiteRespuesta` bytes, announced or received),
// ELlamadaDetenida or ETiempoAgotado (a time-out or the overall deadline); any HTTP status is
// returned to the caller. The body is held once, never beyond the limit: in the answer's
// `cuerpo`, or, when `bloques` is given, there, compressed as it arrives.
RespuestaHttp EnviarPeticion(const QString& direccion, const QByteArray& accionSoap,
    const QByteArray& cuerpo, const TiemposEspera& tiempos,
    qint64 limiteRespuesta = LimiteRespuestaPredeterminado, TCuerpoPorBloques* bloques = nullptr);

// While one of these exists every call in progress ends within about a second with
// ELlamadaDetenida, and new calls are refused the same way: the window stops the running calls
// when it closes.
class TDetencionLlamadas {
public:
    TDetencionLlamadas();
    ~TDetencionLlamadas();
    TDetencionLlamadas(const TDetencionLlamadas&) = delete;
    TDetencionLlamadas& operator=(const TDetencionLlamadas&) = delete;
};

}
