/*
 * Presents the sale's tax breakdown to a view as a read-only table. It keeps neither a copy nor a
 * row count and reads the sale's list on every call, so the sale must outlive the model, and
 * Refrescar has to follow a change of that list.
 */
#include "sales/ModeloImpuestosVenta.h"

#include "sales/VentaEnCurso.h"

TModeloImpuestosVenta::TModeloImpuestosVenta(const TVentaEnCurso& Venta, QObject* parent)
    : QAbstractTableModel(parent)
    , venta_(Venta)
{
}

int TModeloImpuestosVenta::rowCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : int(venta_.FilasDesgloseImpuestos.size());
}

int TModeloImpuestosVenta::columnCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : NumeroColumnas;
}

QVariant TModeloImpuestosVenta::data(const QModelIndex& index, int role) const
{
    if (!index.isValid() || index.row() >= venta_.FilasDesgloseImpuestos.size())
        return {};
    const TFilaDesglose& fila = venta_.FilasDesgloseImpuestos.at(index.row());
    if (role == Qt::UserRole && index.column() == ColImporte)
        return fila.Importe;
    if (role != Qt::DisplayRole)
        return {};
    switch (index.column()) {
    case ColClave:
        return fila.Clave;
    case ColTitulo:
        return fila.Titulo;
    case ColImporte:
        return fila.TextoImporte();
    default:
        return {};
    }
}

QString TModeloImpuestosVenta::NombreComponente(int Fila) const
{
    if (Fila < 0 || Fila >= venta_.FilasDesgloseImpuestos.size())
        return {};
    // Works on a copy, because remove edits the string in place and the sale's key must keep its
    // dots.
    return QString(venta_.FilasDesgloseImpuestos.at(Fila).Clave).remove(u'.');
}

void TModeloImpuestosVenta::Refrescar()
{
    // The list has already changed by now, so nothing stands between the two calls; the reset just
    // makes the view ask again for rows and cells.
    beginResetModel();
    endResetModel();
}
