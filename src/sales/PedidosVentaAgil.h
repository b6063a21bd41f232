#pragma once

#include "entities/EPedido.h"
#include "entities/ERespuesta.h"

#include <QString>

class TVentaEnCurso;

// The cash typed in the agile payment drawer: the text of edtPagoEfectivoAgil and the index of
// its currency in cbMonedasModuloPago (MonedasPagoVentaAgil).
struct TEfectivoVentaAgil {
    QString Texto;
    int IndiceMoneda = -1;
};

// What is left to pay of the agile sale in the base currency, rounded to the company's decimals:
// its balance, kept in the customer's currency, at the sale's rate. The drawer shows it due.
double SaldoBaseVentaAgil(const TVentaEnCurso& Agil);

// The cash in the base currency, as the drawer counts it: 0 when the box is empty; otherwise the
// typed amount at its currency's rate, to the company's decimals, what the cashier holds in his
// hand (an amount worth less than the balance never pays it). Throws EConvertError when the text
// is not a number or no currency is selected.
double EfectivoVentaAgil(const TVentaEnCurso& Agil, const TEfectivoVentaAgil& Efectivo);

// The cash as typed, in its own currency, rounded to the company's decimals; 0 when the box is
// empty. Throws EConvertError when the text is not a number.
double EfectivoTecleadoVentaAgil(const TEfectivoVentaAgil& Efectivo);

// The agile sale's header updates and its payment.
namespace CDPedidos {

// Stores ImporteTotal, Saldo, DescuentoTotal and PorcDescuentoGlobal of the sale; a failure is
// logged.
void ActualizarDatosVentaActualAgil(const TPedido& Venta);

// Status 3 with the cancellation and completion time: 0 "Éxito", or -1 "Ocurrió un erro al
// intentar cancelar la venta." (logged).
TRespuesta CancelarVenta(int IdPedido);

// Stores the sale's remarks (ObservacionesPedido); a failure is logged.
void ActualizarObservacionesVenta(const TPedido& Venta);

// Stores the sale's reference (Referencia); a failure is logged.
void ActualizarReferenciaVenta(const TPedido& Venta);

// One payment of PedidoVentaAgil: the cash (converted from its currency; typing exactly the
// shown amount due pays it to the cent) and the amounts of FormasPagoAgil, all in the base
// currency and weighed against SaldoBaseVentaAgil. Refused, with nothing stored: a form with an
// amount and no required reference, nothing typed, or other forms above the balance (only cash
// hands change back). Otherwise the charge (once), the payment rows and the header (balance back
// in the sale's currency, unrounded, status 2, completion time) are stored in one transaction:
// the cash row holds the amount typed in the currency it names, at that currency's rate, with the
// change in the base currency. 0 "Éxito" with the change in the base currency as ValorRespuesta
// and PedidoVentaAgil updated; on any failure nothing stays and -1 "Ocurrió un erro al procesar
// el pago." (logged).
TRespuesta PagarVentaAgil(TVentaEnCurso& Agil, const TEfectivoVentaAgil& Efectivo);

// Stores ImporteTotal, Saldo, status 2 and the completion time; false when it failed (logged).
bool MarcarVentaComoPagada(const TPedido& Venta);

}
