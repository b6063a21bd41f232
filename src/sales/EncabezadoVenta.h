#pragma once

#include "entities/ERespuesta.h"
#include "sales/VentaPorGuardar.h"

#include <QString>

// The header of a new general sale and what comes with it, written inside the caller's
// transaction; every failure throws and reaches the caller, which rolls back.
namespace EncabezadoVenta {

// The id of a sale status by its text ("ABIERTO", "PAGADO"); EConvertError without a row.
QString IdEstatus(const QString& Estatus);

// A new header numbered with the register's next folio (read from the register row, the pair
// of the payment type: 1 credit, 2 cash), the folio advance, the sale's new lines, its tax
// breakdown rows and the completion values. Returns the header's own id and its order number.
struct TEncabezadoGuardado {
    int IdPedido = 0;
    QString NumeroOrden;
};
TEncabezadoGuardado GuardarEncabezado(
    const TVentaPorGuardar& Venta, const QString& Estatus, int TipoPago);

// An open sale owes all it totals: the sum of its lines' Total, rounded to the company's decimals,
// becomes its ImporteTotal and its Saldo, with nothing paid. Database errors reach the caller.
void EscribirTotalAbierto(int IdPedido, const APedidoDetalle& Detalles);

// Throws with the answer's text when it is not a success.
void Exigir(const TRespuesta& Respuesta);

}
