#pragma once

#include "entities/EPedidoDetalle.h"

#include <QString>

#include <vector>

// One row of the sale screen's tax breakdown: its name as shown and its amount.
struct TImpuestoDesglosado {
    QString Nombre;
    double Importe = 0;
};
using AImpuestoDesglosado = std::vector<TImpuestoDesglosado>;

// A general sale to store, taken on the main thread so that storing it reads no widget and no
// state a screen may change meanwhile.
struct TVentaPorGuardar {
    APedidoDetalle Detalles;
    AImpuestoDesglosado Impuestos;
    int IdCliente = 0;
    int IdVendedor = 0;
    int IdEmpresa = 0;
    int IdCaja = 0;
    int IdAlmacen = 0;
    QString ClaveMoneda;
    double ValorTipoCambio = 0;
    QString ClaveMonedaBase;
    double DescuentoTotal = 0;
    double PorcDescuentoGlobal = 0;
    QString Observaciones;
};

// The sale being captured (lines, customer, seller, register, currency and discounts of the
// application state) with the screen's tax breakdown rows and remarks. Main thread.
TVentaPorGuardar VentaEnCaptura(const AImpuestoDesglosado& Impuestos, const QString& Observaciones);
