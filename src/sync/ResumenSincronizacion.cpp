/*
 * Opens and closes the summary of local against central records. Showing it hands the comparison
 * to a worker, so the caller does not wait for it; closing it hides the modal and turns the
 * shortcut keys of three pages on again.
 */
#include "sync/ResumenSincronizacion.h"

#include "app/Logs.h"
#include "app/unidadTovanel.h"
#include "cashoffice/PaginaCorteCaja.h"
#include "platform/ui/Trabajadores.h"
#include "screens/PaginaBusquedaArticulos.h"
#include "screens/PaginaVentas.h"
#include "sync/LNControl.h"
#include "sync/PanelResumenSincronizacion.h"

#include <QPushButton>

void ConectarResumenSincronizacion(TfrmTovanel* Ventana)
{
    // Ventana is the context object, so the connection ends when the window is destroyed.
    QObject::connect(Ventana->recFondoDiferenciasCatalogos->btnrecCancelaSincCompletaDif,
        &QPushButton::clicked, Ventana, [] { btnrecCancelaSincCompletaDifClick(); });
}

void btnrecCancelaSincCompletaDifClick()
{
    EscribirLogOperaciones("Se cerró modal resumén de sincronización");
    frmTovanel->OcultarModal(frmTovanel->recFondoDiferenciasCatalogos);
    frmTovanel->tbitemMainPos->TeclasRapidasVentas(true);
    frmTovanel->tbitemBusquedaArticulos->TeclasRapidasHistorialVentas(true);
    frmTovanel->tbItemCorteCaja->TeclasRapidasCorteCaja(true);
}

void MostrarResumenSincronizacion()
{
    IniciarTrabajador([] { LNControl::ValidarRegistrosLocalVSWeb(2); });
}
