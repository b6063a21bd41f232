#pragma once

#include "CajeroDia.h"
#include "GeneradorDia.h"
#include "LibroDia.h"

// A generated day run through the program's pages, one operation a minute, each checked as soon
// as it is done and the day's last cut at the end.
class JornadaDia {
public:
    JornadaDia(const OpcionesDia& Opciones, CajeroDia& Cajero);

    // The first broken rule ("operación 17 (venta): ..."), or an empty text when the whole day
    // holds.
    QString Correr();
    const LibroDia& Libro() const { return libro_; }
    // "93 ventas, 31 devoluciones, ..." of the day run.
    QString Resumen() const;

private:
    QString Operar(TipoOperacion Tipo);
    QString Vender();
    QString Devolver();
    QString Cortar();
    int Cortes() const { return int(libro_.Cortes.size()); }

    OpcionesDia opciones_;
    CajeroDia& cajero_;
    GeneradorDia generador_;
    LibroDia libro_;
    bool cajaAbierta_ = false;
};
