#pragma once

#include <QAbstractTableModel>

class TVentaEnCurso;

// The tax panel of a sale screen as a model: one row per distinct tax of its sale
// (FilasDesgloseImpuestos), columns key, caption and amount. The page names a row's widgets
// "lay", "lbl" and "lblImporte" followed by NombreComponente. Refrescar after the sale changes.
class TModeloImpuestosVenta : public QAbstractTableModel {
    Q_OBJECT
public:
    enum TColumna { ColClave = 0, ColTitulo = 1, ColImporte = 2, NumeroColumnas = 3 };

    explicit TModeloImpuestosVenta(const TVentaEnCurso& Venta, QObject* parent = nullptr);

    int rowCount(const QModelIndex& parent = {}) const override;
    int columnCount(const QModelIndex& parent = {}) const override;
    // Display: the texts; Qt::UserRole on the amount column: the amount as a number.
    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;

    // The row's key without its "." (IVA0.16 -> "TrasladadoIVA016").
    QString NombreComponente(int Fila) const;

    void Refrescar();

private:
    const TVentaEnCurso& venta_;
};
