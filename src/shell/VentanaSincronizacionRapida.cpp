/*
 * Connects the quick synchronization to the window on two sides. Its code drives the modal, the
 * frame and the pages through the hooks in GanchosSincronizacionRapida, and the buttons' clicks
 * run its actions. The hooks are bound to one window through a QPointer and go idle when it is
 * destroyed. The panel about pending sales is handled here too, and both of its answers end by
 * enabling the pages and placing the focus.
 */
#include "shell/VentanaSincronizacionRapida.h"

#include "core/utilities/LNUtilerias.h"
#include "screens/CajaClienteVenta.h"
#include "screens/ModalCatalogoDinamico.h"
#include "screens/ModalSincronizacionRapida.h"
#include "screens/PaginaBusquedaArticulos.h"
#include "screens/PaginaCorteCaja.h"
#include "screens/PaginaHistorialDevoluciones.h"
#include "screens/PaginaVentas.h"
#include "screens/PanelResumenSincronizacion.h"
#include "shell/settings/PaginaConfiguracion.h"
#include "shell/unidadTovanel.h"
#include "sync/CatalogosConDiferencias.h"
#include "sync/GanchosSincronizacionRapida.h"
#include "sync/SincronizacionRapida.h"

#include <QComboBox>
#include <QDateEdit>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QProgressBar>
#include <QPushButton>
#include <QStackedWidget>
#include <QTableWidget>

namespace {

// The cast is not checked at run time: the window must have put a TModalSincronizacionRapida in
// rectFondoSincRapida.
TModalSincronizacionRapida* Modal(TfrmTovanel& v)
{
    return static_cast<TModalSincronizacionRapida*>(v.rectFondoSincRapida);
}

// A hook that runs `accion` on the window while it lives and does nothing afterwards.
template <class Accion> auto EnVentana(TfrmTovanel* Ventana, Accion accion)
{
    // The generic parameters let one wrapper serve hooks with different arguments. It returns
    // nothing, so the two hooks that give back a value, PeriodoElegido and FilasDiferencias, are
    // written out by hand.
    return [ventana = QPointer(Ventana), accion](auto... valores) {
        if (ventana)
            accion(*ventana, valores...);
    };
}

void InstalarModal(TGanchosSincronizacionRapida& g, TfrmTovanel* v)
{
    g.EstadoModal
        = EnVentana(v, [](TfrmTovanel& w, EEstadoSincRapida e) { Modal(w)->AplicarEstado(e); });
    g.MostrarModal = EnVentana(v, [](TfrmTovanel& w) {
        // Sized at each showing, so the modal covers the window as it is now, and raised so that
        // it lies above its sibling widgets.
        Modal(w)->setGeometry(w.rect());
        Modal(w)->show();
        Modal(w)->raise();
    });
    g.OcultarModal = EnVentana(v, [](TfrmTovanel& w) { Modal(w)->hide(); });
    g.MostrarContador = EnVentana(v, [](TfrmTovanel& w, bool visible) {
        // Cleared whether it is being shown or hidden, so the count of an earlier run does not
        // reappear.
        Modal(w)->lblContadorActualizacion->clear();
        Modal(w)->lblContadorActualizacion->setVisible(visible);
    });
    g.CompletarAvance = EnVentana(v, [](TfrmTovanel& w) {
        // Takes the end from the bar itself, so it fills whatever range was set: with a maximum of
        // 40 the value becomes 40.
        Modal(w)->ProgressBar1->setValue(Modal(w)->ProgressBar1->maximum());
    });
    g.OfrecerCancelar
        = EnVentana(v, [](TfrmTovanel& w, bool ofrecer) { Modal(w)->OfrecerCancelar(ofrecer); });
    // Takes no flag: it turns both buttons back on and cannot be used to disable them.
    g.HabilitarBotonesModal = EnVentana(v, [](TfrmTovanel& w) {
        Modal(w)->spdbtnIniciarSincronizacionRapida->setEnabled(true);
        Modal(w)->spdbtnCancelarSincronizacionRapida->setEnabled(true);
    });
}

void InstalarVentana(TGanchosSincronizacionRapida& g, TfrmTovanel* v)
{
    g.Ocupado = EnVentana(v, [](TfrmTovanel& w, bool activo) { w.Ocupado(activo); });
    g.HabilitarPaginas
        = EnVentana(v, [](TfrmTovanel& w, bool si) { w.TabControl1->setEnabled(si); });
    g.OcultarResumen
        = EnVentana(v, [](TfrmTovanel& w) { w.OcultarModal(w.recFondoDiferenciasCatalogos); });
    // Leaves the user on the configuration page without a toolbar. MostrarBarraHerramientas brings
    // the bar back but does not change the page.
    g.SoloConfiguracion = EnVentana(v, [](TfrmTovanel& w) {
        w.TabControl1->setCurrentWidget(w.tbitemConfPrincipal);
        w.trectToolbar->hide();
    });
    g.MostrarBarraHerramientas = EnVentana(v, [](TfrmTovanel& w) {
        // A bar that is already showing ends the call, so the menu's cover is then left as it is.
        // isHidden reads the bar's own flag, even if a parent is not visible.
        if (!w.trectToolbar->isHidden())
            return;
        w.trectToolbar->show();
        w.trectCubreMenu->hide();
        w.lytElementosToolBar->show();
    });
}

void InstalarPaginas(TGanchosSincronizacionRapida& g, TfrmTovanel* v)
{
    g.TeclasVentas
        = EnVentana(v, [](TfrmTovanel& w, bool si) { w.tbitemMainPos->TeclasRapidasVentas(si); });
    g.TeclasHistorialVentas = EnVentana(v, [](TfrmTovanel& w, bool si) {
        w.tbitemBusquedaArticulos->TeclasRapidasHistorialVentas(si);
    });
    g.TeclasCorteCaja = EnVentana(
        v, [](TfrmTovanel& w, bool si) { w.tbItemCorteCaja->TeclasRapidasCorteCaja(si); });
    g.CubrirConfiguracion = EnVentana(
        v, [](TfrmTovanel& w, bool si) { w.tbitemConfPrincipal->CubiertaPorModal(si); });
    // Without a window the caller gets a default TPeriodoElegido, so it needs no check for the
    // window but must accept that value.
    g.PeriodoElegido = [ventana = QPointer(v)] {
        if (!ventana)
            return TPeriodoElegido();
        const TPaginaConfiguracion* p = ventana->tbitemConfPrincipal;
        // Filled by position: index, text and starting date must stay in the order of the struct's
        // fields.
        return TPeriodoElegido { p->cmbPeriodoSincronizacion->currentIndex(),
            p->cmbPeriodoSincronizacion->currentText(), p->deFechaInicial->date() };
    };
    g.MostrarSincronizacionCompleta = EnVentana(
        v, [](TfrmTovanel& w) { w.tbitemConfPrincipal->btnFocusSincronizacionCompleta->show(); });
    g.PrepararPermisosVentas = EnVentana(
        v, [](TfrmTovanel& w, int idUsuario) { w.tbitemMainPos->PrepararPermisos(idUsuario); });
    g.FilasDiferencias = [ventana = QPointer(v)] {
        // The rows are read from the summary's table at the moment of the call, and without a
        // window the list is empty.
        return ventana ? LNUtilerias::FilasDiferencias(
                   *ventana->recFondoDiferenciasCatalogos->strgrdCatalogosDiferencias)
                       : QList<TDiferenciaCatalogo>();
    };
    g.RefrescarHistorialVentas
        = EnVentana(v, [](TfrmTovanel& w) { w.tbitemBusquedaArticulos->ListarHistorialVentas(); });
    g.RefrescarHistorialDevoluciones = EnVentana(
        v, [](TfrmTovanel& w) { w.tbHistorialDevoluciones->spdbtnConsultarDevolucionesClick(); });
}

void InstalarGanchos(TfrmTovanel* Ventana)
{
    TGanchosSincronizacionRapida& g = GanchosSincronizacionRapida();
    InstalarModal(g, Ventana);
    InstalarVentana(g, Ventana);
    InstalarPaginas(g, Ventana);
    // Reset as the window goes, unless a newer window has taken the program over.
    QObject::connect(Ventana, &QObject::destroyed, [] {
        // The hooks bound to this window are idle already, as their QPointer is null by now; the
        // assignment drops them for a default set. With a newer window in frmTovanel the table is
        // left alone, since it may hold that window's hooks.
        if (!frmTovanel)
            GanchosSincronizacionRapida() = {};
    });
}

}

void spdbtnAceptarModalVentasPendientesClick(TfrmTovanel& Ventana)
{
    // The panel goes before the synchronization starts. The cancel handler then serves as the
    // common ending, and its repeated hide() has no further effect.
    Ventana.tbitemMainPos->trectCatalogoDinamico->recVentasPendientes->hide();
    spdbtnSincronizarVentasPantallaVentasClick();
    spdbtnCancelarModalVentasPendientesClick(Ventana);
}

void spdbtnCancelarModalVentasPendientesClick(TfrmTovanel& Ventana)
{
    TPaginaVentas* p = Ventana.tbitemMainPos;
    p->trectCatalogoDinamico->recVentasPendientes->hide();
    // The pages are enabled before the focus is placed, because Qt does not give the focus to a
    // disabled widget.
    Ventana.TabControl1->setEnabled(true);
    // The focus goes where the sale continues: to the customer box while it is empty, otherwise to
    // the search box on the manual tab or the scanner box on another tab.
    if (p->CajaClienteVenta->edtClienteSeleccionado->text().isEmpty())
        p->CajaClienteVenta->edtClienteSeleccionado->setFocus();
    else if (p->TabControl2->currentWidget() == p->tbitemManual)
        p->edtElementoABuscar->setFocus();
    else
        p->edtCodigoEscaner->setFocus();
}

// The pages and panels used here must exist already, since their buttons are reached at once,
// unlike in InstalarGanchosVentana. Call it once per window: a second call would connect the
// buttons again, and one click would run its action twice.
void ConectarSincronizacionRapida(TfrmTovanel* Ventana)
{
    InstalarGanchos(Ventana);
    // The wrapper discards the checked flag that clicked carries, as the actions take no
    // arguments. With the window as context, the connection ends when the window does.
    auto enlazar = [Ventana](QPushButton* boton, void (*accion)()) {
        QObject::connect(boton, &QPushButton::clicked, Ventana, [accion] { accion(); });
    };
    TPaginaConfiguracion* config = Ventana->tbitemConfPrincipal;
    enlazar(config->spdbtnSincronizarConfig, &spdbtnSincronizarConfigClick);
    TPanelResumenSincronizacion* resumen = Ventana->recFondoDiferenciasCatalogos;
    // Two buttons of the summary run the same full synchronization action, so a change to it
    // reaches both.
    enlazar(resumen->btnrecSincCompletaDifLocalvsWeb, &btnrecSincCompletaDifLocalvsWebClick);
    enlazar(resumen->btnFocusModalSincronizacionCompleta, &btnrecSincCompletaDifLocalvsWebClick);
    enlazar(resumen->spdbtnSincronizarDiferencias, &spdbtnSincronizarDiferenciasClick);
    TModalSincronizacionRapida* modal = Modal(*Ventana);
    enlazar(modal->spdbtnIniciarSincronizacionRapida, &spdbtnIniciarSincronizacionRapidaClick);
    enlazar(modal->spdbtnCancelarSincronizacionRapida, &spdbtnCancelarSincronizacionRapidaClick);
    enlazar(
        Ventana->tbitemBusquedaArticulos->spdbtnSincronizarVentas, &spdbtnSincronizarVentasClick);
    enlazar(Ventana->tbitemBusquedaArticulos->SincronizarVentas.Gemelo,
        &btnFocusSincronizarVentasHistorialClick);
    // The sale page also has two buttons for one action, the same one that accepting the pending
    // sales panel calls directly.
    enlazar(Ventana->tbitemMainPos->SincronizarVentas.Boton,
        &spdbtnSincronizarVentasPantallaVentasClick);
    enlazar(Ventana->tbitemMainPos->btnFocusSincronizarVentas,
        &spdbtnSincronizarVentasPantallaVentasClick);
    enlazar(Ventana->tbHistorialDevoluciones->spdbtnSincronizarDevHistorial,
        &spdbtnSincronizarDevHistorialClick);
    TModalCatalogoDinamico* pago = Ventana->tbitemMainPos->trectCatalogoDinamico;
    // These two handlers need the window as an argument, which the plain function pointer of
    // enlazar cannot carry, so they are connected separately.
    QObject::connect(pago->spdbtnAceptarModalVentasPendientes, &QPushButton::clicked, Ventana,
        [Ventana] { spdbtnAceptarModalVentasPendientesClick(*Ventana); });
    QObject::connect(pago->spdbtnCancelarModalVentasPendientes, &QPushButton::clicked, Ventana,
        [Ventana] { spdbtnCancelarModalVentasPendientesClick(*Ventana); });
}
