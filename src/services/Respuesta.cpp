/*
 * Describes the common service answer to the SOAP layer and converts its text value on request.
 * None of the converters looks at idRespuesta, so a caller must test Exitosa itself.
 */
#include "services/Respuesta.h"

#include "platform/rtl/Numeros.h"
#include "platform/rtl/Texto.h"

template <> const soap::Clase& soap::DescriptorDe<respuesta>()
{
    using R = respuesta;
    // Built on the first call and shared afterwards, so the returned reference stays valid.
    static const Clase clase { "respuesta",
        { Campo<R, &R::idRespuesta>("idRespuesta"),
            Campo<R, &R::mensajeRespuesta>("mensajeRespuesta"),
            Campo<R, &R::valorRespuesta>("valorRespuesta") } };
    return clase;
}

bool Exitosa(const respuesta& r)
{
    return r.idRespuesta == 0;
}

int ValorComoId(const respuesta& r)
{
    return StrToInt(r.valorRespuesta);
}

bool ValorComoBooleano(const respuesta& r)
{
    return StrToBool(r.valorRespuesta);
}

double ValorComoNumero(const respuesta& r)
{
    return StrToFloat(r.valorRespuesta);
}

soap::Decimal ValorComoDecimal(const respuesta& r)
{
    return soap::Decimal::DesdeTexto(r.valorRespuesta);
}
