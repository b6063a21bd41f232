#pragma once

#include <QString>

#include <functional>

// The rate capture between the data code and the screens, filled by the screens: the panel that
// asks for a missing rate, the step a stored rate resumes and the payment screens it returns to.
// The defaults do nothing, as when no screen is there.
struct TGanchosTipoCambio {
    // The rate panel opens for today's rate of `Clave`, asked by `Origen` ("Cliente",
    // "Producto", "Pago"); `Vaciar` empties its edit first.
    std::function<void(const QString& Origen, const QString& Clave, bool Vaciar)> PedirTipoCambio
        = [](const QString&, const QString&, bool) {};
    // General sale, "Pago" without a rate: the payment modal can neither run nor cancel the sale.
    std::function<void()> ApagarPago = [] {};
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
