#pragma once

#include <QString>

// One row of the sale's tax breakdown as the tax panel shows it: one per distinct tax, with its
// caption and the accumulated amount.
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
