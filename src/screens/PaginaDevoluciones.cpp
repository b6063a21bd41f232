/*
 * Builds the returns page, wires its buttons and keeps its form in step with the return being
 * captured. The constructor creates the capture form and the pop-up panels first, because the
 * styling, connecting and clearing that follow use their widgets at once. The return in progress
 * is held in devolucion_, with the chosen sale, customer and sale lines beside it, and
 * LimpiarCamposDevoluciones resets data and form together. The status box decides what can be
 * edited: HabilitarCapturaDevolucion reads its text, so the status has to be written before that
 * call.
 */
#include "screens/PaginaDevoluciones.h"

#include "cashoffice/FormatosDevolucion.h"
#include "cashoffice/LNDevoluciones.h"
#include "core/Logs.h"
#include "core/Sesion.h"
#include "core/login/LNConfiguracion.h"
#include "masterdata/LNRazonDevoluciones.h"
#include "masterdata/RedondeoEmpresa.h"
#include "platform/rtl/Mascaras.h"
#include "platform/rtl/Reloj.h"
#include "products/LNProductos.h"
#include "screens/PanelConfirmacionDevolucion.h"
#include "screens/UnidadEstilos.h"
#include "screens/VentanaPrincipal.h"

#include <QComboBox>
#include <QDateEdit>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QSignalBlocker>
#include <QTabBar>
#include <QTableWidget>
#include <QVBoxLayout>

namespace {

// Makes an empty, read-only grid where a click selects one whole row. The number of headings sets
// the number of columns, and there must be at least two, because column 1 is the one stretched.
QTableWidget* CrearGrid(QWidget* padre, const char* nombre, const QStringList& columnas)
{
    auto* grid = CrearControl<QTableWidget>(padre, nombre, 0, int(columnas.size()));
    grid->setHorizontalHeaderLabels(columnas);
    grid->setSelectionBehavior(QAbstractItemView::SelectRows);
    grid->setSelectionMode(QAbstractItemView::SingleSelection);
    grid->setEditTriggers(QAbstractItemView::NoEditTriggers);
    // The figures take what they need and the product or customer name the rest.
    grid->horizontalHeader()->setSectionResizeMode(QHeaderView::ResizeToContents);
    // Must come after the call for the whole header, which sets the mode of every column and would
    // undo this one.
    grid->horizontalHeader()->setSectionResizeMode(1, QHeaderView::Stretch);
    return grid;
}

// A plain bold label owned by its parent. It gets no object name, unlike the controls made with
// CrearControl.
QLabel* Titulo(QWidget* padre, const QString& texto)
{
    auto* etiqueta = new QLabel(texto, padre);
    etiqueta->setStyleSheet(QStringLiteral("font-weight: bold"));
    return etiqueta;
}

}

// The confirmation panel has to exist before Conectar, which connects its accept button. The
// clearing comes last, as it reaches into widgets from all the earlier steps and leaves the page
// ready for a new return.
TPaginaDevoluciones::TPaginaDevoluciones(QWidget* padre)
    : TPagina("tbDevoluciones", padre)
{
    CrearCaptura();
    CrearBusquedaVentas();
    CrearLineasVenta();
    CrearCargaDevolucion();
    recFondoConfirmacionesDevolucion = new TPanelConfirmacionDevolucion(this);
    AplicarEstilosEntradas();
    Conectar();
    InstalarTeclado();
    LimpiarCamposDevoluciones();
}

// Covers the pop-up panels as well as the form, so it can run only after all the methods that
// create them; any pointer not yet assigned would be used here.
void TPaginaDevoluciones::AplicarEstilosEntradas()
{
    for (QWidget* edit : std::initializer_list<QWidget*> { edtSerieVentaDevolucion,
             edtFolioVentaDevolucion, edtSerieDevolucion, edtFolioDevolucion, edtEstatusDevolucion,
             edtReferenciaDevolucion, edtObservacionesDevolucion, edtDescProductoDevolucion,
             edtCantidadProductoDevoluciones, edtPrecioProductoVentaDev, edtNoClienteFiltroBusqueda,
             edtRazonSocialClienteFiltroBusqueda })
        AplicarFondoEdit(edit);
    AplicarFondoMemo(edtObservacionesDetDevolucion);
    for (QComboBox* combo :
        { cbRazonDevolucionEncabezado, cmbAlmacenesDevolucion, cbRazonDevolucionDetalle })
        AplicarFondoCombo(combo);
    for (QTableView* grid : { strgrddevoluciones, strgrdFiltrosVentasBusqueda,
             strgrdBuscarProductoVentaDev, strgrdDevolucionesObtenidas })
        AplicarEstiloEncabezadoGrid(grid);
    for (QPushButton* boton : { btnBuscarVentaDevolucion, spdbtnBuscarArticulosDevolucion,
             spdbtnAgregarProductoDevolucion, btnConfirmarDevolucion, spdbtnNuevaDevolucion,
             spdbtnMuestraDevolucionesCargar, btnConsultarVentasFiltros, btnAceptarRegistroVenta,
             btnAceptarProductosDevoluciones, spdbtnConsultaDevoluciones,
             spdbtnFondoAceptarDevolucion })
        AplicarEstiloBotonAceptar(boton);
    // Buttons that remove, cancel or close get the cancel look, so deleting a line is marked like
    // cancelling the return.
    for (QPushButton* boton :
        { btnEliminarDetalleDevolucion, btnCancelarDevolucion, btnCancelarBusquedaVentas,
            btnCancelarModalProductosDevolucion, spdbtnFondoCancelarDevolucion })
        AplicarEstiloBotonCancelar(boton);
}

// Creates the controls as children of the page first and arranges them afterwards. The widgets of
// the pop-up panels are made elsewhere and take no part in this layout.
void TPaginaDevoluciones::CrearCaptura()
{
    lblSerieDevolucion = CrearControl<QLabel>(this, "lblSerieDevolucion");
    lblFolioDevolucion = CrearControl<QLabel>(this, "lblFolioDevolucion");
    edtSerieVentaDevolucion = CrearControl<QLineEdit>(this, "edtSerieVentaDevolucion");
    edtFolioVentaDevolucion = CrearControl<QLineEdit>(this, "edtFolioVentaDevolucion");
    edtSerieVentaDevolucion->setPlaceholderText(QStringLiteral("Serie venta"));
    edtFolioVentaDevolucion->setPlaceholderText(QStringLiteral("Folio venta"));
    btnBuscarVentaDevolucion
        = CrearControl<QPushButton>(this, "btnBuscarVentaDevolucion", QStringLiteral("Buscar"));
    clearBtnNoVentaDev = CrearControl<QPushButton>(this, "clearBtnNoVentaDev", QStringLiteral("×"));
    lblClienteVentaDevolucion = CrearControl<QLabel>(this, "lblClienteVentaDevolucion");
    edtSerieDevolucion = CrearControl<QLineEdit>(this, "edtSerieDevolucion");
    edtFolioDevolucion = CrearControl<QLineEdit>(this, "edtFolioDevolucion");
    edtEstatusDevolucion = CrearControl<QLineEdit>(this, "edtEstatusDevolucion");
    // Read-only rather than disabled: the user cannot type a series, folio or status, but the text
    // stays selectable.
    for (QLineEdit* soloLectura : { edtSerieDevolucion, edtFolioDevolucion, edtEstatusDevolucion })
        soloLectura->setReadOnly(true);
    edtFolioDevolucion->setClearButtonEnabled(true);
    lblFechaDevolucion = CrearControl<QLabel>(this, "lblFechaDevolucion");
    edtReferenciaDevolucion = CrearControl<QLineEdit>(this, "edtReferenciaDevolucion");
    edtObservacionesDevolucion = CrearControl<QLineEdit>(this, "edtObservacionesDevolucion");
    cbRazonDevolucionEncabezado = CrearControl<QComboBox>(this, "cbRazonDevolucionEncabezado");
    cmbAlmacenesDevolucion = CrearControl<QComboBox>(this, "cmbAlmacenesDevolucion");
    edtDescProductoDevolucion = CrearControl<QLineEdit>(this, "edtDescProductoDevolucion");
    // Product and price are both read-only, so for a line the user types the quantity and notes
    // but neither of these two.
    edtDescProductoDevolucion->setReadOnly(true);
    edtCantidadProductoDevoluciones
        = CrearControl<QLineEdit>(this, "edtCantidadProductoDevoluciones");
    edtPrecioProductoVentaDev = CrearControl<QLineEdit>(this, "edtPrecioProductoVentaDev");
    edtPrecioProductoVentaDev->setReadOnly(true);
    SoloDecimales(edtCantidadProductoDevoluciones);
    SoloDecimales(edtPrecioProductoVentaDev);
    cbRazonDevolucionDetalle = CrearControl<QComboBox>(this, "cbRazonDevolucionDetalle");
    edtObservacionesDetDevolucion
        = CrearControl<QPlainTextEdit>(this, "edtObservacionesDetDevolucion");
    // A plain text edit takes whatever height it is offered; the limit keeps the notes from
    // pushing the grid down.
    edtObservacionesDetDevolucion->setMaximumHeight(60);
    spdbtnBuscarArticulosDevolucion = CrearControl<QPushButton>(
        this, "spdbtnBuscarArticulosDevolucion", QStringLiteral("Productos de la venta"));
    tbManualCodigoDev = CrearControl<QTabBar>(this, "tbManualCodigoDev");
    tbManualCodigoDev->addTab(QStringLiteral("Código"));
    tbManualCodigoDev->addTab(QStringLiteral("Manual"));
    // Starts on "Manual". The tab signal is not connected yet, so no handler runs, and none is
    // needed: the add button is already visible, as tbManualCodigoDevChange wants it for this tab.
    tbManualCodigoDev->setCurrentIndex(1);
    // The wrapper lets the tab show or hide the add button while HabilitarCapturaDevolucion
    // enables or disables the button inside; neither setting disturbs the other.
    layAgregarProductoDevolucion = CrearControl<QWidget>(this, "layAgregarProductoDevolucion");
    auto* agregar = new QHBoxLayout(layAgregarProductoDevolucion);
    agregar->setContentsMargins(0, 0, 0, 0);
    spdbtnAgregarProductoDevolucion = CrearControl<QPushButton>(
        layAgregarProductoDevolucion, "spdbtnAgregarProductoDevolucion", QStringLiteral("Agregar"));
    agregar->addWidget(spdbtnAgregarProductoDevolucion);
    btnEliminarDetalleDevolucion = CrearControl<QPushButton>(
        this, "btnEliminarDetalleDevolucion", QStringLiteral("Eliminar"));
    // The order of these eight headings must match the texts that MostrarDetallesDevolucion writes
    // into each row.
    strgrddevoluciones = CrearGrid(this, "strgrddevoluciones",
        { "No Producto", "Producto", "Razón Devolución", "Cantidad", "Precio U.", "%Descuento",
            "Sub-Total", "Importe" });
    lblCantidadProductoDevolucion = CrearControl<QLabel>(this, "lblCantidadProductoDevolucion");
    lblSubtotalDevolucion = CrearControl<QLabel>(this, "lblSubtotalDevolucion");
    lblTotalDevolucion = CrearControl<QLabel>(this, "lblTotalDevolucion");
    lblImporteLetraDevolucion = CrearControl<QLabel>(this, "lblImporteLetraDevolucion");
    btnConfirmarDevolucion = CrearControl<QPushButton>(
        this, "btnConfirmarDevolucion", QStringLiteral("Confirmar Devolución"));
    btnCancelarDevolucion = CrearControl<QPushButton>(
        this, "btnCancelarDevolucion", QStringLiteral("Cancelar Devolución"));
    spdbtnNuevaDevolucion = CrearControl<QPushButton>(
        this, "spdbtnNuevaDevolucion", QStringLiteral("Nueva Devolución"));
    spdbtnMuestraDevolucionesCargar = CrearControl<QPushButton>(
        this, "spdbtnMuestraDevolucionesCargar", QStringLiteral("Cargar Devolución"));

    // The row layouts are made without a parent; the page's layout takes ownership when they are
    // added to it at the end.
    auto* venta = new QHBoxLayout;
    venta->addWidget(new QLabel(QStringLiteral("Venta:"), this));
    venta->addWidget(edtSerieVentaDevolucion);
    venta->addWidget(edtFolioVentaDevolucion);
    venta->addWidget(clearBtnNoVentaDev);
    venta->addWidget(btnBuscarVentaDevolucion);
    // The customer's name has the only stretch in this row, so it takes the width the boxes and
    // buttons leave over.
    venta->addWidget(lblClienteVentaDevolucion, 1);
    venta->addWidget(lblSerieDevolucion);
    venta->addWidget(lblFolioDevolucion);

    auto* encabezado = new QGridLayout;
    encabezado->addWidget(new QLabel(QStringLiteral("Serie"), this), 0, 0);
    encabezado->addWidget(edtSerieDevolucion, 0, 1);
    encabezado->addWidget(new QLabel(QStringLiteral("Folio"), this), 0, 2);
    encabezado->addWidget(edtFolioDevolucion, 0, 3);
    encabezado->addWidget(new QLabel(QStringLiteral("Estatus"), this), 0, 4);
    encabezado->addWidget(edtEstatusDevolucion, 0, 5);
    encabezado->addWidget(lblFechaDevolucion, 0, 6);
    encabezado->addWidget(new QLabel(QStringLiteral("Referencia"), this), 1, 0);
    encabezado->addWidget(edtReferenciaDevolucion, 1, 1);
    encabezado->addWidget(new QLabel(QStringLiteral("Observaciones"), this), 1, 2);
    encabezado->addWidget(edtObservacionesDevolucion, 1, 3);
    encabezado->addWidget(new QLabel(QStringLiteral("Razón"), this), 1, 4);
    // Spans columns 5 and 6, below both the status and the date.
    encabezado->addWidget(cbRazonDevolucionEncabezado, 1, 5, 1, 2);
    encabezado->addWidget(new QLabel(QStringLiteral("Almacén"), this), 2, 0);
    encabezado->addWidget(cmbAlmacenesDevolucion, 2, 1, 1, 3);

    // A grid of seven columns: the notes span columns 3 to 5 of the second row, which leaves
    // column 6, under the price, for the add button.
    auto* linea = new QGridLayout;
    linea->addWidget(spdbtnBuscarArticulosDevolucion, 0, 0);
    linea->addWidget(new QLabel(QStringLiteral("Producto"), this), 0, 1);
    linea->addWidget(edtDescProductoDevolucion, 0, 2);
    linea->addWidget(new QLabel(QStringLiteral("Cantidad"), this), 0, 3);
    linea->addWidget(edtCantidadProductoDevoluciones, 0, 4);
    linea->addWidget(new QLabel(QStringLiteral("Precio"), this), 0, 5);
    linea->addWidget(edtPrecioProductoVentaDev, 0, 6);
    linea->addWidget(new QLabel(QStringLiteral("Razón"), this), 1, 1);
    linea->addWidget(cbRazonDevolucionDetalle, 1, 2);
    linea->addWidget(edtObservacionesDetDevolucion, 1, 3, 1, 3);
    linea->addWidget(layAgregarProductoDevolucion, 1, 6);

    auto* totales = new QHBoxLayout;
    totales->addWidget(btnEliminarDetalleDevolucion);
    // The amount in words takes the spare width, which pushes the figures to the right.
    totales->addWidget(lblImporteLetraDevolucion, 1);
    totales->addWidget(lblCantidadProductoDevolucion);
    totales->addWidget(new QLabel(QStringLiteral("Subtotal:"), this));
    totales->addWidget(lblSubtotalDevolucion);
    totales->addWidget(new QLabel(QStringLiteral("Total:"), this));
    totales->addWidget(lblTotalDevolucion);

    auto* acciones = new QHBoxLayout;
    acciones->addWidget(spdbtnNuevaDevolucion);
    acciones->addWidget(spdbtnMuestraDevolucionesCargar);
    // Called before the stretch, so what it adds to this row stays on the left, apart from the
    // cancel and confirm buttons.
    CrearBotonesGerente(acciones);
    acciones->addStretch(1);
    acciones->addWidget(btnCancelarDevolucion);
    acciones->addWidget(btnConfirmarDevolucion);

    auto* layout = new QVBoxLayout(this);
    layout->addLayout(venta);
    layout->addLayout(encabezado);
    layout->addWidget(tbManualCodigoDev);
    layout->addLayout(linea);
    // The grid of lines is the only item with a stretch, so extra window height goes to it.
    layout->addWidget(strgrddevoluciones, 1);
    layout->addLayout(totales);
    layout->addLayout(acciones);
}

// The controls belong to the panel, not directly to the page, so they appear and vanish with it.
void TPaginaDevoluciones::CrearBusquedaVentas()
{
    rectFondoVentasDevolucion = CrearControl<QWidget>(this, "rectFondoVentasDevolucion");
    QWidget* p = rectFondoVentasDevolucion;
    edtNoClienteFiltroBusqueda = CrearControl<QLineEdit>(p, "edtNoClienteFiltroBusqueda");
    edtNoClienteFiltroBusqueda->setPlaceholderText(QStringLiteral("No. cliente"));
    edtRazonSocialClienteFiltroBusqueda
        = CrearControl<QLineEdit>(p, "edtRazonSocialClienteFiltroBusqueda");
    edtRazonSocialClienteFiltroBusqueda->setPlaceholderText(QStringLiteral("Razón social"));
    deFechaInicialVentas = CrearControl<QDateEdit>(p, "deFechaInicialVentas");
    deFechaFinalVentas = CrearControl<QDateEdit>(p, "deFechaFinalVentas");
    btnConsultarVentasFiltros
        = CrearControl<QPushButton>(p, "btnConsultarVentasFiltros", QStringLiteral("Consultar"));
    btnAceptarRegistroVenta
        = CrearControl<QPushButton>(p, "btnAceptarRegistroVenta", QStringLiteral("Aceptar"));
    btnCancelarBusquedaVentas
        = CrearControl<QPushButton>(p, "btnCancelarBusquedaVentas", QStringLiteral("Cancelar"));
    strgrdFiltrosVentasBusqueda = CrearGrid(p, "strgrdFiltrosVentasBusqueda",
        { "Folio", "Fecha", "Cantidad", "Importe", "Serie/Folio", "Estatus", "" });
    // The last column has no heading and is kept out of sight, but it still counts: the visible
    // columns are 0 to 5 and this one is 6.
    strgrdFiltrosVentasBusqueda->setColumnHidden(6, true);
    auto* filtros = new QHBoxLayout;
    filtros->addWidget(edtNoClienteFiltroBusqueda);
    filtros->addWidget(edtRazonSocialClienteFiltroBusqueda, 1);
    filtros->addWidget(deFechaInicialVentas);
    filtros->addWidget(deFechaFinalVentas);
    filtros->addWidget(btnConsultarVentasFiltros);
    auto* botones = new QHBoxLayout;
    botones->addStretch(1);
    botones->addWidget(btnCancelarBusquedaVentas);
    botones->addWidget(btnAceptarRegistroVenta);
    auto* layout = new QVBoxLayout(p);
    layout->addWidget(Titulo(p, QStringLiteral("Buscar venta")));
    layout->addLayout(filtros);
    layout->addWidget(strgrdFiltrosVentasBusqueda);
    layout->addLayout(botones);
    // Day first, the same format the page uses for the date of the return.
    for (QDateEdit* fecha : { deFechaInicialVentas, deFechaFinalVentas })
        fecha->setDisplayFormat(QStringLiteral("dd/MM/yyyy"));
    // No page layout gives this panel a size, so the minimum makes sure that filters and grid have
    // room.
    p->setMinimumSize(760, 420);
    // Hidden explicitly, because otherwise a child created now would appear together with the
    // page.
    p->hide();
}

// Built like the sale search: children of the panel, hidden until it is opened as a modal. It is
// wider because it shows eight columns.
void TPaginaDevoluciones::CrearLineasVenta()
{
    recFondoBusquedaProductosDev = CrearControl<QWidget>(this, "recFondoBusquedaProductosDev");
    QWidget* p = recFondoBusquedaProductosDev;
    strgrdBuscarProductoVentaDev = CrearGrid(p, "strgrdBuscarProductoVentaDev",
        { "Código Producto", "Producto", "Cantidad", "Unidad", "Precio Unitario",
            "Porcentaje Descuento", "SubTotal", "Total", "" });
    // Column 8 has no heading and is not shown; the eight visible columns are 0 to 7.
    strgrdBuscarProductoVentaDev->setColumnHidden(8, true);
    btnAceptarProductosDevoluciones = CrearControl<QPushButton>(
        p, "btnAceptarProductosDevoluciones", QStringLiteral("Aceptar"));
    btnCancelarModalProductosDevolucion = CrearControl<QPushButton>(
        p, "btnCancelarModalProductosDevolucion", QStringLiteral("Cancelar"));
    auto* botones = new QHBoxLayout;
    botones->addStretch(1);
    botones->addWidget(btnCancelarModalProductosDevolucion);
    botones->addWidget(btnAceptarProductosDevoluciones);
    auto* layout = new QVBoxLayout(p);
    layout->addWidget(Titulo(p, QStringLiteral("Productos de la venta")));
    layout->addWidget(strgrdBuscarProductoVentaDev);
    layout->addLayout(botones);
    p->setMinimumSize(1100, 520);
    p->hide();
}

// The panel for choosing a stored return by date range. It follows the same pattern as the other
// two and starts hidden as well.
void TPaginaDevoluciones::CrearCargaDevolucion()
{
    recfondoDevoluciones = CrearControl<QWidget>(this, "recfondoDevoluciones");
    QWidget* p = recfondoDevoluciones;
    deFIConcultaDevoluciones = CrearControl<QDateEdit>(p, "deFIConcultaDevoluciones");
    deFFConcultaDevoluciones = CrearControl<QDateEdit>(p, "deFFConcultaDevoluciones");
    for (QDateEdit* fecha : { deFIConcultaDevoluciones, deFFConcultaDevoluciones })
        fecha->setDisplayFormat(QStringLiteral("dd/MM/yyyy"));
    spdbtnConsultaDevoluciones
        = CrearControl<QPushButton>(p, "spdbtnConsultaDevoluciones", QStringLiteral("Consultar"));
    spdbtnFondoAceptarDevolucion
        = CrearControl<QPushButton>(p, "spdbtnFondoAceptarDevolucion", QStringLiteral("Aceptar"));
    spdbtnFondoCancelarDevolucion
        = CrearControl<QPushButton>(p, "spdbtnFondoCancelarDevolucion", QStringLiteral("Cancelar"));
    strgrdDevolucionesObtenidas = CrearGrid(p, "strgrdDevolucionesObtenidas",
        { "Fecha", "Serie", "Folio", "Razón Social Cliente", "Cantidad Productos", "Estatus",
            "Observaciones" });
    // CrearGrid has already stretched column 1; stretching column 3 too makes the customer's name
    // share the spare width with it.
    strgrdDevolucionesObtenidas->horizontalHeader()->setSectionResizeMode(3, QHeaderView::Stretch);
    auto* filtros = new QHBoxLayout;
    filtros->addWidget(deFIConcultaDevoluciones);
    filtros->addWidget(deFFConcultaDevoluciones);
    filtros->addWidget(spdbtnConsultaDevoluciones);
    filtros->addStretch(1);
    auto* botones = new QHBoxLayout;
    botones->addStretch(1);
    botones->addWidget(spdbtnFondoCancelarDevolucion);
    botones->addWidget(spdbtnFondoAceptarDevolucion);
    auto* layout = new QVBoxLayout(p);
    layout->addWidget(Titulo(p, QStringLiteral("Cargar devolución")));
    layout->addLayout(filtros);
    layout->addWidget(strgrdDevolucionesObtenidas);
    layout->addLayout(botones);
    p->setMinimumSize(760, 360);
    p->hide();
}

// Has to run exactly once: a second run would connect each button again, and one click would then
// run its action twice.
void TPaginaDevoluciones::Conectar()
{
    // The helper ties a button to a method without arguments. The method pointer is captured by
    // value, because the parameter is gone by the time a click arrives. With the page as context
    // object, the connections end when the page is destroyed.
    const auto al = [this](QPushButton* boton, void (TPaginaDevoluciones::*accion)()) {
        connect(boton, &QPushButton::clicked, this, [this, accion] { (this->*accion)(); });
    };
    al(btnBuscarVentaDevolucion, &TPaginaDevoluciones::btnBuscarVentaDevolucionClick);
    al(btnConsultarVentasFiltros, &TPaginaDevoluciones::btnConsultarVentasFiltrosClick);
    al(btnAceptarRegistroVenta, &TPaginaDevoluciones::btnAceptarRegistroVentaClick);
    al(btnCancelarBusquedaVentas, &TPaginaDevoluciones::btnCancelarBusquedaVentasClick);
    al(clearBtnNoVentaDev, &TPaginaDevoluciones::clearBtnNoVentaDevClick);
    al(spdbtnBuscarArticulosDevolucion, &TPaginaDevoluciones::spdbtnBuscarArticulosDevolucionClick);
    al(btnAceptarProductosDevoluciones, &TPaginaDevoluciones::btnAceptarProductosDevolucionesClick);
    // Cancelling here only hides the panel, so it needs no method of its own; the line being
    // captured is left as it was.
    connect(btnCancelarModalProductosDevolucion, &QPushButton::clicked, this,
        [this] { frmTovanel->OcultarModal(recFondoBusquedaProductosDev); });
    al(spdbtnAgregarProductoDevolucion, &TPaginaDevoluciones::spdbtnAgregarProductoDevolucionClick);
    // The new index that the signal carries is ignored; the handler reads it from the tab bar
    // itself, so it can also be called directly.
    connect(
        tbManualCodigoDev, &QTabBar::currentChanged, this, [this] { tbManualCodigoDevChange(); });
    al(btnEliminarDetalleDevolucion, &TPaginaDevoluciones::btnEliminarDetalleDevolucionClick);
    al(btnConfirmarDevolucion, &TPaginaDevoluciones::btnConfirmarDevolucionClick);
    al(btnCancelarDevolucion, &TPaginaDevoluciones::btnCancelarDevolucionClick);
    // The button belongs to the confirmation panel, but the page handles it, since the return
    // being confirmed is held here.
    al(recFondoConfirmacionesDevolucion->spdbtnAceptarConfirmacionesDev,
        &TPaginaDevoluciones::spdbtnAceptarConfirmacionesDevClick);
    al(spdbtnNuevaDevolucion, &TPaginaDevoluciones::spdbtnNuevaDevolucionClick);
    al(spdbtnMuestraDevolucionesCargar, &TPaginaDevoluciones::spdbtnMuestraDevolucionesCargarClick);
    al(spdbtnConsultaDevoluciones, &TPaginaDevoluciones::spdbtnConsultaDevolucionesClick);
    al(spdbtnFondoAceptarDevolucion, &TPaginaDevoluciones::spdbtnFondoAceptarDevolucionClick);
    al(spdbtnReimprimirTicketDevolucionPantallaPrincipal,
        &TPaginaDevoluciones::spdbtnReimprimirTicketDevolucionPantallaPrincipalClick);
    // Closing this panel also leaves an entry in the operations log, written after the panel is
    // hidden.
    connect(spdbtnFondoCancelarDevolucion, &QPushButton::clicked, this, [this] {
        frmTovanel->OcultarModal(recfondoDevoluciones);
        EscribirLogOperaciones(
            QStringLiteral("Se cerró modal consulta de devoluciones en pantalla devoluciones"));
    });
    // The clear button of the return folio starts a new return.
    connect(edtFolioDevolucion, &QLineEdit::textChanged, this, [this](const QString& texto) {
        // Both conditions are needed: the box must be empty and a return with a local id above 0
        // must be loaded. With an id of 0 an emptied folio changes nothing.
        // LimpiarCamposDevoluciones blocks this signal while it empties the box, so that its own
        // clearing is not taken for a request.
        if (texto.isEmpty() && devolucion_.DevolucionActual.IdDevolucionLocal > 0)
            spdbtnNuevaDevolucionClick();
    });
}

// Hides the add button on tab 0, "Código", and shows it on tab 1, "Manual". The wrapper is what
// gets hidden, so the enabled state of the button is kept.
void TPaginaDevoluciones::tbManualCodigoDevChange()
{
    layAgregarProductoDevolucion->setVisible(tbManualCodigoDev->currentIndex() != 0);
}

// Redraws the whole grid and the totals from the list it is given; it keeps nothing of the
// previous rows and does not change the return itself.
void TPaginaDevoluciones::MostrarDetallesDevolucion(const ADetalleDevolucion& Detalles)
{
    QTableWidget* grid = strgrddevoluciones;
    // Going to zero rows first deletes the old cells, so no text or selection is left from the
    // previous list. An empty list simply ends with an empty grid.
    grid->setRowCount(0);
    grid->setRowCount(int(Detalles.size()));
    double subtotal = 0;
    double importe = 0;
    for (int i = 0; i < int(Detalles.size()); ++i) {
        const TDetalleDevolucion& d = Detalles[i];
        // The line stores only ids, so product and reason are looked up for each row; a long list
        // costs two look-ups per line on each redraw.
        const TProducto producto = LNProductos::ObtenerProductoPorIdProducto(d.IdProducto);
        // One text for each heading of strgrddevoluciones, in the same order. The discount is
        // written with two decimals and a point whatever the system's language: 12.5 becomes
        // "12.50".
        const QString textos[] = { producto.NumeroProducto, producto.Descripcion,
            LNRazonDevoluciones::ObtenerDescripicionPorId(d.IdRazonDevolucion),
            TextoCantidadDevolucion(d.Cantidad),
            TextoDinero(Sesion().MascaraMoneda(), d.PrecioUnitario),
            QString::number(d.PorcDescuento, 'f', 2),
            TextoDinero(Sesion().MascaraMoneda(), d.SubTotal),
            TextoDinero(Sesion().MascaraMoneda(), d.Importe) };
        // The limit of 8 must match both the number of texts and the number of columns; a new
        // column means changing all three. The grid owns the items placed in it.
        for (int c = 0; c < 8; ++c)
            grid->setItem(i, c, new QTableWidgetItem(textos[c]));
        // The sums use the stored amounts, not the formatted texts, and are formatted once at the
        // end. Lines with subtotals of 100 and 50 and amounts of 116 and 58 give 150 and 174.
        subtotal += d.SubTotal;
        importe += d.Importe;
    }
    // Counts lines, not units: a single line with a quantity of 5 is shown as one product.
    lblCantidadProductoDevolucion->setText(
        "Productos: " + TextoDecimalesEmpresa(double(Detalles.size())));
    lblSubtotalDevolucion->setText(TextoDecimalesEmpresa(subtotal));
    lblTotalDevolucion->setText(TextoDecimalesEmpresa(importe));
    if (importe > 0)
        lblImporteLetraDevolucion->setText(ImporteLetraDevolucion(importe));
}

// Has to be called again after each change of the status text, since nothing here follows it by
// itself. The new-return and load buttons are not in the lists, so a finished or cancelled return
// can still be left for another.
void TPaginaDevoluciones::HabilitarCapturaDevolucion()
{
    const QString estatus = edtEstatusDevolucion->text();
    // Exact, case-sensitive comparison. Any other status leaves the lines open for editing,
    // including "No aplica", the one set for a new return.
    const bool captura = estatus != u"TERMINADA" && estatus != u"CANCELADA";
    // The list type is spelled out because the widgets are of different classes, and the compiler
    // cannot deduce a common one from the braces.
    for (QWidget* w :
        std::initializer_list<QWidget*> { edtSerieVentaDevolucion, edtFolioVentaDevolucion,
            btnBuscarVentaDevolucion, edtDescProductoDevolucion, edtCantidadProductoDevoluciones,
            cbRazonDevolucionDetalle, spdbtnBuscarArticulosDevolucion,
            edtObservacionesDetDevolucion, spdbtnAgregarProductoDevolucion,
            btnEliminarDetalleDevolucion, btnConfirmarDevolucion, btnCancelarDevolucion })
        w->setEnabled(captura);
    // The heading is open only before the return has a status of its own. With a status other than
    // "No aplica", "TERMINADA" or "CANCELADA", lines can still be added while reference, notes and
    // reason stay locked.
    const bool encabezado = estatus == u"No aplica";
    for (QWidget* w : std::initializer_list<QWidget*> {
             edtReferenciaDevolucion, edtObservacionesDevolucion, cbRazonDevolucionEncabezado })
        w->setEnabled(encabezado);
}

// Forgets the chosen product, package and sale line along with the boxes; clearing only the boxes
// would leave an old choice behind an empty form.
void TPaginaDevoluciones::LimpiarCamposDetalleDevolucion()
{
    productoElegido_ = {};
    paqueteElegido_ = {};
    detalleElegido_ = {};
    edtDescProductoDevolucion->clear();
    edtCantidadProductoDevoluciones->clear();
    edtPrecioProductoVentaDev->clear();
    // Goes back to the first reason. When no reasons are loaded the index is -1, Qt's value for no
    // selection.
    cbRazonDevolucionDetalle->setCurrentIndex(cbRazonDevolucionDetalle->count() > 0 ? 0 : -1);
    edtObservacionesDetDevolucion->clear();
}

// Goes further than a normal clearing. Olvidar comes last, so it acts on what the clearing has
// left in devolucion_.
void TPaginaDevoluciones::OlvidarDevoluciones()
{
    LimpiarCamposDevoluciones();
    devolucion_.Olvidar();
}

// Returns the page to a new, empty return. The data goes first and the form after it, and the
// controls are enabled at the very end, once the status text is in place.
void TPaginaDevoluciones::LimpiarCamposDevoluciones()
{
    devolucion_.Limpiar();
    ventaSeleccionada_ = {};
    clienteDevolucion_ = {};
    detallesVenta_.clear();
    LimpiarCamposDetalleDevolucion();
    {
        // Silences just the folio box, whose emptying could otherwise start a new return from
        // inside this clearing. The braces end the blocking right after the loop, so later changes
        // by the user are noticed again.
        const QSignalBlocker sinNueva(edtFolioDevolucion);
        // The search goes through all levels, so the text filters inside the pop-up panels are
        // emptied too, not only the boxes of the form.
        for (QLineEdit* e : findChildren<QLineEdit*>())
            e->clear();
    }
    cbRazonDevolucionEncabezado->setCurrentIndex(cbRazonDevolucionEncabezado->count() > 0 ? 0 : -1);
    strgrddevoluciones->setRowCount(0);
    // Must follow the loop above, which empties this box as well, and precede
    // HabilitarCapturaDevolucion, which reads it.
    edtEstatusDevolucion->setText(QStringLiteral("No aplica"));
    lblClienteVentaDevolucion->clear();
    lblCantidadProductoDevolucion->setText(QStringLiteral("0.00"));
    lblSubtotalDevolucion->setText(QStringLiteral("0"));
    lblTotalDevolucion->setText(QStringLiteral("0"));
    lblImporteLetraDevolucion->clear();
    lblFechaDevolucion->setText(Hoy().toString(QStringLiteral("dd/MM/yyyy")));
    // The customer filters may have been disabled for the previous return; a new one can search by
    // any customer.
    edtNoClienteFiltroBusqueda->setEnabled(true);
    edtRazonSocialClienteFiltroBusqueda->setEnabled(true);
    // Asks for the series and folio only when the main window exists and holds this page as its
    // returns page. That keeps the look-up from running for a page still under construction.
    if (frmTovanel && frmTovanel->tbDevoluciones == this)
        LNConfiguracion::ObtenerSerieFolioDevolucion();
    recReimprimirTicketDevolucionPantallaPrincipal->hide();
    // A visible closer means manager mode is on, and it must not carry over to the next return.
    // The second test avoids calling a function that has not been assigned, which would throw.
    if (!recCierraModoGerenteDevolucion->isHidden() && CerrarModoGerente)
        CerrarModoGerente();
    // With the status back at "No aplica", this opens both the heading and the lines for capture.
    HabilitarCapturaDevolucion();
}
