#pragma once

#include "app/EstadoAplicacion.h"
#include "sales/DesgloseImpuestos.h"
#include "sales/EstadoVenta.h"

// Keeps the general sale's tax breakdown while the agile sale prices its lines through the same
// tax engine: the agile sale's taxes never reach the general sale's panel or totals.
class TResguardoDesgloseVenta {
public:
    TResguardoDesgloseVenta() = default;
    ~TResguardoDesgloseVenta()
    {
        FilasDesgloseImpuestos = filas_;
        TotalesImpuestosVenta = totales_;
    }
    TResguardoDesgloseVenta(const TResguardoDesgloseVenta&) = delete;
    TResguardoDesgloseVenta& operator=(const TResguardoDesgloseVenta&) = delete;

private:
    QList<TFilaDesglose> filas_ = FilasDesgloseImpuestos;
    QMap<QString, double> totales_ = TotalesImpuestosVenta;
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
        FilasDesgloseImpuestos = filas_;
        TotalesImpuestosVenta = totales_;
        PrecioConImpuestosActual = precioConImpuestos_;
        PrecioPromocionActual = precioPromocion_;
        PromocionesContadasVenta = contadas_;
        CantidadesPromocionVenta = cantidades_;
    }
    TResguardoCalculoVenta(const TResguardoCalculoVenta&) = delete;
    TResguardoCalculoVenta& operator=(const TResguardoCalculoVenta&) = delete;

    void Conservar() { conservar_ = true; }

private:
    bool conservar_ = false;
    QList<TFilaDesglose> filas_ = FilasDesgloseImpuestos;
    QMap<QString, double> totales_ = TotalesImpuestosVenta;
    double precioConImpuestos_ = PrecioConImpuestosActual;
    double precioPromocion_ = PrecioPromocionActual;
    QList<int> contadas_ = PromocionesContadasVenta;
    QMap<QString, double> cantidades_ = CantidadesPromocionVenta;
};
