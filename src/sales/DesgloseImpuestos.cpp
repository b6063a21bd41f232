#include "sales/DesgloseImpuestos.h"

#include "app/EstadoAplicacion.h"
#include "platform/rtl/Mascaras.h"
#include "sales/VentaEnCurso.h"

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
    return FormatFloat(MascaraNumero, Importe);
}

void DesglosarImpuestos(const QString& NomPorcentaje, const QString& NomTipo, double Importe,
    double Porcentaje, const QString& Tipo, const QString& Factor)
{
    const QString clave = ClaveDesglose(NomPorcentaje, NomTipo, Tipo, Factor);
    const double total = VentaActiva().TotalesImpuestosVenta.value(clave) + Importe;
    VentaActiva().TotalesImpuestosVenta[clave] = total;
    for (TFilaDesglose& fila : VentaActiva().FilasDesgloseImpuestos)
        if (fila.Clave == clave) {
            fila.Importe = total;
            return;
        }
    VentaActiva().FilasDesgloseImpuestos.append(
        { clave, TituloDesglose(NomTipo, Porcentaje, Tipo, Factor), total });
}

void LimpiarDesgloseImpuestos()
{
    VentaActiva().FilasDesgloseImpuestos.clear();
    VentaActiva().TotalesImpuestosVenta.clear();
}
