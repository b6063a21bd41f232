#pragma once

#include <QString>

// Amounts rounded to the current company's decimals: formatted with MascaraNumero without its
// thousands separators ("#,##0.00" becomes "#0.00") and read back.

// `Valor` as the number mask without "," shows it ("1234.57").
QString TextoDecimalesEmpresa(double Valor);

// `Valor` rounded to the company decimals, half away from zero.
double RedondearDecimalesEmpresa(double Valor);

// How many decimals `Valor` keeps after RedondearDecimalesEmpresa: 2 for "#,##0.00".
int DecimalesRedondeoEmpresa();
