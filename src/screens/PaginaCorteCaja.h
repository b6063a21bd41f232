#pragma once

#include "platform/ui/Controles.h"

#include <QDateEdit>
#include <QLabel>

#include <functional>

class QLineEdit;
class QPushButton;
class QVBoxLayout;
class TModalHistorialCortes;

// The cash-cut page (tbItemCorteCaja): confirms the cut of the current register through the
// delivered-cash overlay (recEfectivoEntregado), and holds the cut-history date range and its
// dialogs.
class TPaginaCorteCaja : public TPagina {
public:
    explicit TPaginaCorteCaja(QWidget* padre = nullptr);

    // Called each time the menu shows the page: back to idle.
    void PrepararPagina();

    // Shows (true) or hides the page's shortcut buttons, with their plain captions in their place.
    void TeclasRapidasCorteCaja(bool Visible);

    void spdbtnConfirmaCorteDeCajaClick();
    void spdbtnAceptarCorteCajaClick();
    void spdbtnCancelarEfectivoEntregadoClick();

    QDateEdit* deFinicial;
    QDateEdit* deFFinal;
    QLabel* lblFechaUltimaSincCorteCaja;
    QWidget* trectCorteCajaFondo;
    TModalHistorialCortes* trectSeleccionReimpresionCorteCaja;
    // Manager mode: its opener and closer (set by the manager dialogs) and the reprint button,
    // shown only while manager mode is on.
    std::function<void()> AbrirModoGerente;
    std::function<void()> CerrarModoGerente;
    QWidget* recModoGerenteCorteCaja;
    QPushButton* spdbtnModoGerenteCorteCaja;
    QLabel* lblModoGerenteCorteCaja;
    QWidget* recCerrarModoGerenteCorteCaja;
    QPushButton* spdbtnCerrarModoGerenteCorteCaja;
    QLabel* lblCerrarModoGerenteCorteCaja;
    // One key twin for the open/close pair: it runs and styles the one shown.
    QPushButton* btnFocusModoGerenteCorte;
    QWidget* trectbtnMuestraModalReimpresion;
    QPushButton* spdbtnMuestraModalReimpresion;
    QPushButton* btnFocusModalReimpresionCorte;
    QLabel* lblReimprimirCorte;
    // Manager mode on (true) or off on this page: the reprint button and the open/close pair.
    void MostrarModoGerente(bool Activo);
    // Opens manager mode while its opener shows, else closes it while its closer shows; the
    // focused look then passes from the closer to the opener.
    void btnFocusModoGerenteCorteClick();
    // Confirms the cut; shown only to users with the cash-cut permission.
    QWidget* trectbtnConfirmaCorteDeCaja;
    QWidget* layConfirmaCorteDeCaja;
    QPushButton* spdbtnConfirmaCorteDeCaja;
    QPushButton* btnFocusConfirmarCorte;
    QLabel* lblConfirmarCorte;
    QVBoxLayout* layBotonesCorteCaja; // the page's button column
    // What the last cut made here ended with, until the page is prepared again: "Corte realizado
    // correctamente." and, when the cash handed in differs from the cash to deliver, the
    // ticket's shortfall or surplus line.
    QWidget* lytCorteConfirmado;
    QLabel* lblCorteConfirmado;
    QLabel* lblCantidadesDesiguales;

    // The delivered-cash overlay, a modal panel of the main window.
    QWidget* recEfectivoEntregado;
    QLineEdit* edtEfectivoEntregado;
    QPushButton* spdbtnAceptarCorteCaja;
    QPushButton* btnfocusAceptarCorteCaja;
    QPushButton* spdbtnCancelarEfectivoEntregado;
    QPushButton* btnFocusCancelarEfectivoEntregado;

protected:
    bool eventFilter(QObject* objeto, QEvent* evento) override;

private:
    void CrearBotonConfirmar();
    void CrearBotonesGerente();
    void ActivarBotonesGerente(bool Visible);
    void CrearCorteConfirmado(QVBoxLayout* columna);
    // `Faltante` to the company's decimals, as the cut stored it.
    void MostrarCorteConfirmado(double Faltante);
    void CrearEfectivoEntregado();
    void CerrarEfectivoEntregado();
    void AceptarCorte();
};
