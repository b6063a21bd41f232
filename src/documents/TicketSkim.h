#pragma once

#include <QString>

// The skim ticket: builds a withdrawal (type 1) or deposit (type 2) ticket of the local shift
// `IdTurno` into MemoFormato with the company's sale-ticket configuration and prints it. Without
// that configuration nothing is printed and nothing shown. The amount in words uses the skim's
// own currency; the sale currency is left alone. Main thread; errors are shown and logged.
void GenerarTicketSkim(int IdTurno, int NumeroSkim, int IdTipoSkim, const QString& ClaveMoneda,
    const QString& Concepto, double Importe);

// "(" + words + ")" laid out by the length of the words: centred in 45, 50 or 60 columns, or
// left-aligned in 80 from 60 characters on.
QString LineaImporteConLetra(const QString& Palabras);
