#pragma once

#include <functional>

// What the rate-capture panel needs of the screens that ask for a rate, filled by them: the step
// a stored rate resumes and the payment screens it returns to.
struct TGanchosTipoCambio {
    // General sale, "Producto": the interrupted product entry runs again.
    std::function<void()> ReanudarProducto = [] {};
    // General sale, "Pago": the payment modal usable again with its rows rebuilt and focused.
    std::function<void()> ReanudarPago = [] {};
    // General sale, "Pago" cancelled: the payment modal closes.
    std::function<void()> CancelarPago = [] {};
    // Agile sale, "Pago": the agile payment drawer (ModalPagoVentaAgil) shows.
    std::function<void()> MostrarPagoVentaAgil = [] {};
};

TGanchosTipoCambio& GanchosTipoCambio();
