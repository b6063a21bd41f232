#pragma once

#include "cashoffice/VentasDeDevolucion.h"
#include "entities/EDevolucion.h"

#include <QString>
#include <QStringList>

#include <vector>

// The confirmed returns that the upload leaves at the till because of their sales, and why: the
// cashier is told of them when an upload ends. Database errors reach the caller.
namespace DevolucionesEnEspera {

enum class TMotivo {
    Ninguno, // the upload sends it
    VentaSinEnviar, // a sale's lines are not at the office yet: it goes after "Sincronizar Ventas"
    VentaCancelada, // a sale is cancelled and the return never reached the office: it stays here
};

// Why the upload leaves `Devolucion` here this run, given its sales as Revisar reads them.
TMotivo Motivo(const TDevolucion& Devolucion, const VentasDeDevolucion::TEstado& Ventas);

struct TEspera {
    QString Devolucion; // "D-7"
    TMotivo Motivo = TMotivo::Ninguno;
    QStringList Ventas; // the sales it waits for, or the cancelled ones
    bool CanceladaEnCaja = false; // a cancelled sale was cancelled by the cashier
};

// The returns of the returns register, unsent or with lines unsent, that wait, in table order.
std::vector<TEspera> Leer();

// One line per return, the first `Maximo` of them, then how many more; empty when none waits.
QString Aviso(const std::vector<TEspera>& Esperas, int Maximo = 5);

}
