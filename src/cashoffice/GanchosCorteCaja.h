#pragma once

#include "cashoffice/VentanaCorte.h"

#include <functional>

// How the ticket and save of a cut ended. True when its flow ended (cut stored, reprinted, or a
// failed save reported); `Guardado` when a new cut was stored, with its `Faltante`: its cash to
// deliver less the cash handed in, to the company's decimals (negative: a surplus).
struct TFinCorte {
    bool Terminado = false;
    bool Guardado = false;
    double Faltante = 0;

    explicit operator bool() const { return Terminado; }
};

// The ticket and save of a cut, which the cut page calls once the cashier accepted the delivered
// cash and the window holds something to cut. GenerarCorteCaja(0, window, delivered cash) builds
// the ticket of the window, stores the cut, closes the shift, prints and tells the cashier; an id
// above 0 reprints that stored cut (the window is then unused). When its flow ended the page
// switches its shortcuts on, hides the delivered-cash overlay, enables the main tab control and
// shows what a stored cut's ticket says of the cash handed in; otherwise the overlay stays open.
// Until the ticket unit sets it, it throws, and the acceptance reports the error.
struct TGanchosCorteCaja {
    std::function<TFinCorte(int IdCorte, const TVentanaCorte& Ventana, double EfectivoEntregado)>
        GenerarCorteCaja;
    // Whether a cut's ticket lists the products of its sales: the settings page's check box,
    // which the page installs; false until it does and once the page is gone.
    std::function<bool()> IncluirDetallesVenta;
};

TGanchosCorteCaja& GanchosCorteCaja();
