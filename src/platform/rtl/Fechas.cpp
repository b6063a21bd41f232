/*
 * Writes and reads date-times in two fixed layouts, day first with slashes and year first with
 * dashes. Both writers go through Formatear, which puts the zero date in place of an invalid
 * value. Both readers trim the text, match it against an anchored pattern and pass the fields to
 * Componer, which rejects impossible dates and hours. Each rejection throws EConvertError quoting
 * the text as the caller gave it, before trimming.
 */
#include "platform/rtl/Fechas.h"

#include "platform/rtl/Errores.h"
#include "platform/rtl/Texto.h"

#include <QRegularExpression>

namespace {

const QDateTime& FechaCero()
{
    static const QDateTime cero(QDate(1899, 12, 30), QTime(0, 0));
    return cero;
}

// The fields of a fixed format, in their order, and the separators between them.
enum class TOrden { DiaMesAnio, AnioMesDia };

// `valor` (the zero date when it is not valid) in "dd/MM/yyyy HH:mm:ss" or "yyyy-MM-dd HH:mm:ss",
// written digit by digit: Qt's formatter reads its pattern again at every call, which a
// download of many dated rows paid for each one.
QString Formatear(const QDateTime& valor, TOrden orden)
{
    const QDateTime& fecha = valor.isValid() ? valor : FechaCero();
    const QDate dia = fecha.date();
    const QTime hora = fecha.time();
    // A year outside 0 to 9999 does not fit the four cells reserved below, so Qt formats it.
    if (dia.year() < 0 || dia.year() > 9999)
        return fecha.toString(orden == TOrden::DiaMesAnio ? QStringLiteral("dd/MM/yyyy HH:mm:ss")
                                                         : QStringLiteral("yyyy-MM-dd HH:mm:ss"));
    // Ten characters of date, a space and eight of time. The buffer starts uninitialized, so both
    // branches below must fill exactly ten cells.
    QString texto(19, Qt::Uninitialized);
    QChar* p = texto.data();
    // Writes from the last cell back, which gives the leading zeros: 7 in two cells is "07". The
    // pointer then moves past the field.
    const auto digitos = [&p](int valor, int cuantos) {
        for (int k = cuantos - 1; k >= 0; --k, valor /= 10)
            p[k] = QChar(u'0' + valor % 10);
        p += cuantos;
    };
    const auto signo = [&p](char16_t c) { *p++ = QChar(c); };
    if (orden == TOrden::DiaMesAnio) {
        digitos(dia.day(), 2);
        signo(u'/');
        digitos(dia.month(), 2);
        signo(u'/');
        digitos(dia.year(), 4);
    } else {
        digitos(dia.year(), 4);
        signo(u'-');
        digitos(dia.month(), 2);
        signo(u'-');
        digitos(dia.day(), 2);
    }
    signo(u' ');
    digitos(hora.hour(), 2);
    signo(u':');
    digitos(hora.minute(), 2);
    signo(u':');
    digitos(hora.second(), 2);
    return texto;
}

[[noreturn]] void FechaInvalida(const QString& texto)
{
    throw EConvertError(QStringLiteral("'%1' is not a valid date and time").arg(texto));
}

int AnioCompleto(const QString& anio)
{
    const int valor = anio.toInt();
    if (anio.size() > 2)
        return valor;
    // A short year lands in the hundred years that start 50 years ago. If the current year is 2025
    // the window starts at 1975: 80 gives 1980, while 30 first gives 1930, falls before the window
    // and becomes 2030.
    const int inicioVentana = QDate::currentDate().year() - 50;
    const int anioCompleto = inicioVentana / 100 * 100 + valor;
    return anioCompleto < inicioVentana ? anioCompleto + 100 : anioCompleto;
}

QDateTime Componer(const QString& texto, const QDate& fecha, const QTime& hora)
{
    // The patterns check only the digit counts; 31/02 or 25:00 gets this far and is stopped here.
    if (!fecha.isValid() || !hora.isValid())
        FechaInvalida(texto);
    return QDateTime(fecha, hora);
}

}

QString DateTimeToTexto(const QDateTime& pValor)
{
    return Formatear(pValor, TOrden::DiaMesAnio);
}

QDateTime StrToDateTimeSqlLite(const QString& pFecha)
{
    static const QRegularExpression patron(QStringLiteral(
        R"(^([0-9]{1,2})/([0-9]{1,2})/([0-9]{2}|[0-9]{4}))"
        R"((?:\s+([0-9]{1,2}):([0-9]{1,2})(?::([0-9]{1,2})(?:\.([0-9]{1,3}))?)?)?$)"));
    const QRegularExpressionMatch m = patron.match(Trim(pFecha));
    if (!m.hasMatch())
        FechaInvalida(pFecha);
    const QDate fecha(AnioCompleto(m.captured(3)), m.captured(2).toInt(), m.captured(1).toInt());
    // Groups that did not take part are empty and convert to 0, so a date alone gets midnight. The
    // fraction is padded on the right because it is a decimal part: ".5" means 500 ms.
    const QTime hora(m.captured(4).toInt(), m.captured(5).toInt(), m.captured(6).toInt(),
        m.captured(7).leftJustified(3, u'0').toInt());
    return Componer(pFecha, fecha, hora);
}

QString MarcaTiempoATexto(const QDateTime& valor)
{
    return Formatear(valor, TOrden::AnioMesDia);
}

QDateTime TextoAMarcaTiempo(const QString& texto)
{
    static const QRegularExpression patron(
        QStringLiteral(R"(^([0-9]{4})-([0-9]{2})-([0-9]{2}) ([0-9]{2}):([0-9]{2}):([0-9]{2})$)"));
    const QRegularExpressionMatch m = patron.match(Trim(texto));
    if (!m.hasMatch())
        FechaInvalida(texto);
    const QDate fecha(m.captured(1).toInt(), m.captured(2).toInt(), m.captured(3).toInt());
    const QTime hora(m.captured(4).toInt(), m.captured(5).toInt(), m.captured(6).toInt());
    return Componer(texto, fecha, hora);
}
