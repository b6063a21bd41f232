#pragma once

#include "cashoffice/VentanaCorte.h"

#include <functional>

// The ticket and save of a cut, which the cut page calls once the cashier accepted the delivered
// cash and the window holds something to cut. GenerarCorteCaja(0, window, delivered cash) builds
// the ticket of the window, stores the cut, closes the shift, prints and tells the cashier; an id
// above 0 reprints that stored cut (the window is then unused). It answers true when its flow
// ended (cut stored or save failed and reported): the page then switches its shortcuts on, hides
// the delivered-cash overlay and enables the main tab control; false leaves the overlay open.
// Until the ticket unit sets it, it throws, and the acceptance reports the error.
struct TGanchosCorteCaja {
    std::function<bool(int IdCorte, const TVentanaCorte& Ventana, double EfectivoEntregado)>
        GenerarCorteCaja;
    // Whether a cut's ticket lists the products of its sales: the settings page's check box,
    // which the page installs; false until it does and once the page is gone.
    std::function<bool()> IncluirDetallesVenta;
};

TGanchosCorteCaja& GanchosCorteCaja();
