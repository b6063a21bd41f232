#pragma once

#include <QString>

// The length a downloaded text is stored with. The ranges of downloaded figures are in
// CifrasDescarga.
namespace LimitesDescarga {

// A downloaded description is stored cut to this many characters: an invoice concept's
// description holds no more, and a ticket prints its first 40.
constexpr qsizetype LongitudDescripcion = 1000;

// The description as it is stored: its first LongitudDescripcion characters, never half of a
// surrogate pair.
QString Descripcion(const QString& Texto);

}
