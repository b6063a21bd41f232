#pragma once

#include "sales/VentaPorGuardar.h"

#include <functional>

// Leaving the general sale without its screen: the lines of a sale that would be lost are kept as
// a pending open sale of its customer, then the lines, the held sale and the global discount go.
void DejarVentaSinPantalla();

// What taking a customer needs from the sale screens, filled by them. The defaults do what the
// sale state alone allows: the screen's tax breakdown and remarks are empty, a new sale drops the
// lines, the held sale and the global discount.
struct TGanchosVentaCliente {
    std::function<AImpuestoDesglosado()> ImpuestosVenta = [] { return AImpuestoDesglosado {}; };
    std::function<QString()> ObservacionesVenta = [] { return QString(); };
    // LimpiarParaNuevaVenta and LimpiarDatos of the general sale screen.
    std::function<void()> LimpiarParaNuevaVenta;
    // Leaves the general sale: stored as a pending open sale when it would be lost, then cleared.
    std::function<void()> DejarVenta = DejarVentaSinPantalla;
    std::function<void()> LimpiarVentaAgil = [] {};
    std::function<void(bool)> TeclasRapidasVentas = [](bool) {};
    // Focus after the modal closes when the customer box is not empty (agile: the product box).
    std::function<void(bool Agil)> EnfocarCaptura = [](bool) {};
};

TGanchosVentaCliente& GanchosVentaCliente();
