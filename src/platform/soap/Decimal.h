#pragma once

#include <array>
#include <cstdint>
#include <string_view>

#include <QString>

namespace soap {

// An XML Schema decimal kept as its exact text: optional '-', digits, optional '.' and digits,
// never an exponent. Held inline (no allocation) up to `Capacidad` characters, which covers
// every value a .NET decimal can carry. The default value is "0".
class Decimal {
public:
    static constexpr std::size_t Capacidad = 31;

    Decimal() = default;
    // From a number: 15 significant digits, never in exponent form (1E-5 -> "0.00001").
    Decimal(double valor);

    // Reads a decimal text (surrounding XML blanks allowed, leading '+' and leading zeros
    // dropped, trailing zeros kept). Throws EConversion for anything else.
    static Decimal DesdeTexto(std::string_view texto);
    static Decimal DesdeTexto(const QString& texto);

    std::string_view Vista() const { return { texto_.data(), largo_ }; }
    QString Texto() const;
    double ComoDouble() const;

    bool operator==(const Decimal& otro) const { return Vista() == otro.Vista(); }

private:
    std::array<char, Capacidad> texto_ { '0' };
    std::uint8_t largo_ = 1;
};

}
