#pragma once

#include "cashoffice/HistorialDevoluciones.h"
#include "platform/ui/Controles.h"

#include <functional>

class QBoxLayout;
class QDateEdit;
class QPushButton;
class QTableWidget;
class TPanelConfirmacionDevolucion;

// Returns history page: the returns of the returns register in a date range, their
// cancellation and their upload.
class TPaginaHistorialDevoluciones : public TPagina {
public:
    explicit TPaginaHistorialDevoluciones(QWidget* padre = nullptr);

    void LimpiarPantallaHistorialDevoluciones();
    void spdbtnConsultarDevolucionesClick();
    void spdbtnCancelarDevHistorialClick();
    void spdbtnAceptarConfirmacionesDevClick();
    void spdbtnReimprimirTicketHistDevClick();

    QDateEdit* deFechaInicialDevoluciones;
    QDateEdit* deFechaFinalDevoluciones;
    QPushButton* spdbtnConsultarDevoluciones;
    QPushButton* spdbtnCancelarDevHistorial;
    QPushButton* spdbtnSincronizarDevHistorial;
    QPushButton* spdbtnReimprimirTicketHistDev;
    // Manager mode: the opener and closer (set by the manager dialogs); the reprint shows only
    // while it is on.
    std::function<void()> AbrirModoGerente;
    std::function<void()> CerrarModoGerente;
    QWidget* recModoGerenteHistorialDevolucion;
    QPushButton* spdbtnModoGerenteDevolucion;
    QWidget* recCerrarModoGerenteHistDev;
    QPushButton* spdbtnCerrarModoGerenteHistDev;
    QWidget* recReimprimirTicketHistDev;
    // The keyboard twins of the three manager buttons: they stand for them on the Tab path.
    QPushButton* btnFocusModoGerenteHistDev;
    QPushButton* btnFocusCerrarModoGerenteHistDev;
    QPushButton* btnFocusReimprimirTicketHistDev;
    QTableWidget* strgrdHistorialDevoluciones;
    TPanelConfirmacionDevolucion* recFondoConfirmacionesDevolucion;

private:
    void CrearBotonesGerente(QBoxLayout* Filtros);
    const TFilaHistorialDevolucion* FilaSeleccionada() const;

    // The rows as listed last, in grid order: what the cancellation reads.
    std::vector<TFilaHistorialDevolucion> filas_;
};
