#pragma once

#include "sales/LiquidacionCancelada.h"

#include <QString>

#include <utility>
#include <vector>

// What the cashier is yet to be told about the sales at the central office: the settlement of a
// sale the office cancelled, and the orders of a sale's register, series and folio that are not
// the sale's. Each is kept with its sale (IdsPedidos.AvisoOficina), written in the transaction of
// the change it tells of, and cleared only once the notice that tells it was closed: a notice the
// program never got to close (a crash, a kill) is shown again at the next chance (the next
// sign-in, the end of the next reconciliation with the office's listing). Database errors reach
// the caller, except in MostrarPendientes.
namespace AvisosOficina {

// An order of the sale's key that is not the sale's.
struct TPedidoAjeno {
    int IdWeb = 0;
    bool Cancelado = false;
};

// Keeps, to be told, the settlement of a sale the office cancelled (in the caller's transaction).
void AnotarCancelacion(int IdLocal, const TLiquidacionCancelada& Liquidacion);

// Keeps, to be told, an order of the sale's key that is not the sale's.
void AnotarPedidoAjeno(int IdLocal, const TPedidoAjeno& Pedido);

// The notice of everything still to be told about the station's sales (whoever signed in hands
// the money back), with what each sale kept of it; an empty text when nothing is.
struct TAvisoPendiente {
    QString Texto;
    std::vector<std::pair<int, QString>> Guardados; // local sale id, what it kept
};

TAvisoPendiente Pendiente();

// Clears what a notice told, once it was closed; a sale that kept something more since keeps all
// of it.
void Mostrado(const TAvisoPendiente& Aviso);

// Shows the pending notice, if any (the call returns once it was closed), writes it to the
// operation log and clears it. One at a time: a call while another shows returns at once.
// Failures are logged.
void MostrarPendientes();

}
