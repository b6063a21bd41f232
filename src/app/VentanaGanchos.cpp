/*
 * Connects the hook table returned by GanchosVentana to the main window's widgets. Each hook is a
 * lambda that holds a guarded pointer to the window and does nothing once the window is destroyed.
 * InstalarGanchosVentana fills the table in three groups: synchronisation progress, window frame
 * and menu, and pages. The hooks touch widgets directly, so they have to be called on the main
 * thread.
 */
#include "app/VentanaGanchos.h"

#include "app/GanchosVentana.h"
#include "app/login/Login.h"
#include "app/login/MenuPermisos.h"
#include "app/settings/PaginaConfiguracion.h"
#include "app/unidadTovanel.h"
#include "cashoffice/PaginaCorteCaja.h"
#include "cashoffice/PaginaDevoluciones.h"
#include "screens/PaginaVentas.h"

#include <QLabel>
#include <QPointer>
#include <QProgressBar>
#include <QStackedWidget>
#include <QTreeWidget>

namespace {

using TVentana = QPointer<TfrmTovanel>;

// The lambdas copy the QPointer. A reference would dangle, because the original is a local of
// InstalarGanchosVentana and the hooks outlive that call.
void InstalarSincronizacion(TGanchosVentana& g, const TVentana& v)
{
    g.MostrarMensajeSincronizacion = [v](const QString& mensaje) {
        if (v)
            v->lblMensajeSinc->setText(mensaje);
    };
    g.IniciarBarraSincronizacion = [v](int maximo) {
        if (!v)
            return;
        // With the bar's default minimum of 0, a maximum of 0 makes Qt show a busy indicator
        // instead of a percentage.
        v->ProgressBar1->setMaximum(maximo);
        v->ProgressBar1->setValue(0);
    };
    g.MoverBarraSincronizacion = [v](int valor) {
        // QProgressBar ignores a value outside its range, so IniciarBarraSincronizacion must have
        // set the maximum before.
        if (v)
            v->ProgressBar1->setValue(valor);
    };
    g.MostrarContadorSincronizacion = [v](bool visible, const QString& texto) {
        if (!v)
            return;
        v->lblContadorActualizacion->setVisible(visible);
        v->lblContadorActualizacion->setText(texto);
    };
}

void InstalarMarco(TGanchosVentana& g, const TVentana& v)
{
    g.MostrarConfiguracion = [v] {
        if (v)
            v->TabControl1->setCurrentWidget(v->tbitemConfPrincipal);
    };
    g.MostrarVentas = [v] {
        if (v)
            v->TabControl1->setCurrentWidget(v->tbitemMainPos);
    };
    g.OcultarBarraHerramientas = [v] {
        if (v)
            v->trectToolbar->hide();
    };
    g.HabilitarMenu = [v] {
        if (!v)
            return;
        // The cover over the menu goes away and the toolbar's elements appear together; both are
        // needed for the menu to be usable.
        v->trectCubreMenu->hide();
        v->lytElementosToolBar->show();
    };
    g.MostrarMenu = [v](const AEntradaMenu& entradas) {
        if (v)
            LlenarMenu(v->treViewMenu, entradas);
    };
    g.HabilitarCredenciales = [v] {
        // Calls the free function of this name, not the hook being assigned; the window check only
        // decides whether it runs.
        if (v)
            HabilitarCredenciales();
    };
    g.MostrarBannerActualizacion = [v](bool forzar) {
        if (v)
            v->MostrarBannerActualizacion(forzar);
    };
}

// Only the window pointer is checked in these hooks, so the page a hook reaches must have been
// built by the time it is called.
void InstalarPaginas(TGanchosVentana& g, const TVentana& v)
{
    g.NuevaVenta = [v] {
        if (!v)
            return;
        // The sale in progress is left before a new one starts; the other order would leave the
        // sale just begun.
        v->tbitemMainPos->DejarVenta(false);
        v->tbitemMainPos->IniciarNuevaVenta();
    };
    g.MostrarVendedores = [v](const QStringList& nombres, int seleccionado) {
        if (v)
            v->tbitemMainPos->LlenarVendedores(nombres, seleccionado);
    };
    g.MostrarVendedor = [v](const QString& nombre) {
        if (v)
            v->tbitemMainPos->MostrarVendedor(nombre);
    };
    g.EnfocarCliente = [v] {
        if (v)
            v->tbitemMainPos->CajaClienteVenta->edtClienteSeleccionado->setFocus();
    };
    g.EnfocarEscaner = [v] {
        if (v)
            v->tbitemMainPos->edtCodigoEscaner->setFocus();
    };
    g.MostrarSerieFolioDevolucion = [v](const QString& serie, const QString& folio) {
        if (!v)
            return;
        v->tbDevoluciones->lblSerieDevolucion->setText(serie);
        v->tbDevoluciones->lblFolioDevolucion->setText(folio);
    };
    g.MostrarConfirmarCorteCaja = [v](bool visible) {
        if (v)
            v->tbItemCorteCaja->trectbtnConfirmaCorteDeCaja->setVisible(visible);
    };
}

}

void InstalarGanchosVentana(TfrmTovanel* Ventana)
{
    // Becomes null by itself when the window is destroyed, which is what the checks in the hooks
    // rely on.
    const TVentana v(Ventana);
    TGanchosVentana& g = GanchosVentana();
    InstalarSincronizacion(g, v);
    InstalarMarco(g, v);
    InstalarPaginas(g, v);
}
