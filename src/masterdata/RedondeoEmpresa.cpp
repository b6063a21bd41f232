#include "masterdata/RedondeoEmpresa.h"

#include "app/EstadoAplicacion.h"
#include "platform/rtl/Mascaras.h"
#include "platform/rtl/Numeros.h"
#include "platform/rtl/Redondeo.h"

#include <cmath>

namespace {

QString MascaraSinMiles()
{
    return QString(MascaraNumero).remove(u',');
}

// The places of the number mask when its text is plain rounding, -1 otherwise; kept while the
// mask stays the same.
int DecimalesEmpresa()
{
    thread_local QString mascara;
    thread_local int decimales = -1;
    if (mascara != MascaraNumero) {
        mascara = MascaraNumero;
        decimales = DecimalesMascaraNumerica(MascaraSinMiles());
    }
    return decimales;
}

}

QString TextoDecimalesEmpresa(double Valor)
{
    return FormatFloat(MascaraSinMiles(), Valor);
}

// Rounds the digits directly when the text would hold nothing but them; the same value as
// reading the text back.
double RedondearDecimalesEmpresa(double Valor)
{
    const int decimales = DecimalesEmpresa();
    if (decimales < 0 || !std::isfinite(Valor) || std::fabs(Valor) >= 1e18)
        return StrToFloat(TextoDecimalesEmpresa(Valor));
    return Redondear(Valor, decimales, ModoRedondeo::MitadAlejandoseDeCero);
}
