#pragma once

#include "core/Sesion.h"
#include "entities/ECliente.h"
#include "entities/EFormaPago.h"
#include "entities/EMoneda.h"
#include "entities/EPedido.h"
#include "entities/EPedidoDetalle.h"
#include "entities/EUnidadProducto.h"
#include "sales/DetallesVenta.h"
#include "sales/FilaDesglose.h"
#include "sales/LineaVenta.h"
#include "sales/PaqueteEnCaptura.h"

#include <QList>
#include <QMap>
#include <QString>

// The sale in progress of one sale screen. The general sale page and the agile sale page own one
// each; code that prices, adds, edits, stores or clears a line is handed the sale it works on.
// Main thread; a worker gets what it needs as a value (TVentaPorGuardar) taken before it starts.
class TVentaEnCurso {
public:
    TVentaEnCurso() = default;
    TVentaEnCurso(const TVentaEnCurso&) = delete;
    TVentaEnCurso& operator=(const TVentaEnCurso&) = delete;

    // Customer, currencies and rates.
    TCliente ClienteActual;
    int IdClienteVenta = 0;
    TMonedaVenta MonedaVenta; // the customer's currency
    double ValorTipoCambioVenta = 0;
    int IdValorTipoCambioVenta = 0; // the IdsTiposCambio row of ValorTipoCambioVenta
    TDatosMoneda DatosMonedaProducto; // the currency of the customer's price list
    // MonedaVenta and ValorTipoCambioVenta as one record.
    TDatosMoneda DatosMonedaCliente() const;

    // Discounts: the customer's price category and the sale's global percentage.
    double PorcDescuentoCliente = 0;
    double DescuentoGlobalActual = 0;

    // Lines of the general sale, row i of the sale grid each: the grid shows these rows and
    // DetallesVentaActual is their details, so the two never disagree.
    ALineaVenta LineasVenta;
    TDetallesVenta DetallesVentaActual { LineasVenta };

    // Taxes: the panel's rows and the totals by tax key.
    QList<TFilaDesglose> FilasDesgloseImpuestos;
    QMap<QString, double> TotalesImpuestosVenta;

    // Totals as the totals labels show them.
    double SubTotalVenta = 0;
    double TotalVenta = 0;
    double IVAVenta = 0;
    double IEPSVenta = 0;
    double DescuentoTotalVenta = 0;
    double ImporteCobrarVenta = 0; // what the payment window charges

    // A finished sale on view (read-only) and the held sale reloaded (0 = none).
    bool VentaCargada = false;
    int IdVentaEnEspera = 0;

    // The general sale's store: the local id of the sale being stored or just stored and its
    // IdsPagosCompras row; a credit sale whose payment is being taken (while set, the
    // completion stores only payments); the finished sale shown, read-only while VentaCargada;
    // whether the sale has been executed. All 0 / false when a sale starts. Then the credit days
    // the last credit check granted the stored sale IdVenta, which its ticket and its reprint
    // from the sales history print as the due date: they outlive the sale until the next store.
    int IdVentaActual = 0;
    int IdPagoActual = 0;
    int IdVentaCreditoPorPagar = 0;
    int IdVentaMostrada = 0;
    bool VentaEjecutada = false;
    struct TDiasCreditoVenta {
        int IdVenta = 0;
        int Dias = 0;
    } DiasCreditoVenta;
    // The credit days to print on the ticket of the stored sale IdVenta; 0 for another sale.
    int DiasCreditoDe(int IdVenta) const;
    // Back to a sale not stored, not paid and not on view; DiasCreditoVenta stays.
    void LimpiarGuardado();

    // What the price, tax and promotion engines leave while a line is priced.
    double PrecioConImpuestosActual = 0; // unit price with the folded-in taxes
    double PrecioPromocionActual = 0; // special price of a price-list promotion, 0 = none
    QList<int> PromocionesContadasVenta;
    QMap<QString, double> CantidadesPromocionVenta; // product id text to carried quantity

    // The line being captured: the package being added and, on the general sale's manual tab,
    // the units chosen for the product found.
    TPaqueteEnCaptura PaqueteEnCaptura;
    TUnidadProducto UnidadProdSeleccionado;

    // The agile sale: its customer, currencies, header, lines and payment rows.
    TCliente ClienteVenta;
    TDatosMoneda MonedaClienteVentaAgil;
    TDatosMoneda MonedaListaPreciosVentaAgil;
    ADatosMonedaVenta MonedasPagoVentaAgil; // payment currencies of the agile payment drawer
    TPedido PedidoVentaAgil;
    APedidoDetalle DetallesVentaAgil; // in screen order, removed ones (Baja) included
    AFormaPagoAgil FormasPagoAgil;
};
