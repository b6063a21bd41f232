#pragma once

#include "app/EstadoAplicacion.h"
#include "sales/DesgloseImpuestos.h"
#include "sales/EstadoVenta.h"
#include "sales/VentaEnCurso.h"

// Keeps the general sale's tax breakdown while the agile sale prices its lines through the same
// tax engine: the agile sale's taxes never reach the general sale's panel or totals.
class TResguardoDesgloseVenta {
public:
    TResguardoDesgloseVenta() = default;
    ~TResguardoDesgloseVenta()
    {
        VentaActiva().FilasDesgloseImpuestos = filas_;
        VentaActiva().TotalesImpuestosVenta = totales_;
    }
    TResguardoDesgloseVenta(const TResguardoDesgloseVenta&) = delete;
    TResguardoDesgloseVenta& operator=(const TResguardoDesgloseVenta&) = delete;

private:
    QList<TFilaDesglose> filas_ = VentaActiva().FilasDesgloseImpuestos;
    QMap<QString, double> totales_ = VentaActiva().TotalesImpuestosVenta;
};

// Keeps what the price, tax and promotion engines leave in the sale state (the tax breakdown,
// the special prices, the counted promotions and carried quantities) and puts it back when it
// goes out of scope, so that a look-up that only shows a price or a promotion changes no sale.
// Conservar keeps the state reached instead.
class TResguardoCalculoVenta {
public:
    TResguardoCalculoVenta() = default;
    ~TResguardoCalculoVenta()
    {
        if (conservar_)
            return;
        VentaActiva().FilasDesgloseImpuestos = filas_;
        VentaActiva().TotalesImpuestosVenta = totales_;
        VentaActiva().PrecioConImpuestosActual = precioConImpuestos_;
        VentaActiva().PrecioPromocionActual = precioPromocion_;
        VentaActiva().PromocionesContadasVenta = contadas_;
        VentaActiva().CantidadesPromocionVenta = cantidades_;
    }
    TResguardoCalculoVenta(const TResguardoCalculoVenta&) = delete;
    TResguardoCalculoVenta& operator=(const TResguardoCalculoVenta&) = delete;

    void Conservar() { conservar_ = true; }

private:
    bool conservar_ = false;
    QList<TFilaDesglose> filas_ = VentaActiva().FilasDesgloseImpuestos;
    QMap<QString, double> totales_ = VentaActiva().TotalesImpuestosVenta;
    double precioConImpuestos_ = VentaActiva().PrecioConImpuestosActual;
    double precioPromocion_ = VentaActiva().PrecioPromocionActual;
    QList<int> contadas_ = VentaActiva().PromocionesContadasVenta;
    QMap<QString, double> cantidades_ = VentaActiva().CantidadesPromocionVenta;
};
