#pragma once

#include "cashoffice/VentanaCorte.h"

#include <QString>

// The values one cut prints and stores.
struct TValoresCorte {
    QString FechaCorte; // "dd/mm/yyyy hh:mm:ss"; empty for a reprint of a missing cut
    double ImporteVentas = 0;
    double ImporteCancelado = 0;
    double VentasCompletadas = 0;
    double VentasCanceladas = 0;
    double Cambio = 0;
    double CreditoPendiente = 0;
    double Depositos = 0;
    double Retiros = 0;
    double EfectivoAEntregar = 0;
    double EfectivoEntregado = 0;

    // Cash to deliver less the cash handed in, to the company's decimals; negative when more
    // was handed in.
    double Faltante() const;
};

// Storing a new cut. Both join the calling thread's transaction (the cut's save runs them in
// one); every value is bound and database errors reach the caller.
namespace CDCorteCaja {

// Writes the cut header of the window's instant, the snapshot of the window's sale payments
// (IdsCortePagosCompras, IdsDetalleCortePagoCompras) and a row per earlier cut's sale whose later
// payments it took, the cut's sales marked as cut, and every movement of money it counted (the
// payments, cancellations and skims of shift IdTurno no cut took, its refunds) marked as taken by
// it; returns the header's id as the database assigned it. Throws EDatabaseError, for the caller to
// roll back, when the window holds other sales than the completed and cancelled ones `Valores`
// counts (figures read before a sale was stored).
int GuardarCorteCaja(const QString& Caja, const QString& Almacen, const TValoresCorte& Valores,
    int IdTurno, const TVentanaCorte& Ventana);

// One IdsDetallesCorteCaja row per completed or cancelled sale of the window (open ones wait for
// a later cut), and exactly those sales marked as cut; returns how many.
int AgregarDetallesCorteCaja(int IdCorte, const TVentanaCorte& Ventana);

}
