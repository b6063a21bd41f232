#pragma once

#include "GeneradorDia.h"

#include <QString>

class CajeroDia;

// The till's roads besides selling, taken now and then after a sale of a generated day under
// faults: a deposit or a withdrawal in the cash modal, a return of one unit of an earlier paid
// sale on the returns page, and the cut. Each is drawn from the seed and the sale's number, so
// that a till started again after a kill draws the same moves for the sales it has not sold yet.
struct CaminosCaja {
    bool Skims = true;
    bool Devoluciones = true;
    bool Cortes = true;
};

class CajeroOficina {
public:
    CajeroOficina(CajeroDia& Cajero, const VentasDia& Dia, quint32 Semilla, CaminosCaja Caminos);

    // The moves after sale `Venta` (0 the first); an empty text, or what went wrong.
    QString TrasLaVenta(int Venta);

private:
    QString MoverEfectivo(int Venta);
    QString Devolver(int Venta);
    QString Cortar();

    CajeroDia& cajero_;
    const VentasDia& dia_;
    quint32 semilla_;
    CaminosCaja caminos_;
};
