#pragma once

#include "app/EstadoAplicacion.h"

#include <QWidget>

class QLabel;
class QProgressBar;
class QStackedWidget;
class QTreeWidget;
class TDialogosGerente;
class TModalSkims;
class TFondoFlotante;
class TPagina;
class TPaginaAgregarCliente;
class TPanelActualizacion;
class TPanelResumenSincronizacion;
class TPanelValorTipoCambio;
class TPaginaAltaClientes;
class TPaginaBusquedaArticulos;
class TPaginaConfiguracion;
class TPaginaCorteCaja;
class TPaginaDevoluciones;
class TPaginaFacturacion;
class TPaginaFormatoImpresion;
class TPaginaHistorialDevoluciones;
class TPaginaImagenImpresionTicket;
class TPaginaImprimirFormato;
class TPaginaLogin;
class TPaginaRemision;
class TPaginaLogin2;
class TPaginaUtilerias;
class TPaginaVentaAgil;
class TPaginaVentas;

// The program's one window: the page control of every screen, the toolbar and side menu, the
// floating background of the modal panels and the busy overlay.
class TfrmTovanel : public QWidget {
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
    void ReiniciarModales();
    void ObtenerIdClienteIdAlmacen();
    void AbrirUrl(const QString& direccion);

    // Modal panels over the floating background.
    void MostrarModal(QWidget* panel, QWidget* primerCampo = nullptr);
    void OcultarModal(QWidget* panel);
    // The update banner; without "Cancelar" when the update may not be postponed.
    void MostrarBannerActualizacion(bool forzar);
    void spdbtnAceptarActualizarClick();
    void spdbtnCancelarActualizacionClick();

    // Busy overlay: on before a worker starts, off when it ends.
    void Ocupado(bool activo);
    // An exception escaped an event handler: logged with its class, the screen freed of the
    // busy overlay and the running-operation mark, and its message shown.
    void ExcepcionNoControlada(const QString& clase, const QString& mensaje);

    // Cash office: the open shift of the current register into TurnoActual (true when there is
    // one), closing it with its cut, and the cash modal with its opening buttons.
    bool ValidarAbrirCaja();
    void CerrarTurno();
    void AbrirModalDeposito();
    void spdbtnDepositoRetiroClick();

    QStackedWidget* TabControl1;
    TPaginaVentas* tbitemMainPos;
    TPaginaCorteCaja* tbItemCorteCaja;
    TPaginaConfiguracion* tbitemConfPrincipal;
    TPaginaImprimirFormato* tbitemImprimirFormato;
    TPaginaRemision* templateRemision;
    TPaginaFormatoImpresion* Imprime;
    TPaginaImagenImpresionTicket* tbitemImagenImpresionTicket;
    TPaginaAltaClientes* tbItemAltaClientes;
    TPaginaAgregarCliente* tbItemAgregarCliente;
    TPaginaLogin* tbitemLoginPage;
    TPaginaDevoluciones* tbDevoluciones;
    TPaginaHistorialDevoluciones* tbHistorialDevoluciones;
    TPaginaLogin2* tbiLogin2;
    TPaginaUtilerias* tbItemUtilerias;
    TPaginaBusquedaArticulos* tbitemBusquedaArticulos;
    TPaginaVentaAgil* tbiVentaAgil;
    TPaginaFacturacion* tbiFacturacion;

    QWidget* trectToolbar;
    QWidget* lytElementosToolBar;
    QLabel* imgEmpresaLogo;
    QLabel* lblLeyendaEmpresa;
    QWidget* MenuTovanel;
    QTreeWidget* treViewMenu;
    QWidget* trectCubreMenu;

    TFondoFlotante* trectFondoFlotante;
    QWidget* rectFondoProgressDialog;
    QWidget* RecProgressDialog;
    QProgressBar* IndicadorProgressDlg;
    TPanelActualizacion* recFondoActualizaKarvo;
    TPanelResumenSincronizacion* recFondoDiferenciasCatalogos;
    TPanelValorTipoCambio* RecValorTipoCambio;
    TDialogosGerente* DialogosGerente;
    TModalSkims* recDepositos;
    QWidget* rectFondoSincRapida;
    QProgressBar* ProgressBar1;
    QLabel* lblMensajeSinc;
    QLabel* lblContadorActualizacion;

protected:
    void showEvent(QShowEvent* evento) override;
    void paintEvent(QPaintEvent* evento) override;
    void closeEvent(QCloseEvent* evento) override;
    void resizeEvent(QResizeEvent* evento) override;

private:
    void CrearPaginasInicio();
    void CrearPaginas();
    void CrearMarco();
    void CrearCapasInicio();
    void CrearCapas();
    void AjustarCapas();
    void ReflejarCredenciales();
    // Every page, panel and wiring beyond the sign-in; the page parts of the start state.
    void CompletarVentana();
    void PrepararPaginas();
    // The deferred part of the start, once: the rest of the window, the data load, FormShow.
    void TerminarArranque();

    TCarga carga_;
    bool completa_ = false;
    QObject* entradaAnticipada_ = nullptr;
};

// The one main window, reachable from every unit.
extern TfrmTovanel* frmTovanel;
