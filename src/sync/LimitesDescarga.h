#pragma once

#include <QString>

#include <stdexcept>

// The ranges a figure downloaded from the central services must fall in before it is stored:
// a row holding one outside them is refused (logged with its table and key) and never sold at,
// and the rest of its download goes on.
namespace LimitesDescarga {

// An exchange rate is above 0 and below this.
constexpr double TipoCambioMaximo = 1'000'000;
// A price is 0 or more and below this.
constexpr double PrecioMaximo = 100'000'000;

// A downloaded description is stored cut to this many characters: an invoice concept's
// description holds no more, and a ticket prints its first 40.
constexpr qsizetype LongitudDescripcion = 1000;

bool TipoCambioValido(double Valor);
bool PrecioValido(double Valor);

// The description as it is stored: its first LongitudDescripcion characters, never half of a
// surrogate pair.
QString Descripcion(const QString& Texto);

// A downloaded figure out of its range; the text names the table, the row's key and the figure.
class EFueraDeRango : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// Throw EFueraDeRango when Valor is out of its range: Campo of the row Clave of Tabla.
void ExigirTipoCambio(double Valor, const QString& Tabla, const QString& Clave);
void ExigirPrecio(double Valor, const QString& Tabla, const QString& Clave, const QString& Campo);

}
