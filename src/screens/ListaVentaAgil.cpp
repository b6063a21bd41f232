/*
 * Draws the lines of an agile sale as a scrolling column of tiles and keeps them in step with the
 * sale's details. The scroll area is created with the first line and deleted with the whole list.
 * Each tile adds one entry to several parallel lists, so one index reaches its rectangle and all
 * its labels. The rectangle also carries the line's local id and, in its object name, the mark of
 * a removed line; refreshing and repainting read both back from there.
 */
#include "screens/ListaVentaAgil.h"

#include "core/Sesion.h"
#include "platform/rtl/Mascaras.h"
#include "platform/rtl/PrecioUnitario.h"
#include "platform/ui/Controles.h"
#include "platform/ui/ReglaEstilo.h"
#include "sales/DescuentosLinea.h"
#include "screens/UnidadEstilos.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QRegularExpression>
#include <QScrollArea>
#include <QScrollBar>
#include <QVBoxLayout>

namespace {

// Tile heights in pixels: 60 for a plain line, 70 with a discount, 83 with a note, and still 83
// with both.
constexpr int AltoLinea = 60;
constexpr int AltoDescuento = 10;
constexpr int AltoObservaciones = 23;
constexpr quint32 Blanco = 0xFFFFFFFF;
constexpr quint32 Rojo = 0xFFFF0000;
constexpr quint32 Negro = 0xFF000000;
constexpr quint32 Verde = 0xFF32A932;

// The code as it goes into control names: without "-" and "'", anything else that is not a
// letter, digit or "_" turned into "_".
QString CodigoLimpio(QString codigo)
{
    // For example, "AB-1'2.5" becomes "AB12_5". Different codes can give the same result, so
    // CrearLinea appends a row number.
    codigo.remove(u'-').remove(u'\'');
    static const QRegularExpression otros(QStringLiteral("[^A-Za-z0-9_]"));
    return codigo.replace(otros, QStringLiteral("_"));
}

// A tile's text colours are rules of its rectangle's style sheet, set with its background. A
// palette set on a label does not last: each time the rectangle's style sheet changes, the style
// gives the label back the palette it had when first polished.
void Pintar(QWidget* rectangulo, bool seleccionada, bool baja)
{
    // Removed lines stay red whether selected or not. The discount label takes the same colour as
    // the rest on a removed or selected line and is green only on a plain one.
    const quint32 texto = baja ? Rojo : (seleccionada ? Blanco : Negro);
    const quint32 descuento = baja || seleccionada ? texto : Verde;
    FijarReglasEstilo(rectangulo,
        { { QStringLiteral(" QLabel"), { { "color", ColorEstilo(texto) } } },
            { QStringLiteral(" QLabel[objectName^=\"lblDescuento\"]"),
                { { "color", ColorEstilo(descuento) } } } });
    if (seleccionada)
        AplicarEstiloBotonAzul(rectangulo);
    else
        AplicarEstiloFondoTransparente(rectangulo);
}

QLabel* Etiqueta(QWidget* padre, const QString& nombre, double tamano)
{
    auto* etiqueta = new QLabel(padre);
    etiqueta->setObjectName(nombre);
    QFont fuente = etiqueta->font();
    // Pixel sizes are whole numbers, so 25.6 becomes 26.
    fuente.setPixelSize(qRound(tamano));
    etiqueta->setFont(fuente);
    etiqueta->setWordWrap(true);
    return etiqueta;
}

QWidget* Bloque(QWidget* padre, const QString& nombre)
{
    auto* bloque = new QWidget(padre);
    bloque->setObjectName(nombre);
    return bloque;
}

QString TextoCantidad(double valor)
{
    // The mask may put in thousands separators; they are dropped, so 1,250 reads 1250.
    return FormatFloat(Sesion().MascaraNumero(), valor).remove(u',');
}

// Discount label and the quantity-price label above it, for a container of height `alto`.
void AcomodarDescuento(QLabel* cantidad, QLabel* descuento, bool conDescuento, int alto)
{
    // With a discount the two labels share the height, so a 70 pixel tile gives 35 to each, the
    // quantity sitting at the bottom of its half and the discount right below it.
    if (conDescuento) {
        cantidad->setFixedHeight(alto / 2);
        cantidad->setAlignment(Qt::AlignLeading | Qt::AlignBottom);
    } else {
        // Lifts the fixed height that an earlier discount left on the label; otherwise the text
        // would stay squeezed into half the tile after the discount is gone.
        cantidad->setMinimumHeight(0);
        cantidad->setMaximumHeight(QWIDGETSIZE_MAX);
        cantidad->setAlignment(Qt::AlignLeading | Qt::AlignVCenter);
    }
    descuento->setVisible(conDescuento);
    descuento->setFixedHeight(alto / 2);
}

} // namespace

QString TextoCantidadPrecioAgil(const TPedidoDetalle& Detalle, bool Baja)
{
    QString texto = TextoCantidad(Detalle.Cantidad);
    // A quantity of 2 with unit "PZ" reads "2 PZ X " and the price. The minus sign goes only
    // before a removed quantity that has no unit, as in "-2 X ".
    if (!Detalle.ClaveUnidad.isEmpty())
        texto += u' ' + Detalle.ClaveUnidad;
    else if (Baja)
        texto.prepend(u'-');
    // The price is worked out from the line's total and quantity, not read from a price field.
    return texto + QStringLiteral(" X ")
        + FormatPrecioUnitario(Sesion().MascaraMoneda(), Detalle.Total, Detalle.Cantidad)
              .remove(u' ');
}

QString TextoDescuentoAgil(const TPedidoDetalle& Detalle)
{
    // Format 'g' drops trailing zeros: 10 gives "10% de descuento" and 12.5 gives "12.5% de
    // descuento".
    return QString::number(PorcentajeMostrado(Detalle.PorcentajeDescuento), 'g', 15)
        + QStringLiteral("% de descuento");
}

QString TextoTotalAgil(const TPedidoDetalle& Detalle)
{
    return TextoDinero(Sesion().MascaraMoneda(), Detalle.Total);
}

TListaVentaAgil::TListaVentaAgil(QWidget* LayContProductos)
    : LayContProductos_(LayContProductos)
{
}

int TListaVentaAgil::AnchoBloqueProducto() const
{
    // Half of what is left after 26 pixels: a container 826 wide gives a block of 400.
    return (LayContProductos_->width() - 26) / 2;
}

void TListaVentaAgil::CrearListaSiFalta()
{
    // The pointer is null before the first line and again after EliminarListaVentaAgil, so the
    // next line builds a fresh list.
    if (ListaVentaAgil)
        return;
    ListaVentaAgil = new QScrollArea(LayContProductos_);
    ListaVentaAgil->setObjectName(QStringLiteral("scrollVentaAgil"));
    ListaVentaAgil->setWidgetResizable(true);
    ListaVentaAgil->setFrameShape(QFrame::NoFrame);
    ListaVentaAgil->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    ListaVentaAgil->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    auto* contenido = new QWidget;
    auto* columna = new QVBoxLayout(contenido);
    columna->setContentsMargins(0, 0, 0, 0);
    columna->setSpacing(0);
    // This stretch stays the last item of the column and pushes the tiles to the top; CrearLinea
    // counts on it when it inserts.
    columna->addStretch(1);
    ListaVentaAgil->setWidget(contenido);
    if (LayContProductos_->layout())
        LayContProductos_->layout()->addWidget(ListaVentaAgil);
    ListaVentaAgil->show();
    ListaVentaAgil->raise();
}

TRespuesta TListaVentaAgil::CrearLineaProductoVentaAgil(
    const TPedidoDetalle& Detalle, const TProducto& Producto)
{
    CrearListaSiFalta();
    // A removed detail gets two tiles, the ordinary one and then the red one. Both carry the same
    // IdDetalleLocal but have their own index.
    CrearLinea(Detalle, Producto.NumeroProducto, Producto.Descripcion, false);
    if (Detalle.Baja)
        CrearLinea(Detalle, Producto.NumeroProducto, Producto.Descripcion, true);
    TRespuesta respuesta;
    respuesta.IdRespuesta = 0;
    return respuesta;
}

TRespuesta TListaVentaAgil::CrearLineaPaqueteVentaAgil(
    const TPedidoDetalle& Detalle, const TPaquete& Paquete)
{
    CrearListaSiFalta();
    CrearLinea(Detalle, Paquete.Codigo, Paquete.Descripcion, false);
    if (Detalle.Baja)
        CrearLinea(Detalle, Paquete.Codigo, Paquete.Descripcion, true);
    TRespuesta respuesta;
    respuesta.IdRespuesta = 0;
    return respuesta;
}

void TListaVentaAgil::CrearLinea(
    const TPedidoDetalle& Detalle, const QString& Codigo, const QString& Descripcion, bool Baja)
{
    // The list size before appending is the new tile's index. Every parallel list has to grow by
    // exactly one in this method, or later lookups by index would mix up tiles.
    const int n = RectangulosLineaAgil.size();
    const QString baja = Baja ? QStringLiteral("Baja") : QString();
    const QString sufijo = CodigoLimpio(Codigo) + QString::number(n);
    const QString sufijoSiguiente = CodigoLimpio(Codigo) + QString::number(n + 1);
    // The other tiles are cleared before the new one is added, since it is painted as selected
    // below.
    DeseleccionarLineasVentaAgil();

    QWidget* contenido = ListaVentaAgil->widget();
    QWidget* contenedor = Bloque(contenido, QStringLiteral("layContainer") + baja + sufijo);
    auto* margenes = new QVBoxLayout(contenedor);
    margenes->setContentsMargins(3, 5, 3, 0);
    auto* columna = static_cast<QVBoxLayout*>(contenido->layout());
    // Position count - 1 is just before the closing stretch, so new tiles go below the older ones.
    columna->insertWidget(columna->count() - 1, contenedor);

    auto* rectangulo = new QFrame(contenedor);
    // EsLineaBaja looks for "Baja" in this name. It is built from the numeric id and not the
    // product code, so a code containing that word cannot make a line look removed.
    rectangulo->setObjectName(
        QStringLiteral("recContainer") + baja + QString::number(Detalle.IdDetalleLocal));
    // IdDetalleLinea reads this property to link the tile with its detail again.
    rectangulo->setProperty("IdDetalleLocal", Detalle.IdDetalleLocal);
    margenes->addWidget(rectangulo);
    Pintar(rectangulo, true, Baja);
    RectangulosLineaAgil.append(rectangulo);
    LineaSeleccionadaAgil = n;
    auto* fila = new QHBoxLayout(rectangulo);
    fila->setContentsMargins(0, 0, 0, 0);

    QWidget* producto = Bloque(rectangulo, QStringLiteral("layProducto") + baja + sufijo);
    producto->setFixedWidth(AnchoBloqueProducto());
    auto* columnaProducto = new QVBoxLayout(producto);
    columnaProducto->setContentsMargins(10, 3, 0, 3);
    columnaProducto->setSpacing(0);
    fila->addWidget(producto);
    LayoutsProductoAgil.append(producto);

    QLabel* numero = Etiqueta(producto, QStringLiteral("lblNumeroProducto") + baja + sufijo, 20);
    numero->setText(Codigo);
    numero->setFixedHeight(17);
    columnaProducto->addWidget(numero);
    EtiquetasNumeroProductoAgil.append(numero);

    QLabel* nombre = Etiqueta(producto, QStringLiteral("lblNombreProducto") + baja + sufijo, 25.6);
    nombre->setText(Descripcion);
    nombre->setAlignment(Qt::AlignLeading | Qt::AlignVCenter);
    columnaProducto->addWidget(nombre, 1);
    EtiquetasNombreProductoAgil.append(nombre);

    QLabel* observaciones
        = Etiqueta(producto, QStringLiteral("lblObservaciones") + baja + sufijo, 20);
    observaciones->setFixedHeight(AltoObservaciones);
    columnaProducto->addWidget(observaciones);

    QWidget* cantidad
        = Bloque(rectangulo, QStringLiteral("layCantidadPrecio") + baja + sufijoSiguiente);
    auto* columnaCantidad = new QVBoxLayout(cantidad);
    columnaCantidad->setContentsMargins(0, 0, 0, 0);
    columnaCantidad->setSpacing(0);
    fila->addWidget(cantidad, 1);
    QLabel* cantidadPrecio
        = Etiqueta(cantidad, QStringLiteral("lblCantidadPrecio") + baja + sufijo, 25.6);
    cantidadPrecio->setText(TextoCantidadPrecioAgil(Detalle, Baja));
    cantidadPrecio->setAlignment(Qt::AlignLeading | Qt::AlignVCenter);
    columnaCantidad->addWidget(cantidadPrecio, 1);
    QLabel* descuento = Etiqueta(cantidad, QStringLiteral("lblDescuento") + baja + sufijo, 20);
    descuento->setAlignment(Qt::AlignLeading | Qt::AlignTop);
    columnaCantidad->addWidget(descuento);

    QWidget* total = Bloque(rectangulo, QStringLiteral("layTotal") + baja + sufijoSiguiente);
    total->setFixedWidth(300);
    auto* columnaTotal = new QVBoxLayout(total);
    columnaTotal->setContentsMargins(0, 0, 10, 0);
    fila->addWidget(total);
    QLabel* etiquetaTotal = Etiqueta(total, QStringLiteral("lblTotal") + baja + sufijo, 25.6);
    etiquetaTotal->setText(TextoTotalAgil(Detalle));
    etiquetaTotal->setAlignment(Qt::AlignTrailing | Qt::AlignVCenter);
    columnaTotal->addWidget(etiquetaTotal);

    int alto = AltoLinea;
    const QString nota = Detalle.Observaciones.trimmed();
    observaciones->setVisible(!nota.isEmpty());
    if (!nota.isEmpty()) {
        alto += AltoObservaciones;
        observaciones->setText(nota);
    }
    const bool conDescuento = Detalle.PorcentajeDescuento > 0;
    if (conDescuento) {
        descuento->setText(TextoDescuentoAgil(Detalle));
        // The note already makes room for the discount text, so the extra 10 pixels are added only
        // without a note: 60 + 10 = 70, against 60 + 23 = 83.
        if (nota.isEmpty())
            alto += AltoDescuento;
    }
    contenedor->setFixedHeight(alto);
    AcomodarDescuento(cantidadPrecio, descuento, conDescuento, alto);

    EtiquetasObservacionesAgil.append(observaciones);
    EtiquetasCantidadPrecioAgil.append(cantidadPrecio);
    EtiquetasDescuentoAgil.append(descuento);
    EtiquetasTotalAgil.append(etiquetaTotal);
}

void TListaVentaAgil::EliminarListaVentaAgil()
{
    // Deleting the scroll area deletes the tiles inside it. The lists hold plain pointers to them,
    // so they must be emptied in the same call. Calling this with no list is harmless.
    delete ListaVentaAgil;
    ListaVentaAgil = nullptr;
    for (auto* lista : { &RectangulosLineaAgil, &LayoutsProductoAgil })
        lista->clear();
    for (auto* lista :
        { &EtiquetasNumeroProductoAgil, &EtiquetasNombreProductoAgil, &EtiquetasObservacionesAgil,
            &EtiquetasCantidadPrecioAgil, &EtiquetasDescuentoAgil, &EtiquetasTotalAgil })
        lista->clear();
}

void TListaVentaAgil::RedimensionarLineasVentaAgil()
{
    // Only the product block has a width that depends on the container; the total is fixed at 300
    // and the quantity block takes the rest. Has to run after the container changes width.
    for (QWidget* bloque : LayoutsProductoAgil)
        bloque->setFixedWidth(AnchoBloqueProducto());
}

void TListaVentaAgil::DeseleccionarLineasVentaAgil()
{
    // Repaints every tile, so removed lines return to red on transparent and the others to black.
    for (int i = 0; i < RectangulosLineaAgil.size(); ++i)
        Pintar(RectangulosLineaAgil[i], false, EsLineaBaja(i));
}

void TListaVentaAgil::SeleccionarLineaVentaAgil(int Indice)
{
    // Out of range indexes, such as -1 for no selection, are ignored. A valid index also means the
    // scroll area exists, because tiles are only made inside it.
    if (Indice < 0 || Indice >= RectangulosLineaAgil.size())
        return;
    QWidget* rectangulo = RectangulosLineaAgil[Indice];
    // Only paints and scrolls: a tile highlighted earlier stays so unless
    // DeseleccionarLineasVentaAgil ran before.
    Pintar(rectangulo, true, EsLineaBaja(Indice));
    // The scroll bars are always hidden, so this call is what brings a tile outside the view into
    // sight.
    ListaVentaAgil->ensureWidgetVisible(rectangulo);
}

void TListaVentaAgil::ActualizarTextosLineasVentaAgil(const APedidoDetalle& Detalles)
{
    for (int i = 0; i < RectangulosLineaAgil.size(); ++i) {
        // Tiles of removed lines keep the text they were created with.
        if (EsLineaBaja(i))
            continue;
        const int id = IdDetalleLinea(i);
        const TPedidoDetalle* linea = nullptr;
        // Matches by local id and not by position, because removed details add extra tiles and
        // shift the indexes. If several details share the id, the last one wins.
        for (const TPedidoDetalle& d : Detalles)
            if (d.IdDetalleLocal == id && !d.Baja)
                linea = &d;
        // A detail that is gone or now removed leaves its tile's text as it was.
        if (!linea)
            continue;
        EtiquetasCantidadPrecioAgil[i]->setText(TextoCantidadPrecioAgil(*linea));
        EtiquetasTotalAgil[i]->setText(TextoTotalAgil(*linea));
        QWidget* contenedor = RectangulosLineaAgil[i]->parentWidget();
        const bool conDescuento = linea->PorcentajeDescuento > 0;
        if (conDescuento)
            EtiquetasDescuentoAgil[i]->setText(TextoDescuentoAgil(*linea));
        // Without a note the height follows the discount, going from 60 to 70 when one is given
        // and back when it is taken off. A tile with a note keeps its height, since a discount
        // adds nothing there.
        if (linea->Observaciones.isEmpty())
            contenedor->setFixedHeight(AltoLinea + (conDescuento ? AltoDescuento : 0));
        // The maximum height is the fixed height set just above or at creation, so the halves are
        // right even before the layout has resized the tile.
        AcomodarDescuento(EtiquetasCantidadPrecioAgil[i], EtiquetasDescuentoAgil[i], conDescuento,
            contenedor->maximumHeight());
    }
}

int TListaVentaAgil::IdDetalleLinea(int Indice) const
{
    // Returns 0 when there is no such line.
    if (Indice < 0 || Indice >= RectangulosLineaAgil.size())
        return 0;
    return RectangulosLineaAgil[Indice]->property("IdDetalleLocal").toInt();
}

bool TListaVentaAgil::EsLineaBaja(int Indice) const
{
    // The index is not checked here, so callers must pass one within the list.
    return RectangulosLineaAgil[Indice]->objectName().contains(QStringLiteral("Baja"));
}
