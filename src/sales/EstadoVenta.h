#pragma once

#include "app/EstadoAplicacion.h"
#include "entities/ECliente.h"
#include "entities/EEmpresa.h"
#include "entities/EFormaPago.h"
#include "entities/EMoneda.h"
#include "entities/EPedido.h"
#include "entities/EPedidoDetalle.h"
#include "services/wsComercial.h"

#include <QList>
#include <QMap>
#include <QString>

// The general sale being captured, beside the application state (IdVentaEnEspera and
// IdClienteVenta live there). Changed by the sale screens on the main thread; a worker gets what
// it needs as a value (TVentaPorGuardar) taken before it starts.

// Lines of the sale; element i is row i of the sale grid.
inline APedidoDetalle DetallesVentaActual;
// Local id of the sale being stored or just stored.
inline int IdVentaActual = 0;
// Its IdsPagosCompras row.
inline int IdPagoActual = 0;
// A credit sale whose payment is being taken; while set, the completion stores only payments.
inline int IdVentaCreditoPorPagar = 0;
// The finished sale shown on the sale screen, read-only while VentaCargada.
inline int IdVentaMostrada = 0;
// The screen's sale has been executed.
inline bool VentaEjecutada = false;
// Credit days the credit check granted to the stored sale IdVenta; its ticket prints the due date.
struct TDiasCreditoVenta {
    int IdVenta = 0;
    int Dias = 0;
};
inline TDiasCreditoVenta DiasCreditoVenta;

inline TCliente ClienteActual;
// The sale currency (the customer's) with its rate: MonedaVenta and ValorTipoCambioVenta, the one
// state every sale screen sets, as one record.
inline TDatosMoneda DatosMonedaCliente()
{
    TDatosMoneda datos;
    datos.Moneda.IdMoneda = MonedaVenta.IdMoneda;
    datos.Moneda.Clave = MonedaVenta.Clave;
    datos.Moneda.DescripcionPlural = MonedaVenta.DescripcionPlural;
    datos.Moneda.ParaCobro = MonedaVenta.ParaCobro;
    datos.Moneda.ParaCambio = MonedaVenta.ParaCambio;
    datos.ValorTipoCambio = ValorTipoCambioVenta;
    return datos;
}
// The currency of the customer's price list.
inline TDatosMoneda DatosMonedaProducto;
inline double DescuentoGlobalActual = 0; // global discount percentage of the sale

// Totals of the sale as the totals labels show them.
inline double SubTotalVenta = 0;
inline double TotalVenta = 0;
inline double IVAVenta = 0;
inline double IEPSVenta = 0;
inline double DescuentoTotalVenta = 0;
inline double ImporteCobrarVenta = 0; // what the payment window charges

// Taxes and promotions of the sale.
inline double PrecioConImpuestosActual = 0; // unit price with the folded-in taxes
inline double PrecioPromocionActual = 0; // special price of a price-list promotion, 0 = none
inline QList<int> PromocionesContadasVenta;
inline QMap<QString, double> CantidadesPromocionVenta; // product id text to carried quantity

// Sale-capture state of the sale and payment screens that the master data fills: the current
// company's price-list currencies, the rate row of the sale rate and the currencies of the agile
// sale. Starts empty; written on the main thread.

inline TEmpresaExtra EmpresaExtraActual; // price-list currencies of IdEmpresaActual
inline int IdValorTipoCambioVenta = 0; // the IdsTiposCambio row of ValorTipoCambioVenta
inline TCliente ClienteVenta; // the agile sale's customer
inline TDatosMoneda MonedaClienteVentaAgil; // currency of the agile sale's customer
inline TDatosMoneda MonedaListaPreciosVentaAgil; // currency of the agile sale's price list
inline ADatosMonedaVenta MonedasPagoVentaAgil; // payment currencies of the agile payment drawer
inline TPedido PedidoVentaAgil; // the agile sale's header

// The answer of the sales history's web look-up, status element included: grid row r of the
// look-up is element r + 1. The web reprint prints from it.
inline std::vector<wsComercial::clPedidoReimpresion> clPedidoReimpresion;
inline APedidoDetalle DetallesVentaAgil; // its lines in screen order, removed ones (Baja) included
inline AFormaPagoAgil FormasPagoAgil; // the payment-form rows of the agile payment drawer
