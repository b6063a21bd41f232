#pragma once

#include "entities/EPedido.h"
#include "sales/VidaOficinaVenta.h"
#include "services/wsComercial.h"

// Marks as sent what of a sale the central service already holds, for a retry whose earlier
// replies may have been lost: lines and payments carry nothing the service checks, so they
// would be stored twice if sent again.
namespace ConciliacionVenta {

// An order as the office lists it, as the till's records read it.
VidaOficinaVenta::TOrden OrdenListada(const wsComercial::clPedidoComercial& Orden);

// Reads the central copy of the sale (by seller, register, series and folio; the order of web
// id `IdPedidoWeb`). Each central line whose id no local line holds marks the first unsent local
// line of the same product and quantity with that id; the unsent payments, in order, are marked
// while their sum stays within the central amount paid. False, with nothing marked, when the
// office's answer is unclear (a refusal, a failure, a garbled reply, or no copy of that order):
// nothing of the sale is to be sent until it answers clearly.
bool MarcarLoQueLlego(const TPedido& Pedido, int IdPedidoWeb);

enum class TEncabezadoPrevio {
    Ninguno, // the office cancelled no order of the sale's unanswered header call
    Cancelado, // it cancelled the order that call made, before the till heard of its id
    Dudoso, // its answer on what it holds is unclear
};

// Before the header of a sale whose earlier header call was never answered is sent again: what
// the office holds of the sale's register, series and folio. An order of that key that is not
// the sale's is kept for the cashier to be told (VidaOficinaVenta::AnotarAjena).
TEncabezadoPrevio EncabezadoPrevio(const TPedido& Pedido, const VidaOficinaVenta::TVida& Vida);

enum class TDuplicada {
    Propia, // the order is the sale's own (a header of it the office kept earlier)
    Ajena, // another till's or a forged order of the sale's key: kept for the cashier to be told
    Dudosa, // the office's look-up does not say clearly what the order is
};

// The office answered the sale's header "(Venta Duplicada)" with order `IdWeb`: whether that
// order, as the office's look-up lists it, is the sale's own.
TDuplicada Duplicada(const TPedido& Pedido, const VidaOficinaVenta::TVida& Vida, int IdWeb);

}
