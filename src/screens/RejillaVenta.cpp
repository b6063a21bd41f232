#include "screens/RejillaVenta.h"

#include <QApplication>

#include <QHeaderView>

#include <algorithm>
#include <utility>

TRejillaVenta::TRejillaVenta(QWidget* padre)
    : QTableView(padre)
{
    setObjectName("strgrdDatosVenta");
    setSelectionBehavior(QAbstractItemView::SelectRows);
    setSelectionMode(QAbstractItemView::ExtendedSelection);
    setEditTriggers(QAbstractItemView::DoubleClicked | QAbstractItemView::EditKeyPressed
        | QAbstractItemView::AnyKeyPressed);
    setAlternatingRowColors(true);
    setWordWrap(false);
    verticalHeader()->hide();
    verticalHeader()->setDefaultSectionSize(34);
    // By pixels, scrolling to an appended row moves the painted rows and repaints only the row it
    // uncovers; by rows, the moved pixels came out misplaced by part of a row.
    setVerticalScrollMode(QAbstractItemView::ScrollPerPixel);
}

bool TRejillaVenta::ColumnaVisible(int Columna)
{
    return Columna <= 6 || Columna == 19 || Columna == 20;
}

void TRejillaVenta::AsignarModelo(QAbstractItemModel* modelo)
{
    setModel(modelo);
    for (int columna = 0; columna < modelo->columnCount(); ++columna)
        setColumnHidden(columna, !ColumnaVisible(columna));
    const int anchos[] = { 90, 0, 80, 95, 65, 100, 100 };
    for (int columna = 0; columna < 7; ++columna)
        setColumnWidth(columna, anchos[columna]);
    setColumnWidth(19, 60);
    setColumnWidth(20, 140);
    horizontalHeader()->setSectionResizeMode(1, QHeaderView::Stretch);
    horizontalHeader()->setStretchLastSection(false);
    connect(modelo, &QAbstractItemModel::layoutChanged, this, [this] { filasDistribuidas_ = -1; });
}

int TRejillaVenta::FilaSeleccionada() const
{
    if (!selectionModel() || !selectionModel()->hasSelection())
        return -1;
    QList<int> filas;
    for (const QModelIndex& indice : selectionModel()->selectedIndexes())
        filas.append(indice.row());
    return *std::min_element(filas.begin(), filas.end());
}

bool TRejillaVenta::edit(const QModelIndex& indice, EditTrigger disparador, QEvent* evento)
{
    // Only a trigger that opens an editor asks PuedeEditar, which reads the seller's rights: the
    // current row moved by a selection (each scan's) opens none.
    const bool abre = disparador == AllEditTriggers || editTriggers().testFlag(disparador);
    if (abre && !PuedeEditar(indice.column()))
        return false;
    return QTableView::edit(indice, disparador, evento);
}

void TRejillaVenta::DescartarEdicion()
{
    QWidget* editor = QApplication::focusWidget();
    if (Editando() && editor && viewport()->isAncestorOf(editor))
        closeEditor(editor, QAbstractItemDelegate::NoHint);
}

void TRejillaVenta::currentChanged(const QModelIndex& actual, const QModelIndex& anterior)
{
    // The row appended last is repainted and scrolled to by the layout that follows; the base
    // would lay the grid out at once to repaint and scroll to it, inside the scan that selects
    // it. With the focus here the current cell's frame moves, which the base repaints.
    if (actual.isValid() && actual.row() == filaAMostrar_ && !hasFocus())
        return;
    QTableView::currentChanged(actual, anterior);
}

void TRejillaVenta::rowsInserted(const QModelIndex& padre, int inicio, int fin)
{
    if (fin != model()->rowCount() - 1)
        filasDistribuidas_ = -1;
    else
        filaAMostrar_ = fin;
    QTableView::rowsInserted(padre, inicio, fin);
}

void TRejillaVenta::rowsAboutToBeRemoved(const QModelIndex& padre, int inicio, int fin)
{
    filasDistribuidas_ = -1;
    QTableView::rowsAboutToBeRemoved(padre, inicio, fin);
}

void TRejillaVenta::reset()
{
    filasDistribuidas_ = -1;
    filaAMostrar_ = -1;
    QTableView::reset();
}

void TRejillaVenta::doItemsLayout()
{
    const int desde = filasDistribuidas_;
    filasDistribuidas_ = model() ? model()->rowCount() : -1;
    if (desde < 0 || desde >= filasDistribuidas_) {
        QTableView::doItemsLayout();
        MostrarFilaAgregada();
        return;
    }
    updateGeometries();
    MostrarFilaAgregada();
    const int y = rowViewportPosition(desde);
    viewport()->update(0, y, viewport()->width(), viewport()->height() - y);
}

void TRejillaVenta::MostrarFilaAgregada()
{
    const int fila = std::exchange(filaAMostrar_, -1);
    if (fila >= 0 && fila < model()->rowCount())
        scrollTo(model()->index(fila, 0));
}
