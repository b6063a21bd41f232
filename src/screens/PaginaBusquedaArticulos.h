#pragma once

#include "platform/ui/Controles.h"
#include "screens/BotonAtajo.h"

#include <QStringList>

#include <functional>
#include <vector>

class QComboBox;
class QDateEdit;
class QLabel;
class QPushButton;
class QTableWidget;
class TModalObtenerVentaWeb;
class TModalReenviarVentas;
class TVentaEnCurso;

// Sales-history page: the register's sales of a date range and customer, cancelling one never
// uploaded, looking one up on the web, resending or recalculating an uploaded one.
// `VentaGeneral` is the general sale page's sale, read only by a ticket reprint: the credit days
// its credit check granted its stored sale are that sale's due date.
class TPaginaBusquedaArticulos : public TPagina {
public:
    explicit TPaginaBusquedaArticulos(const TVentaEnCurso& VentaGeneral, QWidget* padre = nullptr);
    ~TPaginaBusquedaArticulos() override;

    // The menu entry: both dates on today, customers with sales in the combo, empty grid.
    void PrepararPantallaHistorialVentas();

    // Lists the sales of the chosen range and customer; a reversed range is refused.
    void ListarHistorialVentas();
    void btnConsultarHisorialVentasClick();
    void spdbtnFacturarHistorialVentasClick();
    // Cancels the selected sale after its checks and, for a sale in a cash cut, a confirmation.
    void CancelarVentaLocal();
    void spdbtnReenviarVentaHistorialClick();
    // Reprints the ticket of the selected sale unless it is open or cancelled; the due date of a
    // credit sale prints while the general sale still holds the credit days granted to it.
    void spdbtnImprimirTicketHistorialClick();
    // Draws the delivery note of the selected sale and opens its report, unless the sale is open
    // or cancelled.
    void spdbtnImprimirRemisionHistorialClick();
    // The focus button of the reprints: the ticket reprint when its button shows, else the
    // delivery note when that one does; it takes the focus only while one of them shows.
    void btnFocusReimprimirClick();

    // The page's shortcut buttons on (true) or, while a dialog covers them, off: each button
    // and its keyboard twin give way to a plain label with the same caption.
    void TeclasRapidasHistorialVentas(bool Visible);

    // Manager mode: its opener and closer (set by the manager dialogs).
    std::function<void()> AbrirModoGerente;
    std::function<void()> CerrarModoGerente;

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
    QPushButton* spdbtnFacturarHistorialVentas;
    QPushButton* spdbtnSincronizarVentas;
    // The shortcut buttons. The "Modo Gerente" strip holds the opener and the web look-up; the
    // operations strip, shown in manager mode, the closer and the manager's web look-up.
    TBotonAtajo ConsultarHisorialVentas;
    TBotonAtajo ModoGerenteHistorialVentas;
    TBotonAtajo CerrarModoGerenteHistorialVentas;
    TBotonAtajo ObtenerVentaWeb;
    TBotonAtajo ObtenerVentaWebGerente;
    TBotonAtajo ImprimirTicketHistorial;
    TBotonAtajo ImprimirRemisionHistorial;
    TBotonAtajo CancelarPedido;
    TBotonAtajo FacturarVentaHistorial;
    TBotonAtajo ReenviarVentaHistorial;
    TBotonAtajo SincronizarVentas;
    QWidget* lytModoGerenteHistorialVentas;
    QWidget* lytbtnOperacionesHistorialVentas;
    QWidget* trectbtnImprimirTicketHistorial;
    QWidget* trectbtnImprimirRemisionHistorial;
    QPushButton* spdbtnModoGerenteHistorialVentas;
    QPushButton* spdbtnCerrarModoGerenteHistorialVentas;
    QPushButton* btnFocusReimprimir;
    TModalObtenerVentaWeb* recFondoObtenerVentaWeb;
    TModalReenviarVentas* recFondoReenviarVentas;

private:
    // The shortcut buttons, their strips and their actions.
    QLayout* CrearBotones();
    // Tab and Backtab walk the filters, the list and the buttons shown, in that order, and stay
    // on the page.
    void OrdenarTabulador();

    const TVentaEnCurso& ventaGeneral_;
    std::vector<QStringList> filas_;
};
