#pragma once

#include "entities/EProducto.h"
#include "entities/ERespuesta.h"

#include <QStringList>
#include <QWidget>

#include <functional>

class QKeyEvent;
class QLabel;
class QLineEdit;
class QListWidget;
class QPushButton;
class QTableWidget;

// What a pick in the product search does on the agile-sale screen, set by the agile page.
struct TBusquedaVentaAgil {
    // The price check (lblPrecioProductoConsultarPrecioProducto) is open.
    std::function<bool()> ConsultaPrecioAbierta = [] { return false; };
    // Makes the product the price check's and answers its price
    // (LNProductos.ConsultarProductoPorCodigo with an empty code).
    std::function<TRespuesta(int IdProducto)> ConsultarPrecio = [](int) {
        return TRespuesta { -1, {}, {} };
    };
    // The price label's text.
    std::function<void(const QString& Precio)> MostrarPrecio = [](const QString&) {};
    // The product becomes the agile sale's chosen one and edtProductoVentaAgil shows its number.
    std::function<void(const TProducto& Producto)> ElegirProducto = [](const TProducto&) {};
};

// The width of the search grid's code column for its row texts: 20 narrower than the grid,
// 10 narrower without rows, 1600 once a text is longer than 233 characters (171 on a grid 990
// wide).
int AnchoColumnaCodigoBusqueda(int AnchoRejilla, const QStringList& Textos);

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
    TBusquedaVentaAgil VentaAgil;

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
    // The keyboard twins of "Consultar", "Agregar" and "Cancelar", which take the focus for them.
    QPushButton* btnFocusModalBuscarProducto;
    QPushButton* btnFocusAceptarModalProductos;
    QPushButton* btnFocusCancelarModalProductos;
    QLineEdit* SearchBox2;
    QListWidget* lstbxProductos;

protected:
    // Escape closes the search as its "Cancelar" does.
    void keyPressEvent(QKeyEvent* Evento) override;

private:
    void Llenar(const AProducto& Lista);
};
