#include "sync/ResumenSincronizacion.h"

#include "app/Logs.h"
#include "app/unidadTovanel.h"
#include "platform/ui/Trabajadores.h"
#include "sync/LNControl.h"
#include "sync/PanelResumenSincronizacion.h"

#include <QPushButton>

void ConectarResumenSincronizacion(TfrmTovanel* Ventana)
{
    QObject::connect(Ventana->recFondoDiferenciasCatalogos->btnrecCancelaSincCompletaDif,
        &QPushButton::clicked, Ventana, [] { btnrecCancelaSincCompletaDifClick(); });
}

void btnrecCancelaSincCompletaDifClick()
{
    EscribirLogOperaciones("Se cerró modal resumén de sincronización");
    frmTovanel->OcultarModal(frmTovanel->recFondoDiferenciasCatalogos);
}

void MostrarResumenSincronizacion()
{
    IniciarTrabajador([] { LNControl::ValidarRegistrosLocalVSWeb(2); });
}
