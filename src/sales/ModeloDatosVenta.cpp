/*
 * Shows the lines of a sale in a Qt view and carries the grid's changes back to them. The model
 * works on the sale's own list, which other code may also change, so it remembers in filas_ how
 * many rows the view was last told of. Changes made through the model first bring that count level
 * where needed, then alter the list between Qt's begin and end calls, and finally emit
 * LineasCambiadas. Cell texts are made from the line at the moment they are asked for, and edits
 * leave as a signal instead of being stored.
 */
#include "sales/ModeloDatosVenta.h"

#include "core/Sesion.h"
#include "masterdata/RedondeoEmpresa.h"
#include "platform/rtl/Mascaras.h"
#include "platform/rtl/Numeros.h"
#include "sales/DescuentosLinea.h"
#include "sales/VentaEnCurso.h"

namespace {

// Indexed by column number, so the blanks hold the places of columns 7 to 17; a new TColumna value
// needs its caption at the same position.
const char* const Encabezados[TModeloDatosVenta::NumeroColumnas] = { "Código", "Producto", "Cant.",
    "Precio U.", "%Desc.", "Sub-Total", "Importe", "", "", "", "", "", "", "", "", "", "", "",
    "Observaciones", "Paquete", "Observaciones", "IdPaquete" };

QString Porcentaje(double Valor)
{
    return FormatFloat(QStringLiteral("###0.00"), PorcentajeMostrado(Valor));
}

QString Cantidad(const TLineaVenta& l)
{
    const QString cantidad = TextoDecimalesEmpresa(l.Detalle.Cantidad);
    // The unit key follows the number directly, without a blank between them.
    return l.UsaUnidades ? cantidad + l.Detalle.ClaveUnidad : cantidad;
}

QString TextoCelda(const TLineaVenta& l, int Columna)
{
    const TPedidoDetalle& d = l.Detalle;
    switch (Columna) {
    case TModeloDatosVenta::ColCodigo:
        return l.NumeroProducto;
    case TModeloDatosVenta::ColProducto:
        return l.Descripcion;
    case TModeloDatosVenta::ColCantidad:
        return Cantidad(l);
    case TModeloDatosVenta::ColPrecioU:
    // Both price columns read the same field, whereas the two discount columns differ:
    // ColDescuento takes the detail's percentage and ColDescuentoAceptado the line's
    // DescuentoProducto.
    case TModeloDatosVenta::ColPrecioAceptado:
        return TextoDinero(Sesion().MascaraMoneda(), d.PrecioUnitario);
    case TModeloDatosVenta::ColDescuento:
        return Porcentaje(d.PorcentajeDescuento);
    case TModeloDatosVenta::ColSubTotal:
        return TextoDinero(Sesion().MascaraMoneda(), d.SubTotal);
    case TModeloDatosVenta::ColImporte:
        return TextoDinero(Sesion().MascaraMoneda(), d.Total);
    case TModeloDatosVenta::ColIdProducto:
        return QString::number(d.IdProducto);
    case TModeloDatosVenta::ColCero:
        return QStringLiteral("0");
    case TModeloDatosVenta::ColCapaCaracteristica:
        return EtiquetaCapaCaracteristica(d);
    case TModeloDatosVenta::ColCantidadAceptada:
        return FormatFloat(Sesion().MascaraNumero(), d.Cantidad);
    case TModeloDatosVenta::ColDescuentoAceptado:
        return Porcentaje(l.DescuentoProducto);
    case TModeloDatosVenta::ColPrecioTrabajo:
        return FloatToStr(d.PrecioUnitario);
    case TModeloDatosVenta::ColImporteDescuento:
        return TextoDecimalesEmpresa(d.ImporteDescuento);
    case TModeloDatosVenta::ColObservacionesCapturadas:
        return l.ObservacionesCapturadas;
    case TModeloDatosVenta::ColPaquete:
        return d.IdPaquete != 0 ? QStringLiteral("True") : QStringLiteral("False");
    case TModeloDatosVenta::ColObservaciones:
        return d.Observaciones;
    case TModeloDatosVenta::ColIdPaquete:
        return QString::number(d.IdPaquete);
    // Columns 7, 16 and 17 have no TColumna name and come out blank here.
    default:
        return {};
    }
}

}

// IdProdCapa wins when both ids are set: 12 there and 5 in IdProdCaracteristica give "IdCapa: 12".
// With neither above zero the text is "0".
QString EtiquetaCapaCaracteristica(const TPedidoDetalle& Detalle)
{
    if (Detalle.IdProdCapa > 0)
        return QStringLiteral("IdCapa: %1").arg(Detalle.IdProdCapa);
    if (Detalle.IdProdCaracteristica > 0)
        return QStringLiteral("IdCar: %1").arg(Detalle.IdProdCaracteristica);
    return QStringLiteral("0");
}

// Keeps a reference to the sale's list, not a copy, so the sale must outlive the model.
TModeloDatosVenta::TModeloDatosVenta(TVentaEnCurso& Venta, QObject* parent)
    : QAbstractTableModel(parent)
    , lineas_(Venta.LineasVenta)
    , filas_(int(Venta.LineasVenta.size()))
{
}

int TModeloDatosVenta::rowCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : filas_;
}

int TModeloDatosVenta::columnCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : NumeroColumnas;
}

QVariant TModeloDatosVenta::data(const QModelIndex& index, int role) const
{
    if (!index.isValid())
        return {};
    // The package column shows a check mark, never its "True"/"False" text.
    if (index.column() == ColPaquete && role == Qt::CheckStateRole)
        return Linea(index.row()).Detalle.IdPaquete != 0 ? Qt::Checked : Qt::Unchecked;
    if (index.column() == ColPaquete && role == Qt::DisplayRole)
        return {};
    if (role != Qt::DisplayRole && role != Qt::EditRole)
        return {};
    return Texto(index.row(), index.column());
}

QVariant TModeloDatosVenta::headerData(int section, Qt::Orientation orientation, int role) const
{
    if (role != Qt::DisplayRole || orientation != Qt::Horizontal || section < 0
        || section >= NumeroColumnas)
        return QAbstractTableModel::headerData(section, orientation, role);
    // The captions are UTF-8 bytes, and the accent in "Código" depends on this conversion.
    return QString::fromUtf8(Encabezados[section]);
}

Qt::ItemFlags TModeloDatosVenta::flags(const QModelIndex& index) const
{
    Qt::ItemFlags f = QAbstractTableModel::flags(index);
    if (index.isValid() && editables_.contains(index.column()))
        f |= Qt::ItemIsEditable;
    return f;
}

bool TModeloDatosVenta::setData(const QModelIndex& index, const QVariant& value, int role)
{
    if (index.isValid() && role == Qt::EditRole)
        emit EdicionCapturada(index.row(), index.column(), value.toString());
    // False tells Qt that the model stored nothing; the cell keeps showing the line's value until
    // the receiver of the signal changes the line.
    return false;
}

QString TModeloDatosVenta::Texto(int Fila, int Columna) const
{
    // Checked against the list itself, not filas_, because lines removed beside the model can
    // leave the view asking for rows that are gone.
    if (Fila < 0 || Fila >= int(lineas_.size()))
        return {};
    return TextoCelda(lineas_[std::size_t(Fila)], Columna);
}

void TModeloDatosVenta::EstablecerColumnasEditables(QList<int> Columnas)
{
    // Nothing is announced to the view; flags consults this list whenever it is asked.
    editables_ = std::move(Columnas);
}

void TModeloDatosVenta::Agregar(const TLineaVenta& Linea)
{
    // Must come before beginInsertRows: the new row's position is taken from the list, and Qt
    // needs it to agree with the row count the view knows.
    Sincronizar();
    const int fila = int(lineas_.size());
    beginInsertRows({}, fila, fila);
    lineas_.push_back(Linea);
    filas_ = int(lineas_.size());
    endInsertRows();
    emit LineasCambiadas();
}

void TModeloDatosVenta::Reemplazar(ALineaVenta Lineas)
{
    // Compared with filas_ because what matters is the count the view holds. Three lines replaced
    // by three only repaint the cells, which keeps selection and scrolling; another count, or an
    // empty grid, needs a full reset.
    if (int(Lineas.size()) == filas_ && filas_ > 0) {
        lineas_ = std::move(Lineas);
        emit dataChanged(index(0, 0), index(filas_ - 1, NumeroColumnas - 1));
    } else {
        beginResetModel();
        lineas_ = std::move(Lineas);
        filas_ = int(lineas_.size());
        endResetModel();
    }
    emit LineasCambiadas();
}

void TModeloDatosVenta::Eliminar(int Fila)
{
    Sincronizar();
    // The row is judged after Sincronizar, against the lines as they are now; one out of range
    // removes nothing and emits no LineasCambiadas.
    if (Fila < 0 || Fila >= int(lineas_.size()))
        return;
    beginRemoveRows({}, Fila, Fila);
    lineas_.erase(lineas_.begin() + Fila);
    filas_ = int(lineas_.size());
    endRemoveRows();
    emit LineasCambiadas();
}

void TModeloDatosVenta::Vaciar()
{
    Reemplazar({});
}

// A reset is used because only the counts are compared, so which rows came or went is unknown. A
// change beside the model that keeps the count goes unnoticed here.
void TModeloDatosVenta::Sincronizar()
{
    const int lineas = int(lineas_.size());
    if (lineas == filas_)
        return;
    beginResetModel();
    filas_ = lineas;
    endResetModel();
}

void TModeloDatosVenta::RefrescarFila(int Fila)
{
    // The row must exist both for the view and in the list, since the two counts may differ until
    // the next Sincronizar.
    if (Fila >= 0 && Fila < std::min(filas_, int(lineas_.size())))
        emit dataChanged(index(Fila, 0), index(Fila, NumeroColumnas - 1));
}
