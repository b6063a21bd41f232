/*
 * Parses decimal text into a fixed inline buffer and converts it back to text or double. Both the
 * double constructor and the QString overload go through the string_view DesdeTexto, so its checks
 * apply to every source. Equality compares the stored text, so 1.0 and 1.00 differ.
 */
#include "platform/soap/Decimal.h"

#include "platform/rtl/Numeros.h"
#include "platform/soap/ErroresSoap.h"
#include "platform/soap/Lexico.h"

#include <algorithm>
#include <charconv>

namespace soap {

namespace {

    bool SoloDigitos(std::string_view t)
    {
        return std::all_of(t.begin(), t.end(), [](char c) { return c >= '0' && c <= '9'; });
    }

    [[noreturn]] void NoEsDecimal(std::string_view texto)
    {
        throw EConversion(
            QStringLiteral("'%1' no es un valor decimal válido").arg(TextoRecibido(texto)));
    }

}

Decimal::Decimal(double valor)
    : Decimal(DesdeTexto(FlaotoToTXSDateTime(valor)))
{
}

Decimal Decimal::DesdeTexto(std::string_view texto)
{
    std::string_view t = SinBlancosXml(texto);
    const bool negativo = !t.empty() && t.front() == '-';
    if (!t.empty() && (t.front() == '-' || t.front() == '+'))
        t.remove_prefix(1);
    const std::size_t punto = t.find('.');
    std::string_view entera = t.substr(0, punto);
    // Without a point, npos + 1 would wrap to 0 and the integer digits would be taken again as the
    // fraction.
    const std::string_view fraccion
        = punto == std::string_view::npos ? std::string_view() : t.substr(punto + 1);
    // One side of the point may be empty, as in "5." or ".5", but not both.
    if (entera.empty() && fraccion.empty())
        NoEsDecimal(texto);
    if (!SoloDigitos(entera) || !SoloDigitos(fraccion))
        NoEsDecimal(texto);
    // Stops at one digit, so "000" becomes "0" and "007.50" becomes "7.50".
    while (entera.size() > 1 && entera.front() == '0')
        entera.remove_prefix(1);

    // Measured before writing because the buffer is fixed. For "-.5" it is 1 + 1 + 2 = 4, the
    // length of "-0.5", since an empty integer part is written as 0.
    const std::size_t largo = (negativo ? 1 : 0) + std::max<std::size_t>(entera.size(), 1)
        + (fraccion.empty() ? 0 : fraccion.size() + 1);
    if (largo > Capacidad)
        throw EConversion(QStringLiteral("'%1' excede los dígitos de un valor decimal")
                              .arg(TextoRecibido(texto)));
    Decimal d;
    char* p = d.texto_.data();
    if (negativo)
        *p++ = '-';
    if (entera.empty())
        *p++ = '0';
    p = std::copy(entera.begin(), entera.end(), p);
    if (!fraccion.empty()) {
        *p++ = '.';
        p = std::copy(fraccion.begin(), fraccion.end(), p);
    }
    d.largo_ = std::uint8_t(p - d.texto_.data());
    return d;
}

Decimal Decimal::DesdeTexto(const QString& texto)
{
    return DesdeTexto(std::string_view(texto.toUtf8()));
}

QString Decimal::Texto() const
{
    return QString::fromLatin1(texto_.data(), largo_);
}

double Decimal::ComoDouble() const
{
    double valor = 0;
    std::from_chars(texto_.data(), texto_.data() + largo_, valor);
    return valor;
}

}
