/*
 * Writes a unit price with only as many decimals as its total needs. The count comes from the
 * mask, grows by trial multiplication, and goes back into the mask as extra '#' placeholders
 * before FormatFloat applies it.
 */
#include "platform/rtl/PrecioUnitario.h"

#include "platform/rtl/Mascaras.h"
#include "platform/rtl/Redondeo.h"

namespace {

constexpr auto Modo = ModoRedondeo::MitadAlejandoseDeCero;

// Where the decimal placeholders of the mask's first section end, and how many there are.
struct TDecimalesMascara {
    qsizetype Fin = 0;
    int Decimales = 0;
};

TDecimalesMascara DecimalesDe(const QString& mascara)
{
    const qsizetype fin = mascara.indexOf(u';') < 0 ? mascara.size() : mascara.indexOf(u';');
    const qsizetype punto = mascara.left(fin).indexOf(u'.');
    if (punto < 0)
        return { fin, 0 };
    qsizetype i = punto + 1;
    while (i < fin && (mascara[i] == u'0' || mascara[i] == u'#'))
        ++i;
    return { i, int(i - punto - 1) };
}

}

QString FormatPrecioUnitario(
    const QString& mascara, double Importe, double Cantidad, int MasDecimales)
{
    if (Cantidad == 0)
        return FormatFloat(mascara, 0);
    const double precio = Importe / Cantidad;
    const TDecimalesMascara m = DecimalesDe(mascara);
    const double importe = Redondear(Importe, m.Decimales, Modo);
    int extra = 0;
    // For 244.30 / 12 the first try, 20.36, gives 244.32; the second, 20.358, gives 244.296, which
    // rounds to 244.30 and stops with extra = 1. Reaching MasDecimales also stops, match or not.
    while (extra < MasDecimales
        && Redondear(Cantidad * Redondear(precio, m.Decimales + extra, Modo), m.Decimales, Modo)
            != importe)
        ++extra;
    QString conExtra = mascara;
    conExtra.insert(m.Fin, QString(extra, u'#'));
    if (m.Decimales == 0 && extra > 0)
        conExtra.insert(m.Fin, u'.');
    return FormatFloat(conExtra, precio);
}
