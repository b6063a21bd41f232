#pragma once

#include "platform/soap/Ajustes.h"

#include <QByteArray>
#include <QString>

namespace soap {

// Where a reply body goes as it arrives. Agregar answers false to refuse the body: the transfer
// stops there and the destination keeps the reason.
class TDestinoCuerpo {
public:
    virtual ~TDestinoCuerpo() = default;
    virtual bool Agregar(const char* datos, qsizetype tamano) = 0;
};

struct RespuestaHttp {
    int estado = 0;
    QByteArray cuerpo;
};

// One HTTP POST of a SOAP 1.1 request (text/xml, UTF-8) with its SOAPAction header, on a
// connection of its own. Throws ETransporte (no connection, invalid address, transfer broken
// off), ERespuestaExcesiva (a body beyond `limiteRespuesta` bytes, announced or received),
// ELlamadaDetenida or ETiempoAgotado (TiemposEspera not kept); any HTTP status is returned to
// the caller. A reply packed with gzip or deflate is asked for and decoded as it arrives; one
// coded otherwise (zstd, br) or coded more than once is refused with its headers (ETransporte
// naming the coding). The body never passes the limit, decoded, with the decoder's own memory
// counted: it is held in the answer's `cuerpo`, or, when `destino` is given, handed to it as it
// arrives; a body the destination refuses ends the transfer and the status is
// returned as it came.
RespuestaHttp EnviarPeticion(const QString& direccion, const QByteArray& accionSoap,
    const QByteArray& cuerpo, const TiemposEspera& tiempos,
    qint64 limiteRespuesta = LimiteRespuestaPredeterminado, TDestinoCuerpo* destino = nullptr);

// While one of these exists every call in progress ends within about a second with
// ELlamadaDetenida, and new calls are refused the same way: the window stops the running calls
// when it closes, and when the cashier cancels a wait or a synchronisation.
class TDetencionLlamadas {
public:
    TDetencionLlamadas();
    ~TDetencionLlamadas();
    TDetencionLlamadas(const TDetencionLlamadas&) = delete;
    TDetencionLlamadas& operator=(const TDetencionLlamadas&) = delete;
};

}
