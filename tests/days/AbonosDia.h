#pragma once

#include "LibroDia.h"

#include <QString>
#include <QStringList>

#include <vector>

// The later payments of a credit sale of a generated day, in cash, as the cashier takes them:
// two fifths of what the sale owes first (to the cent, halves up), all it still owes the next
// time. Nothing is paid after that.
std::vector<qint64> PlanAbonos(const VentaLibro& Venta);

// The payments the station stored for the credit sale `IdPedido` against the plan: empty when
// they are the plan's first ones and the header's balance is what is left of the total, else
// what differs. `Pagos` gets their amounts in cents.
QString AbonosGuardados(const VentaLibro& Venta, int IdPedido, QStringList& Pagos);
