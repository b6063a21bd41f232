/*
 * Builds the settings page and handles its Tab order, scale test and covered state. The
 * constructor makes the three setting blocks, styles their inputs, adds the strip with the save
 * and synchronisation buttons, and links the Tab order last, since each step uses controls made by
 * the ones before. Along the way, Marca collects the required marks in MarcasObligatorias, and
 * ParConEtiqueta records each button with its caption and keyboard twin in Gemelos, the list
 * CubiertaPorModal later walks. Widgets belong to their Qt parents; these lists hold plain
 * pointers to them.
 */
#include "shell/settings/PaginaConfiguracion.h"

#include "platform/ui/Foco.h"
#include "printing/DireccionBascula.h"
#include "printing/LecturaBascula.h"
#include "screens/BotonGemelo.h"
#include "screens/UnidadEstilos.h"
#include "sync/UltimaSincronizacion.h"

#include <QGridLayout>
#include <QHBoxLayout>

namespace {

// Makes a styled frame with a bold heading and hands back its form layout through filas, so the
// caller can add rows below the heading. The layout belongs to the frame; whatever filas pointed
// to before is overwritten.
QFrame* Bloque(QWidget* padre, const QString& titulo, QFormLayout*& filas)
{
    auto* bloque = new QFrame(padre);
    AplicarEstiloFondoPanel(bloque);
    filas = new QFormLayout(bloque);
    auto* encabezado = new QLabel(titulo, bloque);
    QFont letra = encabezado->font();
    letra.setBold(true);
    encabezado->setFont(letra);
    // A row given one widget spans both form columns, so the heading is not squeezed into the
    // label column.
    filas->addRow(encabezado);
    return bloque;
}

// A field with its required mark beside it.
QWidget* ConMarca(QWidget* campo, QLabel* marca)
{
    // The holder takes the field's parent before the field moves into it; after the move,
    // parentWidget() would return the holder itself.
    auto* fila = new QWidget(campo->parentWidget());
    auto* h = new QHBoxLayout(fila);
    h->setContentsMargins(0, 0, 0, 0);
    campo->setParent(fila);
    marca->setParent(fila);
    h->addWidget(campo, 1);
    h->addWidget(marca);
    return fila;
}

}

TPaginaConfiguracion::TPaginaConfiguracion(QWidget* padre)
    : TPagina("tbitemConfPrincipal", padre)
{
    auto* rejilla = new QGridLayout(this);
    // The registers block spans rows 0 and 1 on the left, with printing and synchronisation
    // stacked beside it on the right. The button strip then takes row 2 across both columns.
    rejilla->addWidget(CrearCajas(), 0, 0, 2, 1);
    rejilla->addWidget(CrearImpresion(), 0, 1);
    rejilla->addWidget(CrearSincronizacion(), 1, 1);
    // Needs the inputs of all three blocks. The control pointers have no initial value, so running
    // this before any of the builders would read an indeterminate pointer.
    AplicarEstilosEntradas();

    rectGuardarConfigObligatorios = CrearControl<QFrame>(this, "rectGuardarConfigObligatorios");
    rectGuardarConfigObligatorios->setFixedHeight(50);
    AplicarEstiloFondoPanel(rectGuardarConfigObligatorios);
    auto* franja = new QHBoxLayout(rectGuardarConfigObligatorios);
    // Empty until a save finds a required field missing.
    lblMensajeObligatoriosConfig
        = CrearControl<QLabel>(rectGuardarConfigObligatorios, "lblMensajeObligatoriosConfig");
    lblMensajeObligatoriosConfig->setWordWrap(true);
    spdbtnGuardarConfiguracionDentro = CrearControl<QPushButton>(rectGuardarConfigObligatorios,
        "spdbtnGuardarConfiguracionDentro", QStringLiteral("Guardar Configuración"));
    AplicarEstiloBotonAceptar(spdbtnGuardarConfiguracionDentro);
    spdbtnSincronizarConfig = CrearControl<QPushButton>(rectGuardarConfigObligatorios,
        "spdbtnSincronizarConfig", QStringLiteral("&Sincronización Completa"));
    AplicarEstiloBotonAceptar(spdbtnSincronizarConfig);
    // The stretch of 1 gives the message all the spare width, which keeps both buttons at the
    // right edge whether or not there is text.
    franja->addWidget(lblMensajeObligatoriosConfig, 1);
    franja->addWidget(ParConEtiqueta(spdbtnSincronizarConfig, "lblSincronizacionCompleta",
        "layFocusSincronizacionCompleta", "btnFocusSincronizacionCompleta",
        btnFocusSincronizacionCompleta));
    franja->addWidget(ParConEtiqueta(spdbtnGuardarConfiguracionDentro, "lblGuardarConfiguracion",
        "layFocusGuardarConfiguracion", "btnFocusGuardarConfiguracion",
        btnFocusGuardarConfiguracion));
    rejilla->addWidget(rectGuardarConfigObligatorios, 2, 0, 1, 2);

    lblFechaUltimaSincConfiguracion = CrearControl<QLabel>(this, "lblFechaUltimaSincConfiguracion");
    SeguirUltimaSincronizacion(lblFechaUltimaSincConfiguracion);
    auto* ocultos = new QFormLayout;
    rejilla->addLayout(ocultos, 3, 0, 1, 2);
    ocultos->addRow(lblFechaUltimaSincConfiguracion);
    CrearTablasSincronizacionAutomatica(ocultos);
    // Comes last because the order includes the keyboard twins, which exist only after the
    // ParConEtiqueta calls for the image, synchronisation and save buttons.
    OrdenarTabulador();
}

// The image, synchronisation and save buttons are represented by their btnFocus twins, as
// ParConEtiqueta takes keyboard focus away from the buttons themselves. The scale button has no
// twin and is listed directly. A new control the user can edit needs an entry here to get its
// place in the order.
QList<QWidget*> TPaginaConfiguracion::OrdenTabulador() const
{
    // The order the settings are drawn in, top to bottom.
    return { cbAlmacenSucursal, cbNumeroCaja, cmbCajaDevoluciones, edtUrlBascula, spdbtnBascula,
        chbxTicketConf, chbxRemisionConf, cbTicketImpresora, cbTipoFuenteTicket,
        edtTamañoFuenteTicket, btnFocusBuscarImagen, chbxIncluirDetallesVentaCc,
        chbxSincronizarVenta, cmbPeriodoSincronizacion, deFechaInicial,
        btnFocusSincronizacionCompleta, btnFocusGuardarConfiguracion };
}

void TPaginaConfiguracion::OrdenarTabulador()
{
    // setTabOrder links one pair at a time, so the 17 entries make 16 links. The focus cycle
    // receives the same list, which keeps the two orders from drifting apart.
    const QList<QWidget*> orden = OrdenTabulador();
    for (qsizetype i = 1; i < orden.size(); ++i)
        setTabOrder(orden[i - 1], orden[i]);
    InstalarCicloFoco(this, orden);
}

// Moves an existing button into a new holder and returns the holder for the caller to place in a
// layout. The twin comes back through gemelo, which is how the page's btnFocus members get their
// values.
QWidget* TPaginaConfiguracion::ParConEtiqueta(QPushButton* boton, const char* etiqueta,
    const char* layFocus, const char* btnFocus, QPushButton*& gemelo)
{
    // Read the button's parent before setParent below moves the button into this holder.
    auto* par = new QWidget(boton->parentWidget());
    auto* fila = new QHBoxLayout(par);
    fila->setContentsMargins(0, 0, 0, 0);
    auto* foco = CrearControl<QWidget>(par, layFocus);
    auto* filaFoco = new QHBoxLayout(foco);
    filaFoco->setContentsMargins(0, 0, 0, 0);
    gemelo = CrearGemeloTeclado(foco, btnFocus);
    filaFoco->addWidget(gemelo);
    EnlazarGemeloAceptar(gemelo, { boton });
    // Forwarding through click() means that code connected to the button's clicked signal serves
    // mouse and keyboard alike. click() does nothing on a disabled button, so disabling the button
    // also stops its twin.
    connect(gemelo, &QPushButton::clicked, boton, &QPushButton::click);
    // The ampersand marks a shortcut on a button but would be drawn as a character in a plain
    // label: "&Sincronización Completa" becomes "Sincronización Completa".
    auto* titulo = CrearControl<QLabel>(par, etiqueta, QString(boton->text()).remove('&'));
    titulo->setAlignment(Qt::AlignCenter);
    titulo->hide();
    // Leaves the twin as the only keyboard stop of the pair; otherwise Tab could halt twice for
    // the same action.
    boton->setFocusPolicy(Qt::NoFocus);
    boton->setParent(par);
    fila->addWidget(foco);
    fila->addWidget(boton);
    fila->addWidget(titulo);
    // A pair missing from this list would keep its button visible when the page is covered.
    Gemelos.append({ boton, titulo, foco });
    return par;
}

// Sets each visibility outright instead of toggling it, so repeated calls with the same value
// change nothing. With true, the caption takes the place of button and twin; with false, the state
// built by ParConEtiqueta returns.
void TPaginaConfiguracion::CubiertaPorModal(bool Cubierta)
{
    for (const TGemeloPagina& g : Gemelos) {
        g.Boton->setVisible(!Cubierta);
        g.Etiqueta->setVisible(Cubierta);
        g.Foco->setVisible(!Cubierta);
    }
}

// The mark starts as a child of the page and moves into its row when passed to ConMarca. Its
// object name matters, because the return-register handler finds two of the marks by it.
QLabel* TPaginaConfiguracion::Marca(const char* nombre)
{
    auto* marca = new QLabel(QStringLiteral("*"), this);
    // Names such as "lblObligatorioTamaño" hold a non-ASCII letter, so the bytes are decoded
    // explicitly as UTF-8.
    marca->setObjectName(QString::fromUtf8(nombre));
    MarcasObligatorias.append(marca);
    return marca;
}

// Puts the address field, the test button and the reading in one row. edtUrlBascula must already
// exist, as it is only moved in here; CrearCajas creates it before making this call.
QWidget* TPaginaConfiguracion::CrearPruebaBascula(QWidget* bloque)
{
    auto* fila = new QWidget(bloque);
    auto* h = new QHBoxLayout(fila);
    h->setContentsMargins(0, 0, 0, 0);
    spdbtnBascula = CrearControl<QPushButton>(fila, "spdbtnBascula", QStringLiteral("Probar"));
    edtPesoBasculaConfig = CrearControl<QLineEdit>(fila, "edtPesoBasculaConfig");
    edtPesoBasculaConfig->setReadOnly(true);
    edtPesoBasculaConfig->setText(QStringLiteral("Click para probar"));
    // A placeholder shows only while the field is empty, so it stays behind the "Click para
    // probar" text until something clears that.
    edtPesoBasculaConfig->setPlaceholderText(QStringLiteral("Lectura de báscula"));
    edtUrlBascula->setParent(fila);
    h->addWidget(edtUrlBascula, 1);
    h->addWidget(spdbtnBascula);
    h->addWidget(edtPesoBasculaConfig, 1);
    TControlesBascula controles;
    controles.edtPesoBasculaConfig = edtPesoBasculaConfig;
    controles.spdbtnBascula = spdbtnBascula;
    LectorBascula = new TLectorBascula(controles, this);
    connect(spdbtnBascula, &QPushButton::clicked, this, [this] { spdbtnBasculaClick(); });
    // A reading belongs to the address it was taken from: another register's address, or none,
    // is tested anew.
    connect(edtUrlBascula, &QLineEdit::textChanged, this,
        [this] { edtPesoBasculaConfig->setText(QStringLiteral("Click para probar")); });
    return fila;
}

// The certificate is fetched again on every click, so the test does not depend on the value from
// when the page was built. Trimming drops spaces typed or pasted around the address.
void TPaginaConfiguracion::spdbtnBasculaClick()
{
    LectorBascula->Certificado = CertificadoBascula();
    LectorBascula->spdbtnBasculaClick(edtUrlBascula->text().trimmed());
}

QWidget* TPaginaConfiguracion::CrearCajas()
{
    QFormLayout* filas = nullptr;
    QFrame* bloque = Bloque(this, QStringLiteral("Sucursal y cajas"), filas);
    cbAlmacenSucursal = CrearControl<QComboBox>(bloque, "cbAlmacenSucursal");
    cbNumeroCaja = CrearControl<QComboBox>(bloque, "cbNumeroCaja");
    edtSerieVentas = CrearControl<QLineEdit>(bloque, "edtSerieVentas");
    edtFolioVentas = CrearControl<QLineEdit>(bloque, "edtFolioVentas");
    cmbCajaDevoluciones = CrearControl<QComboBox>(bloque, "cmbCajaDevoluciones");
    edtSerieDevConfig = CrearControl<QLineEdit>(bloque, "edtSerieDevConfig");
    edtFolioDevolucionesConfig = CrearControl<QLineEdit>(bloque, "edtFolioDevolucionesConfig");
    edtUrlBascula = CrearControl<QLineEdit>(bloque, "edtUrlBascula");
    edtUrlBascula->setPlaceholderText(QStringLiteral("https://192.168.1.20:4050"));
    lstbxMetodosPago = CrearControl<QListWidget>(bloque, "lstbxMetodosPago");
    lstbxMetodosPago->setMaximumHeight(120);
    // Series and folio come from the chosen register and are filled in by the handlers; read-only
    // fields still accept setText from code.
    for (QLineEdit* serieFolio :
        { edtSerieVentas, edtFolioVentas, edtSerieDevConfig, edtFolioDevolucionesConfig })
        serieFolio->setReadOnly(true);
    filas->addRow("Sucursal", ConMarca(cbAlmacenSucursal, Marca("lblObligatorioNumeroSucursal")));
    filas->addRow("Caja venta", ConMarca(cbNumeroCaja, Marca("lblObligatorioCajaVenta")));
    filas->addRow("Serie venta", ConMarca(edtSerieVentas, Marca("lblObligatorioSerieConfig")));
    filas->addRow("Folio venta", ConMarca(edtFolioVentas, Marca("lblObligatorioFolioVentaConfig")));
    filas->addRow("Caja devoluciones", cmbCajaDevoluciones);
    filas->addRow(
        "Serie devolución", ConMarca(edtSerieDevConfig, Marca("lblObligatorioSerieDevolucion")));
    filas->addRow("Folio devolución",
        ConMarca(edtFolioDevolucionesConfig, Marca("lblObligatorioFolioDevolucion")));
    filas->addRow(QStringLiteral("Url Báscula:"), CrearPruebaBascula(bloque));
    filas->addRow("Formas de pago", ConMarca(lstbxMetodosPago, Marca("lblObligatorioMetodoPago")));

    // The chooser is built although its holder is hidden below: AplicarEstilosEntradas and the add
    // handler both use cbMetodosPagoSel, so the control has to exist.
    auto* selector = new QWidget(bloque);
    auto* h = new QHBoxLayout(selector);
    h->setContentsMargins(0, 0, 0, 0);
    cbMetodosPagoSel = CrearControl<QComboBox>(selector, "cbMetodosPagoSel");
    spdbtnAgregarMetodoPagoLista = CrearControl<QPushButton>(
        selector, "spdbtnAgregarMetodoPagoLista", QStringLiteral("Agregar"));
    spdbtneliminarRegistroMetodoPagoConf = CrearControl<QPushButton>(
        selector, "spdbtneliminarRegistroMetodoPagoConf", QStringLiteral("Eliminar"));
    h->addWidget(cbMetodosPagoSel, 1);
    h->addWidget(spdbtnAgregarMetodoPagoLista);
    h->addWidget(spdbtneliminarRegistroMetodoPagoConf);
    filas->addRow(selector);
    selector->hide();
    return bloque;
}

QWidget* TPaginaConfiguracion::CrearImpresion()
{
    QFormLayout* filas = nullptr;
    QFrame* bloque = Bloque(this, QStringLiteral("Impresión"), filas);
    Rectangle6 = CrearControl<QFrame>(bloque, "Rectangle6");
    auto* metodos = new QHBoxLayout(Rectangle6);
    chbxTicketConf
        = CrearControl<QCheckBox>(Rectangle6, "chbxTicketConf", QStringLiteral("Ticket"));
    chbxRemisionConf
        = CrearControl<QCheckBox>(Rectangle6, "chbxRemisionConf", QStringLiteral("Remisión"));
    metodos->addWidget(chbxTicketConf);
    metodos->addWidget(chbxRemisionConf);
    cbTicketImpresora = CrearControl<QComboBox>(bloque, "cbTicketImpresora");
    cbTipoFuenteTicket = CrearControl<QComboBox>(bloque, "cbTipoFuenteTicket");
    cbTipoFuenteTicket->addItems({ "Courier New", "Anonymous", "BPmono", "Cousine", "Inconsolata",
        "Noto Mono", "Space Mono" });
    // Adding items to an empty combo selects the first one. Going back to -1 leaves no font
    // chosen, so TextoElegido returns an empty string instead of "Courier New".
    cbTipoFuenteTicket->setCurrentIndex(-1);
    edtTamañoFuenteTicket = new QLineEdit(QStringLiteral("20"), bloque);
    edtTamañoFuenteTicket->setObjectName(QString::fromUtf8("edtTamañoFuenteTicket"));
    // The pattern must match the whole text: "14" is accepted and typing "1a" is refused. An empty
    // field also matches, so a missing size has to be caught elsewhere.
    edtTamañoFuenteTicket->setValidator(
        new QRegularExpressionValidator(QRegularExpression("[0-9]*"), edtTamañoFuenteTicket));
    filas->addRow("Método", Rectangle6);
    filas->addRow("Impresora", ConMarca(cbTicketImpresora, Marca("lblObligatorioImpresora")));
    filas->addRow("Fuente", ConMarca(cbTipoFuenteTicket, Marca("lblObligatorioFuente")));
    filas->addRow("Tamaño", ConMarca(edtTamañoFuenteTicket, Marca("lblObligatorioTamaño")));

    auto* encabezado = new QWidget(bloque);
    auto* lineas = new QFormLayout(encabezado);
    // Object names count from 1 but the list from 0: edtLineas[0] is edtLinea1 and edtLineas[6] is
    // edtLinea7.
    for (int i = 1; i <= 7; ++i) {
        auto* linea = new QLineEdit(encabezado);
        linea->setObjectName(QStringLiteral("edtLinea%1").arg(i));
        edtLineas.append(linea);
        lineas->addRow(QStringLiteral("Línea %1").arg(i), linea);
    }
    memObservacionesRemisionConf
        = CrearControl<QPlainTextEdit>(encabezado, "memObservacionesRemisionConf");
    lineas->addRow("Observaciones", memObservacionesRemisionConf);
    filas->addRow(encabezado);
    // Hides the seven lines and the remarks together through their holder; the pointers stay valid
    // for code that reads or fills them.
    encabezado->hide();

    ImgRemisionConf = CrearControl<QLabel>(bloque, "ImgRemisionConf");
    ImgRemisionConf->setFixedSize(120, 60);
    // The image is stretched to the fixed 120 by 60 box without keeping its proportions, so a
    // square logo looks twice as wide as high. Only the preview is affected; LogoRemision keeps
    // the file's own bytes.
    ImgRemisionConf->setScaledContents(true);
    ImgRemisionConf->setFrameShape(QFrame::Box);
    spdbtnSeleccionarImagenRemision = CrearControl<QPushButton>(
        bloque, "spdbtnSeleccionarImagenRemision", QStringLiteral("Buscar Imagen"));
    AplicarEstiloBotonAceptar(spdbtnSeleccionarImagenRemision);
    filas->addRow(ImgRemisionConf,
        ParConEtiqueta(spdbtnSeleccionarImagenRemision, "lblBuscarImagen", "layFocusBuscarImagen",
            "btnFocusBuscarImagen", btnFocusBuscarImagen));
    chbxIncluirDetallesVentaCc = CrearControl<QCheckBox>(bloque, "chbxIncluirDetallesVentaCc",
        QStringLiteral("Incluir detalles de venta en corte de caja"));
    filas->addRow(chbxIncluirDetallesVentaCc);
    return bloque;
}

// Covers the hidden inputs as well as the visible ones. An input added to one of the blocks must
// be added here too, or it keeps the default look.
void TPaginaConfiguracion::AplicarEstilosEntradas()
{
    for (QWidget* edit : std::initializer_list<QWidget*> { edtSerieVentas, edtFolioVentas,
             edtSerieDevConfig, edtFolioDevolucionesConfig, edtUrlBascula, edtPesoBasculaConfig,
             edtTamañoFuenteTicket, edtURLServicioWeb })
        AplicarFondoEdit(edit);
    for (QLineEdit* linea : edtLineas)
        AplicarFondoEdit(linea);
    AplicarFondoMemo(memObservacionesRemisionConf);
    for (QComboBox* combo : { cbAlmacenSucursal, cbNumeroCaja, cmbCajaDevoluciones,
             cbMetodosPagoSel, cbTicketImpresora, cbTipoFuenteTicket, cmbPeriodoSincronizacion })
        AplicarFondoCombo(combo);
}

QWidget* TPaginaConfiguracion::CrearSincronizacion()
{
    QFormLayout* filas = nullptr;
    QFrame* bloque = Bloque(this, QStringLiteral("Sincronización"), filas);
    chbxSincronizarVenta = CrearControl<QCheckBox>(
        bloque, "chbxSincronizarVenta", QStringLiteral("Sincronizar venta al pagar"));
    cmbPeriodoSincronizacion = CrearControl<QComboBox>(bloque, "cmbPeriodoSincronizacion");
    // Here "nothing chosen" is index 0, the "Seleccione.." entry, and not -1 as in the font combo.
    // TextoElegido would therefore return "Seleccione.." and not an empty string.
    cmbPeriodoSincronizacion->addItems({ "Seleccione..", "Un Mes", "Una Semana", "Personalizado" });
    deFechaInicial = CrearControl<QDateEdit>(bloque, "deFechaInicial");
    // Disabling stops the user from editing the date, but code can still set it.
    deFechaInicial->setEnabled(false);
    filas->addRow(chbxSincronizarVenta);
    filas->addRow("Periodo", cmbPeriodoSincronizacion);
    filas->addRow("Fecha inicial", deFechaInicial);

    auto* oculto = new QWidget(bloque);
    auto* campos = new QFormLayout(oculto);
    chbxActivarDesactivarSincAuto
        = CrearControl<QCheckBox>(oculto, "chbxActivarDesactivarSincAuto", QStringLiteral("No"));
    TimeEdit1 = CrearControl<QTimeEdit>(oculto, "TimeEdit1");
    TimeEdit1->setDisplayFormat("hh:mm:ss");
    // The value is a duration written as a clock time: QTime(1, 0) shows as 01:00:00 and means an
    // interval of one hour.
    TimeEdit1->setTime(QTime(1, 0));
    edtURLServicioWeb = CrearControl<QLineEdit>(oculto, "edtURLServicioWeb");
    campos->addRow("Sincronización automática", chbxActivarDesactivarSincAuto);
    campos->addRow("Intervalo", TimeEdit1);
    campos->addRow("URL servicio web", edtURLServicioWeb);
    filas->addRow(oculto);
    // Hiding the holder hides its three rows at once, while the switch, interval and service
    // address remain usable from code.
    oculto->hide();
    return bloque;
}
