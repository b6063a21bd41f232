#include "masterdata/RedondeoEmpresa.h"

#include "core/Sesion.h"
#include "platform/rtl/Mascaras.h"
#include "platform/rtl/Numeros.h"
#include "platform/rtl/Redondeo.h"

#include <cmath>

namespace {

// The number mask without its thousands separators and, when its text is plain rounding, its
// places (-1 otherwise); worked out again only when the mask changes.
struct TMascaraEmpresa {
    QString Mascara;
    QString SinMiles;
    int Decimales = -1;
};

const TMascaraEmpresa& MascaraEmpresa()
{
    thread_local TMascaraEmpresa actual;
    if (actual.Mascara != Sesion().MascaraNumero()) {
        const QString sinMiles = QString(Sesion().MascaraNumero()).remove(u',');
        actual = { Sesion().MascaraNumero(), sinMiles, DecimalesMascaraNumerica(sinMiles) };
    }
    return actual;
}

}

QString TextoDecimalesEmpresa(double Valor)
{
    return FormatFloat(MascaraEmpresa().SinMiles, Valor);
}

// Rounds the digits directly when the text would hold nothing but them; the same value as
// reading the text back.
double RedondearDecimalesEmpresa(double Valor)
{
    const int decimales = MascaraEmpresa().Decimales;
    if (decimales < 0 || !std::isfinite(Valor) || std::fabs(Valor) >= 1e18)
        return StrToFloat(TextoDecimalesEmpresa(Valor));
    return Redondear(Valor, decimales, ModoRedondeo::MitadAlejandoseDeCero);
}

int DecimalesRedondeoEmpresa()
{
    if (MascaraEmpresa().Decimales >= 0)
        return MascaraEmpresa().Decimales;
    const QString cero = TextoDecimalesEmpresa(0);
    const qsizetype punto = cero.lastIndexOf(u'.');
    return punto < 0 ? 0 : int(cero.size() - punto - 1);
}
