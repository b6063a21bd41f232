/*
 * Writes doubles as text and reads them back without consulting the locale. Both writers first
 * reduce the value to 15 significant digits with DescomponerDecimal; StrToFloat leaves the parsing
 * to std::from_chars.
 */
#include "platform/rtl/Numeros.h"

#include "platform/rtl/DigitosDecimales.h"
#include "platform/rtl/Errores.h"
#include "platform/rtl/Texto.h"

#include <charconv>
#include <cmath>

namespace {

constexpr int Precision = 15;

QString TextoExponente(const DigitosDecimales& numero)
{
    QString texto = numero.negativo ? QStringLiteral("-") : QString();
    texto += QChar::fromLatin1(numero.digitos[0]);
    if (numero.digitos.size() > 1)
        texto += u'.' + QString::fromLatin1(numero.digitos.substr(1));
    return texto + u'E' + QString::number(numero.exponente - 1);
}

}

QString FloatToStr(double valor)
{
    if (std::isnan(valor))
        return QStringLiteral("NAN");
    if (std::isinf(valor))
        return valor > 0 ? QStringLiteral("INF") : QStringLiteral("-INF");
    const DigitosDecimales numero = DescomponerDecimal(valor, Precision);
    // `exponente` counts the digits before the point, so 1E15 has 16 and takes exponent form,
    // while 0.0001 has -3 and is still written out.
    if (!numero.EsCero() && (numero.exponente > Precision || numero.exponente < -3))
        return TextoExponente(numero);
    return TextoFijo(numero);
}

QString FlaotoToTXSDateTime(double pDato)
{
    if (!std::isfinite(pDato))
        throw EConvertError(
            QStringLiteral("'%1' is not a valid decimal value").arg(FloatToStr(pDato)));
    return TextoFijo(DescomponerDecimal(pDato, Precision));
}

double StrToFloat(const QString& texto)
{
    const QByteArray bytes = Trim(texto).toLatin1();
    const char* inicio = bytes.constData();
    const char* fin = inicio + bytes.size();
    const bool signoMas = inicio != fin && *inicio == '+';
    // std::from_chars takes no leading '+', so it is skipped here; the check for a following '-'
    // then keeps "+-5" from being read as -5.
    if (signoMas)
        ++inicio;
    double valor = 0.0;
    const auto [ptr, ec] = std::from_chars(inicio, fin, valor);
    const bool dobleSigno = signoMas && inicio != fin && *inicio == '-';
    // Trailing text as in "12abc" leaves ptr short of the end, and from_chars also accepts "inf"
    // and "nan", hence the finite test.
    if (dobleSigno || ec != std::errc() || ptr != fin || !std::isfinite(valor))
        throw EConvertError(QStringLiteral("'%1' is not a valid floating point value").arg(texto));
    return valor;
}
