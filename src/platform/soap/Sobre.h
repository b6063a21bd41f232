#pragma once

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

class TRespuestaSoap;

// Reads the result of a reply into `resultado`. A missing or nil result leaves a text, bytes,
// opaque or list result empty; for any other result (int, Boolean, a class ...) it is an
// EConversion, as is a body without <operation>Response. A SOAP fault throws EFalloSoap; a body
// that is not a SOAP envelope, or not in one encoding, throws ERespuestaIlegible, and one that
// crosses a cap of TLectorSobre ERespuestaExcesiva. A list result is read item by item
// (each handed to a SumideroFilas armed on this thread, if any); any other result is one item.
void LeerSobreRespuesta(QByteArray cuerpo, const QString& operacion, Ref resultado);
// The same from a reply received through TRespuestaSoap.
void LeerSobreRespuesta(TRespuestaSoap& recibida, const QString& operacion, Ref resultado);

}
