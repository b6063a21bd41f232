/*
 * Gives each tax of a sale the key that decides which breakdown row it belongs to, plus the
 * caption and amount text shown for that row.
 */
#include "sales/FilaDesglose.h"

#include "core/Sesion.h"
#include "platform/rtl/Mascaras.h"

#include <charconv>
#include <iterator>

QString ClaveDesglose(const QString& NomPorcentaje, const QString& NomTipo, const QString& Tipo,
    const QString& Factor)
{
    // Charged quotas of one tax share a key whatever their percentage text; other taxes are
    // separated by type and percentage.
    return Tipo == u"Trasladado" && Factor == u"Cuota" ? NomTipo : Tipo + NomPorcentaje;
}

QString TituloDesglose(
    const QString& NomTipo, double Porcentaje, const QString& Tipo, const QString& Factor)
{
    const QString retenido = Tipo == u"Retenido" ? QStringLiteral(" Ret.") : QString();
    // Only a "Tasa" shows a percentage; a withheld ISR with another factor reads "ISR Ret. $".
    if (Factor != u"Tasa")
        return NomTipo + retenido + " $";
    // 15 significant digits keep 0.0125 x 100 at 1.25 (and 0.07 x 100 at 7).
    char cifra[32];
    // to_chars writes no terminating null, so the text below ends at escrito.ptr.
    const auto escrito
        = std::to_chars(cifra, std::end(cifra), Porcentaje * 100, std::chars_format::general, 15);
    return NomTipo + retenido + u' ' + QLatin1StringView(cifra, escrito.ptr)
        + QStringLiteral("% $");
}

QString TFilaDesglose::TextoImporte() const
{
    return FormatFloat(Sesion().MascaraNumero(), Importe);
}
