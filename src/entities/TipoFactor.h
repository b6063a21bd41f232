#pragma once

#include <QString>

// What the factor of a tax line makes of its TasaOCuota.
enum class TTipoFactor {
    Tasa, // a fraction of the base (0.16 is 16 %)
    Cuota, // an amount per fiscal unit
    Exento, // exempt: no amount
};

// The one reading of a tax line's factor, shared by the download's check and the tax
// calculation: blanks around it ignored, "Tasa" in any case, "Exento" as written, anything else a
// quota.
inline TTipoFactor TipoFactorDe(const QString& Texto)
{
    const QStringView factor = QStringView(Texto).trimmed();
    if (factor.compare(u"Tasa", Qt::CaseInsensitive) == 0)
        return TTipoFactor::Tasa;
    return factor == u"Exento" ? TTipoFactor::Exento : TTipoFactor::Cuota;
}
