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

// Keeps, to be told, orders of the sale's key that are not the sale's, in one write (in the
// caller's transaction).
void AnotarPedidosAjenos(int IdLocal, const std::vector<TPedidoAjeno>& Pedidos);

// What is still to be told about the sales of register `IdCaja`, for its cashier, who hands the
// money back from its drawer: the notice, with what each sale kept of it (an empty text when
// nothing is; the first few orders of a sale's key that are not its own are named, the rest
// counted). The sales of other registers keep theirs for their own cashiers: `Espera` only says
// that a notice waits for those registers.
struct TAvisoPendiente {
    QString Texto;
    std::vector<std::pair<int, QString>> Guardados; // local sale id, what it kept
    QString Espera;
    std::vector<std::pair<int, QString>> Esperan; // the other registers' sales, what they kept
};

TAvisoPendiente Pendiente(int IdCaja);

// Clears what a notice told, once it was closed; a sale that kept something more since keeps all
// of it.
void Mostrado(const TAvisoPendiente& Aviso);

// Shows the pending notice of the signed-in user's sale register, if any (the call returns once
// it was closed), writes it to the operation log and clears it; then, once per user and notice,
// that a notice waits for another register. One at a time: a call while another shows returns
// at once. Failures are logged.
void MostrarPendientes();

}
