#pragma once

#include <QString>

namespace CDCorteCaja {

// One payment form's part of a refund a cut hands back.
struct TDevolucionCorte {
    QString Folio; // series and folio of the return ("D-10") or of the cancelled sale ("A-3")
    QString FormaPago; // "Efectivo", "Tarjeta", ...
    double Importe = 0;
};

}
