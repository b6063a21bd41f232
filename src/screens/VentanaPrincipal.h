#pragma once

#include <QWidget>

class QLabel;
class QProgressBar;
class QStackedWidget;
class QTreeWidget;
class TDialogosGerente;
class TPaginaAgregarCliente;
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
class TPaginaLogin2;
class TPaginaRemision;
class TPaginaUtilerias;
class TPaginaVentaAgil;
class TPaginaVentas;
class TPanelResumenSincronizacion;
class TPanelValorTipoCambio;

// The main window as the screens see it: its pages, the shared widgets of its frame and the
// services it gives them. The program's window (app/unidadTovanel) builds and implements it.
class TVentanaPrincipal : public QWidget {
public:
    // Modal panels over the floating background.
    virtual void MostrarModal(QWidget* panel, QWidget* primerCampo = nullptr) = 0;
    virtual void OcultarModal(QWidget* panel) = 0;
    // The modals of the sale, cash-cut and manager screens hidden, with the floating background.
    virtual void ReiniciarModales() = 0;
    // Busy overlay: on before a worker starts, off when it ends.
    virtual void Ocupado(bool activo) = 0;
    // The update banner; without "Cancelar" when the update may not be postponed.
    virtual void MostrarBannerActualizacion(bool forzar) = 0;
    virtual void AbrirUrl(const QString& direccion) = 0;
    // Cash office: the open shift of the current register into TurnoActual (true when there is
    // one), and the cash modal with its opening buttons.
    virtual bool ValidarAbrirCaja() = 0;
    virtual void AbrirModalDeposito() = 0;

    QStackedWidget* TabControl1 = nullptr;
    TPaginaVentas* tbitemMainPos = nullptr;
    TPaginaCorteCaja* tbItemCorteCaja = nullptr;
    TPaginaConfiguracion* tbitemConfPrincipal = nullptr;
    TPaginaImprimirFormato* tbitemImprimirFormato = nullptr;
    TPaginaRemision* templateRemision = nullptr;
    TPaginaFormatoImpresion* Imprime = nullptr;
    TPaginaImagenImpresionTicket* tbitemImagenImpresionTicket = nullptr;
    TPaginaAltaClientes* tbItemAltaClientes = nullptr;
    TPaginaAgregarCliente* tbItemAgregarCliente = nullptr;
    TPaginaLogin* tbitemLoginPage = nullptr;
    TPaginaDevoluciones* tbDevoluciones = nullptr;
    TPaginaHistorialDevoluciones* tbHistorialDevoluciones = nullptr;
    TPaginaLogin2* tbiLogin2 = nullptr;
    TPaginaUtilerias* tbItemUtilerias = nullptr;
    TPaginaBusquedaArticulos* tbitemBusquedaArticulos = nullptr;
    TPaginaVentaAgil* tbiVentaAgil = nullptr;
    TPaginaFacturacion* tbiFacturacion = nullptr;

    // The tool bar and the side menu.
    QWidget* trectToolbar = nullptr;
    QWidget* lytElementosToolBar = nullptr;
    QLabel* imgEmpresaLogo = nullptr;
    QLabel* lblLeyendaEmpresa = nullptr;
    QTreeWidget* treViewMenu = nullptr;
    QWidget* trectCubreMenu = nullptr;

    TPanelResumenSincronizacion* recFondoDiferenciasCatalogos = nullptr;
    TPanelValorTipoCambio* RecValorTipoCambio = nullptr;
    TDialogosGerente* DialogosGerente = nullptr;
    // The quick synchronisation's modal with its progress.
    QWidget* rectFondoSincRapida = nullptr;
    QProgressBar* ProgressBar1 = nullptr;
    QLabel* lblMensajeSinc = nullptr;
    QLabel* lblContadorActualizacion = nullptr;

protected:
    TVentanaPrincipal() = default;
    ~TVentanaPrincipal() override;
};

// The one main window, reachable from every screen.
extern TVentanaPrincipal* frmTovanel;
