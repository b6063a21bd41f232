/*
 * Lists past sales for a date range and customer, and cancels, resends or invoices the one
 * selected. The constructor builds the filters, the grid, the buttons and two modals, then
 * registers two hooks through which the invoicing and delivery-note code reach the page. A query
 * puts its rows in filas_ and copies them to the grid in the same order, so a grid row number is
 * also an index into filas_. The actions take their sale from FilaSeleccionada, which relies on
 * that match. Anything that refills one of the two has to refill the other.
 */
#include "screens/PaginaBusquedaArticulos.h"

#include "cashoffice/DevolucionesDeVenta.h"
#include "core/Logs.h"
#include "documents/CDFacturacion.h"
#include "documents/FormatoRemision.h"
#include "documents/InicioFacturacion.h"
#include "masterdata/CDClientes.h"
#include "platform/rtl/Errores.h"
#include "platform/rtl/Reloj.h"
#include "platform/ui/CeldaMarca.h"
#include "platform/ui/Mensajes.h"
#include "sales/LNPedidos.h"
#include "screens/ModalReenviarVentas.h"
#include "screens/PaginaBusquedaArticulosWeb.h"
#include "screens/UnidadEstilos.h"
#include "sync/UltimaSincronizacion.h"

#include <QComboBox>
#include <QDateEdit>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QPointer>
#include <QPushButton>
#include <QTableWidget>
#include <QVBoxLayout>

using namespace CDPedidos;

namespace {

// The object name is set along with the parent, and the date shows day first whatever the system
// locale is.
QDateEdit* Fecha(QWidget* padre, const char* nombre)
{
    auto* fecha = CrearControl<QDateEdit>(padre, nombre);
    fecha->setDisplayFormat(QStringLiteral("dd/MM/yyyy"));
    fecha->setCalendarPopup(true);
    return fecha;
}

// Stacks a caption over a control. The control is reparented from the page to the new widget,
// which itself has no parent until the layout it is added to is installed on the page. The caption
// is read as UTF-8, so accented text works in a plain literal.
QWidget* Campo(const char* titulo, QWidget* control)
{
    auto* campo = new QWidget;
    auto* layout = new QVBoxLayout(campo);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(new QLabel(QString::fromUtf8(titulo)));
    layout->addWidget(control);
    return campo;
}

}

// VentaGeneral is kept as a reference, not copied, so it has to outlive the page. A reprint
// therefore sees the sale as it stands at that moment, not as it was when the page was built.
TPaginaBusquedaArticulos::TPaginaBusquedaArticulos(
    const TVentaEnCurso& VentaGeneral, QWidget* padre)
    : TPagina("tbitemBusquedaArticulos", padre)
    , ventaGeneral_(VentaGeneral)
{
    lblFechaUltimaSincHistorialVentas
        = CrearControl<QLabel>(this, "lblFechaUltimaSincHistorialVentas");
    SeguirUltimaSincronizacion(lblFechaUltimaSincHistorialVentas);
    deFechaInicialHistorialVentas = Fecha(this, "deFechaInicialHistorialVentas");
    deFechaFinalHistorialVentas = Fecha(this, "deFechaFinalHistorialVentas");
    cbcomboclientesHistorial = CrearControl<QComboBox>(this, "cbcomboclientesHistorial");
    cbcomboclientesHistorial->setMinimumWidth(280);
    strgrdDetalleVentaHistorial = CrearControl<QTableWidget>(
        this, "strgrdDetalleVentaHistorial", 0, int(ColumnasHistorialVenta));
    QTableWidget* grid = strgrdDetalleVentaHistorial;
    // Titles are matched to columns by position, so they have to follow the order of the Hv column
    // constants used for the cells.
    grid->setHorizontalHeaderLabels({ "IdPedidoWeb", "Fecha", "Cantidad", "Importe", "Folio Venta",
        "Estatus", "", "", "", "En Web", "Pendiente", "" });
    // These columns are hidden, not dropped: cancelling reads HvId and HvNumeroOrden from the row,
    // and the reprints and invoicing also need HvId.
    for (const int oculta : { HvId, HvNumeroOrden, HvCorteCaja, HvOculta })
        grid->setColumnHidden(oculta, true);
    grid->setSelectionBehavior(QAbstractItemView::SelectRows);
    grid->setSelectionMode(QAbstractItemView::SingleSelection);
    grid->setEditTriggers(QAbstractItemView::NoEditTriggers);
    // Tab leaves the list for the buttons; the arrows move in it.
    grid->setTabKeyNavigation(false);
    grid->horizontalHeader()->setSectionResizeMode(QHeaderView::Stretch);
    grid->verticalHeader()->hide();
    AplicarFondoCombo(cbcomboclientesHistorial);
    AplicarEstiloEncabezadoGrid(grid);
    recFondoObtenerVentaWeb = new TModalObtenerVentaWeb(this);
    recFondoReenviarVentas = new TModalReenviarVentas(this);

    auto* filtros = new QHBoxLayout;
    filtros->addWidget(Campo("Fecha Inicial", deFechaInicialHistorialVentas));
    filtros->addWidget(Campo("Fecha Final", deFechaFinalHistorialVentas));
    filtros->addWidget(Campo("Cliente", cbcomboclientesHistorial));
    // CrearBotones has to run before the next line, because it fills ConsultarHisorialVentas,
    // whose rectangle goes beside the filters. The layout it returns is kept aside and added last,
    // under the grid.
    QLayout* botones = CrearBotones();
    filtros->addWidget(ConsultarHisorialVentas.Rectangulo, 0, Qt::AlignBottom);
    filtros->addStretch(1);
    filtros->addWidget(lblFechaUltimaSincHistorialVentas, 0, Qt::AlignBottom);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(filtros);
    layout->addWidget(grid, 1);
    layout->addLayout(botones);
    // The tab order names the grid, the combo and the key twins, so it is set once all of them
    // exist.
    OrdenarTabulador();

    // This hook holds a plain pointer to the page, which is why the destructor replaces it.
    CDFacturacion::GanchosFacturacion().ConsultarHistorialVentas
        = [this] { ListarHistorialVentas(); };
    // The guarded pointer turns null when the page is destroyed, so a later call through this hook
    // does nothing and the destructor can leave it in place.
    GanchosRemision().TeclasRapidasHistorialVentas = [pagina = QPointer(this)](bool Visible) {
        if (pagina)
            pagina->TeclasRapidasHistorialVentas(Visible);
    };
}

TPaginaBusquedaArticulos::~TPaginaBusquedaArticulos()
{
    // Leaving the invoicing page after this page is gone reloads nothing.
    CDFacturacion::GanchosFacturacion().ConsultarHistorialVentas = [] {};
}

// Resets the page without querying: the user sees an empty list until a search is made. filas_ is
// emptied together with the grid so that no earlier sale can still be picked.
void TPaginaBusquedaArticulos::PrepararPantallaHistorialVentas()
{
    deFechaInicialHistorialVentas->setDate(Hoy());
    deFechaFinalHistorialVentas->setDate(Hoy());
    CDClientes::CargarClientesConVentas(cbcomboclientesHistorial);
    filas_.clear();
    strgrdDetalleVentaHistorial->setRowCount(0);
}

void TPaginaBusquedaArticulos::ListarHistorialVentas()
{
    EscribirLogOperaciones(QStringLiteral("Se consultó ventas en pantalla historial de ventas"));
    const QDate inicial = deFechaInicialHistorialVentas->date();
    const QDate final = deFechaFinalHistorialVentas->date();
    const QString rechazo = ValidarRangoFechasVentas(inicial, final);
    // A refused range returns before anything is cleared, so the previous list stays on screen and
    // usable.
    if (!rechazo.isEmpty()) {
        ShowMessage(rechazo);
        return;
    }
    QTableWidget* grid = strgrdDetalleVentaHistorial;
    // Both copies are emptied before the query. If it throws, filas_ is still empty and the grid
    // ends with no rows instead of showing results of an earlier search.
    filas_.clear();
    grid->setRowCount(0);
    try {
        // Index 0, or -1 for no choice, passes an empty customer name; a real customer starts at
        // index 1.
        const QString cliente = cbcomboclientesHistorial->currentIndex() > 0
            ? cbcomboclientesHistorial->currentText()
            : QString();
        filas_ = LNPedidos::ListarHistorialVentas(inicial, final, cliente);
    } catch (const std::exception& e) {
        const QString texto = NombreClase(e) + " Error al consultar las ventas : " + MensajeDe(e);
        ShowMessage(texto);
        EscribirLogExcepciones(texto);
    }
    grid->setRowCount(int(filas_.size()));
    // Each row needs at least ColumnasHistorialVenta strings, since the cells are read by index.
    // The two flag columns become mark cells, ticked by an exact "True"; other columns show their
    // text unchanged.
    for (int r = 0; r < int(filas_.size()); ++r)
        for (int c = 0; c < ColumnasHistorialVenta; ++c)
            grid->setItem(r, c,
                c == HvEnWeb || c == HvPendiente ? CeldaMarca(filas_[r][c] == u"True")
                                                 : new QTableWidgetItem(filas_[r][c]));
    // Clears the current cell, so after a search FilaSeleccionada gives nullptr until the user
    // picks a row.
    grid->setCurrentCell(-1, -1);
}

void TPaginaBusquedaArticulos::btnConsultarHisorialVentasClick()
{
    ListarHistorialVentas();
    // The arrows go on in the list just asked for.
    if (strgrdDetalleVentaHistorial->rowCount() > 0)
        strgrdDetalleVentaHistorial->setFocus(Qt::OtherFocusReason);
}

// Returns a pointer into filas_, not a copy: it is valid only until the next search or reset
// empties the vector. currentRow is -1 when nothing is selected, which gives nullptr.
const QStringList* TPaginaBusquedaArticulos::FilaSeleccionada() const
{
    const int fila = strgrdDetalleVentaHistorial->currentRow();
    return fila >= 0 && fila < int(filas_.size()) ? &filas_[fila] : nullptr;
}

// Runs the checks one after another, stopping at the first refusal, then asks for confirmation,
// and only then cancels. The page keys are off while its messages and questions are open.
void TPaginaBusquedaArticulos::CancelarVentaLocal()
{
    const QStringList* fila = FilaSeleccionada();
    EscribirLogOperaciones("Se canceló el pedido: " + (fila ? fila->value(HvNumeroOrden) : ""));
    TeclasRapidasHistorialVentas(false);
    // A null row has to be refused by this first check, because the following ones dereference
    // fila as soon as rechazo is empty.
    QString rechazo = ValidarCancelacionVenta(fila);
    if (rechazo.isEmpty())
        rechazo = ValidarVentaEnOficina(fila->value(HvId).toInt());
    if (rechazo.isEmpty())
        rechazo = ValidarVentaSinDevoluciones(fila->value(HvId).toInt());
    // Read before cancelling, since the closing message needs it after the row is gone. The &&
    // also keeps a null row from being dereferenced.
    const bool conCorte = rechazo.isEmpty() && VentaConCorteCaja(*fila);
    if (!rechazo.isEmpty())
        ShowMessage(rechazo);
    // A paid sale is voided only on purpose: the box opens on "No".
    else if (Confirmar(QStringLiteral("¿Está seguro que desea cancelar la venta?"))
        && (!conCorte
            || Confirmar(
                QStringLiteral("La venta ya tiene corte de caja aplicado, la cancelación "
                               "afectará el corte en futuras consultas, ¿Desea continuar?")))) {
        const TRespuesta r
            = LNPedidos::CancelarVenta(fila->value(HvId).toInt(), fila->value(HvNumeroOrden));
        // Code 0 means cancelled, 1 carries a message of its own to show, and any other value gets
        // the general failure text.
        if (r.IdRespuesta == 0) {
            // Refilling the list empties filas_, so fila points to nothing valid from here on; the
            // message below uses conCorte instead.
            ListarHistorialVentas();
            ShowMessage(conCorte ? QStringLiteral("Se ha cancelado la venta.")
                                 : QStringLiteral("Se ha cancelado la venta"));
        } else if (r.IdRespuesta == 1)
            ShowMessage(r.MensajeRespuesta);
        else
            ShowMessage(QStringLiteral("Ocurrió un problema al guardar la venta cancelada"));
    }
    TeclasRapidasHistorialVentas(true);
}

void TPaginaBusquedaArticulos::spdbtnReenviarVentaHistorialClick()
{
    const QStringList* fila = FilaSeleccionada();
    // The flag tells an absent selection apart from a row, as an empty list stands in for the
    // missing one.
    recFondoReenviarVentas->Abrir(fila ? *fila : QStringList(), fila != nullptr);
}

void TPaginaBusquedaArticulos::spdbtnFacturarHistorialVentasClick()
{
    const QStringList* fila = FilaSeleccionada();
    TFilaHistorialFacturar venta;
    // With no selection, venta goes on with its default values, so the refusal is left to
    // FacturarHistorialVentas.
    if (fila) {
        venta.Seleccionada = true;
        venta.IdPedidoWeb = fila->value(HvIdPedidoWeb);
        venta.Estatus = fila->value(HvEstatus);
        venta.IdPedidoLocal = fila->value(HvId);
        venta.EnWeb = fila->value(HvEnWeb);
        venta.Pendiente = fila->value(HvPendiente);
    }
    FacturarHistorialVentas(venta);
}
