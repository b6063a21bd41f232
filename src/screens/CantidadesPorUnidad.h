#pragma once

#include "entities/EPedidoDetalle.h"

#include <QString>

// The quantities of the sale's lines that are not removed: the total for
// lblCantidadProductosUnidades and its hint, "Cantidad Total: " + total and one line per unit
// key (quantity and key), units in the order they first appear.
struct TCantidadesPorUnidad {
    QString Total;
    QString Detalle;
};

TCantidadesPorUnidad ObtenerCantidadProductosUnidad(const APedidoDetalle& Detalles);
