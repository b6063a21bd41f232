/*
 * Shows what is due on the sale held in venta_, takes cash and other payment forms, and sends the
 * payment to LNPedidos. ModalPagoVentaAgilStartShowing loads and prices the currencies, then
 * LlenarMonedas fills the combo and CrearFilas builds the rows. Edits to the amount boxes reach
 * ActualizarCapturado through textChanged, and it asks CDFormasPago for the new total. Pagar
 * refills the panel when a balance is left. The combo position doubles as the index into
 * MonedasPagoVentaAgil, so list and combo must keep the same order.
 */
#include "screens/ModalPagoVentaAgil.h"

#include "core/Sesion.h"
#include "masterdata/LNMonedas.h"
#include "platform/rtl/Mascaras.h"
#include "platform/ui/Controles.h"
#include "sales/FormasPagoVentaAgil.h"
#include "sales/LNMovtos.h"
#include "sales/LNPedidos.h"
#include "sales/MonedaVenta.h"
#include "sales/VentaEnCurso.h"
#include "screens/UnidadEstilos.h"

#include <QHBoxLayout>
#include <QKeyEvent>
#include <QRegularExpressionValidator>

#include <algorithm>

namespace {

// Commas are stripped because the amount boxes accept digits and a point: a mask that yields
// "1,234.50" leaves "1234.50" in the box.
QString Numero(double valor)
{
    return FormatFloat(Sesion().MascaraNumero(), valor).remove(u',');
}

// Digits and at most one point: a second point is refused as it is typed.
void SoloImporte(QLineEdit* edit)
{
    // The pattern also matches an empty text and a lone ".", so whoever reads the box must cope
    // with both. The validator filters typing; setText from code bypasses it. The edit is its
    // parent and frees it.
    edit->setValidator(new QRegularExpressionValidator(
        QRegularExpression(QStringLiteral("[0-9]*\\.?[0-9]*")), edit));
}

QLabel* Texto(QWidget* padre, const char* nombre, int tamano, const QString& texto = {})
{
    auto* etiqueta = CrearControl<QLabel>(padre, nombre);
    etiqueta->setText(texto);
    QFont fuente = etiqueta->font();
    fuente.setPixelSize(tamano);
    etiqueta->setFont(fuente);
    return etiqueta;
}

// A line of a currency key and an amount.
QWidget* LineaMoneda(QWidget* padre, const char* nombre, QLabel* clave, QLabel* importe)
{
    // The labels arrive with another parent because they are created before their line exists;
    // here they move under it. The amount takes the spare width and sits at the right edge.
    QWidget* linea = CrearControl<QWidget>(padre, nombre);
    auto* fila = new QHBoxLayout(linea);
    fila->setContentsMargins(0, 0, 0, 0);
    clave->setParent(linea);
    importe->setParent(linea);
    importe->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    fila->addWidget(clave);
    fila->addWidget(importe, 1);
    return linea;
}

// Returns null for -1, which the combo gives when nothing is selected, and for an index past the
// end. The pointer leads into the vector itself, so it must not be kept across a reload or
// reordering of MonedasPagoVentaAgil.
const TDatosMonedaVenta* MonedaElegida(const TVentaEnCurso& Venta, int indice)
{
    if (indice < 0 || indice >= int(Venta.MonedasPagoVentaAgil.size()))
        return nullptr;
    return &Venta.MonedasPagoVentaAgil[indice];
}

} // namespace

TModalPagoVentaAgil::TModalPagoVentaAgil(TVentaEnCurso& Venta)
    : venta_(Venta)
{
    setObjectName(QStringLiteral("ModalPagoVentaAgil"));
    setFixedWidth(460);
    AplicarEstiloFondoBlanco(this);
    AplicarEstiloMarcoModal(this);
    auto* columna = new QVBoxLayout(this);
    columna->setContentsMargins(16, 12, 16, 12);

    lblTituloModuloPago = Texto(this, "lblTituloModuloPago", 26, QStringLiteral("MÓDULO DE PAGO"));
    lblTituloModuloPago->setAlignment(Qt::AlignCenter);
    spdbtnCerrarModuloPagoAgil
        = CrearControl<QPushButton>(this, "spdbtnCerrarModuloPagoAgil", QStringLiteral("Cerrar"));
    // Without a focus policy, a click on this button does not take the keyboard focus from the box
    // being typed in.
    spdbtnCerrarModuloPagoAgil->setFocusPolicy(Qt::NoFocus);
    AplicarEstiloBotonCancelar(spdbtnCerrarModuloPagoAgil);
    auto* titulo = new QHBoxLayout;
    titulo->addWidget(lblTituloModuloPago, 1);
    titulo->addWidget(spdbtnCerrarModuloPagoAgil);
    columna->addLayout(titulo);

    layTotalPagoModuloPago = CrearControl<QWidget>(this, "layTotalPagoModuloPago");
    auto* resta = new QVBoxLayout(layTotalPagoModuloPago);
    resta->setContentsMargins(0, 0, 0, 0);
    resta->addWidget(
        Texto(layTotalPagoModuloPago, "lblRestaModuloPago", 18, QStringLiteral("Resta")));
    lblMonedaClienteModalPago = Texto(this, "lblMonedaClienteModalPago", 22);
    lblTotalRestaMonedaCliente = Texto(this, "lblTotalRestaMonedaCliente", 30);
    layMonedaClienteModuloPago = LineaMoneda(layTotalPagoModuloPago, "layMonedaClienteModuloPago",
        lblMonedaClienteModalPago, lblTotalRestaMonedaCliente);
    resta->addWidget(layMonedaClienteModuloPago);
    lblMonedaExtranjeraModuloPago = Texto(this, "lblMonedaExtranjeraModuloPago", 22);
    lblTotalRestaMonedaExtranjera = Texto(this, "lblTotalRestaMonedaExtranjera", 30);
    layMonedaExtranjeraModuloPago
        = LineaMoneda(layTotalPagoModuloPago, "layMonedaExtranjeraModuloPago",
            lblMonedaExtranjeraModuloPago, lblTotalRestaMonedaExtranjera);
    // The second currency line stays hidden until cbMonedasModuloPagoChange finds a currency other
    // than the sale's own.
    layMonedaExtranjeraModuloPago->hide();
    resta->addWidget(layMonedaExtranjeraModuloPago);
    columna->addWidget(layTotalPagoModuloPago);

    recPagoEfectivoAgil = CrearControl<QWidget>(this, "recPagoEfectivoAgil");
    recPagoEfectivoAgil->setFixedHeight(70);
    AplicarEstiloBotonAzul(recPagoEfectivoAgil);
    auto* efectivo = new QHBoxLayout(recPagoEfectivoAgil);
    cbMonedasModuloPago = CrearControl<QComboBox>(recPagoEfectivoAgil, "cbMonedasModuloPago");
    AplicarFondoComboAzul(cbMonedasModuloPago);
    QFont grande = cbMonedasModuloPago->font();
    grande.setPixelSize(30);
    cbMonedasModuloPago->setFont(grande);
    cbMonedasModuloPago->setMinimumWidth(120);
    edtPagoEfectivoAgil = CrearControl<QLineEdit>(recPagoEfectivoAgil, "edtPagoEfectivoAgil");
    edtPagoEfectivoAgil->setFont(grande);
    edtPagoEfectivoAgil->setAlignment(Qt::AlignRight);
    SoloImporte(edtPagoEfectivoAgil);
    efectivo->addWidget(cbMonedasModuloPago);
    efectivo->addWidget(edtPagoEfectivoAgil, 1);
    columna->addWidget(recPagoEfectivoAgil);

    Layout352 = CrearControl<QWidget>(this, "Layout352");
    Layout352->setFixedHeight(80);
    auto* capturado = new QVBoxLayout(Layout352);
    capturado->setContentsMargins(0, 0, 0, 0);
    capturado->addWidget(
        Texto(Layout352, "lblCapturadoModuloPago", 18, QStringLiteral("Capturado")));
    lblMonedaClienteCapturado = Texto(this, "lblMonedaClienteCapturado", 22);
    lblTotalCapturadoMonedaCliente = Texto(this, "lblTotalCapturadoMonedaCliente", 26);
    layCapturadoMonedaCliente = LineaMoneda(Layout352, "layCapturadoMonedaCliente",
        lblMonedaClienteCapturado, lblTotalCapturadoMonedaCliente);
    capturado->addWidget(layCapturadoMonedaCliente);
    lblMonedaExtranjeraCapturado = Texto(this, "lblMonedaExtranjeraCapturado", 22);
    lblTotalCapturadoMonedaExtranjera = Texto(this, "lblTotalCapturadoMonedaExtranjera", 26);
    layCapturadoMonedaExtranjera = LineaMoneda(Layout352, "layCapturadoMonedaExtranjera",
        lblMonedaExtranjeraCapturado, lblTotalCapturadoMonedaExtranjera);
    layCapturadoMonedaExtranjera->hide();
    capturado->addWidget(layCapturadoMonedaExtranjera);
    lblMensajeModuloPagoAgil = Texto(Layout352, "lblMensajeModuloPagoAgil", 16);
    lblMensajeModuloPagoAgil->setWordWrap(true);
    AplicarEstiloMensajeError(lblMensajeModuloPagoAgil);
    lblMensajeModuloPagoAgil->hide();
    capturado->addWidget(lblMensajeModuloPagoAgil);
    columna->addWidget(Layout352);
    lblPagadoModuloPago = Texto(this, "lblPagadoModuloPago", 20);
    lblPagadoModuloPago->hide();
    columna->addWidget(lblPagadoModuloPago);

    layContenedorFormasPagoAgil = CrearControl<QWidget>(this, "layContenedorFormasPagoAgil");
    filas_ = new QVBoxLayout(layContenedorFormasPagoAgil);
    filas_->setContentsMargins(0, 0, 0, 0);
    columna->addWidget(layContenedorFormasPagoAgil);
    columna->addStretch(1);

    // An index of -1 means no currency is selected, so there is nothing to price and the change is
    // dropped.
    QObject::connect(
        cbMonedasModuloPago, &QComboBox::currentIndexChanged, this, [this](int indice) {
            if (indice >= 0)
                cbMonedasModuloPagoChange();
        });
    // textChanged, unlike textEdited, also fires for setText, so amounts proposed by LlenarMonedas
    // and cbMonedasModuloPagoChange are recounted like typed ones.
    QObject::connect(
        edtPagoEfectivoAgil, &QLineEdit::textChanged, this, [this] { ActualizarCapturado(); });
    hide();
}

// Going through click() makes the key run the same handlers as the mouse. Repeats of a held Esc
// are passed to QFrame, so one long press clicks once.
void TModalPagoVentaAgil::keyPressEvent(QKeyEvent* Evento)
{
    if (Evento->key() == Qt::Key_Escape && !Evento->isAutoRepeat())
        spdbtnCerrarModuloPagoAgil->click();
    else
        QFrame::keyPressEvent(Evento);
}

// Passes the text as typed, not a number, together with the combo position; the position is -1
// while the combo is empty.
TEfectivoVentaAgil TModalPagoVentaAgil::Efectivo() const
{
    return { edtPagoEfectivoAgil->text(), cbMonedasModuloPago->currentIndex() };
}

// The order matters: load the currencies, price them, move the base one to the front, and then
// fill the combo from the final order. A false return comes before the combo and the rows are
// touched.
bool TModalPagoVentaAgil::ModalPagoVentaAgilStartShowing()
{
    venta_.MonedasPagoVentaAgil
        = LNMonedas::ObtenerMonedasParaCobroPorIdEmpresa(Sesion().IdEmpresaActual());
    if (!MonedaVenta::CalcularImportesMonedasPagoAgil(venta_, Sesion().IdEmpresaActual()))
        return false;
    // The sale's own currency leads the list it is chosen in, so that Down walks to the others.
    const QString base = venta_.PedidoVentaAgil.ClaveMonedaBase;
    // The stable version keeps the other currencies in their loaded order: USD, MXN, EUR with base
    // MXN becomes MXN, USD, EUR. It must run before LlenarMonedas, since reordering afterwards
    // would make combo positions point at the wrong currency.
    std::stable_partition(venta_.MonedasPagoVentaAgil.begin(), venta_.MonedasPagoVentaAgil.end(),
        [&base](const TDatosMonedaVenta& m) { return m.Moneda.Clave == base; });
    LlenarMonedas(base);
    // The payment forms are read from the register when the list is empty; a list already held by
    // venta_ is used as it stands. CrearFilas needs it in place, because it builds its rows from
    // venta_.
    if (venta_.FormasPagoAgil.empty())
        venta_.FormasPagoAgil
            = CDFormasPago::ObtenerFormasPagoPorCajaParaVentaAgil(venta_, Sesion().CajaVenta());
    CrearFilas();
    MostrarPagado();
    cbMonedasModuloPago->setFocus();
    return true;
}

// Undoes what MostrarMensaje did, so an error from this showing is not still there at the next
// one.
void TModalPagoVentaAgil::ModalPagoVentaAgilHidden()
{
    Layout352->setFixedHeight(80);
    lblMensajeModuloPagoAgil->hide();
}

// Selects the currency whose key is Clave, or the first one if none matches, and proposes its full
// amount as cash. With an empty list the selection is -1, the amount 0 and the key blank.
void TModalPagoVentaAgil::LlenarMonedas(const QString& Clave)
{
    // clear, addItem and setCurrentIndex would each be able to emit currentIndexChanged and run
    // cbMonedasModuloPagoChange on a half-filled combo. With the signals blocked, this method has
    // to set the labels and hide the foreign lines itself.
    const QSignalBlocker bloqueo(cbMonedasModuloPago);
    cbMonedasModuloPago->clear();
    int elegida = 0;
    for (const TDatosMonedaVenta& moneda : venta_.MonedasPagoVentaAgil) {
        // The count is taken before the item is added, so it equals the position the item is about
        // to get: a match on the third currency finds two items and stores 2.
        if (moneda.Moneda.Clave == Clave)
            elegida = cbMonedasModuloPago->count();
        cbMonedasModuloPago->addItem(moneda.Moneda.Clave);
    }
    cbMonedasModuloPago->setCurrentIndex(cbMonedasModuloPago->count() ? elegida : -1);
    const TDatosMonedaVenta* moneda = MonedaElegida(venta_, cbMonedasModuloPago->currentIndex());
    const double importe = moneda ? moneda->ImporteAPagar : 0;
    lblTotalRestaMonedaCliente->setText(TextoDinero(Sesion().MascaraMoneda(), importe));
    lblTotalCapturadoMonedaCliente->setText(TextoDinero(Sesion().MascaraMoneda(), importe));
    lblMonedaClienteModalPago->setText(moneda ? moneda->Moneda.Clave : QString());
    lblMonedaClienteCapturado->setText(lblMonedaClienteModalPago->text());
    layMonedaExtranjeraModuloPago->hide();
    layCapturadoMonedaExtranjera->hide();
    // The blocker covers the combo alone, so a changed text here still triggers
    // ActualizarCapturado. That is why the box is filled last, once combo and labels agree.
    edtPagoEfectivoAgil->setText(Numero(importe));
}

// The base currency line stays visible throughout; a foreign choice adds a second line below it
// and the two containers grow to fit, from 50 to 85 and from 50 to 80 pixels.
void TModalPagoVentaAgil::cbMonedasModuloPagoChange()
{
    const TDatosMonedaVenta* moneda = MonedaElegida(venta_, cbMonedasModuloPago->currentIndex());
    if (!moneda)
        return;
    const bool extranjera = moneda->Moneda.Clave != venta_.PedidoVentaAgil.ClaveMonedaBase;
    layTotalPagoModuloPago->setFixedHeight(extranjera ? 85 : 50);
    layMonedaExtranjeraModuloPago->setVisible(extranjera);
    layCapturadoMonedaExtranjera->setVisible(extranjera);
    Layout352->setFixedHeight(extranjera ? 80 : 50);
    if (extranjera) {
        lblTotalRestaMonedaExtranjera->setText(
            TextoDinero(Sesion().MascaraMoneda(), moneda->ImporteAPagar));
        lblTotalCapturadoMonedaExtranjera->setText(
            TextoDinero(Sesion().MascaraMoneda(), moneda->ImporteAPagar));
        lblMonedaExtranjeraModuloPago->setText(moneda->Moneda.Clave);
        lblMonedaExtranjeraCapturado->setText(moneda->Moneda.Clave);
    }
    // The captured total starts again from the remaining amount before the box is set. QLineEdit
    // emits textChanged just for a different text, so when two currencies give the same figure no
    // recount follows and the labels set here stand.
    lblTotalCapturadoMonedaCliente->setText(lblTotalRestaMonedaCliente->text());
    edtPagoEfectivoAgil->setText(Numero(moneda->ImporteAPagar));
}

// Drops the previous rows first, so none is duplicated or left writing to an old index. Typed
// values are stored in venta_ through the connections made here; the widgets are not read again
// when paying.
void TModalPagoVentaAgil::CrearFilas()
{
    QuitarFilas();
    for (const TFilaFormaPagoAgil& fila : CDFormasPago::CrearFormasPagoVentaAgil(venta_)) {
        auto* caja = new QWidget(layContenedorFormasPagoAgil);
        caja->setObjectName(QStringLiteral("layFormaPago") + fila.Nombre);
        caja->setFixedHeight(fila.Alto);
        auto* columna = new QVBoxLayout(caja);
        columna->setContentsMargins(0, fila.MargenSuperior, 0, 0);
        auto* linea = new QHBoxLayout;
        auto* nombre = new QLabel(fila.FormaPago, caja);
        QFont fuente = nombre->font();
        fuente.setPixelSize(20);
        nombre->setFont(fuente);
        auto* importe = new QLineEdit(caja);
        importe->setObjectName(QStringLiteral("edtFormaPago") + fila.Nombre);
        importe->setFont(fuente);
        importe->setAlignment(Qt::AlignRight);
        importe->setPlaceholderText(QStringLiteral("0.00"));
        SoloImporte(importe);
        linea->addWidget(nombre, 1);
        linea->addWidget(importe, 1);
        columna->addLayout(linea);
        // Copied to a local because the lambdas outlive the loop variable. It is the index
        // supplied with the row, not the loop position, and it tells CDFormasPago which form the
        // text belongs to.
        const int indice = fila.Fila;
        QObject::connect(importe, &QLineEdit::textChanged, this, [this, indice](const QString& t) {
            // The total is recounted when the amount was accepted; on a false result the labels
            // keep their last value.
            if (CDFormasPago::CapturarImporteFormaPagoAgil(venta_, indice, t))
                ActualizarCapturado();
        });
        if (fila.UsaReferencia) {
            auto* referencia = new QLineEdit(caja);
            referencia->setObjectName(QStringLiteral("edtReferencia") + fila.Nombre);
            referencia->setPlaceholderText(QStringLiteral("* Referencia..."));
            referencia->setFont(fuente);
            columna->addWidget(referencia);
            QObject::connect(
                referencia, &QLineEdit::textChanged, this, [this, indice](const QString& t) {
                    // A reference does not change any sum, so it is stored without a recount.
                    CDFormasPago::CapturarReferenciaFormaPagoAgil(venta_, indice, t);
                });
        }
        filas_->addWidget(caja);
    }
}

// takeAt hands over the layout item, which does not own its widget, so both are deleted. The
// widgets die at once rather than through deleteLater, so this must not be called from a signal of
// one of the rows.
void TModalPagoVentaAgil::QuitarFilas()
{
    while (QLayoutItem* item = filas_->takeAt(0)) {
        delete item->widget();
        delete item;
    }
}

// An invalid sum leaves the last good totals on screen. The foreign total is optional and is
// dereferenced after checking that it is present; otherwise its label keeps its text.
void TModalPagoVentaAgil::ActualizarCapturado()
{
    const TSumaFormasPagoAgil suma
        = CDFormasPago::SumaFormasPago(venta_, Efectivo(), cbMonedasModuloPago->currentText());
    if (!suma.Valida)
        return;
    lblTotalCapturadoMonedaCliente->setText(suma.TotalMonedaCliente);
    if (suma.TotalMonedaExtranjera)
        lblTotalCapturadoMonedaExtranjera->setText(*suma.TotalMonedaExtranjera);
}

// Reads the paid amount again on each call, so it must follow a payment to show the new figure.
// With nothing paid the label is hidden rather than showing zero.
void TModalPagoVentaAgil::MostrarPagado()
{
    const double pagado = LNMovtos::ObtenerPagadoVenta(venta_.PedidoVentaAgil.IdPedido);
    lblPagadoModuloPago->setText(
        QStringLiteral("Pagado: ") + TextoDinero(Sesion().MascaraMoneda(), pagado));
    lblPagadoModuloPago->setVisible(pagado > 0);
}

// The block is fixed in height, so it must grow to 115 to make room for the wrapped message. Pagar
// and ModalPagoVentaAgilHidden set it back to 80.
void TModalPagoVentaAgil::MostrarMensaje(const QString& Texto)
{
    Layout352->setFixedHeight(115);
    lblMensajeModuloPagoAgil->setText(Texto);
    lblMensajeModuloPagoAgil->show();
}

// A nonzero IdRespuesta is a failure: the message is shown and the boxes stay as typed for another
// try. Zero covers both full and partial payment, so a caller that needs to tell them apart must
// look at Saldo.
TRespuesta TModalPagoVentaAgil::Pagar()
{
    const TRespuesta respuesta = LNPedidos::PagarVentaAgil(venta_, Efectivo());
    if (respuesta.IdRespuesta != 0) {
        MostrarMensaje(respuesta.MensajeRespuesta);
        return respuesta;
    }
    Layout352->setFixedHeight(80);
    lblMensajeModuloPagoAgil->hide();
    // With 40 still due of 100, Saldo is above 0 and the panel starts over. Pricing comes before
    // LlenarMonedas, which reads ImporteAPagar, and the forms are reloaded before CrearFilas,
    // which builds rows from them. With no balance left the panel is not refreshed.
    if (venta_.PedidoVentaAgil.Saldo > 0) {
        MonedaVenta::CalcularImportesMonedasPagoAgil(venta_, Sesion().IdEmpresaActual());
        CDFormasPago::LimpiarFormasPagoVentaAgil(venta_);
        LlenarMonedas(venta_.PedidoVentaAgil.ClaveMonedaBase);
        venta_.FormasPagoAgil
            = CDFormasPago::ObtenerFormasPagoPorCajaParaVentaAgil(venta_, Sesion().CajaVenta());
        CrearFilas();
        MostrarPagado();
    }
    return respuesta;
}
