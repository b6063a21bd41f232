#pragma once

#include "screens/DialogosGerente.h"

class QAbstractItemView;
class QCheckBox;
class QLabel;
class TPaginaVentaAgil;
class TPaginaVentas;
class TVentanaPrincipal;

// What manager mode unlocks on each screen and what closing it restores, built from the screen's
// own controls. A screen passes the controls it has; a missing one (null) is left alone.

// Sales history: the print button of the chosen method and the operations appear, the
// "Modo Gerente" strip goes.
struct TControlesGerenteHistorialVentas {
    QWidget* lytModoGerenteHistorialVentas = nullptr;
    QWidget* trectbtnImprimirTicketHistorial = nullptr;
    QWidget* trectbtnImprimirRemisionHistorial = nullptr;
    QWidget* lytbtnOperacionesHistorialVentas = nullptr;
    const QCheckBox* chbxTicketConf = nullptr;
    const QCheckBox* chbxRemisionConf = nullptr;
    QWidget* btnFocusReimprimir = nullptr;
    std::function<void(bool)> TeclasRapidas;
};
TPasosGerente PasosGerenteHistorialVentas(const TControlesGerenteHistorialVentas& c);

// Returns: the return-ticket reprint and the close button.
struct TControlesGerenteDevoluciones {
    QWidget* recReimprimirTicketDevolucionPantallaPrincipal = nullptr;
    QWidget* recModoGerenteDevolucion = nullptr;
    QWidget* recCierraModoGerenteDevolucion = nullptr;
};
TPasosGerente PasosGerenteDevoluciones(const TControlesGerenteDevoluciones& c);

// Cash cut: the grid and the cut reprint; closing also empties the cut shown.
struct TControlesGerenteCorteCaja {
    QAbstractItemView* strgrdCorteCaja = nullptr;
    QWidget* recModoGerenteCorteCaja = nullptr;
    QWidget* recCerrarModoGerenteCorteCaja = nullptr;
    QWidget* trectbtnMuestraModalReimpresion = nullptr;
    QWidget* btnFocusModalReimpresionCorte = nullptr;
    QWidget* spdbtnConfirmaCorteDeCaja = nullptr;
    QWidget* lytCorteConfirmado = nullptr;
    QWidget* lblCantidadesDesiguales = nullptr;
    QLabel* lblTotalVentasCredito = nullptr;
    QLabel* lblImportePagado = nullptr;
    QLabel* lblTotalCambio = nullptr;
    QLabel* lblCantidadVentas = nullptr;
    QLabel* lblDatoCorteCajaTotal = nullptr;
    std::function<void(bool)> TeclasRapidas;
};
TPasosGerente PasosGerenteCorteCaja(const TControlesGerenteCorteCaja& c);

// Returns history: the return-ticket reprint and the close button; the returns page's
// "Modo Gerente" button is hidden with it and comes back on closing, so that page keeps a way in.
struct TControlesGerenteHistorialDevoluciones {
    QWidget* recModoGerenteHistorialDevolucion = nullptr;
    QWidget* recModoGerenteDevolucion = nullptr;
    QWidget* recCerrarModoGerenteHistDev = nullptr;
    QWidget* recReimprimirTicketHistDev = nullptr;
};
TPasosGerente PasosGerenteHistorialDevoluciones(const TControlesGerenteHistorialDevoluciones& c);

// Agile sale: the round "Cerrar Modo Gerente" button shows while manager mode is open, the
// shortcut buttons come back and the product entry takes the focus; switching the shortcuts off
// also closes the help overlay.
TPasosGerente PasosGerenteVentaAgil(TPaginaVentaAgil* pagina);

// General sale: "Cerrar Modo Gerente" replaces "Modo Gerente", the shortcuts come back, and the
// price list, the manual price and the global discount open (not on a loaded sale); closing
// redraws the unit prices and gives the edits back to the seller's permissions. The grid's
// columns follow the mode by themselves.
void AsignarPasosGerenteVentas(
    TPasosGerente& pasos, TPaginaVentas* pagina, const TModoGerente& modo);
