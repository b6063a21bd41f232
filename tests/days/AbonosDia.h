#pragma once

#include "LibroDia.h"

#include <QString>
#include <QStringList>

#include <vector>

// The later payments of a credit sale of a generated day, in cash, as the cashier takes them:
// two fifths of what the sale owes first (to the cent, halves up), all it still owes the next
// time. Nothing is paid after that.
std::vector<qint64> PlanAbonos(const VentaLibro& Venta);

// What the stored credit sale `IdPedido` still owes as the customer works it out: its total less
// the payments taken on it less what its confirmed returns gave back, never below 0.
qint64 Debe(const VentaLibro& Venta, int IdPedido);
// What its confirmed returns gave back, in cents.
qint64 DevueltoACredito(int IdPedido);

// The cashier's next payment on it after `Hechos` payments: the plan's, or what it owes when a
// return left it owing less.
qint64 SiguienteAbono(const VentaLibro& Venta, std::size_t Hechos, qint64 Debe);

// The payments the station stored for the credit sale `IdPedido` against the plan: empty when
// they are the plan's first ones (`Devuelta`, a return of it confirmed at some time: each the
// plan's or less, as the return left it owing) and the header's balance is what it still owes
// (Debe), else what differs. `Pagos` gets their amounts in cents.
QString AbonosGuardados(const VentaLibro& Venta, int IdPedido, bool Devuelta, QStringList& Pagos);
