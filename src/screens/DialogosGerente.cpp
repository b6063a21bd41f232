/*
 * Runs the manager key dialogs: one panel shared by the two sale pages and another shared by the
 * remaining screens. A click opens a panel, ClaveValida checks what was typed, and on success the
 * steps of the page concerned are run to unlock it, restore its quick keys and focus it. Those
 * steps are optional callbacks grouped per page, while Modo holds the state of manager mode and
 * calls back here to repaint the toolbar or close the screens. Closing manager mode also goes
 * through Modo.
 */
#include "screens/DialogosGerente.h"

#include "cashoffice/LNUsuariosGerente.h"
#include "core/Logs.h"
#include "core/login/UsuarioNormalizado.h"
#include "core/manager/PuertaClaveGerente.h"
#include "platform/rtl/Errores.h"
#include "platform/ui/Controles.h"
#include "platform/ui/Mensajes.h"
#include "sales/VentaEnCurso.h"
#include "screens/PaginaBusquedaArticulos.h"
#include "screens/PaginaCorteCaja.h"
#include "screens/PaginaVentaAgil.h"
#include "screens/PaginaVentas.h"
#include "screens/PanelClaveGerente.h"
#include "screens/PasosGerente.h"
#include "screens/RejillaVenta.h"
#include "screens/VentanaPrincipal.h"

#include <QComboBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QStackedWidget>

namespace {

// These names are matched by position, so both tables must keep the same order. The second one has
// null where the first names the button that accepts a deletion, which the screens' panel does not
// use.
const TNombresPanelClave NombresVenta { "trectModoGerente", "layUsuarioGerente", "cbUsuarioGerente",
    "edtClaveGerente", "lblError", "trectbtnAceptarClaveGerente", "spdbtnAceptarClaveGerente",
    "recAceptarClaveEliminarDetalle", "spdbtnAceptarClaveEliminarDetalle",
    "spdbtnCancelarClaveGerente", "btnFocusAceptarModoGerente", "btnFocusCancelarModoGerente" };

const TNombresPanelClave NombresPantalla { "recfondoModoGerente", "layUsuarioGerente2",
    "cbUsuarioGerente2", "edtClaveGerenteDevolucion", "lblErrorClaveGerenteDevolucion",
    "recbtnAceptarClaveGerenteDev", "btnAceptarClaveGerenteDev", nullptr, nullptr,
    "btnCancelarClaveGerenteDev", "btnFocusAceptarClaveGerente", "btnFocusCancelarClaveGerente" };

// Indexed directly by the screen code, as is the table of closing texts below; slot 0 is a filler.
// A new code needs an entry in both tables.
const char* const AperturaPantalla[]
    = { "", "Se abrió modal modo gerente en pantalla historial ventas",
          "Se abrió modal de modo gerente en pantalla devoluciones",
          "Se abrió modal modo gerente en pantalla corte caja",
          "Se abrió modal modo gerente en pantalla historial ventas devolucion",
          "Se abrió modal modo gerente en pantalla utilerías" };

const char* const CierrePantalla[] = { "", "Se cerró modo gerente en pantalla historial ventas",
    "Se cerró modo gerente en pantalla devoluciones",
    "Se cerró modo gerente en pantalla corte caja",
    "Se cerró modo gerente en pantalla historial ventas devolución", "" };

// Calling an empty std::function throws, so a page may leave out the steps it has no use for and
// still be driven by the same code.
void Ejecutar(const std::function<void()>& paso)
{
    if (paso)
        paso();
}

void Teclas(const TPasosGerente& pasos, bool visible)
{
    if (pasos.TeclasRapidas)
        pasos.TeclasRapidas(visible);
}

// Centred on the window each time, whatever its size now.
void Mostrar(TVentanaPrincipal* ventana, TPanelClaveGerente* panel)
{
    panel->move((ventana->width() - panel->width()) / 2, (ventana->height() - panel->height()) / 2);
    ventana->MostrarModal(panel, panel->PrimerCampo());
}

// The context texts begin and end with a space because they are joined between the exception's
// class name and its message.
void MostrarError(const QString& contexto, const std::exception& e)
{
    const QString texto = NombreClase(e) + contexto + MensajeDe(e);
    ShowMessage(texto);
    EscribirLogExcepciones(texto);
}

}

TDialogosGerente::TDialogosGerente(TVentanaPrincipal* ventana)
    : QObject(ventana)
    , ventana_(ventana)
{
    trectModoGerente = new TPanelClaveGerente(NombresVenta, ventana);
    recfondoModoGerente = new TPanelClaveGerente(NombresPantalla, ventana);
    lytModoGerente = CrearControl<QLabel>(ventana->trectToolbar, "lytModoGerente", "Modo Gerente");
    lytModoGerente->setStyleSheet("font-size: 16px; font-weight: bold; color: #C0392B;");
    lytModoGerente->hide();
    if (auto* barra = qobject_cast<QHBoxLayout*>(ventana->trectToolbar->layout()))
        barra->insertWidget(1, lytModoGerente);
    VentaAgil = PasosGerenteVentaAgil(ventana->tbiVentaAgil);
    AsignarPasosGerenteVentas(Ventas, ventana->tbitemMainPos, Modo);
    // Modo gets at the toolbar and the pages through these two callbacks.
    Modo.Marco = [this](bool gerente) { MostrarMarco(gerente); };
    Modo.CerrarPantallas = [this] { CerrarTodas(); };
    // Comes last because the connections use the panels created above.
    Conectar();
}

void TDialogosGerente::Conectar()
{
    TPanelClaveGerente* venta = trectModoGerente;
    connect(
        venta->Aceptar, &QPushButton::clicked, this, [this] { spdbtnAceptarClaveGerenteClick(); });
    connect(venta->AceptarEliminar, &QPushButton::clicked, this,
        [this] { spdbtnAceptarClaveEliminarDetalleClick(); });
    connect(venta->Cancelar, &QPushButton::clicked, this,
        [this] { spdbtnCancelarClaveGerenteClick(); });
    // Enter has to do what the accept button on show would do, as the panel switches between two
    // of them. isHidden gives the rectangle's own state, even while a parent is not visible.
    connect(venta->Clave, &QLineEdit::returnPressed, this, [this, venta] {
        if (!venta->RectanguloAceptar->isHidden())
            spdbtnAceptarClaveGerenteClick();
        else
            spdbtnAceptarClaveEliminarDetalleClick();
    });
    TPanelClaveGerente* pantalla = recfondoModoGerente;
    connect(pantalla->Aceptar, &QPushButton::clicked, this,
        [this] { btnAceptarClaveGerenteDevClick(); });
    connect(pantalla->Clave, &QLineEdit::returnPressed, this,
        [this] { btnAceptarClaveGerenteDevClick(); });
    connect(pantalla->Cancelar, &QPushButton::clicked, this,
        [this] { btnCancelarClaveGerenteDevClick(); });
}

bool TDialogosGerente::EnVentaAgil() const
{
    return ventana_->TabControl1->currentWidget() == ventana_->tbiVentaAgil;
}

// The two sale pages each keep their own sale. When another tab is in front, the general page's
// sale is the one examined.
bool TDialogosGerente::VentaEnFrenteCargada() const
{
    const TVentaEnCurso& venta
        = EnVentaAgil() ? ventana_->tbiVentaAgil->Venta() : ventana_->tbitemMainPos->Venta();
    return venta.VentaCargada;
}

QString TDialogosGerente::CaptionPaginaActiva() const
{
    const QWidget* pagina = ventana_->TabControl1->currentWidget();
    return pagina ? pagina->windowTitle() : QString();
}

void TDialogosGerente::PintarToolbar(unsigned argb)
{
    relleno_ = argb;
    // A plain widget needs this attribute to paint a style sheet background.
    ventana_->trectToolbar->setAttribute(Qt::WA_StyledBackground, true);
    // name() gives the colour without its alpha, so 0xFF112233 becomes #112233. The id selector
    // keeps the colour from spreading to the toolbar's children.
    ventana_->trectToolbar->setStyleSheet(QStringLiteral("#trectToolbar { background-color: %1; }")
                                              .arg(QColor::fromRgba(argb).name()));
}

void TDialogosGerente::MostrarMarco(bool gerente)
{
    lytModoGerente->setVisible(gerente);
    PintarToolbar(gerente ? RellenoGerente : RellenoNormal);
}

void TDialogosGerente::CerrarTodas()
{
    for (const TPasosGerente& pasos : Pantallas)
        Ejecutar(pasos.Cerrar);
    Ejecutar(Ventas.Cerrar);
    Ejecutar(VentaAgil.Cerrar);
}

// Returns true only when the key was accepted; otherwise the reason is left in the panel's error
// label and the dialog stays open.
bool TDialogosGerente::ClaveValida(TPanelClaveGerente* panel, int dialogo)
{
    const TCapturaClaveGerente captura = panel->Captura();
    const QString espera = EsperaClaveGerente();
    // While a wait is in force the key is neither compared nor recorded, so trying again during it
    // adds no attempt.
    if (!espera.isEmpty()) {
        panel->Error->setText(espera);
        return false;
    }
    const QString error = ValidarClaveGerente(static_cast<TDialogoGerente>(dialogo), captura);
    panel->Error->setText(error);
    // Only a typed key that was compared counts.
    const bool comparada
        = !captura.Clave.isEmpty() && (!captura.ConUsuarios || !captura.Usuario.isEmpty());
    if (error.isEmpty() || comparada)
        RegistrarClaveGerente(error.isEmpty(), CaptionPaginaActiva(), captura.Usuario);
    return error.isEmpty();
}

void TDialogosGerente::AbrirDialogoVenta(bool agil)
{
    EscribirLogOperaciones(agil
            ? QStringLiteral("Se abrió modal de modo gerente en pantalla venta ágil")
            : QStringLiteral("Se abrió modal de modo gerente en pantalla ventas"));
    // The users are loaded before the quick keys are hidden: if loading throws, the caller shows
    // the error and the page keeps its keys.
    LNUsuariosGerente::CargarUsuariosGerente(
        trectModoGerente->ComboUsuario, trectModoGerente->LayoutUsuario);
    Teclas(agil ? VentaAgil : Ventas, false);
    trectModoGerente->Limpiar();
    Mostrar(ventana_, trectModoGerente);
}

void TDialogosGerente::spdbtnModoGerenteClick()
{
    try {
        AbrirDialogoVenta(false);
    } catch (const std::exception& e) {
        MostrarError(QStringLiteral(" Error al validar clave gerente : "), e);
    }
}

void TDialogosGerente::spdbtnAbrirModoGerenteVentaAgilClick()
{
    try {
        AbrirDialogoVenta(true);
    } catch (const std::exception& e) {
        MostrarError(QStringLiteral(" Error al validar clave gerente : "), e);
    }
}

void TDialogosGerente::spdbtnAceptarClaveGerenteClick()
{
    try {
        // A viewed sale's selected row is let go before the key is compared.
        TPaginaVentas* ventas = ventana_->tbitemMainPos;
        if (ventas->Venta().VentaCargada)
            ventas->strgrdDatosVenta->clearSelection();
        if (!ClaveValida(trectModoGerente, int(TDialogoGerente::Venta)))
            return;
        QString linea
            = QStringLiteral("Se Abrió el modo gerente por el usuario: ") + UsuarioActual();
        // The page's caption is added only when the sale in front is not a loaded one.
        if (!VentaEnFrenteCargada())
            linea += QStringLiteral(" en ") + CaptionPaginaActiva();
        EscribirLogOperaciones(linea);
        Modo.Entrar();
        // The pages are enabled again first, so the unlock can focus the entry.
        ventana_->OcultarModal(trectModoGerente);
        // One accept button serves both sale pages, so the tab in front tells which of them to
        // unlock.
        Ejecutar(EnVentaAgil() ? VentaAgil.Desbloquear : Ventas.Desbloquear);
    } catch (const std::exception& e) {
        MostrarError(QStringLiteral(" Error al validar clave gerente : "), e);
    }
}

// Authorises one deletion and nothing more: Modo.Entrar is not called, so manager mode stays as it
// was. The work is done by the EliminarDetalles callback, and it runs before the dialog closes.
void TDialogosGerente::spdbtnAceptarClaveEliminarDetalleClick()
{
    try {
        if (!ClaveValida(trectModoGerente, int(TDialogoGerente::EliminarDetalle)))
            return;
        Ejecutar(EliminarDetalles);
        Teclas(Ventas, true);
        CerrarDialogoVenta();
        Ejecutar(Ventas.Enfocar);
    } catch (const std::exception& e) {
        MostrarError(QStringLiteral(" Error al validar clave gerente : "), e);
    }
}

// Puts the ordinary accept button back after hiding the panel. AbrirDialogoVenta does not choose
// between the two buttons, so without this the next opening after a deletion would still offer the
// deletion's one.
void TDialogosGerente::CerrarDialogoVenta()
{
    ventana_->OcultarModal(trectModoGerente);
    trectModoGerente->RectanguloAceptar->show();
    trectModoGerente->RectanguloAceptarEliminar->hide();
}

void TDialogosGerente::spdbtnCancelarClaveGerenteClick()
{
    // Read once at the start, so the log line, the quick keys and the focus all refer to the same
    // page.
    const bool agil = EnVentaAgil();
    EscribirLogOperaciones(agil
            ? QStringLiteral("Se cerró modal clave gerente en pantalla venta ágil")
            : QStringLiteral("Se cerró modal clave gerente en pantalla ventas"));
    Teclas(agil ? VentaAgil : Ventas, true);
    CerrarDialogoVenta();
    Ejecutar((agil ? VentaAgil : Ventas).Enfocar);
}

void TDialogosGerente::spdbtnCerrarModoGerenteClick()
{
    try {
        if (!VentaEnFrenteCargada())
            EscribirLogOperaciones(QStringLiteral("Se cerró modo gerente en pantalla ventas"));
        // Salir is given the address of this page's close step, which tells it which page asked to
        // leave.
        Modo.Salir(&Ventas.Cerrar);
    } catch (const std::exception& e) {
        MostrarError(QStringLiteral(" Error al cerrar modo gerente : "), e);
    }
}

void TDialogosGerente::spdbtnCerrarModoGenrenteVentaAgilClick()
{
    EscribirLogOperaciones(QStringLiteral("Se cerró modo gerente en pantalla venta ágil"));
    Modo.Salir(&VentaAgil.Cerrar);
}

void TDialogosGerente::AbrirDialogoPantalla(int Codigo)
{
    EscribirLogOperaciones(QString::fromUtf8(AperturaPantalla[Codigo]));
    // The accept click carries no screen code, so Modo keeps the one asked for and
    // btnAceptarClaveGerenteDevClick reads it back.
    Modo.PedirPantalla(Codigo);
    // Every screen loads the manager users: a list left from another screen (or none) would let
    // the warehouse key through where manager users are to be used.
    try {
        LNUsuariosGerente::CargarUsuariosGerente(
            recfondoModoGerente->ComboUsuario, recfondoModoGerente->LayoutUsuario);
    } catch (const std::exception& e) {
        MostrarError(QStringLiteral(" Error al validar clave gerente : "), e);
    }
    // Of the screens served here, these two are the ones whose quick keys are hidden, and the
    // cancel button restores the same two. Adding a screen here means adding it there.
    if (Codigo == HistorialVentas || Codigo == CorteCaja)
        Teclas(Pantallas[Codigo], false);
    recfondoModoGerente->Limpiar();
    Mostrar(ventana_, recfondoModoGerente);
}

void TDialogosGerente::btnAceptarClaveGerenteDevClick()
{
    try {
        if (!ClaveValida(recfondoModoGerente, int(TDialogoGerente::Pantalla)))
            return;
        EscribirLogOperaciones(QStringLiteral("Se Abrió el modo gerente por el usuario: ")
            + UsuarioActual() + QStringLiteral(" en ") + CaptionPaginaActiva());
        // Every screen's unlock is manager mode: the toolbar shows it, and the menu and the
        // screen's close lock it again.
        const int codigo = Modo.CodigoPantallaGerente();
        // The screen codes run without gaps from HistorialVentas to Utilerias. With a code outside
        // that range the dialog just closes and nothing is unlocked.
        if (codigo >= HistorialVentas && codigo <= Utilerias)
            Modo.Entrar();
        // The dialog goes first: the pending action may open a dialog of its own.
        ventana_->OcultarModal(recfondoModoGerente);
        if (codigo >= HistorialVentas && codigo <= Utilerias) {
            // The screen is unlocked before its keys return and it takes the focus, as a control
            // that is still disabled can't be focused.
            Ejecutar(Pantallas[codigo].Desbloquear);
            Teclas(Pantallas[codigo], true);
            Ejecutar(Pantallas[codigo].Enfocar);
        }
    } catch (const std::exception& e) {
        MostrarError(QStringLiteral(" Error al validar clave gerente : "), e);
    }
}

void TDialogosGerente::btnCancelarClaveGerenteDevClick()
{
    ventana_->OcultarModal(recfondoModoGerente);
    // Cancelling goes by the page in front and not by the code that was asked for; other pages had
    // no keys hidden, so nothing is restored for them.
    const QWidget* pagina = ventana_->TabControl1->currentWidget();
    if (pagina == ventana_->tbItemCorteCaja)
        Teclas(Pantallas[CorteCaja], true);
    else if (pagina == ventana_->tbitemBusquedaArticulos)
        Teclas(Pantallas[HistorialVentas], true);
}

void TDialogosGerente::CerrarModoGerentePantalla(int Codigo)
{
    // An empty text means the closing leaves no log line, as with the last entry of the table.
    if (*CierrePantalla[Codigo])
        EscribirLogOperaciones(QString::fromUtf8(CierrePantalla[Codigo]));
    // Every close ends manager mode, the returns history included.
    Modo.Salir(&Pantallas[Codigo].Cerrar, Codigo == Devoluciones || Codigo == CorteCaja);
}
