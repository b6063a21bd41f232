#pragma once

#include "sales/PromocionesDetalleVenta.h"

#include <QWidget>

class QLabel;
class QPushButton;
class QTableWidget;

// The sale screen's promotions overlay (recMostrarPromociones): the promotions active for the
// product of the selected sale line. A row whose hidden column reads "1" (the promotion is
// applied to the line) is drawn on green. Shown over the main window with MostrarModal; the
// owner hides it when spdbtnAceptarPromocionActiva is pressed.
class TModalPromociones : public QWidget {
public:
    explicit TModalPromociones(QWidget* padre = nullptr);

    // The grid holds these rows, in order, none selected.
    void MostrarFilas(const QList<TPromocionActiva>& Filas);

    QLabel* lblTituloPromociones;
    QTableWidget* strgrdPromocionesActivas;
    QPushButton* spdbtnAceptarPromocionActiva;
    QPushButton* btnFocusAceptarPromociones; // keyboard twin of "Aceptar", focused on opening
};

// Fills the overlay for the selected line of the sale grid (its product id and notes) and the
// sale's customer (IdCliente), or shows
// the message box that stands for it: "Seleccione un detalle de la venta" without a selected
// line, the no-promotions texts when nothing applies. True when the overlay is to be shown.
// Throws on a database error.
bool MostrarPromocionesDetalleVenta(TModalPromociones& Modal, bool HayDetalleSeleccionado,
    int IdCliente, int IdProducto, const QString& Observaciones);
