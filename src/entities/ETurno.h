#pragma once

#include <QDateTime>

// A cashier shift of a register. A default-constructed record is the empty value (no shift).
struct TTurno {
    int IdTurno = 0;
    int IdTurnoServidor = 0;
    int IdVendedor = 0;
    QDateTime FechaHoraAperturaCaja;
    QDateTime FechaCierre; // 01/01/1900 while the shift is open
    int IdCorteCaja = 0;
    int IdCorteCajaServidor = 0;
    int IdCaja = 0;
};
