/*
 * Keeps a sale's tax rows and its totals per key in step: DesglosarImpuestos builds the key and
 * caption, and SumarFilaDesglose writes the same new sum to both places.
 */
#include "sales/DesgloseImpuestos.h"

#include "sales/VentaEnCurso.h"

void DesglosarImpuestos(TVentaEnCurso& Venta, const QString& NomPorcentaje, const QString& NomTipo,
    double Importe, double Porcentaje, const QString& Tipo, const QString& Factor)
{
    SumarFilaDesglose(Venta,
        { ClaveDesglose(NomPorcentaje, NomTipo, Tipo, Factor),
            TituloDesglose(NomTipo, Porcentaje, Tipo, Factor), Importe });
}

void SumarFilaDesglose(TVentaEnCurso& Venta, const TFilaDesglose& Fila)
{
    // A key with no total yet reads as 0, so a first amount needs no case of its own.
    const double total = Venta.TotalesImpuestosVenta.value(Fila.Clave) + Fila.Importe;
    Venta.TotalesImpuestosVenta[Fila.Clave] = total;
    for (TFilaDesglose& fila : Venta.FilasDesgloseImpuestos)
        if (fila.Clave == Fila.Clave) {
            fila.Importe = total;
            return;
        }
    Venta.FilasDesgloseImpuestos.append({ Fila.Clave, Fila.Titulo, total });
}

void LimpiarDesgloseImpuestos(TVentaEnCurso& Venta)
{
    Venta.FilasDesgloseImpuestos.clear();
    Venta.TotalesImpuestosVenta.clear();
}
