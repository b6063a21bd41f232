/*
 * Builds the product search dialog and keeps its grid in step with the product list behind it. One
 * filling routine serves both forms: it copies the list, writes one row per product in the same
 * order and selects the first, so a selected row leads back to its product by index. Which form is
 * showing is not stored apart; it is read from the visibility of the message panel. The search
 * itself and the actions of the buttons are not wired here: the dialog only receives lists and
 * answers which product is selected.
 */
#include "screens/ModalBusquedaArticulo.h"

#include "platform/ui/Controles.h"
#include "platform/ui/Foco.h"
#include "screens/BotonGemelo.h"
#include "screens/UnidadEstilos.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QTableWidget>

int AnchoColumnaCodigoBusqueda(int AnchoRejilla, const QStringList& Textos)
{
    if (Textos.isEmpty())
        return AnchoRejilla - 10;
    // A grid 700 wide gives 690 without rows, 680 with ordinary texts and 1600 once a text has 234
    // characters. On a grid 990 wide, 172 characters are enough for 1600. The wide column lets the
    // grid scroll sideways to the end of a long text.
    const qsizetype limite = AnchoRejilla == 990 ? 171 : 233;
    for (const QString& texto : Textos)
        if (texto.size() > limite)
            return 1600;
    return AnchoRejilla - 20;
}

TModalBusquedaArticulo::TModalBusquedaArticulo(QWidget* padre)
    : QWidget(padre)
{
    setObjectName("trectBusquedaArticulo");
    setAttribute(Qt::WA_StyledBackground);
    AplicarEstiloFondoBlanco(this);
    AplicarEstiloMarcoModal(this);
    resize(760, 540);
    auto* rejilla = new QGridLayout(this);
    lblTituloBusquedaArticulo
        = CrearControl<QLabel>(this, "lblTituloBusquedaArticulo", "Búsqueda de producto");
    lblTituloBusquedaArticulo->setStyleSheet(
        "font-size: 20px; font-weight: bold; background: #1F5FA8; color: white; padding: 6px;");
    Layout319 = CrearControl<QWidget>(this, "Layout319");
    auto* filtros = new QHBoxLayout(Layout319);
    filtros->setContentsMargins(0, 0, 0, 0);
    edtNoProductoBusqueda = CrearControl<QLineEdit>(Layout319, "edtNoProductoBusqueda");
    edtNoProductoBusqueda->setPlaceholderText("No. Producto");
    edtDescripProductoBusqueda = CrearControl<QLineEdit>(Layout319, "edtDescripProductoBusqueda");
    edtDescripProductoBusqueda->setPlaceholderText("Descripción Producto");
    spdbtnConsultaProductoLike
        = CrearControl<QPushButton>(Layout319, "spdbtnConsultaProductoLike", "C&onsultar");
    filtros->addWidget(edtNoProductoBusqueda);
    filtros->addWidget(edtDescripProductoBusqueda, 1);
    filtros->addWidget(spdbtnConsultaProductoLike);
    recMensajeProductosMismoCodigo = CrearControl<QWidget>(this, "recMensajeProductosMismoCodigo");
    auto* mensaje = new QHBoxLayout(recMensajeProductosMismoCodigo);
    lblMensajeProductoMismoCodigo
        = CrearControl<QLabel>(recMensajeProductosMismoCodigo, "lblMensajeProductoMismoCodigo");
    lblMensajeProductoMismoCodigo->setWordWrap(true);
    lblMensajeProductoMismoCodigo->setStyleSheet("color: #B03A2E; font-size: 15px;");
    mensaje->addWidget(lblMensajeProductoMismoCodigo);
    recMensajeProductosMismoCodigo->hide();
    strgrdBusquedaArticulo = CrearControl<QTableWidget>(this, "strgrdBusquedaArticulo", 0, 2);
    strgrdBusquedaArticulo->setHorizontalHeaderLabels({ "Código", "IdProducto" });
    // The product id travels in a hidden column, so the user sees only number and description.
    strgrdBusquedaArticulo->setColumnHidden(1, true);
    strgrdBusquedaArticulo->verticalHeader()->hide();
    strgrdBusquedaArticulo->verticalHeader()->setDefaultSectionSize(32);
    strgrdBusquedaArticulo->setSelectionBehavior(QAbstractItemView::SelectRows);
    strgrdBusquedaArticulo->setSelectionMode(QAbstractItemView::SingleSelection);
    strgrdBusquedaArticulo->setEditTriggers(QAbstractItemView::NoEditTriggers);
    // An empty grid is kept out of reach of Tab and clicks; Llenar opens it to focus once there
    // are rows.
    strgrdBusquedaArticulo->setFocusPolicy(Qt::NoFocus);
    AplicarEstiloEncabezadoGrid(strgrdBusquedaArticulo);
    AplicarFondoEdit(edtNoProductoBusqueda);
    AplicarFondoEdit(edtDescripProductoBusqueda);
    lblMensajeRegistros
        = CrearControl<QLabel>(this, "lblMensajeRegistros", "Sin datos para mostrar");
    lblMensajeRegistros->setAlignment(Qt::AlignCenter);
    lblMensajeRegistros->hide();
    spdbtnAgregarProductoEncontrado
        = CrearControl<QPushButton>(this, "spdbtnAgregarProductoEncontrado", "&Agregar");
    spdbtnCancelarBusquedaProducto
        = CrearControl<QPushButton>(this, "spdbtnCancelarBusquedaProducto", "&Cancelar");
    for (QPushButton* boton : { spdbtnAgregarProductoEncontrado, spdbtnCancelarBusquedaProducto })
        boton->setMinimumSize(120, 34);
    AplicarEstiloBotonAceptar(spdbtnAgregarProductoEncontrado);
    AplicarEstiloBotonCancelar(spdbtnCancelarBusquedaProducto);
    // This box and the list below it are created hidden and never join the layout; the dialog only
    // empties them.
    SearchBox2 = CrearControl<QLineEdit>(this, "SearchBox2");
    SearchBox2->hide();
    lstbxProductos = CrearControl<QListWidget>(this, "lstbxProductos");
    lstbxProductos->hide();
    rejilla->addWidget(lblTituloBusquedaArticulo, 0, 0, 1, 3);
    rejilla->addWidget(Layout319, 1, 0, 1, 3);
    rejilla->addWidget(recMensajeProductosMismoCodigo, 2, 0, 1, 3);
    rejilla->addWidget(strgrdBusquedaArticulo, 3, 0, 1, 3);
    // Shares the grid's cell, so the "no data" text appears over the empty grid and not below it.
    rejilla->addWidget(lblMensajeRegistros, 3, 0, 1, 3);
    rejilla->addWidget(spdbtnAgregarProductoEncontrado, 4, 1);
    rejilla->addWidget(spdbtnCancelarBusquedaProducto, 4, 2);
    rejilla->setColumnStretch(0, 1);
    AplicarEstiloBotonAceptar(spdbtnConsultaProductoLike);
    // The twins must exist before the focus cycle is installed, because the cycle lists them in
    // place of the visible buttons.
    btnFocusModalBuscarProducto
        = AgregarGemeloTeclado(spdbtnConsultaProductoLike, "btnFocusModalBuscarProducto");
    btnFocusAceptarModalProductos
        = AgregarGemeloTeclado(spdbtnAgregarProductoEncontrado, "btnFocusAceptarModalProductos");
    btnFocusCancelarModalProductos = AgregarGemeloTeclado(
        spdbtnCancelarBusquedaProducto, "btnFocusCancelarModalProductos", true);
    // Tab stays in the dialog and comes back to the product number.
    InstalarCicloFoco(this,
        { edtNoProductoBusqueda, edtDescripProductoBusqueda, btnFocusModalBuscarProducto,
            strgrdBusquedaArticulo, btnFocusAceptarModalProductos,
            btnFocusCancelarModalProductos });
    hide();
}

void TModalBusquedaArticulo::keyPressEvent(QKeyEvent* Evento)
{
    if (Evento->key() != Qt::Key_Escape) {
        QWidget::keyPressEvent(Evento);
        return;
    }
    // Goes through the button's click, so Escape runs whatever is connected to "Cancelar" and does
    // nothing while that button is disabled.
    spdbtnCancelarBusquedaProducto->click();
}

void TModalBusquedaArticulo::PrepararBusqueda()
{
    Restablecer();
    // Restablecer keeps the typed product number, so a fresh search has to clear it here.
    edtNoProductoBusqueda->clear();
    SearchBox2->clear();
    lblMensajeRegistros->hide();
}

void TModalBusquedaArticulo::MostrarMismoCodigo(const QString& Codigo, const AProducto& Lista)
{
    lblMensajeProductoMismoCodigo->setText(
        QStringLiteral("¡Atención! El número/código de barras \"%1\" pertenece a los siguientes "
                       "productos")
            .arg(Codigo));
    Llenar(Lista);
    // The panel goes up and the filters go down together; FormaMismoCodigo looks only at the
    // panel, so showing one without the other would misreport the form.
    recMensajeProductosMismoCodigo->show();
    Layout319->hide();
    edtNoProductoBusqueda->clear();
    edtDescripProductoBusqueda->clear();
    SearchBox2->clear();
    lstbxProductos->clear();
}

void TModalBusquedaArticulo::MostrarResultados(const AProducto& Lista)
{
    lblMensajeRegistros->hide();
    Llenar(Lista);
    // Set from the list just received, so a search with results also removes the message left by
    // an earlier empty one.
    lblMensajeRegistros->setVisible(Lista.empty());
}

// Replaces the whole content. Pointers given out earlier by ProductoSeleccionado no longer hold
// after this, because the list they point into is overwritten.
void TModalBusquedaArticulo::Llenar(const AProducto& Lista)
{
    Productos = Lista;
    strgrdBusquedaArticulo->clearSelection();
    strgrdBusquedaArticulo->setRowCount(0);
    QStringList textos;
    // Rows are added in list order and the grid is not sorted; that is what keeps row i equal to
    // Productos[i]. A number "120" with description "Clavo" reads "120/Clavo".
    for (const TProducto& producto : Productos) {
        const int fila = strgrdBusquedaArticulo->rowCount();
        textos.append(producto.NumeroProducto + "/" + producto.Descripcion);
        strgrdBusquedaArticulo->insertRow(fila);
        strgrdBusquedaArticulo->setItem(fila, 0, new QTableWidgetItem(textos.last()));
        strgrdBusquedaArticulo->setItem(
            fila, 1, new QTableWidgetItem(QString::number(producto.IdProducto)));
    }
    // The width depends on the longest text, so it is set only after every row has been added.
    strgrdBusquedaArticulo->setColumnWidth(
        0, AnchoColumnaCodigoBusqueda(strgrdBusquedaArticulo->width(), textos));
    if (Productos.empty())
        return;
    strgrdBusquedaArticulo->setFocusPolicy(Qt::StrongFocus);
    // With the first row selected and the grid focused, the keyboard can move through the results
    // at once.
    strgrdBusquedaArticulo->selectRow(0);
    strgrdBusquedaArticulo->setFocus();
}

// List and grid are emptied together, so no row is left without its product. The typed number
// stays, and hiding the panel returns the dialog to its search form.
void TModalBusquedaArticulo::Restablecer()
{
    Productos.clear();
    strgrdBusquedaArticulo->clearSelection();
    strgrdBusquedaArticulo->setRowCount(0);
    strgrdBusquedaArticulo->setFocusPolicy(Qt::NoFocus);
    edtDescripProductoBusqueda->clear();
    recMensajeProductosMismoCodigo->hide();
    Layout319->show();
}

bool TModalBusquedaArticulo::FormaMismoCodigo() const
{
    // isHidden reads the panel's own flag; isVisible would also be false whenever the dialog
    // itself is closed.
    return !recMensajeProductosMismoCodigo->isHidden();
}

const TProducto* TModalBusquedaArticulo::ProductoSeleccionado() const
{
    const QList<QTableWidgetItem*> elegidos = strgrdBusquedaArticulo->selectedItems();
    if (elegidos.isEmpty())
        return nullptr;
    // One whole row is selected at a time, so any selected cell gives the row. The pointer belongs
    // to Productos and lasts until the list is next filled or cleared.
    const int fila = elegidos.first()->row();
    return fila < static_cast<int>(Productos.size()) ? &Productos[fila] : nullptr;
}
