#pragma once

#include "platform/ui/FocoModales.h"
#include "screens/VentanaPrincipal.h"

#include <memory>

class QProgressBar;
class QPushButton;
class TCajonMenu;
class TFondoFlotante;
class TModalSkims;
class TPanelActualizacion;
namespace soap {
class TDetencionLlamadas;
}

// The program's one window: the page control of every screen, the toolbar and side menu, the
// floating background of the modal panels and the busy overlay.
class TfrmTovanel : public TVentanaPrincipal {
public:
    // When the pages other than the sign-in (with their panels and wiring) are built and the
    // database opens, with the settings, printers and update check that follow it: in the
    // constructor, or once the window has been painted (the program's start, so that the
    // sign-in shows without waiting for them). Input that comes before then runs them first.
    enum class TCarga { Inmediata, TrasPrimerPintado };

    explicit TfrmTovanel(TCarga carga = TCarga::Inmediata);
    ~TfrmTovanel() override;

    void FormCreate();
    // The database, the service addresses, the internet check's target and the printers.
    void CargarDatosIniciales();
    void FormShow();
    bool FormCloseQuery();
    void FormClose();
    void ReiniciarModales() override;
    void AbrirUrl(const QString& direccion) override;

    void MostrarModal(QWidget* panel, QWidget* primerCampo = nullptr) override;
    void OcultarModal(QWidget* panel) override;
    void MostrarBannerActualizacion(bool forzar) override;
    void spdbtnAceptarActualizarClick();
    void spdbtnCancelarActualizacionClick();

    void Ocupado(bool activo) override;
    // An exception escaped an event handler: logged with its class, the screen freed of the
    // busy overlay and the running-operation mark, and its message shown.
    void ExcepcionNoControlada(const QString& clase, const QString& mensaje);

    bool ValidarAbrirCaja() override;
    // Cash office: the open shift of the current register closed with its cut.
    void CerrarTurno();
    void AbrirModalDeposito() override;
    void spdbtnDepositoRetiroClick();

    QWidget* MenuTovanel = nullptr; // built with the rest of the window
    TCajonMenu* CajonMenu = nullptr; // the same
    TFondoFlotante* trectFondoFlotante;
    QWidget* rectFondoProgressDialog;
    QWidget* RecProgressDialog;
    QProgressBar* IndicadorProgressDlg;
    // Shown while a cancellable worker runs: stops the service calls in progress.
    QPushButton* btnCancelarProgressDlg;
    TPanelActualizacion* recFondoActualizaKarvo;
    TModalSkims* recDepositos = nullptr;

protected:
    void showEvent(QShowEvent* evento) override;
    void paintEvent(QPaintEvent* evento) override;
    void closeEvent(QCloseEvent* evento) override;
    void resizeEvent(QResizeEvent* evento) override;

private:
    void CrearPaginasInicio();
    void CrearPaginas();
    void CrearMarco();
    void CrearMenu();
    void CrearCapasInicio();
    void CrearCapas();
    void AjustarCapas();
    void ReflejarCredenciales();
    // Every page, panel and wiring beyond the sign-in; the page parts of the start state.
    void CompletarVentana();
    void PrepararPaginas();
    // The deferred part of the start, once: the rest of the window, the data load, FormShow.
    void TerminarArranque();

    void CancelarTrabajo();

    // Held from "Cancelar" on the busy overlay until no cancellable worker runs.
    std::unique_ptr<soap::TDetencionLlamadas> detencion_;
    TFocoModales focoModales_;
    TCarga carga_;
    bool completa_ = false;
    QObject* entradaAnticipada_ = nullptr;
};

// The one main window with the members of its own (frmTovanel is the same window as the screens
// see it); null while there is none.
TfrmTovanel* VentanaTovanel();
