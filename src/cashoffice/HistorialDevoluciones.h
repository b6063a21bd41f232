#pragma once

#include "entities/EDevolucion.h"

#include <QString>
#include <QStringList>

#include <functional>
#include <vector>

// The returns history as values: its rows, the checks before a cancellation and the
// cancellation of an uploaded return.

struct TFilaHistorialDevolucion {
    QString Fecha; // "dd/mm/yyyy"
    QString SerieFolio;
    QString Cliente;
    QString Referencia;
    QString Importe; // money format
    QString Estatus;
    bool Enviado = false; // the return and all its lines are on the central service
    int IdDevolucionLocal = 0;
    int IdDevolucionWeb = 0; // its header is on the central service when not 0
};

std::vector<TFilaHistorialDevolucion> FilasHistorialDevoluciones(const ADevolucion& Devoluciones);

// Why the row may not be cancelled, first reason wins; empty when it may. `HayInternet` is asked
// only for a row whose header is on the central service.
QString ValidarCancelacionHistorial(
    const TFilaHistorialDevolucion* Fila, const std::function<bool()>& HayInternet);

// Cancels a return whose header is on the central service: first there, then, when it accepted,
// locally (status 3, no lines, zero totals). Any call thread; the messages to show, in order.
QStringList CancelarDevolucionEnviada(int IdDevolucionLocal, int IdDevolucionWeb);
