/*
 * Turns a TValor of whatever kind into the type its reader asks for. The getters switch on Tipo():
 * numbers are cast or formatted directly, while texts, and bytes decoded as UTF-8, go through
 * shared helpers that trim, read blank as zero or false, and throw on what they cannot parse.
 * AsInteger builds on AsLargeInt, and AsBytes on AsString.
 */
#include "platform/db/Valor.h"

#include "platform/rtl/Errores.h"
#include "platform/rtl/Numeros.h"
#include "platform/rtl/Texto.h"

#include <cmath>
#include <limits>

namespace {

// Accepts whole numbers only: the text "3.5" throws, although a Real of 3.5 reads as the integer
// 4. The message quotes the text untrimmed.
qint64 TextoAEntero(const QString& texto)
{
    const QString limpio = Trim(texto);
    if (limpio.isEmpty())
        return 0;
    bool ok = false;
    const qint64 valor = limpio.toLongLong(&ok);
    if (!ok)
        throw EConvertError("'" + texto + "' is not a valid integer value");
    return valor;
}

double TextoAReal(const QString& texto)
{
    return Trim(texto).isEmpty() ? 0 : StrToFloat(texto);
}

bool TextoABooleano(const QString& texto)
{
    const QString limpio = Trim(texto);
    return !limpio.isEmpty() && StrToBool(limpio);
}

// Rounds halves away from zero: 2.5 gives 3 and -2.5 gives -3. The 9.2e18 bound lies just below
// 2^63 (about 9.223e18), so llround never gets a value it cannot represent; NaN and infinities are
// refused first.
qint64 RealAEntero(double valor)
{
    if (!std::isfinite(valor) || std::fabs(valor) > 9.2e18)
        throw EConvertError(FloatToStr(valor) + " is not a valid integer value");
    return std::llround(valor);
}

}

QString TValor::AsString() const
{
    switch (Tipo()) {
    case TTipo::Nulo:
        return {};
    case TTipo::Entero:
        return QString::number(Entero());
    case TTipo::Real:
        return FloatToStr(Real());
    case TTipo::Texto:
        return Texto();
    case TTipo::Bytes:
        return QString::fromUtf8(Bytes());
    }
    return {};
}

qint64 TValor::AsLargeInt() const
{
    switch (Tipo()) {
    case TTipo::Nulo:
        return 0;
    case TTipo::Entero:
        return Entero();
    case TTipo::Real:
        return RealAEntero(Real());
    case TTipo::Texto:
        return TextoAEntero(Texto());
    case TTipo::Bytes:
        return TextoAEntero(QString::fromUtf8(Bytes()));
    }
    return 0;
}

int TValor::AsInteger() const
{
    const qint64 valor = AsLargeInt();
    // The check precedes the cast, so 3000000000 throws instead of wrapping to a negative int.
    if (valor < std::numeric_limits<int>::min() || valor > std::numeric_limits<int>::max())
        throw EConvertError(QString::number(valor) + " is not a valid integer value");
    return int(valor);
}

double TValor::AsFloat() const
{
    switch (Tipo()) {
    case TTipo::Nulo:
        return 0;
    case TTipo::Entero:
        return double(Entero());
    case TTipo::Real:
        return Real();
    case TTipo::Texto:
        return TextoAReal(Texto());
    case TTipo::Bytes:
        return TextoAReal(QString::fromUtf8(Bytes()));
    }
    return 0;
}

bool TValor::AsBoolean() const
{
    switch (Tipo()) {
    case TTipo::Nulo:
        return false;
    case TTipo::Entero:
        return Entero() != 0;
    case TTipo::Real:
        return Real() != 0;
    case TTipo::Texto:
        return TextoABooleano(Texto());
    case TTipo::Bytes:
        return TextoABooleano(QString::fromUtf8(Bytes()));
    }
    return false;
}

QByteArray TValor::AsBytes() const
{
    if (Tipo() == TTipo::Bytes)
        return Bytes();
    // Other kinds give the UTF-8 of their text form: the integer 12 becomes the two bytes "12",
    // and null becomes empty.
    return AsString().toUtf8();
}
