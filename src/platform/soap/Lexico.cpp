/*
 * Converts between the text of XML values and C++ types: integers, booleans, floating point,
 * date-times and base64. Readers ignore surrounding blanks, demand that all the remaining text be
 * valid, and otherwise throw EConversion through NoEs with the received text quoted. LeerNumero
 * serves both integers and floats, while the date reader works on fixed character positions
 * through Digitos and Caracter. Nothing here keeps state between calls.
 */
#include "platform/soap/Lexico.h"

#include "platform/soap/ErroresSoap.h"

#include <charconv>
#include <cmath>
#include <cstdio>

namespace soap {

namespace {

    bool EsBlancoXml(char c)
    {
        return c == ' ' || c == '\t' || c == '\r' || c == '\n';
    }

    QString Citado(std::string_view t)
    {
        return QString::fromUtf8(t.data(), qsizetype(t.size()));
    }

    [[noreturn]] void NoEs(std::string_view texto, const char* tipo)
    {
        throw EConversion(QStringLiteral("'%1' no es un valor %2 válido")
                              .arg(TextoRecibido(texto), QLatin1String(tipo)));
    }

    template <class T> T LeerNumero(std::string_view texto, const char* tipo)
    {
        std::string_view t = SinBlancosXml(texto);
        // from_chars rejects a leading plus, so one is removed: "+5" gives 5. In "+-5" it stays,
        // which makes the parse fail instead of yielding -5.
        if (t.size() > 1 && t.front() == '+' && t[1] != '-')
            t.remove_prefix(1);
        T valor {};
        const auto [fin, ec] = std::from_chars(t.data(), t.data() + t.size(), valor);
        // Three failures end here: nothing but blanks, a value out of range for T, and trailing
        // characters as in "12a".
        if (t.empty() || ec != std::errc() || fin != t.data() + t.size())
            NoEs(texto, tipo);
        return valor;
    }

    template <class T> T LeerFlotanteXs(std::string_view texto, const char* tipo)
    {
        const std::string_view t = SinBlancosXml(texto);
        if (t == "INF")
            return INFINITY;
        if (t == "-INF")
            return -INFINITY;
        if (t == "NaN")
            return NAN;
        // from_chars also understands spellings such as "inf" and "nan" in any case. Each contains
        // an i or an n, so these letters are refused once the three exact names are handled; the e
        // of an exponent still passes.
        const bool letras = t.find_first_of("iInN") != std::string_view::npos;
        if (letras)
            NoEs(texto, tipo);
        return LeerNumero<T>(t, tipo);
    }

    template <class T> std::string TextoFlotanteXs(T valor)
    {
        if (std::isnan(valor))
            return "NaN";
        if (std::isinf(valor))
            return valor > 0 ? "INF" : "-INF";
        char buffer[64];
        // Without a precision, to_chars writes the shortest text that reads back to the same
        // value, so 0.1f becomes "0.1". It fits easily in the buffer and ignores the locale.
        const auto resultado = std::to_chars(buffer, buffer + sizeof buffer, valor);
        return std::string(buffer, resultado.ptr);
    }

    // Reads exactly `n` digits at `pos`; -1 when they are not there.
    int Digitos(std::string_view t, std::size_t pos, std::size_t n)
    {
        // Returning -1 for a short text lets the date reader ask for every field first and check
        // them all afterwards.
        if (pos + n > t.size())
            return -1;
        int valor = 0;
        for (std::size_t i = pos; i < pos + n; ++i) {
            if (t[i] < '0' || t[i] > '9')
                return -1;
            valor = valor * 10 + (t[i] - '0');
        }
        return valor;
    }

    bool Caracter(std::string_view t, std::size_t pos, char c)
    {
        return pos < t.size() && t[pos] == c;
    }

    // Milliseconds of the fraction starting at `pos` (after the point); advances `pos`.
    int Milisegundos(std::string_view t, std::size_t& pos)
    {
        const std::size_t inicio = pos;
        int ms = 0;
        while (pos < t.size() && t[pos] >= '0' && t[pos] <= '9') {
            // Digits after the third are skipped, not rounded: "1234567" gives 123.
            if (pos - inicio < 3)
                ms = ms * 10 + (t[pos] - '0');
            ++pos;
        }
        // A point with no digit after it is an error.
        if (pos == inicio)
            return -1;
        // Short fractions are scaled up to thousandths: "5" becomes 5, then 50, then 500.
        for (std::size_t n = pos - inicio; n < 3; ++n)
            ms *= 10;
        return ms;
    }

}

std::string_view SinBlancosXml(std::string_view t)
{
    while (!t.empty() && EsBlancoXml(t.front()))
        t.remove_prefix(1);
    while (!t.empty() && EsBlancoXml(t.back()))
        t.remove_suffix(1);
    return t;
}

int LeerEntero(std::string_view texto)
{
    return LeerNumero<int>(texto, "entero");
}

std::string TextoEntero(int valor)
{
    return std::to_string(valor);
}

bool LeerBooleano(std::string_view texto)
{
    const QString t = Citado(SinBlancosXml(texto));
    // The words match in any letter case, so "True" is accepted; the digits must be exactly 1 or
    // 0.
    if (t.compare(u"true", Qt::CaseInsensitive) == 0 || t == u"1")
        return true;
    if (t.compare(u"false", Qt::CaseInsensitive) == 0 || t == u"0")
        return false;
    NoEs(texto, "booleano");
}

const char* TextoBooleano(bool valor)
{
    return valor ? "true" : "false";
}

float LeerFlotante(std::string_view texto)
{
    return LeerFlotanteXs<float>(texto, "float");
}

double LeerDoble(std::string_view texto)
{
    return LeerFlotanteXs<double>(texto, "double");
}

std::string TextoFlotante(float valor)
{
    return TextoFlotanteXs(valor);
}

std::string TextoDoble(double valor)
{
    return TextoFlotanteXs(valor);
}

QDateTime LeerFechaHora(std::string_view texto)
{
    const std::string_view t = SinBlancosXml(texto);
    // Fields are read at the fixed offsets of YYYY-MM-DDThh:mm:ss, so a year of more than four
    // digits or a missing leading zero fails the checks below.
    const int anio = Digitos(t, 0, 4), mes = Digitos(t, 5, 2), dia = Digitos(t, 8, 2);
    const int hora = Digitos(t, 11, 2), minuto = Digitos(t, 14, 2), segundo = Digitos(t, 17, 2);
    const bool separadores = Caracter(t, 4, '-') && Caracter(t, 7, '-') && Caracter(t, 10, 'T')
        && Caracter(t, 13, ':') && Caracter(t, 16, ':');
    if (!separadores || anio < 0 || mes < 0 || dia < 0 || hora < 0 || minuto < 0 || segundo < 0)
        NoEs(texto, "de fecha y hora");
    // The seconds were found at 17 and 18, so the text has at least 19 characters and pos cannot
    // lie beyond its end.
    std::size_t pos = 19;
    int ms = 0;
    if (Caracter(t, pos, '.')) {
        ++pos;
        ms = Milisegundos(t, pos);
        if (ms < 0)
            NoEs(texto, "de fecha y hora");
    }
    const QDate fecha(anio, mes, dia);
    const QTime tiempo(hora, minuto, segundo, ms);
    // Digits alone do not make a date: February 30 or hour 24 is turned away here.
    if (!fecha.isValid() || !tiempo.isValid())
        NoEs(texto, "de fecha y hora");
    // A text without a zone is taken as local time of this machine.
    if (pos == t.size())
        return QDateTime(fecha, tiempo, Qt::LocalTime);
    if (t.substr(pos) == "Z")
        return QDateTime(fecha, tiempo, Qt::UTC);
    const int horas = Digitos(t, pos + 1, 2), minutos = Digitos(t, pos + 4, 2);
    // The zone must be a sign, two digits, a colon and two digits, and must end the text; pos + 6
    // == t.size() rules out anything after it.
    const bool zona = (Caracter(t, pos, '+') || Caracter(t, pos, '-')) && Caracter(t, pos + 3, ':')
        && pos + 6 == t.size() && horas >= 0 && horas <= 14 && minutos >= 0 && minutos < 60;
    if (!zona)
        NoEs(texto, "de fecha y hora");
    // For "-03:00" this gives -(3 * 3600 + 0) = -10800 seconds.
    const int desplazamiento = (horas * 3600 + minutos * 60) * (t[pos] == '-' ? -1 : 1);
    return QDateTime(fecha, tiempo, Qt::OffsetFromUTC, desplazamiento);
}

std::string TextoFechaHora(const QDateTime& valor)
{
    // An invalid date-time is written as this fixed value instead of failing, and reading it back
    // gives a valid date.
    if (!valor.isValid())
        return "1899-12-30T00:00:00";
    const QDate d = valor.date();
    const QTime h = valor.time();
    char buffer[48];
    int n = std::snprintf(buffer, sizeof buffer, "%04d-%02d-%02dT%02d:%02d:%02d", d.year(),
        d.month(), d.day(), h.hour(), h.minute(), h.second());
    // The fraction is written only when it is not zero, always with three digits, so 50 ms gives
    // ".050".
    if (h.msec() != 0)
        n += std::snprintf(buffer + n, sizeof buffer - n, ".%03d", h.msec());
    if (valor.timeSpec() == Qt::UTC)
        return std::string(buffer, n) + "Z";
    // Local time is written without a zone, matching how LeerFechaHora reads such a text.
    if (valor.timeSpec() == Qt::LocalTime)
        return std::string(buffer, n);
    const int desplazamiento = valor.offsetFromUtc();
    // The sign is printed apart, so the arithmetic uses the magnitude: -16200 seconds is 270
    // minutes, written "-04:30".
    const int minutos = std::abs(desplazamiento) / 60;
    std::snprintf(buffer + n, sizeof buffer - n, "%c%02d:%02d", desplazamiento < 0 ? '-' : '+',
        minutos / 60, minutos % 60);
    return buffer;
}

QByteArray LeerBytes(std::string_view texto)
{
    QByteArray limpio;
    limpio.reserve(qsizetype(texto.size()));
    // Base64 is often wrapped in lines, and the strict decoding below would refuse the blanks, so
    // they are removed throughout the text and not just at its ends.
    for (char c : texto)
        if (!EsBlancoXml(c))
            limpio.append(c);
    auto resultado
        = QByteArray::fromBase64Encoding(limpio, QByteArray::AbortOnBase64DecodingErrors);
    if (!resultado)
        NoEs(texto, "base64");
    // An empty value comes back as an empty array that is not null, so callers can tell it from an
    // absent one.
    return resultado.decoded.isNull() ? QByteArray("") : *resultado;
}

QByteArray TextoBytes(const QByteArray& valor)
{
    return valor.toBase64();
}

}
