#pragma once

#include "core/manager/ModoGerente.h"

#include <QObject>

#include <array>
#include <functional>

class QLabel;
class TPanelClaveGerente;
class TVentanaPrincipal;

// The steps a screen gives manager mode: what a valid key unlocks, what closing it restores, how
// its shortcut buttons are switched and where the focus goes back when the sale dialog closes
// without opening the mode. Each screen sets its own; unset steps do nothing.
struct TPasosGerente {
    std::function<void()> Desbloquear;
    std::function<void()> Cerrar;
    std::function<void(bool)> TeclasRapidas;
    std::function<void()> Enfocar;
};

// Manager mode: the sale dialog (trectModoGerente), the screen dialog (recfondoModoGerente), the
// "Modo Gerente" strip and the toolbar tint. A valid key on the screen dialog runs the pending
// action of the screen that asked (Modo.CodigoPantallaGerente) and opens manager mode on it. Both
// dialogs go through the station's one key guard (PuertaClaveGerente.h).
class TDialogosGerente : public QObject {
public:
    // Screen codes of the screen dialog.
    enum { HistorialVentas = 1, Devoluciones, CorteCaja, HistorialDevoluciones, Utilerias };

    explicit TDialogosGerente(TVentanaPrincipal* ventana);

    // Sale dialog, on the sale screen or (Agil) on the agile-sale screen.
    void spdbtnModoGerenteClick();
    void spdbtnAbrirModoGerenteVentaAgilClick();
    void spdbtnAceptarClaveGerenteClick();
    void spdbtnAceptarClaveEliminarDetalleClick();
    void spdbtnCancelarClaveGerenteClick();
    void spdbtnCerrarModoGerenteClick();
    void spdbtnCerrarModoGenrenteVentaAgilClick();

    // Screen dialog: the one opener of every screen (log line, manager users loaded, extras,
    // the screen code), accept, cancel and the close of manager mode on that screen.
    void AbrirDialogoPantalla(int Codigo);
    void btnAceptarClaveGerenteDevClick();
    void btnCancelarClaveGerenteDevClick();
    void CerrarModoGerentePantalla(int Codigo);

    // The toolbar fill, ARGB.
    static constexpr unsigned RellenoGerente = 0xFFDCDCDC;
    static constexpr unsigned RellenoNormal = 0xFFFFFFFF;
    unsigned RellenoToolbar() const { return relleno_; }

    // The mode itself; its Salir() ends it on every screen (the menu, a new sale, sign-out).
    TModoGerente Modo;

    TPanelClaveGerente* trectModoGerente;
    TPanelClaveGerente* recfondoModoGerente;
    QLabel* lytModoGerente;

    // Steps of the screens by screen code; the sale and agile-sale screens apart.
    std::array<TPasosGerente, Utilerias + 1> Pantallas;
    TPasosGerente Ventas;
    TPasosGerente VentaAgil;
    // The line deletion that the sale dialog authorises.
    std::function<void()> EliminarDetalles;

private:
    void Conectar();
    void AbrirDialogoVenta(bool agil);
    bool ClaveValida(TPanelClaveGerente* panel, int dialogo);
    void MostrarMarco(bool gerente);
    void CerrarTodas();
    void CerrarDialogoVenta();
    void PintarToolbar(unsigned argb);
    bool EnVentaAgil() const;
    // The sale of the sale page in front was loaded to be looked at.
    bool VentaEnFrenteCargada() const;
    QString CaptionPaginaActiva() const;

    TVentanaPrincipal* ventana_;
    unsigned relleno_ = RellenoNormal;
};
