#pragma once

#include "GeneradorDia.h"

#include <QString>

class CajeroDia;
class ContestadorMensajes;
class TfrmTovanel;

// The till's roads besides selling, taken now and then after a sale of a generated day under
// faults: a deposit or a withdrawal in the cash modal, a return of one unit of an earlier paid
// sale on the returns page, the cancellation of the last confirmed return from "Historial de
// Devoluciones", a later payment on a credit sale still owing (AbonosDia), and the cut. Each is
// drawn from the seed and the sale's number, so that a till started again after a kill draws the
// same moves for the sales it has not sold yet.
struct CaminosCaja {
    bool Skims = true;
    bool Devoluciones = true;
    bool Cortes = true;
    bool CancelacionesDevolucion = true;
    bool Abonos = true;
};

class CajeroOficina {
public:
    CajeroOficina(TfrmTovanel& Ventana, ContestadorMensajes& Mensajes, CajeroDia& Cajero,
        const VentasDia& Dia, quint32 Semilla, CaminosCaja Caminos, const QString& Carpeta);

    // The moves after sale `Venta` (0 the first); an empty text, or what went wrong.
    QString TrasLaVenta(int Venta);
    // The return cancellations asked for and not done yet, asked again.
    QString CancelarPendientes();

private:
    QString MoverEfectivo(int Venta);
    QString Devolver(int Venta);
    QString CancelarUltimaDevolucion();
    QString CancelarDevolucion(int IdDevolucion);
    QString Abonar(int Tirada, int Venta);
    QString Cortar();

    TfrmTovanel& ventana_;
    ContestadorMensajes& mensajes_;
    CajeroDia& cajero_;
    const VentasDia& dia_;
    quint32 semilla_;
    CaminosCaja caminos_;
    QString carpeta_;
};
