/*
 * Fills the shared GanchosVentana table with small functions through which other code reaches the
 * main window. The work is split in three: synchronization progress, the frame with its menu and
 * toolbar, and the pages. The hooks capture nothing; they look the window up again at the moment
 * they are called, which is why they can be installed early and outlive a window.
 */
#include "shell/VentanaGanchos.h"

#include "core/GanchosVentana.h"
#include "sales/CDClientesVenta.h"
#include "screens/PaginaCorteCaja.h"
#include "screens/PaginaDevoluciones.h"
#include "screens/PaginaVentas.h"
#include "shell/login/CajonMenu.h"
#include "shell/login/Login.h"
#include "shell/login/MenuPermisos.h"
#include "shell/settings/PaginaConfiguracion.h"
#include "shell/unidadTovanel.h"

#include <QLabel>
#include <QProgressBar>
#include <QStackedWidget>
#include <QTreeWidget>

namespace {

// These hooks write to the main window's own label, bar and counter; the quick synchronization's
// modal has separate widgets and hooks.
void InstalarSincronizacion(TGanchosVentana& g)
{
    g.MostrarMensajeSincronizacion = [](const QString& mensaje) {
        if (frmTovanel)
            frmTovanel->lblMensajeSinc->setText(mensaje);
    };
    g.IniciarBarraSincronizacion = [](int maximo) {
        if (!frmTovanel)
            return;
        // The maximum is set before any progress arrives, because QProgressBar ignores a value
        // outside its range: after a maximum of 20, a value of 25 would leave the bar where it
        // was.
        frmTovanel->ProgressBar1->setMaximum(maximo);
        frmTovanel->ProgressBar1->setValue(0);
    };
    g.MoverBarraSincronizacion = [](int valor) {
        if (frmTovanel)
            frmTovanel->ProgressBar1->setValue(valor);
    };
    g.MostrarContadorSincronizacion = [](bool visible, const QString& texto) {
        if (!frmTovanel)
            return;
        frmTovanel->lblContadorActualizacion->setVisible(visible);
        frmTovanel->lblContadorActualizacion->setText(texto);
    };
}

void InstalarMarco(TGanchosVentana& g)
{
    g.MostrarConfiguracion = [] {
        if (frmTovanel)
            frmTovanel->TabControl1->setCurrentWidget(frmTovanel->tbitemConfPrincipal);
    };
    g.MostrarVentas = [] {
        if (frmTovanel)
            frmTovanel->TabControl1->setCurrentWidget(frmTovanel->tbitemMainPos);
    };
    g.OcultarBarraHerramientas = [] {
        if (frmTovanel)
            frmTovanel->trectToolbar->hide();
    };
    // Uncovers the menu and shows the toolbar's elements, but does not show trectToolbar itself: a
    // bar hidden by OcultarBarraHerramientas stays hidden after this.
    g.HabilitarMenu = [] {
        if (!frmTovanel)
            return;
        frmTovanel->trectCubreMenu->hide();
        frmTovanel->lytElementosToolBar->show();
    };
    g.MostrarMenu = [](const AEntradaMenu& entradas) {
        if (frmTovanel)
            LlenarMenu(frmTovanel->treViewMenu, entradas);
    };
    g.AlternarMenu = [] {
        // The drawer is a separate object reached through a pointer, so it is tested as well as
        // the window.
        if (TfrmTovanel* ventana = VentanaTovanel(); ventana && ventana->CajonMenu)
            ventana->CajonMenu->btnMuestraMenuClick();
    };
    g.HabilitarCredenciales = [] {
        // This calls the free function of that name, not the hook being assigned, so it does not
        // call itself.
        if (frmTovanel)
            HabilitarCredenciales();
    };
    g.MostrarBannerActualizacion = [](bool forzar) {
        if (frmTovanel)
            frmTovanel->MostrarBannerActualizacion(forzar);
    };
}

void InstalarPaginas(TGanchosVentana& g)
{
    g.NuevaVenta = [] {
        if (!frmTovanel)
            return;
        // The sale in course is left before the new one begins; in the reverse order DejarVenta
        // would act on the sale just started.
        frmTovanel->tbitemMainPos->DejarVenta(false);
        frmTovanel->tbitemMainPos->IniciarNuevaVenta();
    };
    g.MostrarVendedores = [](const QStringList& nombres, int seleccionado) {
        if (frmTovanel)
            frmTovanel->tbitemMainPos->LlenarVendedores(nombres, seleccionado);
    };
    g.MostrarVendedor = [](const QString& nombre) {
        if (frmTovanel)
            frmTovanel->tbitemMainPos->MostrarVendedor(nombre);
    };
    // Moves the focus without changing the page shown; bringing the sale page to the front is the
    // part of MostrarVentas.
    g.EnfocarCliente = [] {
        if (frmTovanel)
            frmTovanel->tbitemMainPos->CajaClienteVenta->edtClienteSeleccionado->setFocus();
    };
    g.MostrarClienteVenta = [](const TClienteVentaMostrado& cliente) {
        if (frmTovanel)
            frmTovanel->tbitemMainPos->MostrarClienteVenta(cliente);
    };
    g.EnfocarEscaner = [] {
        if (frmTovanel)
            frmTovanel->tbitemMainPos->edtCodigoEscaner->setFocus();
    };
    g.MostrarSerieFolioDevolucion = [](const QString& serie, const QString& folio) {
        if (!frmTovanel)
            return;
        frmTovanel->tbDevoluciones->lblSerieDevolucion->setText(serie);
        frmTovanel->tbDevoluciones->lblFolioDevolucion->setText(folio);
    };
    g.MostrarConfirmarCorteCaja = [](bool visible) {
        if (frmTovanel)
            frmTovanel->tbItemCorteCaja->trectbtnConfirmaCorteDeCaja->setVisible(visible);
    };
}

}

void InstalarGanchosVentana()
{
    // A reference to the shared table, so the assignments take effect for its other users. Calling
    // this again just replaces the hooks with equal ones.
    TGanchosVentana& g = GanchosVentana();
    InstalarSincronizacion(g);
    InstalarMarco(g);
    InstalarPaginas(g);
}
