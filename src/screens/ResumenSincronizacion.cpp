/*
 * Links the summary modal of the main window to the record check. ConectarResumenSincronizacion
 * wires the accept button and installs three hooks, which empty the modal, show a result or clear
 * the busy state. MostrarResumenSincronizacion starts the check in mode 2, and MostrarResumen
 * decides what the modal then offers.
 */
#include "screens/ResumenSincronizacion.h"

#include "core/Logs.h"
#include "platform/ui/Trabajadores.h"
#include "screens/PaginaBusquedaArticulos.h"
#include "screens/PaginaCorteCaja.h"
#include "screens/PaginaVentas.h"
#include "screens/PanelResumenSincronizacion.h"
#include "screens/VentanaPrincipal.h"
#include "sync/LNControl.h"

#include <QLabel>
#include <QPointer>
#include <QPushButton>

namespace {

// The record check's outcome on the summary modal of `v`.
void MostrarResumen(TVentanaPrincipal& v, int modo,
    const std::vector<TFilaResumenSincronizacion>& filas, bool iguales, const QString& sello)
{
    TPanelResumenSincronizacion* panel = v.recFondoDiferenciasCatalogos;
    panel->MostrarCatalogos(filas);
    // Mode 2 opens the modal even when nothing differs. With mode 1 and equal records, abrir is
    // false and a panel still on screen is closed instead.
    const bool abrir = modo == 2 || !iguales;
    if (abrir && !sello.isEmpty())
        panel->Label162->setText("Fecha/Hora última sincronización: " + sello);
    panel->Label163->setVisible(modo == 2 && iguales);
    // Mode 2 with equal records hides this button and shows Label163 in its place.
    panel->recSincronizarDiferencias->setVisible(modo == 1 || !iguales);
    if (abrir)
        v.MostrarModal(panel, panel->edtFocusPrincipalModalResumenSincronizacion);
    else if (!panel->isHidden())
        v.OcultarModal(panel);
    v.Ocupado(false);
}

}

void ConectarResumenSincronizacion(TVentanaPrincipal* Ventana)
{
    QObject::connect(Ventana->recFondoDiferenciasCatalogos->btnrecCancelaSincCompletaDif,
        &QPushButton::clicked, Ventana, [] { btnrecCancelaSincCompletaDifClick(); });
    // The hooks copy this guarded pointer, which turns null once the window is destroyed, so a
    // late call does nothing.
    const QPointer<TVentanaPrincipal> v(Ventana);
    TGanchosResumenSincronizacion& ganchos = GanchosResumenSincronizacion();
    ganchos.Vaciar = [v] {
        if (v)
            v->recFondoDiferenciasCatalogos->MostrarCatalogos({});
    };
    ganchos.Mostrar = [v](int modo, const std::vector<TFilaResumenSincronizacion>& filas,
                          bool iguales, const QString& sello) {
        if (v)
            MostrarResumen(*v, modo, filas, iguales, sello);
    };
    ganchos.Desocupar = [v] {
        if (v)
            v->Ocupado(false);
    };
}

void btnrecCancelaSincCompletaDifClick()
{
    EscribirLogOperaciones("Se cerró modal resumén de sincronización");
    frmTovanel->OcultarModal(frmTovanel->recFondoDiferenciasCatalogos);
    // Shortcut keys of the three pages are switched on again only after the modal is hidden.
    frmTovanel->tbitemMainPos->TeclasRapidasVentas(true);
    frmTovanel->tbitemBusquedaArticulos->TeclasRapidasHistorialVentas(true);
    frmTovanel->tbItemCorteCaja->TeclasRapidasCorteCaja(true);
}

void MostrarResumenSincronizacion()
{
    IniciarTrabajador([] { LNControl::ValidarRegistrosLocalVSWeb(2); });
}
