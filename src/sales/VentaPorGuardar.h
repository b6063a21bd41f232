#pragma once

#include "entities/EPedidoDetalle.h"

#include <QString>

#include <vector>

class TVentaEnCurso;

// One row of the sale screen's tax breakdown: its name as shown, its amount and its tax's key.
struct TImpuestoDesglosado {
    QString Nombre;
    double Importe = 0;
    QString Clave;
};
using AImpuestoDesglosado = std::vector<TImpuestoDesglosado>;

// One payment-form row of the payment window as the cashier left it.
struct TPagoCapturado {
    QString FormaPago; // the form's name (a currency description for a foreign-currency row)
    QString ClaveMoneda; // key of the row's currency
    QString Importe; // the amount box's text; a row without a positive amount stores nothing
    QString Referencia; // the text of the form's reference box, empty without one
};
using APagoCapturado = std::vector<TPagoCapturado>;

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
    QString Folio; // the folio the sale screen shows, for the log lines

    // The payment window: the sale total, the payment kind ("Crédito" is credit), "Aplicar
    // Pago", the payment rows and the balance still due (below 0: the change to hand back).
    double Total = 0;
    bool Credito = false;
    bool AplicarPago = false;
    APagoCapturado Pagos;
    double SaldoPorPagar = 0;
    int DiasCredito = 0; // granted by the customer's credit check; stored with the sale

    // The held sale being completed and the credit sale taking payments; 0 = none.
    int IdVentaEnEspera = 0;
    int IdVentaCreditoPorPagar = 0;
};

// The sale being captured (lines, customer, currency and discounts, the held sale and the credit
// sale taking payments; the seller and register of the application state) with the screen's tax
// breakdown rows and remarks; the caller adds the payment window's values. Main thread.
TVentaPorGuardar VentaEnCaptura(
    TVentaEnCurso& Venta, const AImpuestoDesglosado& Impuestos, const QString& Observaciones);
