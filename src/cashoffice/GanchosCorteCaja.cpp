#include "cashoffice/GanchosCorteCaja.h"

#include <stdexcept>

TGanchosCorteCaja& GanchosCorteCaja()
{
    static TGanchosCorteCaja ganchos {
        [](int, const TVentanaCorte&, double) -> bool {
            throw std::logic_error("No hay generador de ticket de corte de caja");
        },
        [] { return false; },
    };
    return ganchos;
}
