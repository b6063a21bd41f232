#pragma once

#include <QList>
#include <QString>

// The sale's tax breakdown as the tax panel shows it: one row per distinct tax, in the order the
// taxes first appeared, each with its caption and the accumulated amount. The amounts live in the
// sale's tax totals (TotalesImpuestosVenta); the panel draws these rows.

struct TFilaDesglose {
    QString Clave; // Impuesto for a charged quota, Tipo + NomPorcentaje otherwise
    QString Titulo; // "IVA 16% $", "ISR Ret. 1.25% $", "IEPS $"
    double Importe = 0;
    QString TextoImporte() const; // the amount with the number mask
};

// The row key and the caption of a broken-down tax ("IVA 16% $", "IEPS $").
QString ClaveDesglose(const QString& NomPorcentaje, const QString& NomTipo, const QString& Tipo,
    const QString& Factor);
QString TituloDesglose(
    const QString& NomTipo, double Porcentaje, const QString& Tipo, const QString& Factor);

// Adds one tax amount: to the row of its key, or to a new row at the end.
void DesglosarImpuestos(const QString& NomPorcentaje, const QString& NomTipo, double Importe,
    double Porcentaje, const QString& Tipo, const QString& Factor);

// Empties the rows and the sale's tax totals (a cleared sale).
void LimpiarDesgloseImpuestos();
