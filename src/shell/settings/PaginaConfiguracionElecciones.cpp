/*
 * Fills the table returned by GanchosConfiguracion() with lambdas through which other code loads,
 * checks, reads and writes the settings page. Each lambda holds a QPointer, which Qt clears when
 * the page is destroyed, so it can test for the page before touching a widget. Choices travel as
 * one TDatosConfiguracion: LeerElecciones takes it from the widgets and MostrarElecciones puts it
 * back.
 */
#include "shell/settings/PaginaConfiguracionElecciones.h"

#include "core/settings/GanchosConfiguracion.h"
#include "shell/settings/PaginaConfiguracion.h"
#include "shell/settings/PantallaConfiguracion.h"

#include <QPointer>

namespace {

// Selects the item of that text; false when there is none.
bool SeleccionarTexto(QComboBox* combo, const QString& texto)
{
    // findText gives -1 for a missing text, and index -1 leaves nothing chosen, so an old choice
    // does not survive a failed search. Signals stay on: a changed index runs the handlers
    // connected in ConectarPaginaConfiguracion.
    combo->setCurrentIndex(combo->findText(texto));
    return combo->currentIndex() >= 0;
}

// A register kept shows the kept series and folio; one no longer offered leaves them disabled
// and empty.
void SerieFolio(QLineEdit* serie, QLineEdit* folio, bool hay, const QString& s, const QString& f)
{
    serie->setEnabled(hay);
    folio->setEnabled(hay);
    serie->setText(hay ? s : QString());
    folio->setText(hay ? f : QString());
}

void MostrarElecciones(TPaginaConfiguracion& p, const TDatosConfiguracion& c)
{
    // The warehouse goes first: its change runs ObtenerAlmacenes, which refills both register
    // combos with nothing chosen, so registers selected earlier would be lost.
    SeleccionarTexto(p.cbAlmacenSucursal, c.Almacen);
    const bool venta = SeleccionarTexto(p.cbNumeroCaja, c.CajaVenta);
    const bool devolucion = SeleccionarTexto(p.cmbCajaDevoluciones, c.CajaDevolucion);
    SeleccionarTexto(p.cbTicketImpresora, c.Impresora);
    SeleccionarTexto(p.cbTipoFuenteTicket, c.Fuente);
    p.edtTamañoFuenteTicket->setText(c.TamanoFuente);
    p.chbxIncluirDetallesVentaCc->setChecked(c.DetallesCorteCaja);
    p.chbxRemisionConf->setChecked(c.Remision);
    p.chbxTicketConf->setChecked(c.Ticket);
    p.chbxSincronizarVenta->setChecked(c.SincVentaAuto);
    // A sale register that was found leaves its series and folio untouched here, while the return
    // edits below are written in both cases.
    if (!venta)
        SerieFolio(p.edtSerieVentas, p.edtFolioVentas, false, {}, {});
    SerieFolio(p.edtSerieDevConfig, p.edtFolioDevolucionesConfig, devolucion, c.SerieDevolucion,
        c.FolioDevolucion);
}

// The register combo of that type with its records, series and folio edits.
void MostrarCajas(TPaginaConfiguracion& p, int tipo, const ACaja& cajas, bool limpiarSerieFolio)
{
    // 1 is the sale register; any other value is taken as the return register.
    const bool venta = tipo == 1;
    QComboBox* combo = venta ? p.cbNumeroCaja : p.cmbCajaDevoluciones;
    if (limpiarSerieFolio) {
        (venta ? p.edtSerieVentas : p.edtSerieDevConfig)->clear();
        (venta ? p.edtFolioVentas : p.edtFolioDevolucionesConfig)->clear();
    }
    // Without the blocker the refill would run the register handlers on a half-built list. Qt
    // makes the first item added to an empty combo current, which the closing setCurrentIndex(-1)
    // undoes.
    const QSignalBlocker bloqueo(combo);
    combo->clear();
    (venta ? p.CajasVenta : p.CajasDevolucion) = cajas;
    for (const TCaja& caja : cajas)
        combo->addItem(caja.Caja);
    combo->setCurrentIndex(-1);
}

}

void InstalarGanchosConfiguracion(TPaginaConfiguracion* Pagina)
{
    const QPointer<TPaginaConfiguracion> p(Pagina);
    TGanchosConfiguracion& g = GanchosConfiguracion();
    g.CargarPagina = [p] {
        if (p)
            CDConfiguracion::CargarPaginaConfiguracion();
    };
    // The pointer only guards the call: the check reads the main window's page, and its result is
    // dropped.
    g.RevisarDatos = [p] {
        if (p)
            ValidaDatosConfiguracion();
    };
    g.MostrarUrlServicio = [p](const QString& url) {
        if (p)
            p->edtURLServicioWeb->setText(url);
    };
    g.MostrarSincronizacionAutomatica = [p](bool activa) {
        if (!p)
            return;
        // setChecked emits toggled only on a change, so the caption is also set here for a box
        // already in that state.
        p->chbxActivarDesactivarSincAuto->setChecked(activa);
        p->chbxActivarDesactivarSincAuto->setText(activa ? "Si" : "No");
    };
    g.MostrarDetallesCorteCaja = [p](bool incluir) {
        if (p)
            p->chbxIncluirDetallesVentaCc->setChecked(incluir);
    };
    // Milliseconds since midnight: 00:05:00 gives 300000.
    g.IntervaloSincronizacion
        = [p] { return p ? qint64(p->TimeEdit1->time().msecsSinceStartOfDay()) : qint64(0); };
    g.LimpiarSucursales = [p] {
        if (p)
            p->cbAlmacenSucursal->clear();
    };
    g.AgregarSucursal = [p](const QString& almacen) {
        if (p)
            p->cbAlmacenSucursal->addItem(almacen);
    };
    g.SucursalElegida = [p] { return p ? TextoElegido(p->cbAlmacenSucursal) : QString(); };
    g.CajaElegida = [p](int tipo) {
        return !p ? QString() : TextoElegido(tipo == 1 ? p->cbNumeroCaja : p->cmbCajaDevoluciones);
    };
    g.MostrarCajas = [p](int tipo, const ACaja& cajas, bool limpiar) {
        if (p)
            MostrarCajas(*p, tipo, cajas, limpiar);
    };
    g.MostrarFormasPago = [p](const QStringList& formas) {
        if (!p)
            return;
        p->lstbxMetodosPago->clear();
        p->lstbxMetodosPago->addItems(formas);
    };
    g.LeerElecciones = [p] { return p ? DatosDePagina(*p) : TDatosConfiguracion(); };
    g.MostrarElecciones = [p](const TDatosConfiguracion& elecciones) {
        if (p)
            MostrarElecciones(*p, elecciones);
    };
    g.PeriodoElegido = [p] { return p ? p->cmbPeriodoSincronizacion->currentText() : QString(); };
    g.FechaInicialElegida = [p] { return p ? p->deFechaInicial->date() : QDate(); };
    g.MostrarPeriodoInicial = [p](const QDateTime& inicio) {
        if (!p)
            return;
        // The period goes before the date: its change handler may write a start date of its own,
        // and the stored one must win.
        p->cmbPeriodoSincronizacion->setCurrentIndex(1);
        p->deFechaInicial->setDateTime(inicio);
    };
}
