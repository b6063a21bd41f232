/*
 * Shows the active customers as a searchable list and passes the user on to the customer form.
 * Each item keeps the customer number as its text and the "RFC, name" line under RolDetalle; a
 * delegate draws both. Clicking an item sends its number to the form page, and the add button asks
 * that page for a blank form. The form page in turn resets the search and reloads the list before
 * returning here.
 */
#include "screens/PaginaAltaClientes.h"

#include "masterdata/LNClientes.h"
#include "screens/ListaSeleccion.h"
#include "screens/PaginaAgregarCliente.h"
#include "screens/UnidadEstilos.h"
#include "screens/VentanaPrincipal.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPainter>
#include <QPushButton>
#include <QStyledItemDelegate>
#include <QVBoxLayout>

namespace {

// Qt::UserRole is the first role free for application data. The loader and the delegate must use
// the same role, or the second line is drawn empty.
constexpr int RolDetalle = Qt::UserRole + 1;

// Draws an item as its number over its detail ("RFC, name"), 80 pixels high.
class TDelegadoCliente : public QStyledItemDelegate {
public:
    using QStyledItemDelegate::QStyledItemDelegate;

    // Only the height is fixed; paint relies on it to keep the two lines from overlapping.
    QSize sizeHint(const QStyleOptionViewItem& opcion, const QModelIndex& indice) const override
    {
        return { QStyledItemDelegate::sizeHint(opcion, indice).width(), 80 };
    }

    // The base paint is not called, so the selection background and the separator appear only
    // because they are drawn here. Save and restore keep the pen and font from leaking into the
    // next item.
    void paint(QPainter* pintor, const QStyleOptionViewItem& opcion,
        const QModelIndex& indice) const override
    {
        pintor->save();
        if (opcion.state & QStyle::State_Selected)
            pintor->fillRect(opcion.rect, QColor(0xD6, 0xEB, 0xF8));
        pintor->setPen(QColor(0xE0, 0xE0, 0xE0));
        pintor->drawLine(opcion.rect.bottomLeft(), opcion.rect.bottomRight());
        // In an 80-pixel item this leaves a height of 60: the 20-pixel number sits at its top and
        // the 15-pixel detail at its bottom.
        const QRect area = opcion.rect.adjusted(16, 10, -16, -10);
        QFont fuente = opcion.font;
        fuente.setPixelSize(20);
        fuente.setBold(true);
        pintor->setFont(fuente);
        pintor->setPen(QColor(0x2F, 0x4F, 0x4F));
        pintor->drawText(area, Qt::AlignLeft | Qt::AlignTop, indice.data().toString());
        fuente.setPixelSize(15);
        fuente.setBold(false);
        pintor->setFont(fuente);
        pintor->setPen(QColor(0x60, 0x60, 0x60));
        pintor->drawText(area, Qt::AlignLeft | Qt::AlignBottom, indice.data(RolDetalle).toString());
        pintor->restore();
    }
};

}

TPaginaAltaClientes::TPaginaAltaClientes(QWidget* padre)
    : TPagina("tbItemAltaClientes", padre)
{
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(24, 16, 24, 16);
    auto* encabezado = new QHBoxLayout;
    lblTituloClientes = CrearControl<QLabel>(this, "lblTituloClientes", "Clientes");
    lblTituloClientes->setStyleSheet("font-size: 24px; font-weight: bold; color: #2F4F4F;");
    recEnviaAgregarCliente = CrearControl<QWidget>(this, "recEnviaAgregarCliente");
    AplicarEstiloBotonAceptar(recEnviaAgregarCliente);
    auto* boton = new QHBoxLayout(recEnviaAgregarCliente);
    boton->setContentsMargins(0, 0, 0, 0);
    spdbtnEnviaAgregarCliente
        = CrearControl<QPushButton>(recEnviaAgregarCliente, "spdbtnEnviaAgregarCliente", "Agregar");
    spdbtnEnviaAgregarCliente->setFlat(true);
    spdbtnEnviaAgregarCliente->setMinimumSize(140, 44);
    spdbtnEnviaAgregarCliente->setStyleSheet(
        "color: white; font-size: 16px; font-weight: bold; border: none;");
    boton->addWidget(spdbtnEnviaAgregarCliente);
    encabezado->addWidget(lblTituloClientes, 1);
    encabezado->addWidget(recEnviaAgregarCliente);
    SearchBoxListView1 = CrearControl<QLineEdit>(this, "SearchBoxListView1");
    SearchBoxListView1->setPlaceholderText("Buscar");
    SearchBoxListView1->setClearButtonEnabled(true);
    SearchBoxListView1->setMinimumHeight(36);
    AplicarFondoEdit(SearchBoxListView1);
    ListView1 = CrearControl<QListWidget>(this, "ListView1");
    // A view does not take ownership of its delegate, so the list is passed as parent to have it
    // deleted along with the list.
    ListView1->setItemDelegate(new TDelegadoCliente(ListView1));
    ListView1->setStyleSheet("#ListView1 { background: white; border: 1px solid #C8C8C8; }");
    layout->addLayout(encabezado);
    layout->addWidget(SearchBoxListView1);
    layout->addWidget(ListView1, 1);

    connect(SearchBoxListView1, &QLineEdit::textChanged, this,
        [this](const QString& texto) { FiltrarLista(ListView1, texto); });
    // frmTovanel and the form page are looked up at the click, not when connecting, so the form
    // page need not exist while this page is being built.
    connect(spdbtnEnviaAgregarCliente, &QPushButton::clicked, this,
        [] { frmTovanel->tbItemAgregarCliente->spdbtnEnviaAgregarClienteClick(); });
    // The item's text is the key used to read the customer, so it must stay the bare number;
    // anything extra to display belongs in the detail role.
    connect(ListView1, &QListWidget::itemClicked, this, [](QListWidgetItem* item) {
        frmTovanel->tbItemAgregarCliente->ListView1ItemClickEx(item->text());
    });
}

void TPaginaAltaClientes::CargarListaClientesActivos()
{
    ListView1->clear();
    for (const CDClientes::TClienteLista& c : LNClientes::CargarListaClientesActivos()) {
        // Passing the list to the constructor appends the item and gives the list ownership, so
        // the clear above deletes the old ones.
        auto* item = new QListWidgetItem(c.NumeroCliente, ListView1);
        item->setData(RolDetalle, c.RFC + ", " + c.RazonSocial);
    }
    // New items start out visible, so the current search has to be applied again after each load.
    FiltrarLista(ListView1, SearchBoxListView1->text());
}

void TPaginaAltaClientes::ReiniciarBusqueda()
{
    SearchBoxListView1->clear();
    // Clearing a box that is already empty emits no textChanged, so the filter is removed
    // explicitly.
    FiltrarLista(ListView1, QString());
}
