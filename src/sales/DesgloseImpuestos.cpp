#include "sales/DesgloseImpuestos.h"

#include "sales/VentaEnCurso.h"

void DesglosarImpuestos(TVentaEnCurso& Venta, const QString& NomPorcentaje, const QString& NomTipo,
    double Importe, double Porcentaje, const QString& Tipo, const QString& Factor)
{
    const QString clave = ClaveDesglose(NomPorcentaje, NomTipo, Tipo, Factor);
    const double total = Venta.TotalesImpuestosVenta.value(clave) + Importe;
    Venta.TotalesImpuestosVenta[clave] = total;
    for (TFilaDesglose& fila : Venta.FilasDesgloseImpuestos)
        if (fila.Clave == clave) {
            fila.Importe = total;
            return;
        }
    Venta.FilasDesgloseImpuestos.append(
        { clave, TituloDesglose(NomTipo, Porcentaje, Tipo, Factor), total });
}

void LimpiarDesgloseImpuestos(TVentaEnCurso& Venta)
{
    Venta.FilasDesgloseImpuestos.clear();
    Venta.TotalesImpuestosVenta.clear();
}
