/*
 * Connects the screens that have a manager mode with the manager dialogs they share. For each one,
 * EnlazarPantallasGerente stores in d.Pantallas the steps that unlock and close it, and Botones
 * gives the page two callbacks that call d with the same code. The code in both places must agree,
 * or a page would open another screen's steps. The callbacks hold d by reference and the pages by
 * pointer, so these must outlive any use of them.
 */
#include "shell/manager/PantallasGerente.h"

#include "core/ConfiguracionEstacion.h"
#include "screens/DialogosGerente.h"
#include "screens/PaginaBusquedaArticulos.h"
#include "screens/PaginaCorteCaja.h"
#include "screens/PaginaDevoluciones.h"
#include "screens/PaginaHistorialDevoluciones.h"
#include "screens/PasosGerente.h"
#include "screens/VentanaPrincipal.h"
#include "shell/settings/PaginaConfiguracion.h"
#include "shell/utilities/PaginaUtilerias.h"

namespace {

// The page's buttons open the screen dialog for `codigo` and close manager mode on it.
template <class TPagina> void Botones(TDialogosGerente& d, TPagina* pagina, int codigo)
{
    // Works for any page type that has these two callback members. TPagina is here the template's
    // parameter, not the page base class.
    pagina->AbrirModoGerente = [&d, codigo] { d.AbrirDialogoPantalla(codigo); };
    pagina->CerrarModoGerente = [&d, codigo] { d.CerrarModoGerentePantalla(codigo); };
}

// Takes the whole window because the ticket and remission check boxes are on the settings page,
// not on the history page.
TPasosGerente PasosHistorialVentas(TVentanaPrincipal* v)
{
    TPaginaBusquedaArticulos* p = v->tbitemBusquedaArticulos;
    TControlesGerenteHistorialVentas c;
    c.lytModoGerenteHistorialVentas = p->lytModoGerenteHistorialVentas;
    c.trectbtnImprimirTicketHistorial = p->trectbtnImprimirTicketHistorial;
    c.trectbtnImprimirRemisionHistorial = p->trectbtnImprimirRemisionHistorial;
    c.lytbtnOperacionesHistorialVentas = p->lytbtnOperacionesHistorialVentas;
    c.chbxTicketConf = v->tbitemConfPrincipal->chbxTicketConf;
    c.chbxRemisionConf = v->tbitemConfPrincipal->chbxRemisionConf;
    c.btnFocusReimprimir = p->btnFocusReimprimir;
    c.TeclasRapidas = [p](bool visible) { p->TeclasRapidasHistorialVentas(visible); };
    return PasosGerenteHistorialVentas(c);
}

// All its controls are on the page itself, so the page is enough.
TPasosGerente PasosCorteCaja(TPaginaCorteCaja* p)
{
    TControlesGerenteCorteCaja c;
    c.recModoGerenteCorteCaja = p->recModoGerenteCorteCaja;
    c.recCerrarModoGerenteCorteCaja = p->recCerrarModoGerenteCorteCaja;
    c.trectbtnMuestraModalReimpresion = p->trectbtnMuestraModalReimpresion;
    c.btnFocusModalReimpresionCorte = p->btnFocusModalReimpresionCorte;
    c.spdbtnConfirmaCorteDeCaja = p->spdbtnConfirmaCorteDeCaja;
    c.lytCorteConfirmado = p->lytCorteConfirmado;
    c.lblCantidadesDesiguales = p->lblCantidadesDesiguales;
    c.TeclasRapidas = [p](bool visible) { p->TeclasRapidasCorteCaja(visible); };
    return PasosGerenteCorteCaja(c);
}

}

void EnlazarPantallasGerente(TDialogosGerente& d, TVentanaPrincipal* v)
{
    d.Pantallas[TDialogosGerente::HistorialVentas] = PasosHistorialVentas(v);
    Botones(d, v->tbitemBusquedaArticulos, TDialogosGerente::HistorialVentas);

    TPaginaDevoluciones* devoluciones = v->tbDevoluciones;
    // The controls are given by position, so their order must follow the fields of the structure
    // that receives them.
    d.Pantallas[TDialogosGerente::Devoluciones]
        = PasosGerenteDevoluciones({ devoluciones->recReimprimirTicketDevolucionPantallaPrincipal,
            devoluciones->recModoGerenteDevolucion, devoluciones->recCierraModoGerenteDevolucion });
    Botones(d, devoluciones, TDialogosGerente::Devoluciones);

    TPaginaHistorialDevoluciones* historial = v->tbHistorialDevoluciones;
    // The second control comes from the returns page, not from the history: the two screens are
    // linked here, and removing it from there affects this one.
    d.Pantallas[TDialogosGerente::HistorialDevoluciones] = PasosGerenteHistorialDevoluciones(
        { historial->recModoGerenteHistorialDevolucion, devoluciones->recModoGerenteDevolucion,
            historial->recCerrarModoGerenteHistDev, historial->recReimprimirTicketHistDev });
    Botones(d, historial, TDialogosGerente::HistorialDevoluciones);

    d.Pantallas[TDialogosGerente::CorteCaja] = PasosCorteCaja(v->tbItemCorteCaja);
    Botones(d, v->tbItemCorteCaja, TDialogosGerente::CorteCaja);

    TPaginaUtilerias* utilerias = v->tbItemUtilerias;
    // This page has its own lock and unlock methods, so its steps are set directly. The database
    // engine is read at each unlock, not when the screens are connected; only engine 1 shows the
    // database status.
    d.Pantallas[TDialogosGerente::Utilerias].Desbloquear = [utilerias] {
        utilerias->DesbloquearGerente();
        if (Estacion().MotorBaseDatos() == 1)
            utilerias->MostrarEstatusBD();
    };
    d.Pantallas[TDialogosGerente::Utilerias].Cerrar = [utilerias] { utilerias->BloquearGerente(); };
    Botones(d, utilerias, TDialogosGerente::Utilerias);
}
