#pragma once

#include <QString>
#include <QTime>

// Whether a product may be sold now under the hours of its category; when not, the category's
// message for the sale screen's label.
struct THorarioCategoria {
    bool Permitido = true;
    QString Mensaje;
};

// A stored time of day ("08:00:00", "8:00" or a date-time). Throws EConvertError otherwise.
QTime LeerHoraDelDia(const QString& Texto);

namespace CDCategoriasHorarios {

// The product is IdProducto of the current company, or, when IdProducto is 0 or less, the one
// of code Codigo. The weekday comes from the clock's date (Monday to Sunday read Lun to Dom),
// so any locale works. A restricted weekday with no enabled window refuses. Throws on a bound
// that is not a time of day or a database error.
THorarioCategoria ValidarHorarioCategoria(const QString& Codigo, int IdProducto);

}
