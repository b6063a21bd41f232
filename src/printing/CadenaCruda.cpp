/*
 * Decodes the escaped text of a printer string into raw bytes in one pass, one plain character or
 * one four-character escape at a time.
 */
#include "printing/CadenaCruda.h"

#include "platform/rtl/Errores.h"
#include "platform/rtl/Texto.h"

namespace {

constexpr qsizetype LargoEscape = 4; // "\" and three characters

}

TCadenaCruda DecodificarCadenaCruda(const QString& Str)
{
    TCadenaCruda resultado;
    for (qsizetype pos = 0; pos < Str.size();) {
        if (Str[pos] != u'\\') {
            resultado.Bytes.append(char(Str[pos].unicode() & 0xFF));
            ++pos;
            continue;
        }
        QString numero = Str.mid(pos + 1, LargoEscape - 1);
        // Near the end mid returns fewer characters, as for "\x1".
        if (numero.size() < LargoEscape - 1) {
            resultado.Completa = false;
            return resultado;
        }
        // StrToInt reads hexadecimal after "$": "x1B" becomes "$1B", 27, the same byte as the
        // decimal "027".
        if (numero[0].toUpper() == u'X')
            numero[0] = u'$';
        try {
            resultado.Bytes.append(char(StrToInt(numero) & 0xFF));
        } catch (const EConvertError&) {
            resultado.Completa = false;
            return resultado;
        }
        pos += LargoEscape;
    }
    return resultado;
}
