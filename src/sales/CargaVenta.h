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

// The tax panel (FilasDesgloseImpuestos) of the sale Venta for the shown lines of the stored sale
// IdVenta. A line still in the catalogue is taxed on its price before discounts times its
// quantity less its discount amount. The lines that left it take, into their
// ImpuestosGuardados, what the sale's stored tax rows hold beyond the others' taxes, shared in
// proportion to each one's own taxes (its total less its subtotal); without such rows, their
// own taxes as one row "Impuestos $". Throws when a line cannot be taxed.
void CalcularImpuestosVentaCargada(TVentaEnCurso& Venta, ALineaVenta& Lineas, int IdVenta);

// Lays a line's stored taxes into the sale's tax panel.
void SumarImpuestosGuardados(TVentaEnCurso& Venta, const TLineaVenta& Linea);
