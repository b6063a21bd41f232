/*
 * Builds the callbacks that unlock a screen when manager mode opens and lock it again when it
 * closes. Building a TPasosGerente changes nothing on screen; the controls change when its holder
 * calls the steps. The lambdas copy control or page pointers, not the widgets, so the widgets must
 * outlive the callbacks. Steps that a screen does not set stay as TPasosGerente has them.
 */
#include "screens/PasosGerente.h"

#include "core/Sesion.h"
#include "sales/VentaEnCurso.h"
#include "screens/AyudaVentaAgil.h"
#include "screens/PaginaVentaAgil.h"
#include "screens/PaginaVentas.h"

#include <QAbstractItemView>
#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QTableView>

namespace {

// The null check is what lets a screen leave out controls it lacks, since the steps pass their
// pointers on unchecked.
void Ver(QWidget* control, bool visible)
{
    if (control)
        control->setVisible(visible);
}

void Texto(QLabel* etiqueta, const QString& texto)
{
    if (etiqueta)
        etiqueta->setText(texto);
}

// A missing checkbox counts as unticked.
bool Marcada(const QCheckBox* casilla)
{
    return casilla && casilla->isChecked();
}

// Columns 4 and 5 hidden, no rows, no selection.
void VaciarRejillaCorte(QAbstractItemView* rejilla)
{
    rejilla->setEnabled(false);
    // Only a QTableView has columns to hide; for another kind of view the cast gives null and the
    // other steps still apply.
    if (auto* tabla = qobject_cast<QTableView*>(rejilla)) {
        tabla->setColumnHidden(4, true);
        tabla->setColumnHidden(5, true);
    }
    rejilla->clearSelection();
    // The rows are removed from the model itself, so any other view on that model loses them too.
    if (QAbstractItemModel* modelo = rejilla->model())
        modelo->removeRows(0, modelo->rowCount());
}

}

TPasosGerente PasosGerenteHistorialVentas(const TControlesGerenteHistorialVentas& c)
{
    TPasosGerente pasos;
    pasos.Desbloquear = [c] {
        Ver(c.lytModoGerenteHistorialVentas, false);
        // The boxes are read when the mode opens, not when the steps are built. Ticket wins: with
        // both ticked, ticket is true and remision false, so only the ticket button shows; with
        // neither ticked, no print button shows.
        const bool ticket = Marcada(c.chbxTicketConf);
        Ver(c.trectbtnImprimirTicketHistorial, ticket);
        const bool remision = !ticket && Marcada(c.chbxRemisionConf);
        Ver(c.trectbtnImprimirRemisionHistorial, remision);
        Ver(c.btnFocusReimprimir, ticket || remision);
        Ver(c.lytbtnOperacionesHistorialVentas, true);
    };
    pasos.Cerrar = [c] {
        Ver(c.trectbtnImprimirTicketHistorial, false);
        Ver(c.trectbtnImprimirRemisionHistorial, false);
        Ver(c.btnFocusReimprimir, false);
        Ver(c.lytModoGerenteHistorialVentas, true);
        Ver(c.lytbtnOperacionesHistorialVentas, false);
    };
    pasos.TeclasRapidas = c.TeclasRapidas;
    return pasos;
}

TPasosGerente PasosGerenteDevoluciones(const TControlesGerenteDevoluciones& c)
{
    TPasosGerente pasos;
    // One lambda serves both directions, so the strip is visible exactly when the other two
    // controls are hidden.
    auto poner = [c](bool gerente) {
        Ver(c.recReimprimirTicketDevolucionPantallaPrincipal, gerente);
        Ver(c.recModoGerenteDevolucion, !gerente);
        Ver(c.recCierraModoGerenteDevolucion, gerente);
    };
    pasos.Desbloquear = [poner] { poner(true); };
    pasos.Cerrar = [poner] { poner(false); };
    return pasos;
}

TPasosGerente PasosGerenteCorteCaja(const TControlesGerenteCorteCaja& c)
{
    TPasosGerente pasos;
    pasos.Desbloquear = [c] {
        if (c.strgrdCorteCaja)
            c.strgrdCorteCaja->setEnabled(true);
        Ver(c.recModoGerenteCorteCaja, false);
        for (QWidget* control : { c.recCerrarModoGerenteCorteCaja,
                 c.trectbtnMuestraModalReimpresion, c.btnFocusModalReimpresionCorte })
            Ver(control, true);
    };
    pasos.Cerrar = [c] {
        // The figures are reset along with the grid, so a cut shown in manager mode does not stay
        // readable after it closes.
        for (QLabel* importe : { c.lblTotalVentasCredito, c.lblImportePagado, c.lblTotalCambio })
            Texto(importe, QStringLiteral("$0"));
        Ver(c.recModoGerenteCorteCaja, true);
        for (QWidget* control :
            { c.recCerrarModoGerenteCorteCaja, c.trectbtnMuestraModalReimpresion,
                c.btnFocusModalReimpresionCorte, c.lytCorteConfirmado, c.lblCantidadesDesiguales })
            Ver(control, false);
        if (c.spdbtnConfirmaCorteDeCaja)
            c.spdbtnConfirmaCorteDeCaja->setEnabled(true);
        if (c.strgrdCorteCaja)
            VaciarRejillaCorte(c.strgrdCorteCaja);
        Texto(c.lblCantidadVentas, QStringLiteral("0"));
        Texto(c.lblDatoCorteCajaTotal, QStringLiteral("$0"));
    };
    pasos.TeclasRapidas = c.TeclasRapidas;
    // The reprint is what manager mode opens on the cut screen.
    pasos.Enfocar = [c] {
        if (c.btnFocusModalReimpresionCorte)
            c.btnFocusModalReimpresionCorte->setFocus();
    };
    return pasos;
}

TPasosGerente PasosGerenteHistorialDevoluciones(const TControlesGerenteHistorialDevoluciones& c)
{
    TPasosGerente pasos;
    pasos.Desbloquear = [c] {
        Ver(c.recModoGerenteHistorialDevolucion, false);
        Ver(c.recModoGerenteDevolucion, false);
        Ver(c.recCerrarModoGerenteHistDev, true);
        Ver(c.recReimprimirTicketHistDev, true);
    };
    pasos.Cerrar = [c] {
        Ver(c.recModoGerenteHistorialDevolucion, true);
        Ver(c.recModoGerenteDevolucion, true);
        Ver(c.recCerrarModoGerenteHistDev, false);
        Ver(c.recReimprimirTicketHistDev, false);
    };
    return pasos;
}

TPasosGerente PasosGerenteVentaAgil(TPaginaVentaAgil* pagina)
{
    TPasosGerente pasos;
    pasos.Desbloquear = [pagina] {
        pagina->recModoGerenteVentaAgil->show();
        pagina->layTeclasRapidasVentaAgil->show();
        pagina->edtProductoVentaAgil->setFocus();
    };
    pasos.Cerrar = [pagina] {
        // The shortcut buttons are left as they are; hiding them belongs to the TeclasRapidas
        // step.
        pagina->recModoGerenteVentaAgil->hide();
        pagina->edtProductoVentaAgil->setFocus();
    };
    pasos.TeclasRapidas = [pagina](bool activas) {
        pagina->layTeclasRapidasVentaAgil->setVisible(activas);
        if (!activas)
            pagina->recFondoAyudaVentaAgil->hide();
    };
    pasos.Enfocar = [pagina] { pagina->edtProductoVentaAgil->setFocus(); };
    return pasos;
}

// Fills an existing TPasosGerente and leaves its TeclasRapidas untouched. Cerrar holds modo by
// reference, so modo must live as long as pasos.
void AsignarPasosGerenteVentas(
    TPasosGerente& pasos, TPaginaVentas* pagina, const TModoGerente& modo)
{
    pasos.Desbloquear = [pagina] {
        pagina->MostrarModoGerente(true);
        pagina->TeclasRapidasVentas(true);
        if (!pagina->Venta().VentaCargada) {
            pagina->CajaClienteVenta->cbListaPrecios->setEnabled(true);
            pagina->edtPrecioManual->setEnabled(true);
            pagina->edtDescGlobal->setEnabled(true);
        }
        pagina->EnfocarCaptura();
    };
    pasos.Enfocar = [pagina] { pagina->EnfocarCaptura(); };
    // Runs before the flag is cleared: it still says whether the mode was open.
    pasos.Cerrar = [pagina, &modo] {
        pagina->MostrarModoGerente(false);
        // The same test as in Desbloquear, taken again at closing time: on a loaded sale the
        // prices and permissions are left alone.
        if (pagina->Venta().VentaCargada)
            return;
        pagina->CajaClienteVenta->cbListaPrecios->setEnabled(false);
        // When the mode was not open, the unit prices are not redrawn, but the price list is still
        // disabled and the permissions are applied again.
        if (modo.ModoGerenteActivo())
            pagina->RestaurarPreciosUnitarios();
        // Nothing here disables edtPrecioManual or edtDescGlobal directly; this call is what
        // returns them to the seller's permissions.
        pagina->PrepararPermisos(Sesion().CajaVenta().IdUsuarioVendedor);
    };
}
