/*
 * Builds the agile-sale screen and wires its controls; the sale's actions themselves run in other
 * methods of the class. The constructor creates the header, entry, line list, shortcuts and
 * overlays in that order and styles them last, because styling needs the finished controls. Keys
 * typed in the entry pass through an event filter to the page, while shortcut buttons and help
 * buttons meet in one letter dispatcher. Overlays only collect input: their signals return to the
 * page, which acts and decides when they close. The page also places a weight reader in a shared
 * hook, and its destructor detaches that hook and the customer one.
 */
#include "screens/PaginaVentaAgil.h"

#include "platform/ui/Mensajes.h"
#include "platform/ui/RetencionTeclas.h"
#include "printing/LecturaBascula.h"
#include "sales/DetalleVentaAgil.h"
#include "sales/GanchosVentaCliente.h"
#include "screens/AyudaVentaAgil.h"
#include "screens/ConfirmacionVentaAgil.h"
#include "screens/ConsultaPrecioVentaAgil.h"
#include "screens/DescuentoVentaAgil.h"
#include "screens/ListaVentaAgil.h"
#include "screens/ModalPagoVentaAgil.h"
#include "screens/ReferenciaVentaAgil.h"
#include "screens/TeclasVentaAgil.h"
#include "screens/UnidadEstilos.h"
#include "screens/VentasAgilBusqueda.h"

#include <QKeyEvent>
#include <QStyle>

namespace {

// Works on a copy of the control's font, so family and weight stay as they were and only the pixel
// size changes. The copy has no effect until setFont hands it back.
void Tamano(QWidget* control, int pixeles)
{
    QFont fuente = control->font();
    fuente.setPixelSize(pixeles);
    control->setFont(fuente);
}

QLabel* Leyenda(QWidget* padre, const char* nombre, const QString& texto, int pixeles)
{
    auto* etiqueta = CrearControl<QLabel>(padre, nombre);
    etiqueta->setText(texto);
    Tamano(etiqueta, pixeles);
    return etiqueta;
}

// A round button of the page's right column.
QPushButton* BotonRedondo(
    QWidget* padre, const char* nombre, const QString& texto, const QString& sugerencia)
{
    auto* boton = CrearControl<QPushButton>(padre, nombre, texto);
    // The size and the 48px border radius in the style below belong together: 48 is half of 96,
    // which turns the square into a circle. Changing one without the other gives rounded corners
    // or a distorted button.
    boton->setFixedSize(96, 96);
    boton->setToolTip(sugerencia);
    // A click must not take the keyboard focus from the entry, where the next code is typed.
    boton->setFocusPolicy(Qt::NoFocus);
    Tamano(boton, 15);
    // The single arg call fills both %1 marks with the same name. The rules select by object name,
    // so they apply only while the button's object name equals `nombre`.
    boton->setStyleSheet(
        QStringLiteral("QPushButton#%1 { border-radius: 48px; background: #1E6FD9; "
                       "color: white; } QPushButton#%1:pressed { background: #124A93; }")
            .arg(QString::fromLatin1(nombre)));
    return boton;
}

} // namespace

// Enter (key up) on the entry adds what was typed; on the empty entry it does nothing (the second
// Enter of a refused code's pair, a stray one): the payment opens by its own keys. The keys pressed
// between an Enter's press and its release wait for it: a scanner types the next code's first key
// before it lets Enter go.
class TFiltroEntradaAgil : public QObject {
public:
    // The page is also the QObject parent, so the filter is deleted with it and the pointer kept
    // here needs no separate release.
    explicit TFiltroEntradaAgil(TPaginaVentaAgil* pagina)
        : QObject(pagina)
        , pagina_(pagina)
    {
    }

protected:
    bool eventFilter(QObject* objeto, QEvent* evento) override
    {
        // The cast is made before the event's type is known. `tecla` may therefore be read only
        // after a test for KeyPress or KeyRelease, as both conditions below do first; keep that
        // order when adding a case.
        const auto* tecla = static_cast<QKeyEvent*>(evento);
        // A key held down can produce repeated release events. Skipping the auto-repeated ones
        // makes one physical press count once, so holding Enter does not submit the entry again
        // and again.
        if (evento->type() == QEvent::KeyRelease && !tecla->isAutoRepeat())
            pagina_->edtProductoVentaAgilKeyUp(tecla->key());
        // Held on the empty entry too: the next code's first key must not reach the entry before
        // the release of an Enter that does nothing.
        if (evento->type() == QEvent::KeyPress && !tecla->isAutoRepeat()
            && (tecla->key() == Qt::Key_Return || tecla->key() == Qt::Key_Enter))
            RetenerHastaSoltar(*tecla);
        // The base filter returns false, so the event still reaches the line edit and typing works
        // as usual. Returning true here would swallow the keys.
        return QObject::eventFilter(objeto, evento);
    }

private:
    TPaginaVentaAgil* pagina_;
};

// The order matters: the line list needs LayContProductos, and the styling at the end reaches into
// the header and the entry. resizeEvent uses the list and the help overlay without a null test, so
// both must exist before the page receives its first resize.
TPaginaVentaAgil::TPaginaVentaAgil(QWidget* padre)
    : TPagina("tbiVentaAgil", padre)
{
    auto* columna = new QVBoxLayout(this);
    columna->setContentsMargins(12, 8, 12, 8);
    columna->addWidget(CrearEncabezado());
    columna->addWidget(CrearEntrada());
    auto* cuerpo = new QHBoxLayout;
    LayContProductos = CrearControl<QWidget>(this, "LayContProductos");
    auto* lista = new QVBoxLayout(LayContProductos);
    lista->setContentsMargins(0, 0, 0, 0);
    lblVentaCancelada
        = Leyenda(LayContProductos, "lblVentaCancelada", QStringLiteral("CANCELADA"), 48);
    lblVentaCancelada->setAlignment(Qt::AlignCenter);
    lblVentaCancelada->setStyleSheet(QStringLiteral("color: #D32F2F;"));
    // A hidden widget takes no room in its layout, so the tiles use the full height until the
    // label is shown.
    lblVentaCancelada->hide();
    lista->addWidget(lblVentaCancelada);
    cuerpo->addWidget(LayContProductos, 1);
    cuerpo->addWidget(CrearBotones());
    // Only the body has a stretch factor, so it takes the height left over by the header and the
    // entry.
    columna->addLayout(cuerpo, 1);
    lineas_ = std::make_unique<TListaVentaAgil>(LayContProductos);
    CrearTeclasRapidas();
    CrearOverlays();
    ConectarEleccion();
    AplicarEstilosVentaAgil();
}

TPaginaVentaAgil::~TPaginaVentaAgil()
{
    // CrearBascula stored a function here that captures this page. It is emptied so that nobody
    // can ask a destroyed page for a weight.
    LecturaBasculaVentaAgil() = nullptr;
    // Taking a customer after the page is gone must not clear a page that no longer exists.
    GanchosVentaCliente().LimpiarVentaAgil = [] {};
}

// Lays out three blocks from left to right: customer, counters, totals. The band is returned for
// the constructor to place.
QWidget* TPaginaVentaAgil::CrearEncabezado()
{
    recVentaAgil = CrearControl<QWidget>(this, "recVentaAgil");
    // At least 85 high, and as high as the totals need once the change shows under them.
    recVentaAgil->setMinimumHeight(85);
    // A Fixed policy takes the height from the layout's size hint, which can grow with the
    // content. A fixed pixel height would clip it instead.
    recVentaAgil->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Fixed);
    auto* fila = new QHBoxLayout(recVentaAgil);
    fila->setContentsMargins(16, 4, 16, 4);
    auto* cliente = new QVBoxLayout;
    lblClienteVentaAgil
        = Leyenda(recVentaAgil, "lblClienteVentaAgil", QStringLiteral("Publico en general"), 22);
    cliente->addWidget(lblClienteVentaAgil);
    layTipoCambioClienteAgil = CrearControl<QWidget>(recVentaAgil, "layTipoCambioClienteAgil");
    auto* tasa = new QHBoxLayout(layTipoCambioClienteAgil);
    tasa->setContentsMargins(0, 0, 0, 0);
    lblMonedaTipoCambioClienteAgil
        = CrearControl<QLabel>(layTipoCambioClienteAgil, "lblMonedaTipoCambioClienteAgil");
    edtTIpoCambioClienteAgil
        = CrearControl<QLineEdit>(layTipoCambioClienteAgil, "edtTIpoCambioClienteAgil");
    edtTIpoCambioClienteAgil->setMaximumWidth(120);
    recModificarTipoCambioClienteAgil
        = CrearControl<QWidget>(layTipoCambioClienteAgil, "recModificarTipoCambioClienteAgil");
    tasa->addWidget(lblMonedaTipoCambioClienteAgil);
    tasa->addWidget(edtTIpoCambioClienteAgil);
    tasa->addWidget(recModificarTipoCambioClienteAgil);
    tasa->addStretch(1);
    layTipoCambioClienteAgil->hide();
    cliente->addWidget(layTipoCambioClienteAgil);
    // The stretch gives spare width to the customer, so a long name has room and the counters and
    // totals stay at the right.
    fila->addLayout(cliente, 1);

    auto* contadores = new QGridLayout;
    contadores->addWidget(
        Leyenda(recVentaAgil, "lblLeyendaArticulosVentaAgil", QStringLiteral("Artículos"), 16), 0,
        0);
    lblArticulosVentaAgil = Leyenda(recVentaAgil, "lblArticulosVentaAgil", QStringLiteral("0"), 26);
    contadores->addWidget(lblArticulosVentaAgil, 1, 0);
    contadores->addWidget(
        Leyenda(recVentaAgil, "lblLeyendaCantidadTotalVentaAgil", QStringLiteral("Cantidad"), 16),
        0, 1);
    lblCantidadTotalVentaAgil
        = Leyenda(recVentaAgil, "lblCantidadTotalVentaAgil", QStringLiteral("0.00"), 26);
    contadores->addWidget(lblCantidadTotalVentaAgil, 1, 1);
    contadores->setHorizontalSpacing(32);
    fila->addLayout(contadores);
    fila->addSpacing(32);

    layTotalesVentaAgil = CrearControl<QWidget>(recVentaAgil, "layTotalesVentaAgil");
    auto* totales = new QGridLayout(layTotalesVentaAgil);
    totales->setContentsMargins(0, 0, 0, 0);
    totales->addWidget(
        Leyenda(layTotalesVentaAgil, "lblLeyendaTotalVentaAgil", QStringLiteral("Total"), 16), 0,
        0);
    lblTotalVentaAgil
        = Leyenda(layTotalesVentaAgil, "lblTotalVentaAgil", QStringLiteral("$0.00"), 34);
    lblTotalVentaAgil->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    // Reserves the width of a large amount, so the header does not shift while a total grows from
    // a few digits to many.
    lblTotalVentaAgil->setMinimumWidth(260);
    totales->addWidget(lblTotalVentaAgil, 1, 0);
    layCambioVentaAgil = CrearControl<QWidget>(layTotalesVentaAgil, "layCambioVentaAgil");
    auto* cambio = new QVBoxLayout(layCambioVentaAgil);
    cambio->setContentsMargins(16, 0, 0, 0);
    cambio->addWidget(
        Leyenda(layCambioVentaAgil, "lblLeyendaCambioVentaAgil", QStringLiteral("Cambio"), 16));
    lblTotalCambioVentaAgil = Leyenda(layCambioVentaAgil, "lblTotalCambioVentaAgil", QString(), 34);
    cambio->addWidget(lblTotalCambioVentaAgil);
    layCambioVentaAgil->hide();
    // Row 0, column 1, two rows high: the change stands to the right of the total and spans both
    // its caption and its amount.
    totales->addWidget(layCambioVentaAgil, 0, 1, 2, 1);
    fila->addWidget(layTotalesVentaAgil);
    return recVentaAgil;
}

QWidget* TPaginaVentaAgil::CrearEntrada()
{
    auto* entrada = new QWidget(this);
    auto* columna = new QVBoxLayout(entrada);
    columna->setContentsMargins(0, 8, 0, 8);
    auto* fila = new QHBoxLayout;
    fila->setContentsMargins(0, 0, 0, 0);
    columna->addLayout(fila);
    edtProductoVentaAgil = CrearControl<QLineEdit>(entrada, "edtProductoVentaAgil");
    edtProductoVentaAgil->setPlaceholderText(QStringLiteral("Producto (cantidad*código)"));
    edtProductoVentaAgil->setMinimumHeight(52);
    Tamano(edtProductoVentaAgil, 26);
    // Enter is handled through this filter and not through returnPressed, because the page acts on
    // the release of the key and returnPressed fires on the press.
    edtProductoVentaAgil->installEventFilter(new TFiltroEntradaAgil(this));
    // Stretch 3 against 1 for the unit panel and 1 for the scale panel. With both shown, 1000
    // pixels split into about 600, 200 and 200, as far as minimum widths allow; with both hidden,
    // the entry has the whole row.
    fila->addWidget(edtProductoVentaAgil, 3);
    layUnidadMedidaProductoAgil = CrearControl<QWidget>(entrada, "layUnidadMedidaProductoAgil");
    auto* unidad = new QHBoxLayout(layUnidadMedidaProductoAgil);
    unidad->setContentsMargins(0, 0, 0, 0);
    lblUnidadMedidaProductoAgil
        = Leyenda(layUnidadMedidaProductoAgil, "lblUnidadMedidaProductoAgil", QString(), 20);
    cbUnidadMedidaProductoAgil
        = CrearControl<QComboBox>(layUnidadMedidaProductoAgil, "cbUnidadMedidaProductoAgil");
    cbUnidadMedidaProductoAgil->setMinimumHeight(48);
    Tamano(cbUnidadMedidaProductoAgil, 20);
    unidad->addWidget(lblUnidadMedidaProductoAgil);
    unidad->addWidget(cbUnidadMedidaProductoAgil, 1);
    layUnidadMedidaProductoAgil->hide();
    fila->addWidget(layUnidadMedidaProductoAgil, 1);
    CrearBascula(entrada, fila);
    // Under the entry, so that a message never takes the entry's width.
    auto* mensajes = new QHBoxLayout;
    mensajes->setContentsMargins(0, 0, 0, 0);
    columna->addLayout(mensajes);
    lblMensajeVentaAgil = Leyenda(entrada, "lblMensajeVentaAgil", QString(), 16);
    lblMensajeVentaAgil->setWordWrap(true);
    mensajes->addWidget(lblMensajeVentaAgil, 1);
    lblAvisoVentaAgil = Leyenda(entrada, "lblAvisoVentaAgil", QString(), 16);
    lblAvisoVentaAgil->setWordWrap(true);
    mensajes->addWidget(lblAvisoVentaAgil, 1);
    // Clearing the combo emits index -1, which is no choice and is ignored. Adding the first item
    // to an empty combo moves the index from -1 to 0 and does run the handler, so code that fills
    // the list must allow for that or block the signals.
    QObject::connect(
        cbUnidadMedidaProductoAgil, &QComboBox::currentIndexChanged, this, [this](int indice) {
            if (indice >= 0)
                cbUnidadMedidaProductoAgilChange();
        });
    return entrada;
}

// Builds the panel hidden, adds it to the entry's row and connects it both ways: the reader
// receives the weight box, and the shared hook lets code outside the page ask for the weight.
void TPaginaVentaAgil::CrearBascula(QWidget* Entrada, QHBoxLayout* Fila)
{
    layBasculaAgil = CrearControl<QWidget>(Entrada, "layBasculaAgil");
    auto* bascula = new QHBoxLayout(layBasculaAgil);
    bascula->setContentsMargins(0, 0, 0, 0);
    bascula->addWidget(Leyenda(layBasculaAgil, "lblBasculaAgil", QStringLiteral("Peso:"), 16));
    edtBasculaAgil = CrearControl<QLineEdit>(layBasculaAgil, "edtBasculaAgil");
    edtBasculaAgil->setReadOnly(true);
    edtBasculaAgil->setFocusPolicy(Qt::NoFocus);
    edtBasculaAgil->setMinimumHeight(48);
    // The failure text is the starting value, so the box shows no weight before the scale has
    // given one.
    edtBasculaAgil->setText(QStringLiteral("Error..."));
    // The font must be set before the width is measured below: fontMetrics uses the current font,
    // and a later change of size would leave a minimum that no longer fits the text.
    Tamano(edtBasculaAgil, 20);
    // Wide enough for a reading or the failure text, however the row is squeezed.
    edtBasculaAgil->setMinimumWidth(
        edtBasculaAgil->fontMetrics().horizontalAdvance(QStringLiteral("Error...")) + 16);
    bascula->addWidget(edtBasculaAgil, 1);
    imgBasculaAgil = CrearControl<QPushButton>(layBasculaAgil, "imgBasculaAgil");
    imgBasculaAgil->setIcon(style()->standardIcon(QStyle::SP_BrowserReload));
    imgBasculaAgil->setFlat(true);
    btnBasculaAgil
        = CrearControl<QPushButton>(layBasculaAgil, "btnBasculaAgil", QStringLiteral("Convertir"));
    // The icon and the captioned button are two ways to the same action, so a change to
    // imgBasculaAgilClick affects both.
    for (QPushButton* boton : { imgBasculaAgil, btnBasculaAgil }) {
        boton->setFocusPolicy(Qt::NoFocus);
        bascula->addWidget(boton);
        QObject::connect(boton, &QPushButton::clicked, this, [this] { imgBasculaAgilClick(); });
    }
    layBasculaAgil->hide();
    Fila->addWidget(layBasculaAgil, 1);
    TControlesBascula controles;
    controles.edtBasculaAgil = edtBasculaAgil;
    LectorBasculaAgil = new TLectorBascula(controles, this);
    // The function captures this page and the hook holds one function at a time, so a second page
    // would replace the first one's reader. The weight is taken when the hook is called, not when
    // it is set.
    LecturaBasculaVentaAgil() = [this] { return PesoBasculaAgil(); };
}

// Help and manager mode go to the top of the column, hold and pay to the bottom; the stretch
// between them keeps the two groups apart at any height.
QWidget* TPaginaVentaAgil::CrearBotones()
{
    auto* botones = new QWidget(this);
    auto* columna = new QVBoxLayout(botones);
    columna->setContentsMargins(12, 0, 0, 0);
    lblAyudaVentaAgil = BotonRedondo(
        botones, "lblAyudaVentaAgil", QStringLiteral("Ayuda"), QStringLiteral("Ayuda"));
    columna->addWidget(lblAyudaVentaAgil);
    recModoGerenteVentaAgil = CrearControl<QWidget>(botones, "recModoGerenteVentaAgil");
    auto* gerente = new QVBoxLayout(recModoGerenteVentaAgil);
    gerente->setContentsMargins(0, 12, 0, 0);
    spdbtnCerrarModoGenrenteVentaAgil
        = BotonRedondo(recModoGerenteVentaAgil, "spdbtnCerrarModoGenrenteVentaAgil",
            QStringLiteral("Cerrar\nGerente"), QStringLiteral("Cerrar Modo Gerente"));
    gerente->addWidget(spdbtnCerrarModoGenrenteVentaAgil);
    // The container is hidden and not just the button, so its 12-pixel top margin disappears as
    // well. The hold and pay buttons are wrapped for the same control over their space.
    recModoGerenteVentaAgil->hide();
    columna->addWidget(recModoGerenteVentaAgil);
    columna->addStretch(1);
    recPonerVentaEnEspera = CrearControl<QWidget>(botones, "recPonerVentaEnEspera");
    auto* espera = new QVBoxLayout(recPonerVentaEnEspera);
    espera->setContentsMargins(0, 0, 0, 0);
    lblPonerVentaEnEspera = BotonRedondo(recPonerVentaEnEspera, "lblPonerVentaEnEspera",
        QStringLiteral("En espera"), QStringLiteral("Poner venta actual en espera"));
    espera->addWidget(lblPonerVentaEnEspera);
    columna->addWidget(recPonerVentaEnEspera);
    recPagarVentaAgil = CrearControl<QWidget>(botones, "recPagarVentaAgil");
    auto* pagar = new QVBoxLayout(recPagarVentaAgil);
    pagar->setContentsMargins(0, 12, 0, 0);
    spdbtnModuloPagoVentaAgil = BotonRedondo(recPagarVentaAgil, "spdbtnModuloPagoVentaAgil",
        QStringLiteral("Pagar"), QStringLiteral("Pagar Venta"));
    pagar->addWidget(spdbtnModuloPagoVentaAgil);
    columna->addWidget(recPagarVentaAgil);
    recPonerVentaEnEspera->hide();
    recPagarVentaAgil->hide();
    QObject::connect(
        lblAyudaVentaAgil, &QPushButton::clicked, this, [this] { lblAyudaVentaAgilClick(); });
    QObject::connect(lblPonerVentaEnEspera, &QPushButton::clicked, this,
        [this] { spdbtnPonerVentaEnEsperaVentaAgilClick(); });
    QObject::connect(spdbtnModuloPagoVentaAgil, &QPushButton::clicked, this,
        [this] { spdbtnModuloPagoVentaAgilClick(); });
    QObject::connect(spdbtnCerrarModoGenrenteVentaAgil, &QPushButton::clicked, this,
        [this] { spdbtnCerrarModoGerenteVentaAgilClick(); });
    return botones;
}

void TPaginaVentaAgil::CrearTeclasRapidas()
{
    // Buttons without caption or size, pressed by their Alt+letter keys (TeclaRapida).
    layTeclasRapidasVentaAgil = CrearControl<QWidget>(this, "layTeclasRapidasVentaAgil");
    // The holder is in no layout, so nothing resizes it. Zero size keeps the buttons out of sight
    // without hiding them, which leaves the holder's visibility free to tell whether shortcuts are
    // active.
    layTeclasRapidasVentaAgil->setGeometry(0, 0, 0, 0);
    for (const TTeclaVentaAgil& tecla : TeclasVentaAgil()) {
        auto* boton = new QPushButton(layTeclasRapidasVentaAgil);
        boton->setObjectName(QString::fromLatin1(tecla.Boton));
        boton->setFocusPolicy(Qt::NoFocus);
        // The letter is copied so that the connection holds a plain value and not a reference to
        // the table's element, which is only valid in the loop.
        const char letra = tecla.Letra;
        QObject::connect(
            boton, &QPushButton::clicked, this, [this, letra] { EjecutarTecla(letra); });
    }
}

// Connects each panel once, for the life of the page. Cancel buttons only leave the panel, while
// accept buttons act first; whether accepting also closes the panel differs from one to the next.
void TPaginaVentaAgil::CrearOverlays()
{
    recFondoAyudaVentaAgil = new TAyudaVentaAgil(this);
    recFondoAyudaVentaAgil->Ejecutar = [this](char letra) { EjecutarTecla(letra); };
    QObject::connect(recFondoAyudaVentaAgil->spdbtnCerrarAyudaVentaAgil, &QPushButton::clicked,
        this, [this] { spdbtnCerrarAyudaVentaAgilClick(); });

    recFondoConfirmacion = new TConfirmacionVentaAgil;
    // AccionConfirmacion is read at the click, not now, so one panel can serve different
    // questions: whoever opens it sets the action first. Closing after acceptance is left to
    // AceptarConfirmacion.
    QObject::connect(recFondoConfirmacion->Aceptar, &QPushButton::clicked, this,
        [this] { AceptarConfirmacion(recFondoConfirmacion->AccionConfirmacion); });
    QObject::connect(recFondoConfirmacion->Cancelar, &QPushButton::clicked, this,
        [this] { CerrarOverlay(recFondoConfirmacion); });

    recFondoDescuentoVentaAgil = new TDescuentoVentaAgil;
    // Shared by the button and by Enter in the box, so both follow the same checks. The panel's
    // title is passed along to tell which discount is meant, which makes that caption part of the
    // logic: rewording it can change what is applied.
    auto aceptarDescuento = [this] {
        TDescuentoVentaAgil* d = recFondoDescuentoVentaAgil;
        const TValorDescuentoAgil valor
            = LeerValorDescuentoAgil(d->lblTitulo->text(), d->edtDescuentoVentaAgil->text());
        // Without a value the reader's message is shown and the panel stays open with the typed
        // text, so the cashier can correct it. Only after this test may Valor be dereferenced.
        if (!valor.Valor) {
            ShowMessage(valor.Mensaje);
            return;
        }
        AceptarDescuento(d->lblTitulo->text(), *valor.Valor);
        CerrarOverlay(d);
    };
    QObject::connect(
        recFondoDescuentoVentaAgil->Aceptar, &QPushButton::clicked, this, aceptarDescuento);
    QObject::connect(recFondoDescuentoVentaAgil->edtDescuentoVentaAgil, &QLineEdit::returnPressed,
        this, aceptarDescuento);
    QObject::connect(recFondoDescuentoVentaAgil->Cancelar, &QPushButton::clicked, this,
        [this] { CerrarOverlay(recFondoDescuentoVentaAgil); });

    recFondoVentasAgil = new TVentasAgilBusqueda(true);
    QObject::connect(recFondoVentasAgil->Aceptar, &QPushButton::clicked, this, [this] {
        const int id = recFondoVentasAgil->IdSeleccionado();
        // An id below 1 means no row is selected. The panel stays open for another try, and a
        // valid id goes to CargarVenta, which also has to deal with closing the panel.
        if (id < 1) {
            ShowMessage(QStringLiteral("Seleccione un registro del grid"));
            return;
        }
        CargarVenta(id);
    });
    QObject::connect(recFondoVentasAgil->Cancelar, &QPushButton::clicked, this,
        [this] { CerrarOverlay(recFondoVentasAgil); });

    recFondoReimprimirTicketVentaAgil = new TVentasAgilBusqueda(false);
    QObject::connect(
        recFondoReimprimirTicketVentaAgil->Aceptar, &QPushButton::clicked, this, [this] {
            const int id = recFondoReimprimirTicketVentaAgil->IdSeleccionado();
            if (id < 1)
                ShowMessage(QStringLiteral("Seleccione un registro del grid"));
            else
                ReimprimirVenta(id);
            // Runs on both branches: unlike the search for a sale to load, this panel closes even
            // when no row was selected.
            CerrarOverlay(recFondoReimprimirTicketVentaAgil);
        });
    QObject::connect(recFondoReimprimirTicketVentaAgil->Cancelar, &QPushButton::clicked, this,
        [this] { CerrarOverlay(recFondoReimprimirTicketVentaAgil); });

    RecFondoReferenciaVentaAgil = new TReferenciaVentaAgil;
    QObject::connect(RecFondoReferenciaVentaAgil->Aceptar, &QPushButton::clicked, this, [this] {
        // The reference is taken before the panel closes, while the typed text is certainly still
        // there.
        spdbtnAceptarReferenciaVentaAgilClick();
        CerrarOverlay(RecFondoReferenciaVentaAgil);
    });
    QObject::connect(RecFondoReferenciaVentaAgil->Cancelar, &QPushButton::clicked, this,
        [this] { CerrarOverlay(RecFondoReferenciaVentaAgil); });

    recFondoConsultarPrecioProducto = new TConsultaPrecioVentaAgil;
    QObject::connect(recFondoConsultarPrecioProducto->Aceptar, &QPushButton::clicked, this,
        [this] { spdbtnConsultarPrecioProductoClick(); });
    // Enter in the box repeats the button's action. Neither closes the panel here, so several
    // codes can be checked in a row until Cancel is pressed.
    QObject::connect(recFondoConsultarPrecioProducto->edtProductoPrecioProducto,
        &QLineEdit::returnPressed, this, [this] { spdbtnConsultarPrecioProductoClick(); });
    QObject::connect(recFondoConsultarPrecioProducto->Cancelar, &QPushButton::clicked, this,
        [this] { spdbtnCerrarConsultarPrecioProductoClick(); });

    ModalPagoVentaAgil = new TModalPagoVentaAgil(venta_);
    // The payment drawer leaves through CerrarDrawer, not through CerrarOverlay as the other
    // panels do.
    QObject::connect(ModalPagoVentaAgil->spdbtnCerrarModuloPagoAgil, &QPushButton::clicked, this,
        [this] { CerrarDrawer(); });
}

void TPaginaVentaAgil::AplicarEstilosVentaAgil()
{
    AplicarEstiloBotonAzul(recVentaAgil);
    // findChildren searches all levels, so captions inside the rate and totals blocks turn white
    // too, hidden ones included. Only labels that exist at this moment are reached; one added to
    // the header later must be styled separately.
    for (QLabel* etiqueta : recVentaAgil->findChildren<QLabel*>())
        AplicarEstiloEtiquetaBlanca(etiqueta);
    AplicarFondoEdit(edtProductoVentaAgil);
    AplicarFondoCombo(cbUnidadMedidaProductoAgil);
    AplicarEstiloFondoNegro(recModificarTipoCambioClienteAgil);
    AplicarEstiloMensajeError(lblMensajeVentaAgil);
    AplicarEstiloMensajeExito(lblAvisoVentaAgil);
}

void TPaginaVentaAgil::resizeEvent(QResizeEvent* evento)
{
    TPagina::resizeEvent(evento);
    lineas_->RedimensionarLineasVentaAgil();
    // Insets the help by 40 pixels on each side: a list area 1000 wide at x = 12 gives an overlay
    // 920 wide at x = 52. The geometry can be used directly because the area and the overlay share
    // the page's coordinates. It is set even while the help is hidden, so it opens in the right
    // place.
    recFondoAyudaVentaAgil->setGeometry(LayContProductos->geometry().adjusted(40, 0, -40, 0));
}
