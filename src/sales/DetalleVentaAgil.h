#pragma once

#include "entities/ECodigoAlterno.h"
#include "entities/EPedidoDetalle.h"
#include "entities/EProducto.h"
#include "entities/EPromocion.h"

#include <QString>

#include <functional>
#include <optional>

class TVentaEnCurso;

// What the agile sale screen holds when a product is entered, copied before the line is built.
struct TEntradaDetalleAgil {
    TProducto Producto;
    int IdPaquete = 0; // 0 for a product sold alone
    int IdProdCapa = 0; // the layer, 0 when none
    double Cantidad = 1; // in the sale unit
    // The cashier gave no quantity (a code without "n*"): a line in a weighed sale unit takes
    // the scale's reading instead.
    bool CantidadDeBascula = false;
    int IdProdCaracteristica = 0; // the variant, 0 when none
    QString ClaveRegimenFiscal; // the company's regime key, for the taxes
    QString BuscarImpuestosEn; // the company's tax search mode
    // lblUnidadMedidaProductoAgil while layUnidadMedidaProductoAgil shows; empty otherwise.
    QString ClaveUnidadElegida;
    QString ObservacionesVenta; // memObservacionesVentaEncabezado
    QString ObservacionesDetalle; // memObservacionesDetalleVenta
    TCodigoAlterno CodigoAlterno; // the last alternate code or scale label read
};

// The weight the agile sale's scale panel shows, in the sale unit; nothing while the panel is
// hidden or its reading failed. An empty hook reads nothing.
using TLecturaBasculaAgil = std::function<std::optional<double>()>;
TLecturaBasculaAgil& LecturaBasculaVentaAgil();

namespace CDPedidosDetalle {

// The line a product makes on the agile sale Venta (its ClienteVenta, MonedaClienteVentaAgil,
// MonedaListaPreciosVentaAgil and PedidoVentaAgil give the customer, the rates and the global
// discount): its units, its quantity rounded to the company's decimals (the amounts use the
// quantity as given), its price in the sale currency, promotion, three discounts and taxes.
// Stores nothing. The empty line (IdProducto 0) when the product is empty or its price falls
// below the allowed cost, and after a failure (logged).
TPedidoDetalle AgregarDetalleAgil(TVentaEnCurso& Venta, const TEntradaDetalleAgil& Entrada);

}

// The promotion of an agile line at PrecioUnitario for CantidadBase base units; sets
// the sale's PrecioPromocionActual for a price-list promotion. The engine's note on the applied
// promotion lands in Notas.
PProductoPromocion PromocionDetalleAgil(TVentaEnCurso& Venta, const TProducto& Producto,
    double PrecioUnitario, double CantidadBase, double Factor, double TipoCambioPrecio,
    QString& Notas);

// The customer discount percentage of an agile line: a package component's own, as on the
// general sale, else the customer's price category. Throws on a database error.
double PorcentajeClienteAgil(const TVentaEnCurso& Venta, const TPedidoDetalle& Detalle);

// Prices an agile line at Precio (its price after the promotion) for Cantidad units (the quantity
// the amounts use): the line's discount percentage, the customer's (a package component's own
// customer discount) and the sale's global discount, then the taxes (a package line's those of its package, Producto unused); fills
// PrecioUnitario, SubTotal, Total and ImporteDescuento.
void PreciarDetalleAgil(TVentaEnCurso& Venta, TPedidoDetalle& Detalle, const TProducto& Producto,
    double Precio, double Cantidad, const QString& ClaveRegimenFiscal,
    const QString& BuscarImpuestosEn);
