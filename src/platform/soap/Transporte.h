#pragma once

#include "platform/soap/Ajustes.h"

#include <QByteArray>
#include <QString>

namespace soap {

struct RespuestaHttp {
    int estado = 0;
    QByteArray cuerpo;
};

// One HTTP POST of a SOAP 1.1 request (text/xml, UTF-8) with its SOAPAction header, on a
// connection of its own. Throws ETransporte (no connection, invalid address, transfer broken
// off) or ETiempoAgotado; any HTTP status is returned to the caller.
RespuestaHttp EnviarPeticion(const QString& direccion, const QByteArray& accionSoap,
    const QByteArray& cuerpo, const TiemposEspera& tiempos);

}
