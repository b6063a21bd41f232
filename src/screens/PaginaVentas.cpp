/*
 * Builds the general sale page: toolbar, header, product entry with a code tab and a manual tab,
 * sale grid, totals and the panels opened over them. The constructor calls one builder per area
 * and then styles, connects and orders what they made, so a step may rely only on widgets created
 * earlier. The grid and the tax panel show models owned by captura_, which exists before any
 * widget. Many actions pair a button with a label that takes its place while disabled, and with a
 * keyboard twin that takes the focus. The destructor takes the page out of the shared hooks.
 */
#include "screens/PaginaVentas.h"

#include "masterdata/GanchosTipoCambio.h"
#include "platform/ui/BotonEnEdit.h"
#include "platform/ui/Foco.h"
#include "sales/CapturaVenta.h"
#include "sales/GanchosVentaCliente.h"
#include "screens/BasculaVentas.h"
#include "screens/BotonGemelo.h"
#include "screens/ModalCapasCaracteristicas.h"
#include "screens/ModalPromociones.h"
#include "screens/ModalVentasPantalla.h"
#include "screens/PanelImpuestosVenta.h"
#include "screens/PanelObservacionesVenta.h"
#include "screens/RejillaVenta.h"
#include "screens/UnidadEstilos.h"
#include "screens/VentanaPrincipal.h"
#include "sync/UltimaSincronizacion.h"

#include <QComboBox>
#include <QDate>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QRegularExpressionValidator>
#include <QStackedWidget>
#include <QStyle>
#include <QVBoxLayout>

namespace {

QLabel* Titulo(QWidget* padre, const char* nombre, const QString& texto)
{
    auto* etiqueta = CrearControl<QLabel>(padre, nombre, texto);
    AplicarEstiloEtiquetaBlanca(etiqueta);
    return etiqueta;
}

// The size is in pixels, not points, so it does not follow the screen's font scaling. Right
// alignment lines the figures up in their column.
QLabel* Importe(QWidget* padre, const char* nombre, int tamano)
{
    auto* etiqueta = CrearControl<QLabel>(padre, nombre, "$0");
    AplicarEstiloEtiquetaBlanca(etiqueta);
    etiqueta->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    QFont letra = etiqueta->font();
    letra.setPixelSize(tamano);
    letra.setBold(true);
    etiqueta->setFont(letra);
    return etiqueta;
}

// Digits and one point only (quantities and prices).
void SoloDecimales(QLineEdit* edit)
{
    // Accepts "12.5" and refuses signs, letters and a second point. Empty text, "." and "12." also
    // pass, so code that reads these edits must expect text that is not yet a full number. The
    // edit is the validator's parent and deletes it.
    edit->setValidator(
        new QRegularExpressionValidator(QRegularExpression("[0-9]*\\.?[0-9]*"), edit));
}

}

// Button and label swap places: disabling hides the button and shows the grey label with the same
// text, so the action still appears in the bar but cannot be clicked or focused.
void TBotonVenta::Habilitar(bool Activo) const
{
    Boton->setEnabled(Activo);
    Boton->setVisible(Activo);
    Etiqueta->setVisible(!Activo);
}

// The capture object is built in the initializer list because the grid and the tax panel ask it
// for their models while the body runs.
TPaginaVentas::TPaginaVentas(QWidget* padre)
    : TPagina("tbitemMainPos", padre)
    , captura_(std::make_unique<TCapturaVenta>(venta_, GanchosPagina()))
{
    // A QWidget subclass paints a style sheet background only with this attribute; without it the
    // page colour set in AplicarEstilosVenta would not appear.
    setAttribute(Qt::WA_StyledBackground, true);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(8, 4, 8, 8);
    layout->addWidget(CrearBarra());
    layout->addWidget(CrearEncabezado());
    auto* cuerpo = new QHBoxLayout;
    auto* izquierda = new QVBoxLayout;
    izquierda->addWidget(CrearEntrada());
    strgrdDatosVenta = new TRejillaVenta(this);
    strgrdDatosVenta->AsignarModelo(&captura_->Modelo());
    // The model offers quantity, price and discount; the grid opens them by the user's rights.
    captura_->Modelo().EstablecerColumnasEditables({ 2, 3, 4 });
    // The grid is the stretching item of the left column, so it takes the height that the entry
    // above leaves free.
    izquierda->addWidget(strgrdDatosVenta, 1);
    cuerpo->addLayout(izquierda, 1);
    auto* derecha = new QVBoxLayout;
    derecha->addWidget(CrearTotales(), 1);
    CrearTipoCambioVenta(derecha);
    cuerpo->addLayout(derecha);
    layout->addLayout(cuerpo, 1);
    // These panels are children of the page but are not added to its layout, so showing one does
    // not push the sale's widgets around.
    trectSeleccionClientes = new TModalSeleccionClientes(this);
    trectBusquedaArticulo = new TModalBusquedaArticulo(this);
    RecComplementosImpresion = CrearPanel("RecComplementosImpresion");
    trectFondoLst = CrearPanel("trectFondoLst");
    // Receives the client box, so CrearEncabezado must have run before.
    trectCatalogoDinamico = new TModalCatalogoDinamico(this, CajaClienteVenta, venta_);
    recCapasCaracteristicas = new TModalCapasCaracteristicas(this);
    recCapasCaracteristicas->hide();
    recMostrarPromociones = new TModalPromociones(this);
    recMostrarPromociones->hide();
    rectFondoVentasHistorialPantallaVentas = new TModalVentasPantalla(this);
    trectImprimeRemisionTicket = CrearPanel("trectImprimeRemisionTicket");
    trectFondoObservacionesEncabezado = new TPanelObservacionesVenta(this);
    // A shortcut to the memo inside the panel, which remains its owner; AplicarEstilosVenta uses
    // it.
    memObservacionesVentaEncabezado
        = trectFondoObservacionesEncabezado->memObservacionesVentaEncabezado;
    // The order matters from here on: the pay buttons are copied from the catalogue built above,
    // styling touches widgets of every area, and the focus cycle needs the keyboard twins created
    // just before it. LimpiarPagina comes last, when there is a complete page to reset.
    CrearBotonesPago();
    CrearImpresion();
    AplicarEstilosVenta();
    Conectar();
    ConectarGanchos();
    CrearGemelosTeclado();
    InstalarFoco();
    LimpiarPagina();
}

// The hooks are shared and can outlive the page, so a callback left in them would point to a
// destroyed object.
TPaginaVentas::~TPaginaVentas()
{
    GanchosTipoCambio().ApagarPago = TGanchosTipoCambio().ApagarPago;
    TGanchosVentaCliente& ganchos = GanchosVentaCliente();
    // A freshly built set supplies each hook's default, so the hooks go back to their starting
    // behaviour whether or not that default is an empty function.
    const TGanchosVentaCliente sinPagina;
    ganchos.ImpuestosVenta = sinPagina.ImpuestosVenta;
    ganchos.ObservacionesVenta = sinPagina.ObservacionesVenta;
    ganchos.LimpiarParaNuevaVenta = sinPagina.LimpiarParaNuevaVenta;
    ganchos.DejarVenta = sinPagina.DejarVenta;
    ganchos.TeclasRapidasVentas = sinPagina.TeclasRapidasVentas;
    // The agile page's ConectarPaneles fills this hook with a pointer to this page, so it has to
    // be reset here too.
    ganchos.EnfocarCaptura = sinPagina.EnfocarCaptura;
}

// Creates the two halves of a TBotonVenta side by side in the row. The label starts hidden, the
// same state that Habilitar(true) leaves.
TBotonVenta TPaginaVentas::CrearBoton(QWidget* padre, QHBoxLayout* fila, const char* boton,
    const char* etiqueta, const QString& texto, bool sobreAzul)
{
    // In a button, '&' marks the shortcut letter, but a plain label would print it; "&Nueva Venta"
    // therefore becomes "Nueva Venta" for the label.
    TBotonVenta par { CrearControl<QPushButton>(padre, boton, texto),
        CrearControl<QLabel>(padre, etiqueta, QString(texto).remove('&')) };
    par.Etiqueta->setAlignment(Qt::AlignCenter);
    // The selector uses the label's own object name, so the rule reaches that label alone. The
    // lighter grey is for labels on a blue background.
    par.Etiqueta->setStyleSheet(
        QStringLiteral("#%1 { color: %2; padding: 0 10px; }")
            .arg(QLatin1String(etiqueta), QLatin1String(sobreAzul ? "#D0D8E0" : "#8A94A0")));
    par.Etiqueta->hide();
    fila->addWidget(par.Boton);
    fila->addWidget(par.Etiqueta);
    return par;
}

// Each CrearBoton call appends to the row, so the order of the calls is the order on screen from
// left to right. Moving a call moves its button.
QWidget* TPaginaVentas::CrearBarra()
{
    layBarraVentas = CrearControl<QWidget>(this, "layBarraVentas");
    auto* fila = new QHBoxLayout(layBarraVentas);
    fila->setContentsMargins(0, 0, 0, 0);
    NuevaVenta
        = CrearBoton(layBarraVentas, fila, "spdbtnNuevaVenta", "lblNuevaVenta", "&Nueva Venta");
    ConfirmarVenta = CrearBoton(
        layBarraVentas, fila, "spdbtnConfirmarVenta", "lblConfirmarVenta", "Efectuar Venta");
    CrearBotonesGerente(fila);
    CrearSincronizarVentas(fila);
    DepositoRetiro = CrearBoton(
        layBarraVentas, fila, "spdbtnDepositoRetiro", "lblDepositoRetiro", "&Depósito/Retiro");
    Promociones
        = CrearBoton(layBarraVentas, fila, "spdbtnPromociones", "lblPromociones", "&Promociones");
    ObservacionesEncabezado = CrearBoton(layBarraVentas, fila, "spdbtnObservacionesEncabezado",
        "lblObservacionesEncabezado", "&Observaciones");
    ConsultarHistorialVentas = CrearBoton(layBarraVentas, fila, "spdbtnConsultarHistorialVentas",
        "lblConsultarHistorialVentas", "Consultar &Ventas");
    fila->addStretch(1);
    lblNombreVendedorToolBar = CrearControl<QLabel>(layBarraVentas, "lblNombreVendedorToolBar");
    fila->addWidget(lblNombreVendedorToolBar);
    // These fields point to the same buttons as the pairs, for code that needs the button alone.
    // Enabling should still go through the pair's Habilitar, or the label would not follow.
    spdbtnNuevaVenta = NuevaVenta.Boton;
    spdbtnConfirmarVenta = ConfirmarVenta.Boton;
    spdbtnPromociones = Promociones.Boton;
    spdbtnConsultarHistorialVentas = ConsultarHistorialVentas.Boton;
    // Keyboard twins of the pay button and of the grid's delete button, shown with them.
    btnFocusEfectuarVenta = CrearGemeloTeclado(layBarraVentas, "btnFocusEfectuarVenta");
    btnFocusEliminarProducto = CrearGemeloTeclado(layBarraVentas, "btnFocusEliminarProducto");
    btnFocusEfectuarVenta->hide();
    btnFocusEliminarProducto->hide();
    return layBarraVentas;
}

void TPaginaVentas::CrearSincronizarVentas(QHBoxLayout* fila)
{
    lytSincronizarVentaPantallaVentas
        = CrearControl<QWidget>(layBarraVentas, "lytSincronizarVentaPantallaVentas");
    auto* franja = new QHBoxLayout(lytSincronizarVentaPantallaVentas);
    franja->setContentsMargins(0, 0, 0, 0);
    rectSincronizarVentasPantallaVentas = CrearControl<QWidget>(
        lytSincronizarVentaPantallaVentas, "rectSincronizarVentasPantallaVentas");
    auto* interior = new QHBoxLayout(rectSincronizarVentasPantallaVentas);
    interior->setContentsMargins(0, 0, 0, 0);
    interior->setSpacing(0);
    btnFocusSincronizarVentas
        = CrearGemeloTeclado(rectSincronizarVentasPantallaVentas, "btnFocusSincronizarVentas");
    interior->addWidget(btnFocusSincronizarVentas);
    // Passes true for the last argument because this label sits on the coloured rectangle, where
    // the darker grey would be hard to read.
    SincronizarVentas = CrearBoton(rectSincronizarVentasPantallaVentas, interior,
        "spdbtnSincronizarVentasPantallaVentas", "lblSincronizarVentasVentas",
        "&Sincronizar Ventas", true);
    SincronizarVentas.Boton->setFlat(true);
    // The button refuses the focus because its twin takes it: btnFocusSincronizarVentas is the one
    // listed in InstalarFoco. Otherwise Tab could stop twice on the same action.
    SincronizarVentas.Boton->setFocusPolicy(Qt::NoFocus);
    SincronizarVentas.Boton->setStyleSheet(
        QStringLiteral("color: white; font-weight: bold; border: none; padding: 4px 10px;"));
    franja->addWidget(rectSincronizarVentasPantallaVentas);
    AplicarEstiloBotonAceptar(rectSincronizarVentasPantallaVentas);
    // The twin is tied to the rectangle and not to the button, since the rectangle carries the
    // visible style and the button itself is flat.
    EnlazarGemeloAceptar(btnFocusSincronizarVentas, { rectSincronizarVentasPantallaVentas });
    fila->addWidget(lytSincronizarVentaPantallaVentas);
}

QWidget* TPaginaVentas::CrearEncabezado()
{
    auto* encabezado = CrearControl<QWidget>(this, "layEncabezadoVenta");
    auto* rejilla = new QGridLayout(encabezado);
    rejilla->setContentsMargins(0, 0, 0, 0);
    CajaClienteVenta = new TCajaClienteVenta(encabezado);
    lblSerieVentaValor = CrearControl<QLabel>(encabezado, "lblSerieVentaValor");
    lblFolioVenta = CrearControl<QLabel>(encabezado, "lblFolioVenta");
    lblEstatusVenta = CrearControl<QLabel>(encabezado, "lblEstatusVenta", "No Aplica");
    lblFechaActual = CrearControl<QLabel>(encabezado, "lblFechaActual");
    Label12 = CrearControl<QLabel>(encabezado, "Label12", "Últ. Sinc.:");
    lblFechaUltimaSincVentas = CrearControl<QLabel>(encabezado, "lblFechaUltimaSincVentas");
    // Hands the label over to the synchronization code, so the page does not write the date here.
    SeguirUltimaSincronizacion(lblFechaUltimaSincVentas);
    lblNombreVendedor = CrearControl<QLabel>(encabezado, "lblNombreVendedor");
    cbVendedor = CrearControl<QComboBox>(encabezado, "cbVendedor");
    edtDescGlobal = CrearControl<QLineEdit>(encabezado, "edtDescGlobal", "0.00");
    edtDescGlobal->setMaximumWidth(80);
    SoloDecimales(edtDescGlobal);
    // The client box spans rows 0 and 1 of column 0, which is also the stretching column; the
    // captions therefore start at column 1.
    rejilla->addWidget(CajaClienteVenta, 0, 0, 2, 1);
    const QList<QPair<QString, QWidget*>> datos = { { "Serie:", lblSerieVentaValor },
        { "Folio:", lblFolioVenta }, { "Estatus:", lblEstatusVenta }, { "Fecha:", lblFechaActual },
        { "Vendedor:", lblNombreVendedor }, { "Desc. Global %:", edtDescGlobal },
        { "Vende:", cbVendedor } };
    // Places three caption and value pairs per row. For i = 4, "Vendedor:", the row is 4 / 3 = 1,
    // the caption column 1 + 1 * 2 = 3 and the value column 4. The seven pairs end in row 2, which
    // leaves row 3 for the synchronization date; a list of ten or more would run into it.
    for (int i = 0; i < datos.size(); ++i) {
        rejilla->addWidget(new QLabel(datos[i].first, encabezado), i / 3, 1 + (i % 3) * 2);
        rejilla->addWidget(datos[i].second, i / 3, 2 + (i % 3) * 2);
    }
    rejilla->addWidget(Label12, 3, 1);
    rejilla->addWidget(lblFechaUltimaSincVentas, 3, 2, 1, 3);
    rejilla->setColumnStretch(0, 1);
    return encabezado;
}

QWidget* TPaginaVentas::CrearEntrada()
{
    auto* entrada = CrearControl<QWidget>(this, "layEntradaVenta");
    auto* columna = new QVBoxLayout(entrada);
    columna->setContentsMargins(0, 0, 0, 0);
    auto* pestanas = new QHBoxLayout;
    trectCodigos = CrearControl<QPushButton>(entrada, "trectCodigos", "Código");
    trectmanual = CrearControl<QPushButton>(entrada, "trectmanual", "Manual");
    // Auto-exclusive buttons with the same parent behave like tabs: checking one unchecks the
    // other. Both must remain children of this widget for that to work.
    for (QPushButton* boton : { trectCodigos, trectmanual }) {
        boton->setMinimumSize(120, 30);
        boton->setCheckable(true);
        boton->setAutoExclusive(true);
        pestanas->addWidget(boton);
    }
    pestanas->addStretch(1);
    columna->addLayout(pestanas);
    TabControl2 = CrearControl<QStackedWidget>(entrada, "TabControl2");
    // The order of insertion sets the page index: 0 is the code tab and 1 the manual tab.
    TabControl2->addWidget(CrearPestanaCodigo());
    TabControl2->addWidget(CrearPestanaManual());
    // Built after the stretch was added, so whatever is appended to this row lands at its right
    // end.
    Bascula = new TBasculaVentas(*this, pestanas);
    // The cap keeps the entry low, so spare height goes to the grid below.
    TabControl2->setMaximumHeight(110);
    columna->addWidget(TabControl2);
    return entrada;
}

QWidget* TPaginaVentas::CrearPestanaCodigo()
{
    tbitemCodigoEscaner = new TPagina("tbitemCodigoEscaner", TabControl2);
    auto* columna = new QVBoxLayout(tbitemCodigoEscaner);
    columna->setContentsMargins(0, 0, 0, 0);
    auto* fila = new QHBoxLayout;
    columna->addLayout(fila);
    edtCodigoEscaner = CrearControl<QLineEdit>(tbitemCodigoEscaner, "edtCodigoEscaner");
    edtCodigoEscaner->setPlaceholderText("Código / Código de barras");
    edtCodigoEscaner->setMinimumHeight(36);
    lblErrorCodigoCaptura = CrearControl<QLabel>(tbitemCodigoEscaner, "lblErrorCodigoCaptura");
    layFocusCodigo = CrearControl<QWidget>(tbitemCodigoEscaner, "layFocusCodigo");
    auto* foco = new QHBoxLayout(layFocusCodigo);
    foco->setContentsMargins(0, 0, 0, 0);
    EliminarRegVentaCodigo = CrearBoton(layFocusCodigo, foco, "spdbtnEliminarRegVentaCodigo",
        "lblEliminarRegVentaCodigo", "&Eliminar");
    auto* escanear = CrearControl<QPushButton>(tbitemCodigoEscaner, "Escanear", "Escanear");
    Edit1 = CrearControl<QLineEdit>(tbitemCodigoEscaner, "Edit1");
    // Hidden and in no layout, so it takes no room in the tab.
    Edit1->hide();
    fila->addWidget(edtCodigoEscaner, 1);
    fila->addWidget(layFocusCodigo);
    fila->addWidget(escanear);
    // Under the edit: a refusal never narrows the edit the next code goes into.
    lblErrorCodigoCaptura->setWordWrap(true);
    columna->addWidget(lblErrorCodigoCaptura);
    // The stretch holds the row and the error text at the top when the tab is taller than they
    // need.
    columna->addStretch(1);
    return tbitemCodigoEscaner;
}

QWidget* TPaginaVentas::CrearPestanaManual()
{
    tbitemManual = new TPagina("tbitemManual", TabControl2);
    auto* rejilla = new QGridLayout(tbitemManual);
    rejilla->setContentsMargins(0, 0, 0, 0);
    edtElementoABuscar = CrearControl<QLineEdit>(tbitemManual, "edtElementoABuscar");
    spdbtnBuscarProducto = CrearControl<QPushButton>(tbitemManual, "spdbtnBuscarProducto", "...");
    edtCantidadProducto = CrearControl<QLineEdit>(tbitemManual, "edtCantidadProducto");
    edtCantidadProducto->setPlaceholderText("Cantidad");
    SoloDecimales(edtCantidadProducto);
    edtPrecioManual = CrearControl<QLineEdit>(tbitemManual, "edtPrecioManual");
    edtPrecioManual->setPlaceholderText("Precio");
    // Wider than SoloDecimales, so that an amount with currency format such as "$1,234.50" fits.
    // The commas are not checked for position, and whoever reads the price must remove them and
    // the "$" before converting.
    edtPrecioManual->setValidator(new QRegularExpressionValidator(
        QRegularExpression("\\$?[0-9,]*\\.?[0-9]*"), edtPrecioManual));
    // These buttons are placed inside the edits, so the grid below has no cells for them.
    ClearEditButton18 = BotonEnEdit(edtElementoABuscar, "ClearEditButton18", "✕");
    ClearEditButton19 = BotonEnEdit(edtCantidadProducto, "ClearEditButton19", "✕");
    ClearedtPrecio = BotonEnEdit(edtPrecioManual, "ClearedtPrecio", "✕");
    layUnidadMedidaProducto = CrearControl<QWidget>(tbitemManual, "layUnidadMedidaProducto");
    auto* unidad = new QHBoxLayout(layUnidadMedidaProducto);
    unidad->setContentsMargins(0, 0, 0, 0);
    cbUnidadProducto = CrearControl<QComboBox>(layUnidadMedidaProducto, "cbUnidadProducto");
    lblClaveUnidadProducto
        = CrearControl<QLabel>(layUnidadMedidaProducto, "lblClaveUnidadProducto");
    unidad->addWidget(cbUnidadProducto);
    unidad->addWidget(lblClaveUnidadProducto);
    Layout70 = CrearControl<QWidget>(tbitemManual, "Layout70");
    auto* notas = new QHBoxLayout(Layout70);
    notas->setContentsMargins(0, 0, 0, 0);
    memObservacionesDetalleVenta
        = CrearControl<QPlainTextEdit>(Layout70, "memObservacionesDetalleVenta");
    memObservacionesDetalleVenta->setPlaceholderText("Observaciones");
    memObservacionesDetalleVenta->setMaximumHeight(60);
    notas->addWidget(memObservacionesDetalleVenta);
    auto* botones = new QHBoxLayout;
    spdbtnAgregarProducto
        = CrearControl<QPushButton>(tbitemManual, "spdbtnAgregarProducto", "&Agregar");
    // The same button and label idea as TBotonVenta but held in two separate fields, so Habilitar
    // does not apply and both must be switched by hand.
    lblAgregarProducto = CrearControl<QLabel>(tbitemManual, "lblAgregarProducto", "Agregar");
    lblAgregarProducto->hide();
    botones->addWidget(spdbtnAgregarProducto);
    botones->addWidget(lblAgregarProducto);
    // The shortcut letter here is "l", while the code tab's button uses "E", so the two delete
    // buttons do not claim the same key.
    EliminarRegGridVentas = CrearBoton(tbitemManual, botones, "spdbtnEliminarRegGridVentas",
        "lblEliminarRegGridVentas", "E&liminar");
    lblInfoProductoEncontrado = CrearControl<QLabel>(tbitemManual, "lblInfoProductoEncontrado");
    rejilla->addWidget(new QLabel("Producto:", tbitemManual), 0, 0);
    rejilla->addWidget(edtElementoABuscar, 0, 1);
    rejilla->addWidget(spdbtnBuscarProducto, 0, 2);
    rejilla->addWidget(edtCantidadProducto, 0, 3);
    rejilla->addWidget(layUnidadMedidaProducto, 0, 4);
    rejilla->addWidget(edtPrecioManual, 0, 5);
    rejilla->addLayout(botones, 0, 6);
    // The notes span columns 0 to 5 of the second row, leaving column 6 for the message under the
    // buttons.
    rejilla->addWidget(Layout70, 1, 0, 1, 6);
    rejilla->addWidget(lblInfoProductoEncontrado, 1, 6);
    // Only the search edit grows with the window; the other fields keep the width they need.
    rejilla->setColumnStretch(1, 1);
    return tbitemManual;
}

// Builds the right-hand panel. Its labels hold starting text only; the figures are written
// elsewhere.
QWidget* TPaginaVentas::CrearTotales()
{
    recTotalesVenta = CrearControl<QWidget>(this, "recTotalesVenta");
    // A fixed width keeps a long amount from taking space from the grid.
    recTotalesVenta->setFixedWidth(310);
    auto* columna = new QVBoxLayout(recTotalesVenta);
    auto* articulos = new QHBoxLayout;
    lblCantidadProductos = Importe(recTotalesVenta, "lblCantidadProductos", 16);
    lblCantidadProductosUnidades = Importe(recTotalesVenta, "lblCantidadProductosUnidades", 16);
    articulos->addWidget(Titulo(recTotalesVenta, "lblArticulos", "Artículos:"));
    articulos->addWidget(lblCantidadProductos);
    articulos->addWidget(Titulo(recTotalesVenta, "lblCantidadTotal", "Cantidad:"));
    articulos->addWidget(lblCantidadProductosUnidades);
    columna->addLayout(articulos);
    Layout18 = CrearControl<QWidget>(recTotalesVenta, "Layout18");
    auto* impuestos = new QVBoxLayout(Layout18);
    impuestos->setContentsMargins(0, 0, 0, 0);
    PanelImpuestos = new TPanelImpuestosVenta(Layout18);
    // The tax panel reads the capture object's model, as the grid does, so both follow the same
    // sale.
    PanelImpuestos->AsignarModelo(&captura_->ModeloImpuestos());
    impuestos->addWidget(PanelImpuestos);
    columna->addWidget(Layout18, 1);
    auto* cifras = new QGridLayout;
    lblDatoSubTotal = Importe(recTotalesVenta, "lblDatoSubTotal", 22);
    lblDatoIva = Importe(recTotalesVenta, "lblDatoIva", 18);
    lblDatoIeps = Importe(recTotalesVenta, "lblDatoIeps", 18);
    lblDatoTotal = Importe(recTotalesVenta, "lblDatoTotal", 34);
    // The discount row is a widget of its own across both columns, so its caption and amount can
    // be shown or hidden together without touching the other totals.
    layDescuento = CrearControl<QWidget>(recTotalesVenta, "layDescuento");
    auto* descuento = new QHBoxLayout(layDescuento);
    descuento->setContentsMargins(0, 0, 0, 0);
    lblTotalDescuento = Importe(layDescuento, "lblTotalDescuento", 18);
    descuento->addWidget(Titulo(layDescuento, "Label194", "Descuento:"));
    descuento->addWidget(lblTotalDescuento, 1);
    cifras->addWidget(Titulo(recTotalesVenta, "Label2", "Sub-Total:"), 0, 0);
    cifras->addWidget(lblDatoSubTotal, 0, 1);
    cifras->addWidget(Titulo(recTotalesVenta, "lblLeyendaIva", "IVA:"), 1, 0);
    cifras->addWidget(lblDatoIva, 1, 1);
    cifras->addWidget(Titulo(recTotalesVenta, "lblLeyendaIeps", "IEPS:"), 2, 0);
    cifras->addWidget(lblDatoIeps, 2, 1);
    cifras->addWidget(layDescuento, 3, 0, 1, 2);
    cifras->addWidget(Titulo(recTotalesVenta, "Label9", "Total:"), 4, 0);
    cifras->addWidget(lblDatoTotal, 4, 1);
    columna->addLayout(cifras);
    columna->addWidget(Titulo(recTotalesVenta, "lblImporteConLetra", "Importe con letra:"));
    lblDatoimporteConLetra = Titulo(recTotalesVenta, "lblDatoimporteConLetra", QString());
    lblDatoimporteConLetra->setWordWrap(true);
    // Reserves room for several lines, so the panel does not jump when the amount in words wraps.
    lblDatoimporteConLetra->setMinimumHeight(60);
    lblDatoimporteConLetra->setAlignment(Qt::AlignTop | Qt::AlignLeft);
    columna->addWidget(lblDatoimporteConLetra);
    return recTotalesVenta;
}

void TPaginaVentas::CrearTipoCambioVenta(QVBoxLayout* layout)
{
    layTipoCambioVenta = CrearControl<QWidget>(this, "layTipoCambioVenta");
    auto* caja = new QHBoxLayout(layTipoCambioVenta);
    lblClaveTipoCambioVenta = CrearControl<QLabel>(layTipoCambioVenta, "lblClaveTipoCambioVenta");
    edtTipoCambioVenta = CrearControl<QLineEdit>(layTipoCambioVenta, "edtTipoCambioVenta");
    // The rate starts read-only, in step with the edit icon being shown and the save icon hidden
    // below.
    edtTipoCambioVenta->setEnabled(false);
    SoloDecimales(edtTipoCambioVenta);
    spdbtnEditarTipoCambioVenta
        = CrearControl<QPushButton>(layTipoCambioVenta, "spdbtnEditarTipoCambioVenta");
    spdbtnEditarTipoCambioVenta->setFlat(true);
    spdbtnEditarTipoCambioVenta->setToolTip("Editar tipo de cambio");
    // The button holds two icons in a layout of its own, and swapping which one is visible tells
    // whether a click edits or saves.
    auto* imagenes = new QHBoxLayout(spdbtnEditarTipoCambioVenta);
    imagenes->setContentsMargins(4, 2, 4, 2);
    imgEditarTipoCambioVenta
        = CrearControl<QLabel>(spdbtnEditarTipoCambioVenta, "imgEditarTipoCambioVenta");
    imgGuardarTipoCambioVenta
        = CrearControl<QLabel>(spdbtnEditarTipoCambioVenta, "imgGuardarTipoCambioVenta");
    imgEditarTipoCambioVenta->setPixmap(
        style()->standardIcon(QStyle::SP_FileDialogContentsView).pixmap(20, 20));
    imgGuardarTipoCambioVenta->setPixmap(
        style()->standardIcon(QStyle::SP_DialogSaveButton).pixmap(20, 20));
    for (QLabel* imagen : { imgEditarTipoCambioVenta, imgGuardarTipoCambioVenta }) {
        // Without this the icon labels would receive the clicks and the button beneath them would
        // not react.
        imagen->setAttribute(Qt::WA_TransparentForMouseEvents);
        imagenes->addWidget(imagen);
    }
    imgGuardarTipoCambioVenta->hide();
    spdbtnEditarTipoCambioVenta->setFixedSize(32, 28);
    caja->addWidget(lblClaveTipoCambioVenta);
    caja->addWidget(edtTipoCambioVenta);
    caja->addWidget(spdbtnEditarTipoCambioVenta);
    layTipoCambioVenta->hide();
    layout->addWidget(layTipoCambioVenta);
}

// The pay buttons belong to the catalogue panel; the page only copies the pointers so the rest of
// its code can reach them directly. It must run after trectCatalogoDinamico is created.
void TPaginaVentas::CrearBotonesPago()
{
    spdbtnEejcutaVentaCatalogoDinamico = trectCatalogoDinamico->spdbtnEejcutaVentaCatalogoDinamico;
    lblEjecutaVentaCatalogoDinamico = trectCatalogoDinamico->lblEjecutaVentaCatalogoDinamico;
    spdbtnCancelaEjecutaVentaCatalogoDinamico
        = trectCatalogoDinamico->spdbtnCancelaEjecutaVentaCatalogoDinamico;
    lblCancelaEjecutaVentaCatalogoDinamico
        = trectCatalogoDinamico->lblCancelaEjecutaVentaCatalogoDinamico;
    spdbtnPagoAutomatico = trectCatalogoDinamico->spdbtnPagoAutomatico;
    lblPagoAutomatico = trectCatalogoDinamico->lblPagoAutomatico;
    // Confirming the sale is also passed on to the catalogue. The lambda reads the pointer when it
    // is called, not now.
    AlConfirmarVenta = [this] { trectCatalogoDinamico->spdbtnConfirmarVentaClick(); };
}

// The panel starts hidden and outside any layout, so it stays out of sight until something shows
// it.
QWidget* TPaginaVentas::CrearPanel(const char* nombre)
{
    auto* panel = CrearControl<QWidget>(this, nombre);
    panel->hide();
    return panel;
}

void TPaginaVentas::AplicarEstilosVenta()
{
    // The selector names the page, so the colour does not spread to the child widgets as a bare
    // rule would.
    setStyleSheet("#tbitemMainPos { background-color: #CED7E1; }");
    recTotalesVenta->setAttribute(Qt::WA_StyledBackground, true);
    AplicarEstiloBotonAzul(recTotalesVenta);
    // Runs after every builder: a null field in these lists would reach the style functions. A new
    // edit has to be added here to get the common background.
    for (QWidget* edit : std::initializer_list<QWidget*> { edtCodigoEscaner, edtElementoABuscar,
             edtCantidadProducto, edtPrecioManual, edtDescGlobal, edtTipoCambioVenta })
        AplicarFondoEdit(edit);
    AplicarFondoMemo(memObservacionesDetalleVenta);
    AplicarFondoMemo(memObservacionesVentaEncabezado);
    AplicarFondoCombo(cbUnidadProducto);
    AplicarFondoCombo(cbVendedor);
    AplicarEstiloEncabezadoGrid(strgrdDatosVenta);
    for (QPushButton* boton : { spdbtnNuevaVenta, spdbtnAgregarProducto, spdbtnConfirmarVenta,
             trectCodigos, trectmanual, DepositoRetiro.Boton, spdbtnPromociones,
             ObservacionesEncabezado.Boton, spdbtnConsultarHistorialVentas })
        AplicarEstiloBotonAceptar(boton);
    for (QPushButton* boton : { EliminarRegGridVentas.Boton, EliminarRegVentaCodigo.Boton })
        AplicarEstiloBotonCancelar(boton);
    lblErrorCodigoCaptura->setStyleSheet("#lblErrorCodigoCaptura { color: #C0392B; }");
    lblInfoProductoEncontrado->setStyleSheet("#lblInfoProductoEncontrado { color: #C0392B; }");
    lblEstatusVenta->setStyleSheet("#lblEstatusVenta { font-weight: bold; }");
}

// Creates the twins for buttons that exist by now and keeps them in fields for InstalarFoco, which
// must therefore run later.
void TPaginaVentas::CrearGemelosTeclado()
{
    btnfocusNuevaVenta = AgregarGemeloTeclado(spdbtnNuevaVenta, "btnfocusNuevaVenta");
    btnFocusAgregarProducto
        = AgregarGemeloTeclado(spdbtnAgregarProducto, "btnFocusAgregarProducto");
    btnFocusDepoitoRetiro = AgregarGemeloTeclado(DepositoRetiro.Boton, "btnFocusDepoitoRetiro");
    btnFocusObservacionesGlobal
        = AgregarGemeloTeclado(ObservacionesEncabezado.Boton, "btnFocusObservacionesGlobal");
    btnFocusPromociones = AgregarGemeloTeclado(spdbtnPromociones, "btnFocusPromociones");
    btnFocusEliminarProductoCodigo = AgregarGemeloTeclado(
        EliminarRegVentaCodigo.Boton, "btnFocusEliminarProductoCodigo", true);
    // These two twins were already created in CrearBarra, so they are only linked to their buttons
    // here. Linking waits until now because the grid's delete button is created with the manual
    // tab, after the bar.
    EnlazarGemeloAceptar(btnFocusEfectuarVenta, { spdbtnConfirmarVenta });
    EnlazarGemeloCancelar(btnFocusEliminarProducto, { EliminarRegGridVentas.Boton });
}

// The cycle starts at "Nueva Venta" and ends with the entry of the tab shown: Tab after "Eliminar"
// of the code tab or after "Agregar" of the manual tab comes back to "Nueva Venta".
void TPaginaVentas::InstalarFoco()
{
    // The list order is the Tab order. It names the controls of both tabs although TabControl2
    // shows one at a time, and uses the twins in place of most buttons. A new control that should
    // be reached with Tab needs its place in this list.
    InstalarCicloFoco(this,
        { btnfocusNuevaVenta, btnFocusModoGerente, btnFocusDepoitoRetiro,
            CajaClienteVenta->edtClienteSeleccionado, CajaClienteVenta->btnFocusBuscarCliente,
            CajaClienteVenta->cbListaPrecios, btnFocusPromociones, btnFocusObservacionesGlobal,
            edtDescGlobal, strgrdDatosVenta, btnFocusEliminarProducto, spdbtnConfirmarVenta,
            btnFocusSincronizarVentas, edtCodigoEscaner, btnFocusEliminarProductoCodigo,
            edtElementoABuscar, edtCantidadProducto, cbUnidadProducto, edtPrecioManual,
            memObservacionesDetalleVenta, btnFocusAgregarProducto });
}
