#pragma once

#include "platform/soap/Decimal.h"
#include "platform/soap/Descriptor.h"

#include <QString>

// The result of every write and single-value query of the services: `idRespuesta` 0 is success,
// `mensajeRespuesta` the service's explanation, `valorRespuesta` the operation's value as text.
struct respuesta {
    int idRespuesta = 0;
    QString mensajeRespuesta;
    QString valorRespuesta;
};

template <> const soap::Clase& soap::DescriptorDe<respuesta>();

bool Exitosa(const respuesta& r);

// `valorRespuesta` read as a server id (an integer text), as a Boolean (True or False in any
// letter case, or a number with 0 false) or as a number ('.' as decimal point). Any other
// text, the empty text included, throws EConvertError, which callers handle as a failed call.
int ValorComoId(const respuesta& r);
bool ValorComoBooleano(const respuesta& r);
double ValorComoNumero(const respuesta& r);

// `valorRespuesta` read exactly as a decimal text ("12.3400" keeps every digit, no binary
// rounding). Anything that is not a decimal text, the empty text included, throws
// EConvertError.
soap::Decimal ValorComoDecimal(const respuesta& r);
