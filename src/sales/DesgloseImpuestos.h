#pragma once

#include "sales/FilaDesglose.h"

#include <QString>

class TVentaEnCurso;

// The sale's tax breakdown: one row per distinct tax (FilasDesgloseImpuestos), in the order the
// taxes first appeared. The amounts live in the sale's tax totals (TotalesImpuestosVenta); the
// panel draws the rows.

// Adds one tax amount to the sale: to the row of its key, or to a new row at the end.
void DesglosarImpuestos(TVentaEnCurso& Venta, const QString& NomPorcentaje, const QString& NomTipo,
    double Importe, double Porcentaje, const QString& Tipo, const QString& Factor);

// Adds an amount already broken down (its key, caption and amount) the same way.
void SumarFilaDesglose(TVentaEnCurso& Venta, const TFilaDesglose& Fila);

// Empties the sale's rows and tax totals (a cleared sale).
void LimpiarDesgloseImpuestos(TVentaEnCurso& Venta);
