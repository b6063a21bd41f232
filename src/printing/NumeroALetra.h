#pragma once

#include <QString>
#include <QtGlobal>

// An amount in Spanish words for tickets and delivery notes, upper-case and without accents:
// words + " " + `DescripcionPlural` + " " + cents + "/100 " + `Clave` ("MIL QUINIENTOS PESOS
// 50/100 MXN"). The amount is rounded to cents first. A negative amount or one above 4294967295
// gives "-1"; from 1,000,000,000 on the words are empty.
QString NumeroALetra(double Numero, const QString& DescripcionPlural, const QString& Clave);

// The words of a whole number ("CERO", "VEINTIUNO", "UN MILLON MIL QUINIENTOS").
QString ConvertirNumeroLetras(quint32 n);
