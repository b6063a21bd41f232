#pragma once

#include "core/downloads/DescargaCatalogo.h"
#include "sales/VentaPorGuardar.h"

#include <QString>

// The sale statuses (idsEstatusPedido: 1 "ABIERTO", 2 "PAGADO", 3 "CANCELADO") and the open
// general sale kept for later.
namespace CDEstatusPedido {

// Downloads the statuses. A full download inserts every row; otherwise a known id gets the new
// text and a new id is inserted. Texts are stored as received.
TResultadoDescarga InsertarDatosEstatusPedido(bool Completa);

// The status text of that id; empty without a row or on error (logged).
QString ObtenerEstatusPedidoPorIdEstatus(int IdEstatus);

// Stores the sale as an open sale ("ABIERTO") in one transaction: its header numbered with the
// register's next folio read from the register row, the folio advance, its new lines, its tax
// breakdown rows and the completion values. Returns the new header's id (the sale's
// IdVentaActual); on any failure nothing is written, the folio stays, the failure is logged and
// the answer is 0.
int InsertarPedidoVentaPendiente(const TVentaPorGuardar& Venta);

}
