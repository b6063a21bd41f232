#pragma once

#include "entities/EFormaPago.h"
#include "entities/EPedido.h"
#include "entities/ERespuesta.h"

#include <QString>

// The money side of a sale: its charge and payment movements (idsMovtosVentas), its payment
// header (IdsPagosCompras) and payment details (IdsDetallePagosCompras). Every writer of these
// rows goes through the row writers below.
namespace CDMovtos {

// Readers; each logs its failure and answers the neutral value.

// The sale's charge; 0 without one.
double ObtenerCargoTotalVenta(int IdVenta);
// The sale has a credit charge.
bool ValidarVentaCredito(int IdVenta);
// What is still owed on a credit sale, in its currency (AdeudoCredito); 0 without a credit
// charge.
double ValidarVentaCreditoMultimoneda(int IdVenta);
// IdPago of the sale's payment header; 0 without one.
int ObtenerIdPagoCompraPorIdVenta(int IdVenta);
// TipoPagoCreCon of the sale's charge (1 credit, 2 cash); 0 without one.
int ObtenerTipoPagoMovtoVenta(int IdVenta);

// The agile sale's charge and payment header, written once, in a transaction of their own.
TRespuesta AgregarPrimerMovto(const TPedido& VentaAgil);

// One payment of the agile sale (none when TipoPago is empty) and each payment-form entry with
// an amount, in one transaction; the answer's value is the id of the sale's payment header.
TRespuesta AgregarMovtosVentaAgil(const TPedido& VentaAgil, const AFormaPagoAgil& Formas,
    const QString& TipoPago, const QString& ReferenciaFormaPago, const QString& ClaveMoneda,
    double Importe, double CambioVenta, double ValorTipoCambio, const QString& MonedaExtranjera);

// Row writers, inside the caller's transaction; database errors reach the caller.

// The payment header; returns its IdPago.
int InsertarPagoCompra(double TotalPago, int IdPedido, const QString& NumeroOrden);

// The charge row: 1 credit or 2 cash, "SI" when a credit sale was saved with a payment.
struct TCargo {
    double Importe = 0;
    int IdVenta = 0;
    QString NumeroOrden;
    int TipoPagoCreCon = 2;
    QString ContienePagoVentaCredito;
    double ValorTipoCambio = 0;
    QString ClaveMoneda;
};
void InsertarCargo(const TCargo& Cargo);

// A payment detail under the payment header.
void InsertarDetallePago(const QString& Detalle, double Importe, int IdPago,
    const QString& ReciboTarjeta, int IdMetodoPago);

// A payment row ("A", "PAGO") with EnviadoWeb 0, or left empty for the payment window's forms
// other than cash and currencies.
struct TPago {
    double Importe = 0;
    int IdVenta = 0;
    QString TipoPago;
    QString NumeroOrden;
    QString ReferenciaFormaPago;
    double CambioVenta = 0;
    bool SinMarcaEnvio = false;
    int IdAlmacen = 0;
    double ValorTipoCambio = 0;
    QString ClaveMoneda;
    QString MonedaExtranjera;
};
void InsertarPago(const TPago& Pago);

// IdFormaPago of the register's payment form of that name; 0 without one.
int IdMetodoPago(const QString& FormaPago);

}
