#pragma once

#include "platform/ui/Controles.h"

#include <QDateEdit>
#include <QLabel>

class QLineEdit;
class QPushButton;
class QVBoxLayout;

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
    QWidget* trectSeleccionReimpresionCorteCaja;
    // Confirms the cut; shown only to users with the cash-cut permission.
    QWidget* trectbtnConfirmaCorteDeCaja;
    QWidget* layConfirmaCorteDeCaja;
    QPushButton* spdbtnConfirmaCorteDeCaja;
    QPushButton* btnFocusConfirmaCorteDeCaja;
    QLabel* lblConfirmarCorte;
    QVBoxLayout* layBotonesCorteCaja; // the page's button column

    // The delivered-cash overlay, a modal panel of the main window.
    QWidget* recEfectivoEntregado;
    QLineEdit* edtEfectivoEntregado;
    QPushButton* spdbtnAceptarCorteCaja;
    QPushButton* btnFocusAceptarCorteCaja;
    QPushButton* spdbtnCancelarEfectivoEntregado;
    QPushButton* btnFocusCancelarEfectivoEntregado;

protected:
    bool eventFilter(QObject* objeto, QEvent* evento) override;

private:
    void CrearBotonConfirmar();
    void CrearEfectivoEntregado();
    void CerrarEfectivoEntregado();
    void AceptarCorte();
};
