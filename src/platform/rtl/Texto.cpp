/*
 * Trims text and converts it to and from integers and Booleans. LeerEntero and LeerNumero report
 * failure as an empty optional, which lets StrToBool try one form after another and throw only
 * when none fits, while StrToInt turns the same failure straight into an exception.
 */
#include "platform/rtl/Texto.h"

#include "platform/rtl/Errores.h"

#include <charconv>
#include <cmath>
#include <cstdint>
#include <optional>

namespace {

bool EsBlanco(QChar c)
{
    return c.unicode() <= 32;
}

int ValorDigito(QChar c, int base)
{
    const char16_t u = c.unicode();
    // 99 is above either base, so a character that is no digit fails the test below, as does 'a'
    // in base 10.
    int valor = 99;
    if (u >= '0' && u <= '9')
        valor = u - '0';
    else if (u >= 'a' && u <= 'f')
        valor = u - 'a' + 10;
    else if (u >= 'A' && u <= 'F')
        valor = u - 'A' + 10;
    return valor < base ? valor : -1;
}

// Length of the hexadecimal prefix at `i` ("$", "0x", "x"), 0 when there is none.
qsizetype PrefijoHexadecimal(const QString& s, qsizetype i)
{
    if (i < s.size() && (s[i] == u'$' || s[i] == u'x' || s[i] == u'X'))
        return 1;
    if (i + 1 < s.size() && s[i] == u'0' && (s[i + 1] == u'x' || s[i + 1] == u'X'))
        return 2;
    return 0;
}

std::optional<int> LeerEntero(const QString& s)
{
    qsizetype i = 0;
    const bool negativo = i < s.size() && s[i] == u'-';
    if (i < s.size() && (s[i] == u'-' || s[i] == u'+'))
        ++i;
    const qsizetype prefijo = PrefijoHexadecimal(s, i);
    const int base = prefijo > 0 ? 16 : 10;
    i += prefijo;
    // A text with no digits, such as "", "-" or "$", is no number.
    if (i >= s.size())
        return std::nullopt;
    // Hexadecimal covers the full unsigned 32-bit range (two's complement); decimal the signed.
    const std::uint64_t limite = base == 16 ? 0xFFFFFFFFu : (negativo ? 2147483648u : 2147483647u);
    std::uint64_t valor = 0;
    for (; i < s.size(); ++i) {
        const int digito = ValorDigito(s[i], base);
        if (digito < 0)
            return std::nullopt;
        valor = valor * base + digito;
        // Testing after each digit keeps `valor` within 32 bits before the next multiplication, so
        // the 64-bit product cannot overflow however long the text is.
        if (valor > limite)
            return std::nullopt;
    }
    const auto bits = static_cast<std::uint32_t>(valor);
    // Negating as unsigned avoids signed overflow: for "-2147483648" the bits 0x80000000 negate to
    // themselves and read as the minimum int. "$FFFFFFFF" becomes -1.
    return static_cast<std::int32_t>(negativo ? 0u - bits : bits);
}

// A finite decimal number with '.' as decimal point and an optional exponent; no blanks.
std::optional<double> LeerNumero(const QString& s)
{
    const QByteArray bytes = s.toLatin1();
    const char* fin = bytes.constData() + bytes.size();
    double valor = 0.0;
    const auto [ptr, ec] = std::from_chars(bytes.constData(), fin, valor);
    // from_chars also reads "inf" and "nan", and stops without error at trailing text; both cases
    // are refused here.
    if (ec != std::errc() || ptr != fin || !std::isfinite(valor))
        return std::nullopt;
    return valor;
}

}

QString Trim(const QString& texto)
{
    qsizetype inicio = 0;
    qsizetype fin = texto.size();
    while (inicio < fin && EsBlanco(texto[inicio]))
        ++inicio;
    while (fin > inicio && EsBlanco(texto[fin - 1]))
        --fin;
    return texto.mid(inicio, fin - inicio);
}

int StrToInt(const QString& texto)
{
    const std::optional<int> valor = LeerEntero(texto);
    if (!valor)
        throw EConvertError(QStringLiteral("'%1' is not a valid integer value").arg(texto));
    return *valor;
}

bool StrToBool(const QString& texto)
{
    if (texto.compare(u"True", Qt::CaseInsensitive) == 0)
        return true;
    if (texto.compare(u"False", Qt::CaseInsensitive) == 0)
        return false;
    // Integers go first because only LeerEntero knows hexadecimal and a leading '+'; a number too
    // big for it, such as "3000000000", still counts as true through LeerNumero.
    if (const std::optional<int> entero = LeerEntero(texto))
        return *entero != 0;
    // Services may send a Boolean as a decimal number ("1.0", "0.0").
    if (const std::optional<double> numero = LeerNumero(texto))
        return *numero != 0.0;
    throw EConvertError(QStringLiteral("'%1' is not a valid boolean value").arg(texto));
}

QString BoolToStr(bool valor)
{
    return valor ? QStringLiteral("-1") : QStringLiteral("0");
}

QString SinComillas(const QString& texto)
{
    return QString(texto).remove(u'\'');
}
