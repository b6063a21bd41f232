#pragma once

#include "platform/ui/AccionUnica.h"

#include <QStringList>
#include <QWidget>

class QPushButton;
class QRadioButton;
class TPaginaBusquedaArticulos;

// The options modal of the sales history: send the selected uploaded sale again as a new web
// sale, or have the web recompute its lines. The action runs on a worker under the busy
// overlay, once at a time.
class TModalReenviarVentas : public QWidget {
public:
    explicit TModalReenviarVentas(TPaginaBusquedaArticulos* pagina);

    // Shows the modal for the history row `Fila` (`Seleccionada` false: no row) after its checks.
    void Abrir(const QStringList& Fila, bool Seleccionada);
    void spdbtnAcepartReenviarVentasClick();
    void spdbtnCancelarReenviarVentasClick();

    QRadioButton* rbReenviarVenta;
    QRadioButton* rbRecalcularVentaWeb;
    QPushButton* spdbtnAcepartReenviarVentas;
    QPushButton* spdbtnCancelarReenviarVentas;

private:
    TPaginaBusquedaArticulos* pagina_;
    QStringList fila_; // the row the modal was opened for
    TAccionUnica envio_; // one resend or recompute at a time, however "Aceptar" is pressed
};
