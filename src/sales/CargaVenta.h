#pragma once

#include "entities/EPedido.h"
#include "entities/EPedidoDetalle.h"
#include "sales/LineaVenta.h"

#include <QString>

#include <optional>

class TVentaEnCurso;

// A stored sale read to be put back on the general sale screen (CargaVentaPantalla.h).

// The sale's customer row of the current company.
struct TClienteCargado {
    int IdCliente = 0; // the sale customer id the screen takes
    QString NumeroCliente;
    QString RazonSocial;
    int PrecioProducto = 0;
    QString CategoriaPrecio;
    int IdMoneda = 0;
};

// What a stored sale puts on the screen, read before any control changes.
struct TVentaCargada {
    bool Abierta = false; // reloaded to go on with it; otherwise viewed
    TPedido Encabezado; // IdPedido 0 when the sale is no longer stored
    APedidoDetalle Detalles; // every line, removed ones included
    ALineaVenta Lineas; // the grid's rows: the lines not removed
    QString NombreVendedor; // empty when the seller is unknown
    std::optional<TClienteCargado> Cliente;
    QString DescuentoGlobal; // edtDescGlobal: "12.50" reloaded, "12.5" viewed
    double SubTotal = 0; // viewed: the subtotals rounded to the company's decimals
    double Total = 0;
    double Descuento = 0; // reloaded: the lines' discounts; viewed: the header's DescuentoTotal
};

// Reads the sale, its lines, seller and customer. Every value reaches SQL bound; a database
// failure throws.
TVentaCargada LeerVentaCargada(int IdVenta, bool Abierta);

// The tax panel (FilasDesgloseImpuestos) of the sale Venta for the shown lines still in the
// catalogue, each taxed on its price before discounts times its quantity less its discount
// amount. Throws when a line cannot
// be taxed.
void CalcularImpuestosVentaCargada(TVentaEnCurso& Venta, const ALineaVenta& Lineas);
