#pragma once

#include <QStringList>

// The sales whose lines return `IdDevolucionLocal` takes back, as its upload to the central
// office needs them. Database errors reach the caller.
namespace VentasDeDevolucion {

struct TEstado {
    // A sale line has no central id yet: the sale is not at the office, and a line sent now
    // would stay tied to none there; or the sale is being sent again and its lines hold the ids
    // of the order being cancelled. The return waits for it.
    bool SinLineaCentral = false;
    // A sale is cancelled: the return's refund is part of the cancellation, so a return not at
    // the office yet stays here.
    bool VentaCancelada = false;
    // The sales behind each, named as the return ticket names them ("A-3").
    QStringList VentasSinLinea;
    QStringList VentasCanceladas;
    // Some cancelled sale was cancelled by the cashier, not by the office.
    bool CanceladaEnCaja = false;
};

TEstado Revisar(int IdDevolucionLocal);

}
