#pragma once

#include "sales/VentaEnCurso.h"

// Keeps what the price, tax and promotion engines leave in a sale (the tax breakdown, the special
// prices, the counted promotions and carried quantities) and puts it back when it goes out of
// scope, so that a look-up that only shows a price or a promotion changes no sale. Conservar
// keeps the state reached instead.
class TResguardoCalculoVenta {
public:
    explicit TResguardoCalculoVenta(TVentaEnCurso& Venta)
        : venta_(Venta)
    {
    }
    ~TResguardoCalculoVenta()
    {
        if (conservar_)
            return;
        venta_.FilasDesgloseImpuestos = filas_;
        venta_.TotalesImpuestosVenta = totales_;
        venta_.PrecioConImpuestosActual = precioConImpuestos_;
        venta_.PrecioPromocionActual = precioPromocion_;
        venta_.PromocionesContadasVenta = contadas_;
        venta_.CantidadesPromocionVenta = cantidades_;
    }
    TResguardoCalculoVenta(const TResguardoCalculoVenta&) = delete;
    TResguardoCalculoVenta& operator=(const TResguardoCalculoVenta&) = delete;

    void Conservar() { conservar_ = true; }

private:
    TVentaEnCurso& venta_;
    bool conservar_ = false;
    QList<TFilaDesglose> filas_ = venta_.FilasDesgloseImpuestos;
    QMap<QString, double> totales_ = venta_.TotalesImpuestosVenta;
    double precioConImpuestos_ = venta_.PrecioConImpuestosActual;
    double precioPromocion_ = venta_.PrecioPromocionActual;
    QList<int> contadas_ = venta_.PromocionesContadasVenta;
    QMap<QString, double> cantidades_ = venta_.CantidadesPromocionVenta;
};
