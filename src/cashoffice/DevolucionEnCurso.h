#pragma once

#include "entities/EDetalleDevolucion.h"
#include "entities/EDevolucion.h"

// The return in progress of the returns page, which owns it; the returns logic that stores,
// checks, confirms or cancels a return is handed the one it works on. Main thread only; a worker
// gets copies before it starts.
class TDevolucionEnCurso {
public:
    TDevolucionEnCurso() = default;
    TDevolucionEnCurso(const TDevolucionEnCurso&) = delete;
    TDevolucionEnCurso& operator=(const TDevolucionEnCurso&) = delete;

    // The current return: empty (IdDevolucionLocal 0) until its first line is stored or it is
    // loaded.
    TDevolucion DevolucionActual;
    // Its lines, in grid order.
    ADetalleDevolucion DetallesDevolucionActual;
    // Payment type of the sale that opened the current return (1 credit), 0 until then.
    int TipoPagoDevolucion = 0;
    // Local id of the last return confirmed or loaded (0: none); its ticket is what "Reimprimir
    // Ticket" prints.
    int IdUltimaDevolucion = 0;
    // Days a sale stays returnable; no source gives it, so it is 0 and limits nothing.
    int DiasPoliticaDevolucion = 0;

    // Back to no return: no header, no lines, no payment type. The last return stays.
    void Limpiar();
    // As Limpiar, and no last return either: the user who made them has gone.
    void Olvidar();
};
