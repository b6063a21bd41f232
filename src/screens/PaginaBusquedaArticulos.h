#pragma once

#include "platform/ui/Controles.h"

#include <QStringList>

#include <vector>

class QComboBox;
class QDateEdit;
class QLabel;
class QPushButton;
class QTableWidget;
class TModalObtenerVentaWeb;
class TModalReenviarVentas;

// Sales-history page: the register's sales of a date range and customer, cancelling one never
// uploaded, looking one up on the web, resending or recalculating an uploaded one.
class TPaginaBusquedaArticulos : public TPagina {
public:
    explicit TPaginaBusquedaArticulos(QWidget* padre = nullptr);

    // The menu entry: both dates on today, customers with sales in the combo, empty grid.
    void PrepararPantallaHistorialVentas();

    // Lists the sales of the chosen range and customer; a reversed range is refused.
    void ListarHistorialVentas();
    void btnConsultarHisorialVentasClick();
    void spdbtnFacturarHistorialVentasClick();
    // Cancels the selected sale after its checks and, for a sale in a cash cut, a confirmation.
    void CancelarVentaLocal();
    void spdbtnReenviarVentaHistorialClick();
    // Reprints the ticket of the selected sale unless it is open or cancelled.
    void spdbtnImprimirTicketHistorialClick();
    // Draws the delivery note of the selected sale and opens its report, unless the sale is open
    // or cancelled.
    void spdbtnImprimirRemisionHistorialClick();
    // The hidden focus button: the ticket reprint when its button shows, else the delivery note
    // when that one does.
    void btnFocusReimprimirClick();

    // The page's action buttons on (true) or off while a dialog covers them.
    void TeclasRapidasHistorialVentas(bool Visible);

    // The selected row as listed, nullptr when none is selected.
    const QStringList* FilaSeleccionada() const;

    QLabel* lblFechaUltimaSincHistorialVentas;
    QDateEdit* deFechaInicialHistorialVentas;
    QDateEdit* deFechaFinalHistorialVentas;
    QComboBox* cbcomboclientesHistorial;
    QPushButton* btnConsultarHisorialVentas;
    QTableWidget* strgrdDetalleVentaHistorial;
    QPushButton* spdbtnCancelarPedido;
    QPushButton* spdbtnObtenerVentaWeb;
    QPushButton* spdbtnObtenerVentaWebGerente;
    QPushButton* spdbtnReenviarVentaHistorial;
    QPushButton* spdbtnImprimirTicketHistorial;
    QPushButton* spdbtnImprimirRemisionHistorial;
    QPushButton* btnFocusReimprimir;
    QPushButton* spdbtnFacturarHistorialVentas;
    QPushButton* spdbtnSincronizarVentas;
    TModalObtenerVentaWeb* recFondoObtenerVentaWeb;
    TModalReenviarVentas* recFondoReenviarVentas;

private:
    std::vector<QStringList> filas_;
};
