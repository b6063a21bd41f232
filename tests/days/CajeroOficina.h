#pragma once

#include "GeneradorDia.h"

#include <QString>

class CajeroDia;
class ContestadorMensajes;
class TfrmTovanel;

// The till's roads besides selling, taken now and then after a sale of a generated day under
// faults: a deposit or a withdrawal in the cash modal, a return of one unit of an earlier paid
// sale on the returns page (`DevolucionesCredito`: of a credit sale too, while it owes more than
// the unit), the cancellation of the last confirmed return from "Historial de Devoluciones", a
// later payment on a credit sale still owing (AbonosDia), the reprint of every cut of the day from
// the cut page, and the cut, its ticket and what was stored when it was made noted
// (CortesAnotados); after a cut (`Reloj`) the till's clock set back a minute, or a later payment
// taken in the cut's own second. Each is drawn from the seed and the sale's number, so that a
// till started again after a kill draws the same moves for the sales it has not sold yet.
struct CaminosCaja {
    bool Skims = true;
    bool Devoluciones = true;
    bool Cortes = true;
    bool CancelacionesDevolucion = true;
    bool Abonos = true;
    bool Reimpresiones = true;
    bool Reloj = true;
    bool DevolucionesCredito = true;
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
    QString TrasElCorte(int Tirada, int Venta);
    QString ReimprimirCortes();
    // Whether the credit sale (local id) still owes more than a unit of the line would give back.
    bool DebeMasQue(const VentaLibro& Venta, int IdPedido, int Linea) const;

    TfrmTovanel& ventana_;
    ContestadorMensajes& mensajes_;
    CajeroDia& cajero_;
    const VentasDia& dia_;
    quint32 semilla_;
    CaminosCaja caminos_;
    QString carpeta_;
};
