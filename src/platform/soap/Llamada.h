#pragma once

#include "platform/soap/Ajustes.h"
#include "platform/soap/Sobre.h"

#include <QString>

namespace soap {

// Where a proxy sends its calls: the endpoint address, the time-outs and the reply size limit,
// fixed when the proxy is made. A proxy is a value made for one call or a few; nothing is kept
// between calls.
struct Destino {
    QString direccion;
    TiemposEspera tiempos;
    qint64 limiteRespuesta = LimiteRespuestaPredeterminado;
};

// One call: posts the request envelope with the operation's SOAP action and reads the reply's
// result into `resultado`. An HTTP 500 that carries a SOAP fault throws EFalloSoap, any other
// non-success status EEstadoHttp; the rest as EnviarPeticion and LeerSobreRespuesta say.
void Llamar(const Destino& destino, const QString& operacion,
    std::initializer_list<Parametro> parametros, Ref resultado);

}
