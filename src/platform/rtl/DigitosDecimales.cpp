#include "platform/rtl/DigitosDecimales.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <iterator>

namespace {

void QuitarCerosFinales(DigitosDecimales& numero)
{
    const auto ultimo = numero.digitos.find_last_not_of('0');
    numero.digitos.erase(ultimo == std::string::npos ? 0 : ultimo + 1);
    if (numero.EsCero()) {
        numero.negativo = false;
        numero.exponente = 0;
    }
}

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
    std::from_chars(e + (e[1] == '+' ? 2 : 1), fin, numero.exponente);
    ++numero.exponente;
    QuitarCerosFinales(numero);
    return numero;
}

DigitosDecimales RedondearDigitos(DigitosDecimales numero, int decimales, ModoRedondeo modo)
{
    const int conservar = numero.exponente + decimales;
    if (conservar >= static_cast<int>(numero.digitos.size()))
        return numero;
    if (conservar < 0)
        return {};
    const bool sube = SubeAlRedondear(numero.digitos, conservar, modo);
    numero.digitos.resize(conservar);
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
    const std::string entera = numero.digitos.substr(0, numero.exponente);
    return QString::fromLatin1(entera).leftJustified(numero.exponente, u'0');
}

QString ParteDecimal(const DigitosDecimales& numero, int decimales)
{
    QString decimal(std::max(0, -numero.exponente), u'0');
    if (static_cast<int>(numero.digitos.size()) > numero.exponente)
        decimal += QString::fromLatin1(numero.digitos.substr(std::max(0, numero.exponente)));
    return decimal.leftJustified(decimales, u'0', true);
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
    const std::string texto = "0." + numero.digitos + "e" + std::to_string(numero.exponente);
    double valor = 0.0;
    std::from_chars(texto.data(), texto.data() + texto.size(), valor);
    return numero.negativo ? -valor : valor;
}
