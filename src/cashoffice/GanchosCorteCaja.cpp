/*
 * Keeps one process-wide set of cut hooks, which throws or answers false until real functions are
 * installed.
 */
#include "cashoffice/GanchosCorteCaja.h"

#include <stdexcept>

TGanchosCorteCaja& GanchosCorteCaja()
{
    static TGanchosCorteCaja ganchos {
        [](int, const TVentanaCorte&, double) -> TFinCorte {
            throw std::logic_error("No hay generador de ticket de corte de caja");
        },
        [] { return false; },
    };
    return ganchos;
}
