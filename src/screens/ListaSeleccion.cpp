/*
 * Filters a list widget by text and builds a pick list that covers its parent with a dimmed
 * background. Typing in the search box hides the rows that do not match, and a tap hides the list
 * and then hands the text to AlElegir. An owner that reuses the list calls Vaciar before Mostrar,
 * which appends.
 */
#include "screens/ListaSeleccion.h"

#include "platform/ui/Controles.h"
#include "platform/ui/ReglaEstilo.h"
#include "screens/UnidadEstilos.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPainter>
#include <QPushButton>
#include <QVBoxLayout>

void FiltrarLista(QListWidget* lista, const QString& filtro)
{
    for (int i = 0; i < lista->count(); ++i) {
        QListWidgetItem* item = lista->item(i);
        // Every string contains the empty one, so an empty filter unhides all rows.
        item->setHidden(!item->text().contains(filtro, Qt::CaseInsensitive));
    }
}

TListaSeleccion::TListaSeleccion(QWidget* padre)
    : QWidget(padre)
{
    setObjectName("trectFondoLst");
    auto* centro = new QGridLayout(this);
    recLista = CrearControl<QWidget>(this, "recLista");
    recLista->setFixedSize(440, 480);
    AplicarEstiloFondoBlanco(recLista);
    auto* layout = new QVBoxLayout(recLista);
    auto* encabezado = new QHBoxLayout;
    SearchBoxLstLista = CrearControl<QLineEdit>(recLista, "SearchBoxLstLista");
    SearchBoxLstLista->setPlaceholderText("Buscar");
    SearchBoxLstLista->setClearButtonEnabled(true);
    SearchBoxLstLista->setMinimumHeight(34);
    AplicarFondoEdit(SearchBoxLstLista);
    btnSalir = CrearControl<QPushButton>(recLista, "btnSalir", "X");
    btnSalir->setFixedSize(34, 34);
    AplicarEstiloBotonCancelar(btnSalir);
    FijarReglaEstilo(btnSalir, { { "color", "white" }, { "font-weight", "bold" } });
    encabezado->addWidget(SearchBoxLstLista, 1);
    encabezado->addWidget(btnSalir);
    lstLista = CrearControl<QListWidget>(recLista, "lstLista");
    lstLista->setStyleSheet("#lstLista { font-size: 16px; } #lstLista::item { min-height: 40px; "
                            "border-bottom: 1px solid #E0E0E0; }");
    layout->addLayout(encabezado);
    layout->addWidget(lstLista, 1);
    centro->addWidget(recLista, 0, 0, Qt::AlignCenter);
    hide();

    connect(SearchBoxLstLista, &QLineEdit::textChanged, this,
        [this](const QString& texto) { FiltrarLista(lstLista, texto); });
    connect(btnSalir, &QPushButton::clicked, this, [this] { hide(); });
    connect(lstLista, &QListWidget::itemClicked, this, [this](QListWidgetItem* item) {
        // The text is copied first because AlElegir may refill the list, which deletes the item.
        const QString texto = item->text();
        hide();
        if (AlElegir)
            AlElegir(texto);
    });
}

void TListaSeleccion::Vaciar()
{
    // Clearing a box with text in it already runs the filter through textChanged; a box that is
    // empty emits nothing, so the filter is also reset by hand.
    SearchBoxLstLista->clear();
    FiltrarLista(lstLista, QString());
    lstLista->clear();
}

void TListaSeleccion::Mostrar(const QStringList& Elementos)
{
    lstLista->addItems(Elementos);
    // The size is taken from the parent at this moment, so the widget needs a parent and does not
    // follow a later resize.
    setGeometry(parentWidget()->rect());
    show();
    raise();
    SearchBoxLstLista->setFocus();
}

void TListaSeleccion::paintEvent(QPaintEvent*)
{
    // Alpha 0x73 is 115 of 255, a black of about 45 percent.
    QPainter(this).fillRect(rect(), QColor(0, 0, 0, 0x73));
}
