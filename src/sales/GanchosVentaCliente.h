#pragma once

#include "sales/VentaPorGuardar.h"

#include <functional>

// What taking a customer needs from the sale screens, filled by them while they exist. Without
// them there is no sale on screen to leave, to clear or to read taxes and remarks from.
struct TGanchosVentaCliente {
    std::function<AImpuestoDesglosado()> ImpuestosVenta = [] { return AImpuestoDesglosado {}; };
    std::function<QString()> ObservacionesVenta = [] { return QString(); };
    // LimpiarParaNuevaVenta and LimpiarDatos of the general sale screen.
    std::function<void()> LimpiarParaNuevaVenta;
    // Leaves the general sale: stored as a pending open sale when it would be lost, then cleared.
    std::function<void()> DejarVenta = [] {};
    std::function<void()> LimpiarVentaAgil = [] {};
    std::function<void(bool)> TeclasRapidasVentas = [](bool) {};
    // Focus after the modal closes when the customer box is not empty (agile: the product box).
    std::function<void(bool Agil)> EnfocarCaptura = [](bool) {};
};

TGanchosVentaCliente& GanchosVentaCliente();
