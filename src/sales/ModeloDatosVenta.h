#pragma once

#include "sales/LineaVenta.h"

#include <QAbstractTableModel>

class TVentaEnCurso;

// The sale grid strgrdDatosVenta as a table model of 22 columns over the lines of a sale (its
// LineasVenta, whose details are DetallesVentaActual). Cells are texts formatted from the lines'
// numbers with the display masks. The grid's changes of the lines go through here; a change
// made beside it (a package's lines, a cleared sale) reaches the view at the next change.
class TModeloDatosVenta : public QAbstractTableModel {
    Q_OBJECT
public:
    enum TColumna {
        ColCodigo = 0,
        ColProducto = 1,
        ColCantidad = 2,
        ColPrecioU = 3,
        ColDescuento = 4,
        ColSubTotal = 5,
        ColImporte = 6,
        ColIdProducto = 8,
        ColCero = 9,
        ColCapaCaracteristica = 10,
        ColCantidadAceptada = 11,
        ColPrecioAceptado = 12,
        ColDescuentoAceptado = 13,
        ColPrecioTrabajo = 14,
        ColImporteDescuento = 15,
        ColObservacionesCapturadas = 18,
        ColPaquete = 19,
        ColObservaciones = 20,
        ColIdPaquete = 21,
        NumeroColumnas = 22
    };

    explicit TModeloDatosVenta(TVentaEnCurso& Venta, QObject* parent = nullptr);

    int rowCount(const QModelIndex& parent = {}) const override;
    int columnCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role) const override;
    Qt::ItemFlags flags(const QModelIndex& index) const override;
    // An edit is never written here: it is handed on (EdicionCapturada) to the sale logic, which
    // accepts it into the lines or refuses it.
    bool setData(const QModelIndex& index, const QVariant& value, int role = Qt::EditRole) override;

    // The text of one cell, as the grid shows it.
    QString Texto(int Fila, int Columna) const;
    // Columns open for editing (2, 3, 4); set by the page from the user's rights.
    void EstablecerColumnasEditables(QList<int> Columnas);

    const ALineaVenta& Lineas() const { return lineas_; }
    const TLineaVenta& Linea(int Fila) const { return lineas_.at(std::size_t(Fila)); }

    void Agregar(const TLineaVenta& Linea);
    void Reemplazar(ALineaVenta Lineas);
    void Eliminar(int Fila);
    void Vaciar();
    // The row is drawn again from its line (a refused edit shows the accepted values).
    void RefrescarFila(int Fila);

signals:
    void LineasCambiadas();
    void EdicionCapturada(int Fila, int Columna, const QString& Texto);

private:
    // The view is told of lines added or removed beside the model.
    void Sincronizar();

    ALineaVenta& lineas_;
    int filas_ = 0; // the row count the view was told
    QList<int> editables_;
};
