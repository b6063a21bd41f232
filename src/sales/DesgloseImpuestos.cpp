#include "sales/DesgloseImpuestos.h"

#include "app/EstadoAplicacion.h"
#include "platform/rtl/Mascaras.h"

namespace {

QString Titulo(
    const QString& NomTipo, double Porcentaje, const QString& Tipo, const QString& Factor)
{
    const QString retenido = Tipo == u"Retenido" ? QStringLiteral(" Ret.") : QString();
    if (Factor != u"Tasa")
        return NomTipo + retenido + " $";
    // 15 significant digits keep 0.0125 x 100 at 1.25.
    return NomTipo + retenido + " " + QString::number(Porcentaje * 100, 'g', 15) + "% $";
}

}

QString TFilaDesglose::TextoImporte() const
{
    return FormatFloat(MascaraNumero, Importe);
}

void DesglosarImpuestos(const QString& NomPorcentaje, const QString& NomTipo, double Importe,
    double Porcentaje, const QString& Tipo, const QString& Factor)
{
    const QString clave
        = Tipo == u"Trasladado" && Factor == u"Cuota" ? NomTipo : Tipo + NomPorcentaje;
    const double total = TotalesImpuestosVenta.value(clave) + Importe;
    TotalesImpuestosVenta[clave] = total;
    for (TFilaDesglose& fila : FilasDesgloseImpuestos)
        if (fila.Clave == clave) {
            fila.Importe = total;
            return;
        }
    FilasDesgloseImpuestos.append({ clave, Titulo(NomTipo, Porcentaje, Tipo, Factor), total });
}

void LimpiarDesgloseImpuestos()
{
    FilasDesgloseImpuestos.clear();
    TotalesImpuestosVenta.clear();
}
