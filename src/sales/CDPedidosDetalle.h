#pragma once

#include "entities/EPedidoDetalle.h"
#include "entities/ERespuesta.h"

#include <QString>

#include <optional>

// The lines of a sale (IdsPedidosDetalle) and the line arrays the sale screens keep beside their
// grids. Writes run inside the caller's transaction when there is one (a savepoint of it).
namespace CDPedidosDetalle {

// The sale's lines, FactorConversion recomputed from their units; nothing (logged) when any row
// cannot be read, so that no caller acts on part of a sale.
std::optional<APedidoDetalle> ObtenerDetallesPorIdPedido(int IdPedido);

// The line of that id; the empty line without a row, the line as read so far on error (logged).
TPedidoDetalle ObtenerDetallePedidoPorIdDetalle(int ID);

// Inserts the lines not stored yet (IdDetalleLocal 0) for the sale, all or none: a failing line
// (logged) leaves none of them and answers -1. The array is not changed.
TRespuesta AgregarPedidoDetalle(const APedidoDetalle& Detalles, int IdPedido);

// Updates the amounts, quantities and remarks of the stored lines, all or none.
TRespuesta ModificarPedidoDetalle(const APedidoDetalle& Detalles);

// Inserts one line not stored yet; ValorRespuesta is the line's own id (the new one, or the one
// it already had).
TRespuesta AgregarPedidoDetalleConRespuesta(const TPedidoDetalle& Detalle);

// The sale's highest line id; 0 without lines or on error (logged).
int ObtenerUltimoIdDetallePorIdPedido(int IdPedido);

// Sent marks: the web id and the upload time of one line, or the flag of every line of a sale.
// The sale and origin texts only go into the log line of a failure.
void MarcarDetalleComoEnviado(
    int IdDetalleWeb, int IdDetalleLocal, const QString& Venta, const QString& Origen);
void MarcarDetallesComoEnviadosPorIdPedido(
    int IdPedido, const QString& Venta, const QString& Origen);

// Withdraws a line of an agile sale (Baja 1).
TRespuesta BajaDetalle(int ID);

// Updates of one stored line by its IdDetalleLocal; failures are logged and change nothing.
// ActualizarCantidad stores the base quantity with the quantity.
void ActualizarDatosVentaActualAgil(const TPedidoDetalle& Detalle);
void ActualizasrPrecioProductoOriginla(const TPedidoDetalle& Detalle);
void ActualizarCantidad(const TPedidoDetalle& Detalle);
void ActualizarObservacionesDetalle(const TPedidoDetalle& Detalle);

// Deletes a stored line; database errors reach the caller.
void EliminarDetalleVenta(int ID);

// The arrays of the sale screens; none touches the database.

// Index -1 appends a new line from the values; the tag "IdCapa: n" gives layer n, "IdCar: n"
// variant n, "0" or empty neither (any other text throws EConvertError). Any other index
// overwrites only that line's quantities, amounts and remarks.
APedidoDetalle AgregarOActualizarDetalleArreglo(int Indice, const APedidoDetalle& Detalles,
    int IdProducto, double Cantidad, double PrecioUnitario, double SubTotal, double Total,
    double ImporteDescuento, double PorcDescuento, const QString& Observaciones, int IdPaquete,
    const QString& CapaOCaracteristica, double PrecioUnitarioOriginal, const QString& ClaveUnidad,
    double CantidadBase, const QString& ClaveUnidadBase, double ValorTipoCambioPrecio,
    double FactorConversion);

// Index -1 appends a copy of the line (not its sent marks nor Baja); any other index overwrites
// that line's quantities, amounts and remarks from it.
APedidoDetalle AgregarOActualizarRegistroDetalleArreglo(
    int Indice, const APedidoDetalle& Detalles, const TPedidoDetalle& Detalle);

// The lines without the one at that index.
APedidoDetalle EliminarDetalleArreglo(const APedidoDetalle& Detalles, int Indice);

}
