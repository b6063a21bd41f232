/*
 * Lists a product's promotions in a read-only grid and marks the applied ones in green.
 * MostrarPromocionesDetalleVenta queries CDPromociones and passes the rows to MostrarFilas, which
 * writes them to the grid, including a flag in a hidden last column. When the grid repaints,
 * TCeldaPromocion reads that flag back to choose the background. The caller shows the overlay when
 * the function returns true.
 */
#include "screens/ModalPromociones.h"

#include "platform/ui/Controles.h"
#include "platform/ui/Mensajes.h"
#include "screens/BotonGemelo.h"
#include "screens/UnidadEstilos.h"

#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QPainter>
#include <QPainterPath>
#include <QPushButton>
#include <QStyledItemDelegate>
#include <QTableWidget>
#include <QVBoxLayout>

namespace {

// Zero-based index of the hidden fifth column. It must match both the grid's column count and the
// place of Aplicada in the cell list of MostrarFilas.
constexpr int ColumnaAplicada = 4;

// Draws a cell of an applied promotion over a light-green rounded rectangle.
class TCeldaPromocion : public QStyledItemDelegate {
public:
    using QStyledItemDelegate::QStyledItemDelegate;

    void paint(QPainter* pintor, const QStyleOptionViewItem& opcion,
        const QModelIndex& indice) const override
    {
        // The flag is looked up in the same row whatever column is being drawn, so the whole row
        // turns green. Hiding a column does not remove its data from the model.
        const QModelIndex aplicada = indice.siblingAtColumn(ColumnaAplicada);
        if (aplicada.data().toString() == u"1") {
            pintor->save();
            pintor->setRenderHint(QPainter::Antialiasing);
            QPainterPath fondo;
            // Grows the cell by 3 pixels on each side, so a cell of 100 by 30 gets a background of
            // 106 by 36 with corners of radius 10.
            fondo.addRoundedRect(opcion.rect.adjusted(-3, -3, 3, 3), 10, 10);
            pintor->fillPath(fondo, QColor(0xFF90EE90));
            pintor->restore();
        }
        // The text goes on last, otherwise the green fill would cover it. The restore before it
        // keeps the antialiasing hint from leaking into the normal cell drawing.
        QStyledItemDelegate::paint(pintor, opcion, indice);
    }
};

}

TModalPromociones::TModalPromociones(QWidget* padre)
    : QWidget(padre)
{
    setObjectName("recMostrarPromociones");
    setFixedSize(720, 360);
    // Lets a style sheet background be painted on a QWidget subclass, which does not draw one by
    // itself.
    setAttribute(Qt::WA_StyledBackground);
    AplicarEstiloFondoBlanco(this);
    AplicarEstiloMarcoModal(this);
    auto* contenido = new QVBoxLayout(this);
    contenido->setContentsMargins(1, 1, 1, 10);

    auto* encabezado = CrearControl<QWidget>(this, "recEncabezadoPromociones");
    encabezado->setAttribute(Qt::WA_StyledBackground);
    encabezado->setFixedHeight(50);
    AplicarEstiloBotonAzul(encabezado);
    auto* filaTitulo = new QHBoxLayout(encabezado);
    lblTituloPromociones = CrearControl<QLabel>(
        encabezado, "lblTituloPromociones", QStringLiteral("Promociones activas del producto"));
    lblTituloPromociones->setAlignment(Qt::AlignCenter);
    AplicarEstiloEtiquetaBlanca(lblTituloPromociones);
    filaTitulo->addWidget(lblTituloPromociones);
    contenido->addWidget(encabezado);

    strgrdPromocionesActivas = CrearControl<QTableWidget>(this, "strgrdPromocionesActivas", 0, 5);
    strgrdPromocionesActivas->setHorizontalHeaderLabels(
        { QStringLiteral("Promoción"), QStringLiteral("Tipo Promoción"),
            QStringLiteral("Tipo Descuento"), QStringLiteral("Descripción"), QString() });
    strgrdPromocionesActivas->setColumnHidden(ColumnaAplicada, true);
    strgrdPromocionesActivas->verticalHeader()->hide();
    // The visible columns share the full width equally, so the user cannot drag them to another
    // size.
    strgrdPromocionesActivas->horizontalHeader()->setSectionResizeMode(QHeaderView::Stretch);
    strgrdPromocionesActivas->setEditTriggers(QAbstractItemView::NoEditTriggers);
    strgrdPromocionesActivas->setSelectionBehavior(QAbstractItemView::SelectRows);
    strgrdPromocionesActivas->setShowGrid(false);
    // The grid does not take ownership of a delegate; passing it as parent is what frees the
    // delegate with the grid.
    strgrdPromocionesActivas->setItemDelegate(new TCeldaPromocion(strgrdPromocionesActivas));
    AplicarEstiloEncabezadoGrid(strgrdPromocionesActivas);
    auto* marcoGrid = new QHBoxLayout;
    marcoGrid->setContentsMargins(10, 6, 10, 6);
    marcoGrid->addWidget(strgrdPromocionesActivas);
    contenido->addLayout(marcoGrid, 1);

    auto* recAceptar = CrearControl<QWidget>(this, "recAceptarPromocionActiva");
    recAceptar->setAttribute(Qt::WA_StyledBackground);
    AplicarEstiloBotonAceptar(recAceptar);
    auto* capaBoton = new QHBoxLayout(recAceptar);
    capaBoton->setContentsMargins(0, 0, 0, 0);
    spdbtnAceptarPromocionActiva = CrearControl<QPushButton>(
        recAceptar, "spdbtnAceptarPromocionActiva", QStringLiteral("Aceptar"));
    // The button is flat and the container around it carries the accept style, so the button
    // itself adds just the white text and the padding.
    spdbtnAceptarPromocionActiva->setFlat(true);
    spdbtnAceptarPromocionActiva->setStyleSheet("color: white; padding: 8px 18px;");
    capaBoton->addWidget(spdbtnAceptarPromocionActiva);
    btnFocusAceptarPromociones = AgregarGemeloTeclado(
        spdbtnAceptarPromocionActiva, "btnFocusAceptarPromociones", false, recAceptar);
    auto* botones = new QHBoxLayout;
    botones->setContentsMargins(10, 0, 10, 0);
    botones->addStretch(1);
    botones->addWidget(recAceptar);
    contenido->addLayout(botones);
    // Starts hidden, so it does not appear together with its parent.
    hide();
}

// Going through zero rows deletes the old items before the new ones are made. An empty list leaves
// an empty grid.
void TModalPromociones::MostrarFilas(const QList<TPromocionActiva>& Filas)
{
    strgrdPromocionesActivas->setRowCount(0);
    strgrdPromocionesActivas->setRowCount(int(Filas.size()));
    for (int i = 0; i < int(Filas.size()); ++i) {
        const TPromocionActiva& f = Filas[i];
        // The order follows the column headers, with Aplicada fifth so that it lands in
        // ColumnaAplicada. A new field must be added in both places.
        const QStringList celdas { f.Nombre, f.TipoPromocion, f.TipoDescuento, f.Descripcion,
            f.Aplicada };
        for (int c = 0; c < celdas.size(); ++c)
            strgrdPromocionesActivas->setItem(i, c, new QTableWidgetItem(celdas[c]));
    }
    strgrdPromocionesActivas->clearSelection();
    // Clearing the selection still leaves a current cell; -1, -1 removes that too, so no row looks
    // chosen.
    strgrdPromocionesActivas->setCurrentCell(-1, -1);
}

// Message and result are independent: the text is shown whenever there is one, while the return
// value depends on the rows alone. Rows with a message give both the box and true; no rows give
// false, and the grid keeps its earlier content.
bool MostrarPromocionesDetalleVenta(TModalPromociones& Modal, bool HayDetalleSeleccionado,
    int IdCliente, int IdProducto, const QString& Observaciones)
{
    if (!HayDetalleSeleccionado) {
        ShowMessage(TextoSinDetalleSeleccionado);
        return false;
    }
    const TPromocionesDetalle detalle
        = CDPromociones::PromocionesDetalleVenta(IdCliente, IdProducto, Observaciones);
    if (!detalle.Mensaje.isEmpty())
        ShowMessage(detalle.Mensaje);
    if (detalle.Filas.isEmpty())
        return false;
    Modal.MostrarFilas(detalle.Filas);
    return true;
}
