#pragma once

#include "platform/soap/CuerpoPorBloques.h"
#include "platform/soap/Descriptor.h"

#include <initializer_list>

#include <QByteArray>
#include <QString>

// SOAP 1.1 document/literal envelopes, UTF-8. A request body holds one element named after
// the operation, in the services' namespace, whose children are the parameters by name in
// order; the reply holds <operation>Response with the result in <operation>Result.
namespace soap {

struct Parametro {
    const char* nombre;
    CRef valor;
};

// Every parameter is written, an empty or null text as an empty element.
QByteArray SobrePeticion(const QString& operacion, std::initializer_list<Parametro> parametros);

QByteArray SobreRespuesta(const QString& operacion, CRef resultado);

QByteArray SobreFallo(const QString& codigo, const QString& texto);

// Reads the result of a reply into `resultado`. A missing or nil result leaves a text, bytes,
// opaque or list result empty; for any other result (int, Boolean, a class ...) it is an
// EConversion, as is a body without <operation>Response. A SOAP fault throws EFalloSoap; a body
// that is not a SOAP envelope throws ERespuestaIlegible. The body is parsed in place (see
// LeerDocumento): move a large body in.
void LeerSobreRespuesta(QByteArray cuerpo, const QString& operacion, Ref resultado);
// The same from a body kept compressed as it arrived (a whole read unpacks it first).
void LeerSobreRespuesta(TCuerpoPorBloques cuerpo, const QString& operacion, Ref resultado);

// A list result whose rows a LecturaPorPartes armed on this thread keeps.
bool SeLeePorPartes(Ref resultado);

}
