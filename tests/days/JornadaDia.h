#pragma once

#include "CajeroDia.h"
#include "GeneradorDia.h"
#include "LibroDia.h"

#include <functional>

// A generated day run through the program's pages, one operation a minute, each checked as soon
// as it is done and the day's last cut at the end; at each cut every earlier cut is reprinted
// and held to its first print.
class JornadaDia {
public:
    // With `Timbradas` (the invoices the office stamped for a web id) the cashier also asks for
    // invoices: now and then of a sale just paid, or of one just partly returned.
    JornadaDia(const OpcionesDia& Opciones, CajeroDia& Cajero,
        std::function<int(int IdPedidoWeb)> Timbradas = {});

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
    QString ReimprimirAnteriores();
    // Asks, now and then, for the invoice of sale `Venta` (index into the book's sales), just
    // paid or just partly returned.
    QString QuizaFacturar(int Venta, bool TrasDevolucion);
    int Cortes() const { return int(libro_.Cortes.size()); }

    OpcionesDia opciones_;
    CajeroDia& cajero_;
    GeneradorDia generador_;
    LibroDia libro_;
    std::function<int(int)> timbradas_;
    bool cajaAbierta_ = false;
};
