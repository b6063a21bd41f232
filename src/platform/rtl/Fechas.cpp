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

QString Formatear(const QDateTime& valor, const QString& formato)
{
    return (valor.isValid() ? valor : FechaCero()).toString(formato);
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
    const int inicioVentana = QDate::currentDate().year() - 50;
    const int anioCompleto = inicioVentana / 100 * 100 + valor;
    return anioCompleto < inicioVentana ? anioCompleto + 100 : anioCompleto;
}

QDateTime Componer(const QString& texto, const QDate& fecha, const QTime& hora)
{
    if (!fecha.isValid() || !hora.isValid())
        FechaInvalida(texto);
    return QDateTime(fecha, hora);
}

}

QString DateTimeToTexto(const QDateTime& pValor)
{
    return Formatear(pValor, QStringLiteral("dd/MM/yyyy HH:mm:ss"));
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
    const QTime hora(m.captured(4).toInt(), m.captured(5).toInt(), m.captured(6).toInt(),
        m.captured(7).leftJustified(3, u'0').toInt());
    return Componer(pFecha, fecha, hora);
}

QString MarcaTiempoATexto(const QDateTime& valor)
{
    return Formatear(valor, QStringLiteral("yyyy-MM-dd HH:mm:ss"));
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
