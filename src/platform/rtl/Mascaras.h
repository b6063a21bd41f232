#pragma once

#include <QString>

// Formats `valor` with a display mask, the way the original runtime's FormatFloat does it,
// independent of the process locale (',' groups thousands, '.' is the decimal point).
//
// Mask: up to three sections "positive;negative;zero". In a section '0' is a digit that is
// always shown, '#' a digit shown when significant, the first '.' the decimal point (left out
// when no decimal digit follows), any ',' turns on thousands grouping, text in '...' or "..."
// and every other character is copied. Rounding is half away from zero on the 15 significant
// digits of the value. A negative value formatted by the positive section gets a leading '-'
// in front of everything ("-$ 1,234.50"). Exponent masks ("0.0E+00") are not supported.
QString FormatFloat(const QString& mascara, double valor);

// An amount as the screens, lists and logs show it: `valor` formatted with the money mask
// `mascara` ("$ #,##0.00") with every blank removed: "$1,234.50", "-$0.50", "$0.00".
QString TextoDinero(const QString& mascara, double valor);

// Places after the point of `mascara` when formatting with it and reading the text back is plain
// rounding half away from zero: one section of '#'s, then '0's, an optional point and '0' or '#'
// placeholders after it ("#0.00", "0."). -1 for any other mask.
int DecimalesMascaraNumerica(const QString& mascara);
