#pragma once

#include <QByteArray>
#include <QString>

#include <variant>

// One value of a parameter or a field: null, integer, floating point, text or bytes. Reading
// converts between the kinds the way the program's data procedures expect: numbers and texts
// both ways, Booleans from numbers and from the texts "-1"/"0"/"True"/"False".
class TValor {
public:
    enum class TTipo { Nulo, Entero, Real, Texto, Bytes };

    TValor() = default;

    TTipo Tipo() const { return static_cast<TTipo>(valor_.index()); }
    bool IsNull() const { return Tipo() == TTipo::Nulo; }

    // Null reads as empty, 0, 0.0 or False; an empty text as 0, 0.0 or False. A text that is not
    // a number (or a Boolean) throws EConvertError.
    QString AsString() const;
    int AsInteger() const;
    qint64 AsLargeInt() const;
    double AsFloat() const;
    bool AsBoolean() const;
    QByteArray AsBytes() const;

    void SetAsString(const QString& valor) { valor_ = valor; }
    void SetAsInteger(int valor) { valor_ = qint64(valor); }
    void SetAsLargeInt(qint64 valor) { valor_ = valor; }
    void SetAsFloat(double valor) { valor_ = valor; }
    // Stored as the integer 1 or 0.
    void SetAsBoolean(bool valor) { valor_ = qint64(valor ? 1 : 0); }
    void SetAsBytes(const QByteArray& valor) { valor_ = valor; }
    void Clear() { valor_ = std::monostate(); }

    // Raw access for the drivers; valid only for the matching Tipo().
    qint64 Entero() const { return std::get<qint64>(valor_); }
    double Real() const { return std::get<double>(valor_); }
    const QString& Texto() const { return std::get<QString>(valor_); }
    const QByteArray& Bytes() const { return std::get<QByteArray>(valor_); }

    bool operator==(const TValor&) const = default;

private:
    std::variant<std::monostate, qint64, double, QString, QByteArray> valor_;
};
