/*
 * Spells whole numbers by splitting them into a leading group and a remainder and calling
 * ConvertirNumeroLetras again on the parts, until one word of Palabras is enough. NumeroALetra
 * turns the amount into whole cents, spells the units and writes the cents as digits.
 */
#include "printing/NumeroALetra.h"

#include "platform/rtl/Redondeo.h"

#include <array>
#include <cmath>

namespace {

// Units 0-9 by value, 11-19 by value - 1, tens by (value div 10) + 18, hundreds by
// (value div 100) + 27; the hundreds keep their trailing blank.
constexpr std::array<const char*, 37> Palabras { "CERO", "UNO", "DOS", "TRES", "CUATRO", "CINCO",
    "SEIS", "SIETE", "OCHO", "NUEVE", "ONCE", "DOCE", "TRECE", "CATORCE", "QUINCE", "DIECISEIS",
    "DIECISIETE", "DIECIOCHO", "DIECINUEVE", "DIEZ", "VEINTI", "TREINTA", "CUARENTA", "CINCUENTA",
    "SESENTA", "SETENTA", "OCHENTA", "NOVENTA", "CIEN ", "DOSCIENTOS ", "TRESCIENTOS ",
    "CUATROCIENTOS ", "QUINIENTOS ", "SEISCIENTOS ", "SETECIENTOS ", "OCHOCIENTOS ",
    "NOVECIENTOS " };

QString Palabra(quint32 indice)
{
    return QString::fromLatin1(Palabras[indice]);
}

// Takes 10 and 20 to 99. For 45, 45 / 10 + 18 = 22 gives "CUARENTA", then " Y CINCO". 20 needs its
// own word because the table holds the prefix "VEINTI".
QString Decenas(quint32 n)
{
    const QString decena = Palabra(n / 10 + 18);
    const quint32 unidad = n % 10;
    if (unidad == 0)
        return n == 20 ? QStringLiteral("VEINTE") : decena;
    if (n < 30)
        return decena + ConvertirNumeroLetras(unidad);
    return decena + " Y " + ConvertirNumeroLetras(unidad);
}

QString Centenas(quint32 n)
{
    const quint32 resto = n % 100;
    if (n == 100)
        return Palabra(28);
    if (n < 200)
        return "CIENTO " + ConvertirNumeroLetras(resto);
    return resto > 0 ? Palabra(n / 100 + 27) + ConvertirNumeroLetras(resto) : Palabra(n / 100 + 27);
}

// `n` split at `base` (1000 or 1,000,000): "<grupo> <nombre> <resto>", with `uno` for a group of
// exactly one and nothing after the name when the rest is zero.
QString Grupo(quint32 n, quint32 base, const QString& uno, const QString& nombre)
{
    // 2345 splits into 2 and 345: "DOS MIL TRESCIENTOS CUARENTA Y CINCO".
    const quint32 grupo = n / base;
    const quint32 resto = n % base;
    const QString cabeza = grupo == 1 ? uno : ConvertirNumeroLetras(grupo) + ' ' + nombre;
    return resto == 0 ? cabeza : cabeza + ' ' + ConvertirNumeroLetras(resto);
}

}

QString ConvertirNumeroLetras(quint32 n)
{
    if (n < 10)
        return Palabra(n);
    // 10 is left to Decenas, as its word is stored among the tens, at index 19.
    if (n < 20 && n != 10)
        return Palabra(n - 1);
    if (n < 100)
        return Decenas(n);
    if (n < 1000)
        return Centenas(n);
    if (n < 1000000)
        return Grupo(n, 1000, QStringLiteral("MIL"), QStringLiteral("MIL"));
    if (n < 1000000000)
        return Grupo(n, 1000000, QStringLiteral("UN MILLON"), QStringLiteral("MILLONES"));
    return QString();
}

QString NumeroALetra(double Numero, const QString& DescripcionPlural, const QString& Clave)
{
    // The outer round removes the binary error of the product: 1.15 * 100 gives
    // 114.99999999999999, which the cast below would cut to 114.
    const double centavosTotales
        = std::round(Redondear(Numero, 2, ModoRedondeo::MitadAlejandoseDeCero) * 100);
    // The limit is 4294967295 * 100, the largest quint32 in cents, so the conversion to quint32
    // below cannot overflow.
    if (Numero < 0 || centavosTotales > 429496729500.0)
        return QStringLiteral("-1");
    const auto total = static_cast<qint64>(centavosTotales);
    // 1500.5 is 150050 cents, giving 1500 and "50"; 7 cents are padded to "07".
    const QString centavos = QString::number(total % 100).rightJustified(2, u'0');
    return ConvertirNumeroLetras(quint32(total / 100)) + ' ' + DescripcionPlural + ' ' + centavos
        + "/100 " + Clave;
}
