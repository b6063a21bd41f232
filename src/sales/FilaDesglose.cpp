#include "sales/FilaDesglose.h"

#include "core/Sesion.h"
#include "platform/rtl/Mascaras.h"

QString ClaveDesglose(const QString& NomPorcentaje, const QString& NomTipo, const QString& Tipo,
    const QString& Factor)
{
    return Tipo == u"Trasladado" && Factor == u"Cuota" ? NomTipo : Tipo + NomPorcentaje;
}

QString TituloDesglose(
    const QString& NomTipo, double Porcentaje, const QString& Tipo, const QString& Factor)
{
    const QString retenido = Tipo == u"Retenido" ? QStringLiteral(" Ret.") : QString();
    if (Factor != u"Tasa")
        return NomTipo + retenido + " $";
    // 15 significant digits keep 0.0125 x 100 at 1.25.
    return NomTipo + retenido + " " + QString::number(Porcentaje * 100, 'g', 15) + "% $";
}

QString TFilaDesglose::TextoImporte() const
{
    return FormatFloat(Sesion().MascaraNumero(), Importe);
}
