#pragma once

#include "entities/EProducto.h"

#include <QWidget>

class QLabel;
class QLineEdit;
class QListWidget;
class QPushButton;
class QTableWidget;

// The product search modal of the sale screen. In its search form the cashier filters by number
// or description; in its same-code form (the message panel shown, filters hidden) it lists the
// products that share a scanned number or barcode. Row i of the grid is Productos[i].
class TModalBusquedaArticulo : public QWidget {
public:
    explicit TModalBusquedaArticulo(QWidget* padre = nullptr);

    // The search form, empty.
    void PrepararBusqueda();
    // The same-code form for `Codigo` with its products; the first row selected.
    void MostrarMismoCodigo(const QString& Codigo, const AProducto& Lista);
    // Shows the products of a search (ConsultarProductosPantallaVentas' grid half).
    void MostrarResultados(const AProducto& Lista);
    // Back to the closed state: grid, list and description filter emptied, filters shown.
    void Restablecer();

    bool FormaMismoCodigo() const;
    // The product of the selected row; nullptr without a selection.
    const TProducto* ProductoSeleccionado() const;

    AProducto Productos;

    QLabel* lblTituloBusquedaArticulo;
    QWidget* Layout319;
    QLineEdit* edtNoProductoBusqueda;
    QLineEdit* edtDescripProductoBusqueda;
    QPushButton* spdbtnConsultaProductoLike;
    QWidget* recMensajeProductosMismoCodigo;
    QLabel* lblMensajeProductoMismoCodigo;
    QTableWidget* strgrdBusquedaArticulo;
    QLabel* lblMensajeRegistros;
    QPushButton* spdbtnAgregarProductoEncontrado;
    QPushButton* spdbtnCancelarBusquedaProducto;
    QLineEdit* SearchBox2;
    QListWidget* lstbxProductos;

private:
    void Llenar(const AProducto& Lista);
};
