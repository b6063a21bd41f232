#pragma once

#include <QDate>
#include <QString>
#include <QStringList>

#include <vector>

// The sales lists of the sale screen's sales modal and of the sales-history page, as the texts
// of their grid cells. Both cover whole days: from the first day's midnight through the
// midnight that ends the last day, both bounds included. Database errors reach the caller.
namespace CDPedidos {

// The state both lists show for a paid sale whose credit still has a balance.
inline const QString EstatusCredito = QStringLiteral("CRÉDITO");

// A listed state of a completed sale (status 2): paid, or paid on credit with a balance left.
inline bool EstatusPagado(const QString& Estatus)
{
    return Estatus == QLatin1String("PAGADO") || Estatus == EstatusCredito;
}

// Columns of the sale screen's sales grid.
enum ColumnaVentaPantalla {
    VpFecha,
    VpCantidad,
    VpImporte,
    VpSaldo,
    VpSerieFolio,
    VpCliente,
    VpEstatus,
    VpId,
    VpNumeroOrden,
    ColumnasVentaPantalla
};

// Columns of the sales-history grid.
enum ColumnaHistorialVenta {
    HvIdPedidoWeb,
    HvFecha,
    HvCantidad,
    HvImporte,
    HvFolio,
    HvEstatus,
    HvId,
    HvNumeroOrden,
    HvCorteCaja,
    HvEnWeb,
    HvPendiente,
    HvOculta,
    ColumnasHistorialVenta
};

// "La fecha final no puede ser menor a la fecha inicial" when the range is reversed, else empty.
QString ValidarRangoFechasVentas(const QDate& FechaInicial, const QDate& FechaFinal);

// The "DD/MM/YYYY" of a sale: its completion time when it has one, else its start time stamp.
QString FechaListadoVenta(const QString& Fecha, const QString& FechaTermino);

// Sales of the signed-in user's sale register, warehouse and the current company, by local id.
// The balance of an open (held) sale is its whole amount; a paid sale that still owes on credit
// shows EstatusCredito.
std::vector<QStringList> ListarVentasPantallaVentas(
    const QDate& FechaInicial, const QDate& FechaFinal);

// Sales of the user's register by local id: of its warehouse, or, when `Cliente` is an entry
// of the history combo ("number/name"), of that customer (none when the number is unknown in
// the current company). An empty `Cliente` means any customer. A paid sale that still owes on
// credit shows EstatusCredito, as in the sale-screen list.
std::vector<QStringList> ListarHistorialVentas(
    const QDate& FechaInicial, const QDate& FechaFinal, const QString& Cliente);

}
