#pragma once

#include <QTableView>

#include <functional>

// The sale grid strgrdDatosVenta: a view over the sale's line model with the working columns
// hidden. A cell opens for editing only while PuedeEditar(column) says so.
class TRejillaVenta : public QTableView {
public:
    explicit TRejillaVenta(QWidget* padre = nullptr);

    using QTableView::edit;

    void AsignarModelo(QAbstractItemModel* modelo);
    bool Editando() const { return state() == QAbstractItemView::EditingState; }
    int FilaSeleccionada() const; // the first selected row, -1 without a selection
    // Closes an open cell editor without handing its text on.
    void DescartarEdicion();

    std::function<bool(int Columna)> PuedeEditar = [](int) { return false; };

    // Shown columns: code, product, quantity, price, discount, sub-total, amount, package and
    // observations.
    static bool ColumnaVisible(int Columna);

protected:
    bool edit(const QModelIndex& indice, EditTrigger disparador, QEvent* evento) override;
};
