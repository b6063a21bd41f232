#pragma once

#include <QString>

// Text helpers with the conversion rules of the original runtime.

// Removes every character with a code of 32 or less from both ends.
QString Trim(const QString& texto);

// Integer text: optional sign, decimal digits or hexadecimal after "$", "0x" or "x".
// No blanks are accepted. Throws EConvertError for anything else or a value out of range.
int StrToInt(const QString& texto);

// Boolean text: "True"/"False" in any case, or a number, integer or decimal ('.' as decimal
// point, optional exponent): 0 false, any other value true, so "-1" and "0" as stored by the
// program and "1.0" as some services send it. No blanks. Throws EConvertError otherwise.
bool StrToBool(const QString& texto);

// "-1" or "0", the form Booleans are stored in.
QString BoolToStr(bool valor);

// A downloaded text as the station stores it: every single quote removed.
QString SinComillas(const QString& texto);
