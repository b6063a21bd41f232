#pragma once

#include <QTableView>

#include <functional>

// The sale grid strgrdDatosVenta: a view over the sale's line model with the working columns
// hidden. A cell opens for editing only while PuedeEditar(column) says so. Rows appended after
// the last layout repaint from the first new row down, not the whole grid, and the grid scrolls
// to the last of them; selecting that row leaves its repaint and scroll to that layout.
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

    void doItemsLayout() override;
    void reset() override;

protected:
    void currentChanged(const QModelIndex& actual, const QModelIndex& anterior) override;
    void rowsInserted(const QModelIndex& padre, int inicio, int fin) override;
    void rowsAboutToBeRemoved(const QModelIndex& padre, int inicio, int fin) override;
    bool edit(const QModelIndex& indice, EditTrigger disparador, QEvent* evento) override;

private:
    void MostrarFilaAgregada();

    int filasDistribuidas_ = -1; // the rows at the last layout; -1 repaints everything
    int filaAMostrar_ = -1; // the row appended last, until the layout scrolls to it
};
