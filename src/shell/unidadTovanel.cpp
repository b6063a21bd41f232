#include "shell/unidadTovanel.h"

#include "cashoffice/Cajon.h"
#include "cashoffice/GanchosCorteCaja.h"
#include "cashoffice/GenerarCorteCaja.h"
#include "cashoffice/ImporteEnCaja.h"
#include "cashoffice/LNTurnos.h"
#include "cashoffice/PuertaSkims.h"
#include "core/Configuracion.h"
#include "core/ConfiguracionEstacion.h"
#include "core/Logs.h"
#include "core/Sesion.h"
#include "core/database/BaseDatosLocal.h"
#include "core/database/LNGenerales.h"
#include "core/downloads/EstadoSincronizacion.h"
#include "core/manager/PuertaClaveGerente.h"
#include "core/settings/ContextoVenta.h"
#include "core/utilities/LNUtilerias.h"
#include "masterdata/CDEmpresas.h"
#include "platform/net/Internet.h"
#include "platform/soap/Transporte.h"
#include "platform/ui/AplicacionTovanel.h"
#include "platform/ui/FondoFlotante.h"
#include "platform/ui/HiloPrincipal.h"
#include "platform/ui/Mensajes.h"
#include "platform/ui/PilaPaginas.h"
#include "platform/ui/Trabajadores.h"
#include "printing/Impresoras.h"
#include "sales/GanchosVentaCliente.h"
#include "screens/DialogosGerente.h"
#include "screens/ModalHistorialCortes.h"
#include "screens/ModalSincronizacionRapida.h"
#include "screens/ModalSkims.h"
#include "screens/PaginaAgregarCliente.h"
#include "screens/PaginaAltaClientes.h"
#include "screens/PaginaBusquedaArticulos.h"
#include "screens/PaginaCorteCaja.h"
#include "screens/PaginaDevoluciones.h"
#include "screens/PaginaFacturacion.h"
#include "screens/PaginaFacturacionLayouts.h"
#include "screens/PaginaFormatoImpresion.h"
#include "screens/PaginaHistorialDevoluciones.h"
#include "screens/PaginaImagenImpresionTicket.h"
#include "screens/PaginaImprimirFormato.h"
#include "screens/PaginaRemision.h"
#include "screens/PaginaVentaAgil.h"
#include "screens/PaginaVentas.h"
#include "screens/PanelClaveGerente.h"
#include "screens/PanelResumenSincronizacion.h"
#include "screens/PanelValorTipoCambio.h"
#include "screens/ResumenSincronizacion.h"
#include "screens/UnidadEstilos.h"
#include "services/Credenciales.h"
#include "shell/ArchivosEstacion.h"
#include "shell/TeclasVentana.h"
#include "shell/TrabajoAbierto.h"
#include "shell/VentanaFacturacion.h"
#include "shell/VentanaGanchos.h"
#include "shell/VentanaSincronizacionRapida.h"
#include "shell/login/CajonMenu.h"
#include "shell/login/EstilosLogin.h"
#include "shell/login/Login.h"
#include "shell/login/PaginaLogin.h"
#include "shell/login/PaginaLogin2.h"
#include "shell/login/SeleccionPantalla.h"
#include "shell/manager/PantallasGerente.h"
#include "shell/settings/PaginaConfiguracion.h"
#include "shell/settings/PantallaConfiguracion.h"
#include "shell/utilities/PaginaUtilerias.h"
#include "shell/utilities/PanelActualizacion.h"
#include "sync/LNControl.h"

#include <QApplication>
#include <QCloseEvent>
#include <QDesktopServices>
#include <QGuiApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QPointer>
#include <QProgressBar>
#include <QPushButton>
#include <QScreen>
#include <QScrollArea>
#include <QStackedWidget>
#include <QTimer>
#include <QTreeWidget>
#include <QUrl>
#include <QVBoxLayout>

#include <functional>
#include <utility>

namespace {

const QColor ColorFondo(0xCE, 0xD7, 0xE1);

// A whole-window layer painted with one colour (the busy overlay's translucent black).
class TCapaColor : public QWidget {
public:
    TCapaColor(const char* nombre, QColor color, QWidget* padre)
        : QWidget(padre)
        , color_(color)
    {
        setObjectName(QString::fromLatin1(nombre));
    }

protected:
    void paintEvent(QPaintEvent*) override { QPainter(this).fillRect(rect(), color_); }

private:
    QColor color_;
};

QWidget* CrearPanelBlanco(const char* nombre, QWidget* padre)
{
    auto* panel = CrearControl<QWidget>(padre, nombre);
    panel->setAttribute(Qt::WA_StyledBackground, true);
    panel->setStyleSheet(QString("#%1 { background: white; border-radius: 4px; }").arg(nombre));
    return panel;
}

// Until the deferred part of the start has run, the first input anywhere (a key, a click, a
// close) runs it before it is delivered, so that nothing it reaches is missing. The input still
// goes where it was aimed: the focus the window had before stays where it was.
class TEntradaAnticipada : public QObject {
public:
    TEntradaAnticipada(QWidget* ventana, std::function<void()> terminar)
        : QObject(ventana)
        , ventana_(ventana)
        , terminar_(std::move(terminar))
    {
        qApp->installEventFilter(this);
    }

protected:
    bool eventFilter(QObject*, QEvent* evento) override
    {
        switch (evento->type()) {
        case QEvent::ShortcutOverride:
        case QEvent::KeyPress:
        case QEvent::KeyRelease:
        case QEvent::InputMethod:
        case QEvent::MouseButtonPress:
        case QEvent::MouseButtonRelease:
        case QEvent::MouseButtonDblClick:
        case QEvent::Wheel:
        case QEvent::TouchBegin:
        case QEvent::TabletPress:
        case QEvent::Close:
            Terminar();
            break;
        default:
            break;
        }
        return false;
    }

private:
    void Terminar()
    {
        const QPointer<QWidget> foco = ventana_->focusWidget();
        terminar_();
        if (foco && foco->isVisible() && foco->isEnabled() && ventana_->focusWidget() != foco)
            foco->setFocus(Qt::OtherFocusReason);
    }

    QWidget* ventana_;
    std::function<void()> terminar_;
};

// The company name on the tool bar: a long name (26 characters or more) in a smaller size.
void MostrarLeyendaEmpresa(QLabel* leyenda, const QString& nombre)
{
    leyenda->setText(nombre);
    QFont fuente = leyenda->font();
    fuente.setPointSize(nombre.size() < 26 ? 22 : 18);
    leyenda->setFont(fuente);
}

// Each page with its caption, which the operation log names, in the page control's order.
QList<std::pair<QWidget*, const char*>> PaginasConTitulo(const TfrmTovanel& v)
{
    return { { v.tbitemMainPos, "Ventas" }, { v.tbItemCorteCaja, "Corte de Caja" },
        { v.tbitemConfPrincipal, "Configuración" }, { v.tbitemImprimirFormato, "Imprimir Formato" },
        { v.templateRemision, "Remisión" }, { v.Imprime, "Imprime" },
        { v.tbitemImagenImpresionTicket, "Imagen Ticket" }, { v.tbItemAltaClientes, "Clientes" },
        { v.tbItemAgregarCliente, "Agregar Cliente" }, { v.tbitemLoginPage, "Login" },
        { v.tbDevoluciones, "Devoluciones" },
        { v.tbHistorialDevoluciones, "Historial Devoluciones" }, { v.tbiLogin2, "Iniciar Sesión" },
        { v.tbItemUtilerias, "Utilerías" }, { v.tbitemBusquedaArticulos, "Historial Ventas" },
        { v.tbiVentaAgil, "Venta Ágil" }, { v.tbiFacturacion, "Facturación" } };
}

}

TfrmTovanel* VentanaTovanel()
{
    return dynamic_cast<TfrmTovanel*>(frmTovanel);
}

TfrmTovanel::TfrmTovanel(TCarga carga)
    : carga_(carga)
{
    frmTovanel = this;
    setObjectName("frmTovanel");
    setWindowTitle("Tovanel");
    resize(1190, 680);
    // The window fills itself (paintEvent): no style sheet on it, which every widget inside
    // would otherwise be styled and polished through.
    setAttribute(Qt::WA_OpaquePaintEvent, true);
    CrearMarco();
    CrearPaginasInicio();
    CrearCapasInicio();
    new TTeclasVentana(this);
    ConectarLogin(this);
    InstalarGanchosVentana();
    // Service calls on workers read the credentials from a locked copy, never from the edits.
    for (QLineEdit* edit :
        { tbitemLoginPage->EditLicencia, tbitemLoginPage->EditUsuario, tbitemLoginPage->EditPass })
        connect(edit, &QLineEdit::textChanged, this, [this] { ReflejarCredenciales(); });
    ReflejarCredenciales();
    EstablecerManejadorErrorTrabajador(&EscribirLogExcepciones);
    EstablecerManejadorExcepcionEvento([this](const QString& clase, const QString& mensaje) {
        ExcepcionNoControlada(clase, mensaje);
    });
    EstablecerIndicadorOcupado([this](bool activo) { Ocupado(activo); });
    EstablecerLogsInternet(&EscribirLogOperaciones, &EscribirLogExcepciones);
    FormCreate();
}

TfrmTovanel::~TfrmTovanel()
{
    EstablecerManejadorExcepcionEvento({});
    EstablecerIndicadorOcupado({});
    if (frmTovanel == this) {
        frmTovanel = nullptr;
        CDEmpresas::GanchosEmpresa() = {};
    }
}

void TfrmTovanel::CrearMarco()
{
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    trectToolbar = CrearControl<QWidget>(this, "trectToolbar");
    auto* barra = new QHBoxLayout(trectToolbar);
    lytElementosToolBar = CrearControl<QWidget>(trectToolbar, "lytElementosToolBar");
    imgEmpresaLogo = CrearControl<QLabel>(trectToolbar, "imgEmpresaLogo");
    lblLeyendaEmpresa = CrearControl<QLabel>(trectToolbar, "lblLeyendaEmpresa");
    CDEmpresas::GanchosEmpresa().MostrarLeyenda
        = [leyenda = lblLeyendaEmpresa](
              const QString& nombre) { MostrarLeyendaEmpresa(leyenda, nombre); };
    barra->addWidget(lytElementosToolBar, 1);
    barra->addWidget(lblLeyendaEmpresa);
    barra->addWidget(imgEmpresaLogo);
    // A page taller than the window scrolls; the window never grows past the screen for it.
    auto* desplazamiento = CrearControl<QScrollArea>(this, "scrlbxPaginas");
    desplazamiento->setFrameShape(QFrame::NoFrame);
    // It shows no focus of its own: Tab passes it by.
    desplazamiento->setFocusPolicy(Qt::NoFocus);
    desplazamiento->setWidgetResizable(true);
    desplazamiento->viewport()->setAutoFillBackground(false);
    TabControl1 = CrearControl<TPilaPaginas>(nullptr, "TabControl1");
    desplazamiento->setWidget(TabControl1);
    TabControl1->setAutoFillBackground(false); // the window's fill shows, as before
    layout->addWidget(trectToolbar);
    layout->addWidget(desplazamiento, 1);
    trectCubreMenu = CrearControl<QWidget>(this, "trectCubreMenu");
}

// The side menu, hidden until the user opens it, under the layer that covers it.
void TfrmTovanel::CrearMenu()
{
    MenuTovanel = CrearControl<QWidget>(this, "MenuTovanel");
    auto* menu = new QVBoxLayout(MenuTovanel);
    treViewMenu = CrearControl<QTreeWidget>(MenuTovanel, "treViewMenu");
    treViewMenu->setHeaderHidden(true);
    menu->addWidget(treViewMenu);
    MenuTovanel->hide();
    MenuTovanel->stackUnder(trectCubreMenu);
    CDConfiguracion::ConectarMenu(this);
    CajonMenu = new TCajonMenu(this);
}

// The sign-in page and the hidden page of the credentials; the others follow in CrearPaginas.
void TfrmTovanel::CrearPaginasInicio()
{
    tbitemLoginPage = new TPaginaLogin;
    tbitemLoginPage->setWindowTitle("Login");
    TabControl1->addWidget(tbitemLoginPage);
    tbiLogin2 = new TPaginaLogin2;
    tbiLogin2->setWindowTitle(QString::fromUtf8("Iniciar Sesión"));
    TabControl1->addWidget(tbiLogin2);
}

void TfrmTovanel::CrearPaginas()
{
    tbitemMainPos = new TPaginaVentas;
    tbitemMainPos->ValidarCajaAlIniciarVenta = RevisarCajaAntesDeVender;
    connect(tbitemMainPos->DepositoRetiro.Boton, &QPushButton::clicked, this,
        [this] { spdbtnDepositoRetiroClick(); });
    tbItemCorteCaja = new TPaginaCorteCaja;
    GanchosCorteCaja().GenerarCorteCaja = &CDCorteCaja::GenerarCorteCaja;
    tbitemConfPrincipal = new TPaginaConfiguracion;
    ConectarPaginaConfiguracion(tbitemConfPrincipal);
    tbitemImprimirFormato = new TPaginaImprimirFormato;
    templateRemision = new TPaginaRemision;
    Imprime = new TPaginaFormatoImpresion("Imprime");
    tbitemImagenImpresionTicket = new TPaginaImagenImpresionTicket;
    tbItemAltaClientes = new TPaginaAltaClientes;
    tbItemAgregarCliente = new TPaginaAgregarCliente;
    tbDevoluciones = new TPaginaDevoluciones;
    tbHistorialDevoluciones = new TPaginaHistorialDevoluciones;
    tbItemUtilerias = new TPaginaUtilerias;
    tbitemBusquedaArticulos = new TPaginaBusquedaArticulos(tbitemMainPos->Venta());
    tbiVentaAgil = new TPaginaVentaAgil;
    tbiFacturacion = new TPaginaFacturacion;
    // Each in its place around the sign-in pages, which are already there.
    int indice = 0;
    for (const auto& [pagina, titulo] : PaginasConTitulo(*this)) {
        if (TabControl1->indexOf(pagina) < 0) {
            pagina->setWindowTitle(QString::fromUtf8(titulo));
            TabControl1->insertWidget(indice, pagina);
        }
        ++indice;
    }
}

// The floating background and the busy overlay, which the sign-in uses.
void TfrmTovanel::CrearCapasInicio()
{
    trectFondoFlotante = new TFondoFlotante(this);
    trectFondoFlotante->setObjectName("trectFondoFlotante");

    rectFondoProgressDialog
        = new TCapaColor("rectFondoProgressDialog", QColor(0, 0, 0, 0x73), this);
    auto* centro = new QGridLayout(rectFondoProgressDialog);
    RecProgressDialog = CrearPanelBlanco("RecProgressDialog", rectFondoProgressDialog);
    RecProgressDialog->setFixedWidth(220);
    RecProgressDialog->setMinimumHeight(70);
    auto* indicador = new QVBoxLayout(RecProgressDialog);
    IndicadorProgressDlg = CrearControl<QProgressBar>(RecProgressDialog, "IndicadorProgressDlg");
    IndicadorProgressDlg->setRange(0, 0);
    IndicadorProgressDlg->setTextVisible(false);
    IndicadorProgressDlg->setEnabled(false);
    indicador->addWidget(IndicadorProgressDlg);
    btnCancelarProgressDlg = CrearControl<QPushButton>(
        RecProgressDialog, "btnCancelarProgressDlg", QStringLiteral("Cancelar"));
    AplicarEstiloBotonCancelar(btnCancelarProgressDlg);
    btnCancelarProgressDlg->hide();
    indicador->addWidget(btnCancelarProgressDlg);
    connect(btnCancelarProgressDlg, &QPushButton::clicked, this, [this] { CancelarTrabajo(); });
    centro->addWidget(RecProgressDialog, 0, 0, Qt::AlignCenter);
    rectFondoProgressDialog->hide();
    AjustarCapas();
}

void TfrmTovanel::CrearCapas()
{
    recFondoActualizaKarvo = new TPanelActualizacion(this);
    RecValorTipoCambio = new TPanelValorTipoCambio(this);
    recDepositos = new TModalSkims(this);
    connect(recFondoActualizaKarvo->spdbtnAceptarActualizar, &QPushButton::clicked, this,
        [this] { spdbtnAceptarActualizarClick(); });
    connect(recFondoActualizaKarvo->spdbtnCancelarActualizacion, &QPushButton::clicked, this,
        [this] { spdbtnCancelarActualizacionClick(); });

    recFondoDiferenciasCatalogos = new TPanelResumenSincronizacion(this);

    auto* sincRapida = new TModalSincronizacionRapida(this);
    rectFondoSincRapida = sincRapida;
    lblMensajeSinc = sincRapida->lblMensajeSinc;
    ProgressBar1 = sincRapida->ProgressBar1;
    lblContadorActualizacion = sincRapida->lblContadorActualizacion;
    // Above the panels, as the last layer.
    rectFondoProgressDialog->raise();
}

void TfrmTovanel::AjustarCapas()
{
    for (QWidget* capa : { static_cast<QWidget*>(trectFondoFlotante), rectFondoProgressDialog })
        capa->setGeometry(rect());
    if (!completa_)
        return;
    for (QWidget* capa : { static_cast<QWidget*>(recFondoActualizaKarvo), rectFondoSincRapida })
        capa->setGeometry(rect());
    recFondoDiferenciasCatalogos->move((width() - recFondoDiferenciasCatalogos->width()) / 2,
        (height() - recFondoDiferenciasCatalogos->height()) / 2);
}

void TfrmTovanel::resizeEvent(QResizeEvent* evento)
{
    QWidget::resizeEvent(evento);
    AjustarCapas();
    if (completa_)
        LNUtilerias::AjustarLayoutsPantalla(*tbiFacturacion);
}

void TfrmTovanel::CompletarVentana()
{
    CrearMenu();
    CrearPaginas();
    CrearCapas();
    completa_ = true;
    AjustarCapas();
    DialogosGerente = new TDialogosGerente(this);
    EnlazarPantallasGerente(*DialogosGerente, this);
    DialogosGerente->Ventas.TeclasRapidas
        = [this](bool activas) { tbitemMainPos->TeclasRapidasVentas(activas); };
    ConectarResumenSincronizacion(this);
    ConectarSincronizacionRapida(this);
    ConectarFacturacion(this);
    PrepararPaginas();
}

void TfrmTovanel::FormCreate()
{
    ObtenerParametrosConexion();
    if (const QScreen* pantalla = QGuiApplication::primaryScreen())
        move((pantalla->geometry().width() - width()) / 2,
            (pantalla->geometry().height() - height()) / 2);
    trectCubreMenu->show();
    CambiarEstacion().OlvidarMetodosImpresion();
    trectCubreMenu->hide();
    trectToolbar->hide();
    TabControl1->setCurrentWidget(tbiLogin2);
    trectFondoFlotante->EstablecerHitTest(false);
    trectToolbar->hide();
    lytElementosToolBar->hide();
    imgEmpresaLogo->hide();
    AplicarEstilos();
    EnfocarInicioSesion();
    if (carga_ == TCarga::Inmediata) {
        CompletarVentana();
        CargarDatosIniciales();
    } else
        entradaAnticipada_ = new TEntradaAnticipada(this, [this] { TerminarArranque(); });
}

void TfrmTovanel::PrepararPaginas()
{
    tbitemMainPos->RecComplementosImpresion->hide();
    tbitemMainPos->Label12->show();
    tbitemConfPrincipal->deFechaInicial->setDateTime(QDateTime::currentDateTime());
    tbitemConfPrincipal->deFechaInicial->setDisplayFormat("dd/MM/yyyy");
    tbItemCorteCaja->deFinicial->setDateTime(QDateTime::currentDateTime());
    tbItemCorteCaja->deFFinal->setDateTime(QDateTime::currentDateTime());
    tbItemCorteCaja->trectCorteCajaFondo->hide();
    tbItemCorteCaja->trectCorteCajaFondo->setAttribute(Qt::WA_TransparentForMouseEvents, true);
    tbitemMainPos->TabControl2->setCurrentIndex(0);
    tbitemMainPos->trectFondoLst->hide();
    tbitemMainPos->lblFechaActual->setText(QDate::currentDate().toString("dd/MM/yyyy"));
}

void TfrmTovanel::CargarDatosIniciales()
{
    CargarPuertaClaveGerente();
    AbrirBaseDatosLocal(CargarDatosUsuario);
    HacerPrivadosArchivosEstacion();
    ObtenerUrlServiciosWeb();
    ObtenerDestinoInternet();
    ObtenerAjustesConexiones();
    CargaImpresoras();
    CambiarSesion().OlvidarEmpresa();
}

void TfrmTovanel::showEvent(QShowEvent* evento)
{
    QWidget::showEvent(evento);
    // Every showing on the sign-in page asks for a newer version again; the first one, when the
    // data load waits for the first paint, asks once that load is done.
    if (carga_ == TCarga::Inmediata)
        FormShow();
}

void TfrmTovanel::paintEvent(QPaintEvent* evento)
{
    QPainter(this).fillRect(evento->rect(), ColorFondo);
    // Queued behind the rest of this paint.
    if (carga_ == TCarga::TrasPrimerPintado)
        QTimer::singleShot(0, this, [this] { TerminarArranque(); });
}

void TfrmTovanel::TerminarArranque()
{
    if (carga_ != TCarga::TrasPrimerPintado)
        return;
    carga_ = TCarga::Inmediata;
    entradaAnticipada_->deleteLater();
    entradaAnticipada_ = nullptr;
    CompletarVentana();
    // The window has its size already: the pages that follow it are fitted now.
    LNUtilerias::AjustarLayoutsPantalla(*tbiFacturacion);
    CargarDatosIniciales();
    FormShow();
}

void TfrmTovanel::FormShow()
{
    if (TabControl1->currentWidget() != tbiLogin2 || recFondoActualizaKarvo->isVisible())
        return;
    // The internet check and the service call run on a worker, so the window stays live even
    // when a name server does not answer; only the banner is shown on the main thread. The
    // worker does not cover the sign-in: what the user types and clicks meanwhile reaches it.
    IniciarTrabajadorDeFondo([] {
        if (CheckInternet())
            LNUtilerias::ValidarActualizacionDesconectado(LNUtilerias::VersionPrograma);
    });
}

void TfrmTovanel::MostrarBannerActualizacion(bool forzar)
{
    recFondoActualizaKarvo->SoloDescargar(forzar);
    recFondoActualizaKarvo->setGeometry(rect());
    recFondoActualizaKarvo->show();
    recFondoActualizaKarvo->raise();
}

void TfrmTovanel::spdbtnAceptarActualizarClick()
{
    // The banner is shown only for an address the station allows.
    AbrirUrl(Estacion().UrlDescargaActualizacion());
    close();
}

void TfrmTovanel::spdbtnCancelarActualizacionClick()
{
    recFondoActualizaKarvo->hide();
}

namespace {

// How long a close waits for the workers whose service calls it stopped.
constexpr int EsperaCierreMs = 10000;

bool TrabajoEnCurso()
{
    return EstadoSincronizacion().OperacionEnCurso()
        || EstadoSincronizacion().SincronizacionEnProceso() || TrabajadoresEnCurso() > 0;
}

}

bool TfrmTovanel::FormCloseQuery()
{
    // Any running worker uses the one connection: closing now would pull it away. Its service
    // calls are stopped so that it ends soon; one that still runs after the wait keeps the window.
    if (TrabajoEnCurso()) {
        const soap::TDetencionLlamadas detencion;
        EsperarTrabajadores(EsperaCierreMs);
        if (TrabajoEnCurso())
            return false;
    }
    // Open work stored on its pages holds the cut back: leaving it takes a deliberate answer.
    if (!SalirConTrabajoAbierto(*this))
        return false;
    // A sale in capture is lost only when the cashier says so; kept, it is stored as pending.
    if (tbitemMainPos->VentaPorPerder())
        tbitemMainPos->DejarVenta(
            Confirmar(QStringLiteral("¿Desea guardar la venta en curso antes de salir?"),
                TRespuestaSegura::Si));
    if (Estacion().MotorBaseDatos() != 2 || TabControl1->currentWidget() != tbiLogin2)
        LNGenerales::RegistrarCierreNormal(tbitemLoginPage->EditUsuario->text());
    return true;
}

void TfrmTovanel::closeEvent(QCloseEvent* evento)
{
    if (!FormCloseQuery()) {
        evento->ignore();
        return;
    }
    FormClose();
    evento->accept();
}

void TfrmTovanel::FormClose()
{
    LNGenerales::RegistrarCierreAplicacion(
        tbitemLoginPage->EditUsuario->text(), LNControl::ActualizarDatoVentasPendientesSincronizar);
}

void TfrmTovanel::ReflejarCredenciales()
{
    EstablecerCredencialesServicio({ tbitemLoginPage->EditLicencia->text(),
        tbitemLoginPage->EditUsuario->text(), tbitemLoginPage->EditPass->text() });
}

void TfrmTovanel::ReiniciarModales()
{
    tbItemCorteCaja->trectCorteCajaFondo->hide();
    tbItemCorteCaja->trectCorteCajaFondo->setAttribute(Qt::WA_TransparentForMouseEvents, true);
    tbItemCorteCaja->trectSeleccionReimpresionCorteCaja->hide();
    tbitemMainPos->trectBusquedaArticulo->hide();
    tbitemMainPos->trectCatalogoDinamico->hide();
    tbitemMainPos->trectImprimeRemisionTicket->hide();
    DialogosGerente->trectModoGerente->hide();
    trectFondoFlotante->OcultarFondo();
    trectFondoFlotante->EstablecerHitTest(false);
}

void TfrmTovanel::AbrirUrl(const QString& direccion)
{
    QDesktopServices::openUrl(QUrl(direccion));
}

void TfrmTovanel::MostrarModal(QWidget* panel, QWidget* primerCampo)
{
    // Modal panels float over the whole window, outside the page control that gets disabled.
    if (panel->parentWidget() != this)
        panel->setParent(this);
    // Inside the window whatever its size: a panel larger than the window shrinks to it.
    panel->resize(panel->size().boundedTo(size()));
    panel->move((width() - panel->width()) / 2, (height() - panel->height()) / 2);
    focoModales_.AntesDeAbrir(panel);
    trectFondoFlotante->MostrarFondo();
    trectFondoFlotante->EstablecerHitTest(true);
    trectFondoFlotante->raise();
    panel->show();
    panel->raise();
    TabControl1->setEnabled(false);
    if (primerCampo)
        primerCampo->setFocus();
    focoModales_.DespuesDeAbrir(panel);
}

void TfrmTovanel::OcultarModal(QWidget* panel)
{
    const bool sinDueno = focoModales_.SinDueno(panel);
    trectFondoFlotante->OcultarFondo();
    trectFondoFlotante->EstablecerHitTest(false);
    panel->hide();
    TabControl1->setEnabled(true);
    focoModales_.Devolver(panel, sinDueno);
}

void TfrmTovanel::ExcepcionNoControlada(const QString& clase, const QString& mensaje)
{
    EscribirLogExcepciones(clase + " " + mensaje);
    // The handler that threw may have left the screen waiting for an end that never comes.
    PublicarEnHiloPrincipal([this, mensaje] {
        EstadoSincronizacion().MarcarOperacion(false);
        Ocupado(false);
        ShowMessage(mensaje);
    });
}

void TfrmTovanel::Ocupado(bool activo)
{
    const bool cancelable = activo && HayTrabajoCancelable();
    if (!cancelable)
        detencion_.reset();
    btnCancelarProgressDlg->setVisible(cancelable);
    btnCancelarProgressDlg->setEnabled(cancelable && !detencion_);
    if (activo) {
        IndicadorProgressDlg->setEnabled(true);
        rectFondoProgressDialog->show();
        rectFondoProgressDialog->raise();
        if (cancelable)
            btnCancelarProgressDlg->setFocus();
    } else {
        rectFondoProgressDialog->hide();
        IndicadorProgressDlg->setEnabled(false);
    }
}

void TfrmTovanel::CancelarTrabajo()
{
    if (detencion_ || !HayTrabajoCancelable())
        return;
    EscribirLogOperaciones(QStringLiteral("Se canceló la espera del servicio"));
    detencion_ = std::make_unique<soap::TDetencionLlamadas>();
    btnCancelarProgressDlg->setEnabled(false);
}

bool TfrmTovanel::ValidarAbrirCaja()
{
    return ::ValidarAbrirCaja();
}

void TfrmTovanel::CerrarTurno()
{
    if (Cajon().TurnoActual().IdTurno > 0)
        LNTurnos::CerrarTurno(Cajon().TurnoActual());
}

void TfrmTovanel::AbrirModalDeposito()
{
    recDepositos->AbrirModalDeposito();
}

void TfrmTovanel::spdbtnDepositoRetiroClick()
{
    GanchosVentaCliente().TeclasRapidasVentas(false);
    CDConfiguracion::ValidarImporteMaximoATenerEnCaja();
    AbrirModalDeposito();
    TabControl1->setEnabled(false);
}
