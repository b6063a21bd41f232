/*
 * Breaks a double into decimal digits, rounds those digits and turns them back into text or a
 * double. Rounding works on the decimal text and not on the binary value, so a tie is a real 5
 * with nothing after it. DescomponerDecimal and RedondearDigitos both end by stripping trailing
 * zeros, and the tie test and EsCero rely on that. ParteDecimal only cuts, so round first when the
 * dropped digits matter.
 */
#include "platform/rtl/DigitosDecimales.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <iterator>

namespace {

// Restores the normal form: all zeros become no digits, exponent 0 and no sign, so -0.0 and a
// negative value rounded to nothing come out as plain zero.
void QuitarCerosFinales(DigitosDecimales& numero)
{
    const auto ultimo = numero.digitos.find_last_not_of('0');
    numero.digitos.erase(ultimo == std::string::npos ? 0 : ultimo + 1);
    if (numero.EsCero()) {
        numero.negativo = false;
        numero.exponente = 0;
    }
}

// Needs 0 <= conservar < digitos.size(). In the tie-to-even branch 2.5 stays at 2 and 3.5 goes up
// to 4; with no digit kept the previous one counts as 0, so 0.5 goes down.
bool SubeAlRedondear(const std::string& digitos, int conservar, ModoRedondeo modo)
{
    const char descartado = digitos[conservar];
    if (descartado != '5' || modo == ModoRedondeo::MitadAlejandoseDeCero)
        return descartado >= '5';
    // A tie only when nothing follows the 5 (trailing zeros are already gone).
    if (static_cast<size_t>(conservar) + 1 < digitos.size())
        return true;
    const char previo = conservar > 0 ? digitos[conservar - 1] : '0';
    return (previo - '0') % 2 == 1;
}

void SumarUnidad(DigitosDecimales& numero)
{
    int i = static_cast<int>(numero.digitos.size()) - 1;
    // Nines turn to zeros while the carry moves left. If it runs off the front, a 1 is put there
    // and the exponent grows: "99" with exponent 1 (9.9) becomes "100" with exponent 2 (10.0).
    while (i >= 0 && numero.digitos[i] == '9')
        numero.digitos[i--] = '0';
    if (i >= 0) {
        ++numero.digitos[i];
        return;
    }
    numero.digitos.insert(numero.digitos.begin(), '1');
    ++numero.exponente;
}

}

DigitosDecimales DescomponerDecimal(double valor, int precision)
{
    DigitosDecimales numero;
    char texto[64];
    // "d.ddde+XX" whatever the locale
    const std::to_chars_result escrito = std::to_chars(
        texto, std::end(texto), std::fabs(valor), std::chars_format::scientific, precision - 1);
    const char* fin = escrito.ptr;
    const char* e = std::find(static_cast<const char*>(texto), fin, 'e');
    numero.negativo = std::signbit(valor);
    std::copy_if(static_cast<const char*>(texto), e, std::back_inserter(numero.digitos),
        [](char c) { return c != '.'; });
    // from_chars does not accept a leading plus sign, so it is skipped.
    std::from_chars(e + (e[1] == '+' ? 2 : 1), fin, numero.exponente);
    // The text has one digit before the point and the struct has none: 1234.5 is written
    // 1.2345e+03 and kept as 0.12345 with exponent 4.
    ++numero.exponente;
    QuitarCerosFinales(numero);
    return numero;
}

DigitosDecimales RedondearDigitos(DigitosDecimales numero, int decimales, ModoRedondeo modo)
{
    // How many digits survive: 1234.567 has exponent 4, so two decimals keep 6 of its 7 digits.
    const int conservar = numero.exponente + decimales;
    if (conservar >= static_cast<int>(numero.digitos.size()))
        return numero;
    // The first digit lies beyond the first dropped place, so the value is under a tenth of the
    // last kept unit: 0.004 to one decimal is zero.
    if (conservar < 0)
        return {};
    const bool sube = SubeAlRedondear(numero.digitos, conservar, modo);
    numero.digitos.resize(conservar);
    // No digit is kept but the value rounds up to one unit of the last place: 0.07 to one decimal
    // becomes 0.1.
    if (sube && conservar == 0) {
        numero.digitos = "1";
        ++numero.exponente;
    } else if (sube) {
        SumarUnidad(numero);
    }
    QuitarCerosFinales(numero);
    return numero;
}

QString ParteEntera(const DigitosDecimales& numero)
{
    if (numero.exponente <= 0)
        return {};
    // Zeros fill the places the stripped digits no longer cover: "12" with exponent 4 gives
    // "1200".
    QString entera(numero.exponente, u'0');
    const int cuantos = std::min(numero.exponente, static_cast<int>(numero.digitos.size()));
    std::transform(numero.digitos.begin(), numero.digitos.begin() + cuantos, entera.data(),
        [](char c) { return QLatin1Char(c); });
    return entera;
}

QString ParteDecimal(const DigitosDecimales& numero, int decimales)
{
    // The k-th digit after the point is digitos[exponente + k]; '0' where there is none.
    QString decimal(std::max(0, decimales), u'0');
    // A negative exponent means zeros right after the point: 0.05 is "5" with exponent -1, so
    // copying starts at k = 1 and gives "05".
    const int desde = std::max(0, -numero.exponente);
    const int hasta
        = std::min(decimales, static_cast<int>(numero.digitos.size()) - numero.exponente);
    for (int k = desde; k < hasta; ++k)
        decimal[k] = QLatin1Char(numero.digitos[numero.exponente + k]);
    return decimal;
}

QString TextoFijo(const DigitosDecimales& numero)
{
    if (numero.EsCero())
        return QStringLiteral("0");
    const int decimales = std::max(0, static_cast<int>(numero.digitos.size()) - numero.exponente);
    const QString entera = ParteEntera(numero);
    QString texto = numero.negativo ? QStringLiteral("-") : QString();
    texto += entera.isEmpty() ? QStringLiteral("0") : entera;
    if (decimales > 0)
        texto += u'.' + ParteDecimal(numero, decimales);
    return texto;
}

double ADouble(const DigitosDecimales& numero)
{
    if (numero.EsCero())
        return 0.0;
    // "0.<digits>e<exponent>", read back by the standard parser; DescomponerDecimal keeps fewer
    // than 64 digits, and rounding may carry one more
    char texto[96] = { '0', '.' };
    char* fin = std::copy(numero.digitos.begin(), numero.digitos.end(), texto + 2);
    *fin++ = 'e';
    fin = std::to_chars(fin, std::end(texto), numero.exponente).ptr;
    double valor = 0.0;
    std::from_chars(texto, fin, valor);
    return numero.negativo ? -valor : valor;
}
