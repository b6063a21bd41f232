#pragma once

#include "LibroDia.h"

#include <QSet>
#include <QString>
#include <QStringList>

#include <vector>

struct PedidoCentral;

// What the central office must hold for the till's sales, worked from what the cashier did
// (the day's book) alone: no upload or reconciliation of the program is asked. An order is
// written as texts, so that the office's records can be compared with it field by field.
struct PedidoModelo {
    // register|series|folio
    QString Clave;
    // customer|total in cents|global discount in hundredths of a percent
    QString Encabezado;
    // product|quantity in thousandths|unit price in cents, sorted
    QStringList Lineas;
    // each payment's amount in cents (a dollar payment in cents of a dollar), sorted
    QStringList Pagos;
};

// A sale of the book as the office must keep it; `Clave` is the register, series and folio the
// till gave it. `EnPaginaAgil`: the cashier rang it up on the agile sale page, whose weighed
// lines keep their weight to ten grams.
PedidoModelo ModeloVenta(const VentaLibro& Venta, const QString& Clave, bool EnPaginaAgil);

// An office order written as the model writes one.
PedidoModelo ModeloCentral(const PedidoCentral& Pedido);

// The first difference between the office and the model, or an empty text:
// - every paid sale has exactly one live order of its key, equal to it field by field;
// - a sale whose current order the office cancelled has no live order left;
// - no live order of the till's register is left over.
// `Canceladas`: the keys of the sales whose current order the office cancelled.
QString DiferenciaOficina(const std::vector<PedidoModelo>& Ventas, const QSet<QString>& Canceladas,
    const std::vector<PedidoCentral>& Oficina, int IdCaja);
