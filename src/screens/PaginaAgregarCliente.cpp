/*
 * Builds the form that adds or edits a customer and carries its values to and from TDatosCliente.
 * The Campos table drives building, reading and showing, so a field, its mark, its button and its
 * data member are tied together in one row. Saving validates first and stores second, and only a
 * successful save empties the form and returns to the customer list. The pickers share one pick
 * list: CodigoLista remembers which picker opened it, and the choice is written back through the
 * same table. States and municipalities are asked of services on a worker, whose answers are
 * stored in Geografia on the main thread.
 */
#include "screens/PaginaAgregarCliente.h"

#include "core/Logs.h"
#include "platform/rtl/Errores.h"
#include "platform/ui/BotonEnEdit.h"
#include "platform/ui/Foco.h"
#include "platform/ui/HiloPrincipal.h"
#include "platform/ui/Mensajes.h"
#include "platform/ui/ReglaEstilo.h"
#include "platform/ui/Trabajadores.h"
#include "screens/ListaSeleccion.h"
#include "screens/PaginaAltaClientes.h"
#include "screens/UnidadEstilos.h"
#include "screens/VentanaPrincipal.h"
#include "services/wsCiudades.h"
#include "services/wsEstados.h"

#include <QComboBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRegularExpressionValidator>
#include <QStackedWidget>
#include <QToolButton>
#include <QVBoxLayout>

namespace {

using P = TPaginaAgregarCliente;

// Both colors are 0xAARRGGBB: the first byte FF is opaque, 2F4F4F is the dark gray the titles also
// use, and FF0000 is the red of a mark whose field failed validation.
constexpr quint32 ColorMarca = 0xFF2F4F4F;
constexpr quint32 ColorMarcaFaltante = 0xFFFF0000;
// Equals the default maximum length of a QLineEdit, so these fields keep Qt's own limit. The
// locality and the seven picker fields use it.
constexpr int SinLimite = 32767;

// Pointers to members let this static table name widgets and data members before a page exists;
// they are resolved later against a page or a TDatosCliente. The price list is a combo box, not a
// QLineEdit, so it has no row and the loops over the table treat it separately.
struct TDefCampo {
    QLineEdit* P::*edit;
    const char* nombre;
    const char* titulo;
    int largo;
    const char* marca; // required-mark label, nullptr when optional
    const char* boton; // clear button, or the picker's button
    // A non-null selector also makes the field read-only. The picker's code is computed from the
    // row's place in the table, so the picker rows must stay together, in code order, from index
    // PosicionPrecio on.
    QToolButton* P::*selector; // picker, nullptr for a typed field
    QString TDatosCliente::*dato;
    bool digitos = false;
};

// The fields in form order; pickers 1 to 7 in code order.
const TDefCampo Campos[] = {
    { &P::edtNumeroClienteAgregar, "edtNumeroClienteAgregar", "Número Cliente", 10,
        "lblNumeroClienteObligatorio", "ClearEditButton1", nullptr, &TDatosCliente::NumeroCliente },
    { &P::edtAliasClienteAgregar, "edtAliasClienteAgregar", "Alias Cliente", 50,
        "lblAliasClienteObligatorio", "ClearEditButton2", nullptr, &TDatosCliente::AliasCliente },
    { &P::edtRazonSocialClienteAgregar, "edtRazonSocialClienteAgregar", "Razón Social", 255,
        "lblRazonSocialObligatorio", "ClearEditButton3", nullptr, &TDatosCliente::RazonSocial },
    { &P::edtRFCClienteAgregar, "edtRFCClienteAgregar", "RFC", 13, "lblRFCObligatorio",
        "ClearEditButton4", nullptr, &TDatosCliente::RFCCliente },
    { &P::edtCalleAgregarCliente, "edtCalleAgregarCliente", "Calle", 255, nullptr,
        "ClearEditButton5", nullptr, &TDatosCliente::Calle },
    { &P::edtNoInteriorAgregarCliente, "edtNoInteriorAgregarCliente", "No. Int.", 255, nullptr,
        "ClearEditButton6", nullptr, &TDatosCliente::NoInt },
    { &P::edtNoExtAgregarCliente, "edtNoExtAgregarCliente", "No. Ext.", 255, nullptr,
        "ClearEditButton7", nullptr, &TDatosCliente::NoExt },
    { &P::edtColoniaAgregarCliente, "edtColoniaAgregarCliente", "Colonia", 50, nullptr,
        "ClearEditButton8", nullptr, &TDatosCliente::Colonia },
    { &P::edtReferenciaAgregarCliente, "edtReferenciaAgregarCliente", "Referencia", 50, nullptr,
        "ClearEditButton9", nullptr, &TDatosCliente::Referencia },
    { &P::edtMunicipioAgregarCliente, "edtMunicipioAgregarCliente", "Localidad", SinLimite,
        "lblLocalidadObligatorio", "ClearEditButton10", nullptr, &TDatosCliente::Municipio },
    { &P::edtCodigoPostalAgregarCliente, "edtCodigoPostalAgregarCliente", "Código Postal", 5,
        nullptr, "ClearEditButton11", nullptr, &TDatosCliente::CP, true },
    { &P::edtTelefono1AgregarCliente, "edtTelefono1AgregarCliente", "Teléfono 1", 35, nullptr,
        "ClearEditButton12", nullptr, &TDatosCliente::Telefono1 },
    { &P::edtTelefono2AgregarCliente, "edtTelefono2AgregarCliente", "Teléfono 2", 35, nullptr,
        "ClearEditButton13", nullptr, &TDatosCliente::Telefono2 },
    { &P::edtTelefono3AgregarCliente, "edtTelefono3AgregarCliente", "Teléfono 3", 35, nullptr,
        "ClearEditButton14", nullptr, &TDatosCliente::Telefono3 },
    { &P::edtNombreContactoAgregarCliente, "edtNombreContactoAgregarCliente", "Nombre Contacto",
        255, nullptr, "ClearEditButton15", nullptr, &TDatosCliente::NombreContacto },
    { &P::edtCorreoContactoAgregarCliente, "edtCorreoContactoAgregarCliente", "Correo Contacto",
        255, "lblCorreoObligatorio", "ClearEditButton16", nullptr, &TDatosCliente::CorreoContacto },
    { &P::edtFrecVisitaAgregarCliente, "edtFrecVisitaAgregarCliente", "Frec. Visita", 9, nullptr,
        "ClearEditButton17", nullptr, &TDatosCliente::FrecVisita, true },
    { &P::edtEstatusClienteAgregar, "edtEstatusClienteAgregar", "Estatus", SinLimite,
        "lblEstatusObligatorio", "btnlstEstatus", &P::btnlstEstatus, &TDatosCliente::Estatus },
    { &P::edtlstCategoriaCliente, "edtlstCategoriaCliente", "Categoría Cliente", SinLimite,
        "lblCatClienteObligatorio", "EditButton2", &P::EditButton2,
        &TDatosCliente::CategoriaCliente },
    { &P::edtlstCategoriaPrecio, "edtlstCategoriaPrecio", "Categoría Precio", SinLimite,
        "lblCatPrecioObligatorio", "EditButton1", &P::EditButton1,
        &TDatosCliente::CategoriaPrecio },
    { &P::edtlstZona, "edtlstZona", "Zona", SinLimite, "lblZonaObligatorio", "EditButton3",
        &P::EditButton3, &TDatosCliente::Zona },
    { &P::edtlstPais, "edtlstPais", "País", SinLimite, "lblPaisObligatorio", "btnlstPais",
        &P::btnlstPais, &TDatosCliente::Pais },
    { &P::edtlstEstado, "edtlstEstado", "Estado", SinLimite, "lblEstadoObligatorio", "btnlstEstado",
        &P::btnlstEstado, &TDatosCliente::Estado },
    { &P::edtCiudadAgregarCliente, "edtCiudadAgregarCliente", "Municipio", SinLimite,
        "lblMunicipioObligatorio", "btnlstMunicipio", &P::btnlstMunicipio, &TDatosCliente::Ciudad },
};

// Grid place of the price list, after the visit frequency; the pickers follow it, and so
// picker 1 is field PosicionPrecio of the table.
constexpr int PosicionPrecio = 17;
// Cells fill the grid row by row. Position 17, the price list, lands in row 4, column 1 (17 / 4
// and 17 % 4), both counted from 0.
constexpr int Columnas = 4;

void ColorMarcaEtiqueta(QLabel* marca, quint32 color)
{
    FijarReglaEstilo(marca, { { "color", ColorEstilo(color) } });
}

// The three parts are joined with nothing between them, so the separator has to come inside texto;
// the callers here pass a single space.
void MostrarError(const std::exception& e, const QString& texto)
{
    const QString mensaje = NombreClase(e) + texto + MensajeDe(e);
    ShowMessage(mensaje);
    EscribirLogExcepciones(mensaje);
}

}

TPaginaAgregarCliente::TPaginaAgregarCliente(QWidget* padre)
    : TPagina("tbItemAgregarCliente", padre)
{
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(24, 12, 24, 12);
    // Has to come first: the header row below places the four frames it creates, and CrearCampos
    // puts two of its buttons in the focus cycle.
    CrearBotones();
    auto* encabezado = new QHBoxLayout;
    lblTituloAgregarCliente
        = CrearControl<QLabel>(this, "lblTituloAgregarCliente", "Agregar Cliente");
    lblTituloAgregarCliente->setStyleSheet("font-size: 24px; font-weight: bold; color: #2F4F4F;");
    encabezado->addWidget(lblTituloAgregarCliente, 1);
    for (QWidget* boton :
        { recBajaCliente, recBloquearCliente, recCancelarAgregarCliente, recAceptarAgregarCliente })
        encabezado->addWidget(boton);
    layout->addLayout(encabezado);
    rectBotonesAgregarClienteMensaje
        = CrearControl<QWidget>(this, "rectBotonesAgregarClienteMensaje");
    auto* franja = new QVBoxLayout(rectBotonesAgregarClienteMensaje);
    franja->setContentsMargins(4, 0, 4, 0);
    lblMensajeObligatorios
        = CrearControl<QLabel>(rectBotonesAgregarClienteMensaje, "lblMensajeObligatorios");
    lblMensajeObligatorios->setWordWrap(true);
    FijarReglaEstilo(lblMensajeObligatorios,
        { { "color", ColorEstilo(ColorMarcaFaltante) }, { "font-size", "14px" } });
    franja->addWidget(lblMensajeObligatorios);
    layout->addWidget(rectBotonesAgregarClienteMensaje);
    CrearCampos(layout);
    layout->addStretch(1);
    trectFondoLst = new TListaSeleccion(this);
    // The pick list hands back only the chosen text, which is why the page itself must remember
    // the current picker in CodigoLista.
    trectFondoLst->AlElegir = [this](const QString& texto) { lstListaItemClickEx(texto); };
    // These three calls touch the marks, the message strip, the fields and the buttons, so they
    // can run only once all of those exist. They leave the page in "Guardar" mode with empty text
    // fields.
    LimpiarObligatoriosCliente();
    LimpiarCamposAgregarCliente();
    CambiarModo(false);

    connect(spdbtnAceptarAgregarCliente, &QPushButton::clicked, this,
        [this] { spdbtnAceptarAgregarClienteClick(); });
    connect(spdbtnCancelarAgregarCliente, &QPushButton::clicked, this,
        [this] { spdbtnCancelarAgregarClienteClick(); });
    connect(spdbtnBajaCliente, &QPushButton::clicked, this, [this] { spdbtnBajaClienteClick(); });
    connect(spdbtnBloquearCliente, &QPushButton::clicked, this,
        [this] { spdbtnBloquearClienteClick(); });
}

// Returns the styled frame and hands the button back through destino. The button is flat and
// borderless so the frame's look shows behind it. CambiarModo reaches the frame through the
// button's parentWidget(), so the button must remain its direct child.
QWidget* TPaginaAgregarCliente::CrearBoton(const char* rectangulo, const char* boton,
    const QString& texto, QPushButton*& destino, bool cancelar)
{
    auto* marco = CrearControl<QWidget>(this, rectangulo);
    cancelar ? AplicarEstiloBotonCancelar(marco) : AplicarEstiloBotonAceptar(marco);
    auto* layout = new QHBoxLayout(marco);
    layout->setContentsMargins(0, 0, 0, 0);
    destino = CrearControl<QPushButton>(marco, boton, texto);
    destino->setFlat(true);
    destino->setMinimumSize(120, 44);
    destino->setCursor(Qt::PointingHandCursor);
    destino->setStyleSheet("color: white; font-size: 16px; font-weight: bold; border: none;");
    layout->addWidget(destino);
    return marco;
}

void TPaginaAgregarCliente::CrearBotones()
{
    recAceptarAgregarCliente = CrearBoton("recAceptarAgregarCliente", "spdbtnAceptarAgregarCliente",
        "Guardar", spdbtnAceptarAgregarCliente, false);
    recCancelarAgregarCliente = CrearBoton("recCancelarAgregarCliente",
        "spdbtnCancelarAgregarCliente", "Cancelar", spdbtnCancelarAgregarCliente, true);
    recBloquearCliente = CrearBoton(
        "recBloquearCliente", "spdbtnBloquearCliente", "Bloquear", spdbtnBloquearCliente, false);
    recBajaCliente
        = CrearBoton("recBajaCliente", "spdbtnBajaCliente", "Baja", spdbtnBajaCliente, false);
}

// Walks the table once, creating each edit, storing it in its member and placing it in the grid.
// The order in which cells are made is also the keyboard focus order.
void TPaginaAgregarCliente::CrearCampos(QVBoxLayout* Pagina)
{
    auto* rejilla = new QGridLayout;
    rejilla->setHorizontalSpacing(18);
    rejilla->setVerticalSpacing(6);
    QList<QWidget*> orden;
    // Adds one titled cell and records its entry in the focus order. A null marca means an
    // optional field: it gets no asterisk and nothing is added to marcas_, so validation never
    // recolors it.
    const auto celda = [&](int posicion, const char* titulo, const char* marca, QWidget* entrada) {
        auto* bloque = new QVBoxLayout;
        bloque->setSpacing(2);
        auto* linea = new QHBoxLayout;
        auto* etiqueta = new QLabel(QString::fromUtf8(titulo), this);
        etiqueta->setStyleSheet("color: #2F4F4F; font-size: 13px;");
        linea->addWidget(etiqueta);
        if (marca) {
            auto* obligatorio = CrearControl<QLabel>(this, marca, "*");
            marcas_.append(obligatorio);
            linea->addWidget(obligatorio);
        }
        linea->addStretch(1);
        bloque->addLayout(linea);
        entrada->setMinimumHeight(34);
        bloque->addWidget(entrada);
        rejilla->addLayout(bloque, posicion / Columnas, posicion % Columnas);
        orden.append(entrada);
    };
    int posicion = 0;
    for (const TDefCampo& c : Campos) {
        // True once, when the loop reaches the status field at index 17. The price list takes
        // position 17 and the status field moves to 18, so from here on a field's grid position is
        // its table index plus one.
        if (posicion == PosicionPrecio) {
            cbPrecioProductoAgregarCliente
                = CrearControl<QComboBox>(this, "cbPrecioProductoAgregarCliente");
            AplicarFondoCombo(cbPrecioProductoAgregarCliente);
            celda(posicion++, "Precio Producto", nullptr, cbPrecioProductoAgregarCliente);
        }
        QLineEdit* edit = CrearControl<QLineEdit>(this, c.nombre);
        this->*c.edit = edit;
        // The limit also cuts text set by code, so a stored value longer than the limit is shown
        // shortened: a postal code of 6 characters keeps its first 5.
        edit->setMaxLength(c.largo);
        AplicarFondoEdit(edit);
        if (c.digitos)
            edit->setValidator(new QRegularExpressionValidator(QRegularExpression("[0-9]*"), edit));
        // Read-only blocks typing but not setText, so the user fills the field from the pick list
        // while MostrarDatos can still write to it.
        if (c.selector) {
            edit->setReadOnly(true);
            QToolButton* boton = BotonEnEdit(edit, c.boton, "...");
            this->*c.selector = boton;
            // The index comes from pointer arithmetic, so c must be a reference into Campos and
            // not a copy. Status: 17 - 17 + 1 = 1; municipality: 23 - 17 + 1 = 7.
            const int codigo = int(&c - Campos) - PosicionPrecio + 1;
            connect(boton, &QToolButton::clicked, this, [this, codigo] {
                // Set here and not inside CargarCatalogosCliente, so other code that calls that
                // method must set CodigoLista itself, or the choice goes to the previously used
                // picker's field.
                CodigoLista = codigo;
                CargarCatalogosCliente(codigo);
            });
        } else {
            QToolButton* limpiar = BotonEnEdit(edit, c.boton, "✕");
            connect(limpiar, &QToolButton::clicked, edit, &QLineEdit::clear);
        }
        celda(posicion++, c.titulo, c.marca, edit);
    }
    Pagina->addLayout(rejilla);
    // Only save and cancel join the cycle after the fields; the block and deactivate buttons stay
    // out of it.
    orden.append(spdbtnAceptarAgregarCliente);
    orden.append(spdbtnCancelarAgregarCliente);
    InstalarCicloFoco(this, orden);
}

TDatosCliente TPaginaAgregarCliente::Datos() const
{
    TDatosCliente d;
    for (const TDefCampo& c : Campos)
        d.*c.dato = (this->*c.edit)->text();
    d.PrecioProducto = cbPrecioProductoAgregarCliente->currentText();
    return d;
}

// Counterpart of Datos. The combo is emptied and refilled each time because both its entries and
// the selected index depend on the customer's stored price list.
void TPaginaAgregarCliente::MostrarDatos(const TDatosCliente& Datos)
{
    for (const TDefCampo& c : Campos)
        (this->*c.edit)->setText(Datos.*c.dato);
    const TListaPrecios lista = ListaPreciosCliente(Datos.PrecioProducto);
    cbPrecioProductoAgregarCliente->clear();
    cbPrecioProductoAgregarCliente->addItems(lista.Elementos);
    cbPrecioProductoAgregarCliente->setCurrentIndex(lista.Indice);
}

// Dropping Geografia along with the texts keeps one customer's states and municipalities from
// being reused for the next. The status is left empty too; spdbtnEnviaAgregarClienteClick fills it
// afterwards.
void TPaginaAgregarCliente::LimpiarCamposAgregarCliente()
{
    Geografia = {};
    TDatosCliente vacio;
    // The price list is the one value that does not start empty: "1" is what ListaPreciosCliente
    // receives to build the combo of a blank form.
    vacio.PrecioProducto = "1";
    MostrarDatos(vacio);
}

void TPaginaAgregarCliente::LimpiarObligatoriosCliente()
{
    MostrarValidacion(TValidacionCliente());
}

// Repaints every mark, not just the failing ones, so a mark that was red and is now satisfied
// returns to gray. Marks are matched by object name, so the names in Campos must equal those
// listed in Validacion.Marcas.
void TPaginaAgregarCliente::MostrarValidacion(const TValidacionCliente& Validacion)
{
    rectBotonesAgregarClienteMensaje->setFixedHeight(Validacion.Altura);
    // The reasons end in carriage returns; the label breaks its lines at line feeds.
    lblMensajeObligatorios->setText(QString(Validacion.Mensaje).replace(u'\r', u'\n'));
    for (QLabel* marca : marcas_)
        ColorMarcaEtiqueta(marca,
            Validacion.Marcas.contains(marca->objectName()) ? ColorMarcaFaltante : ColorMarca);
}

void TPaginaAgregarCliente::CambiarModo(bool Modificar)
{
    // spdbtnAceptarAgregarClienteClick compares this caption with "Modificar" to choose between
    // update and insert, so the two literals must change together.
    spdbtnAceptarAgregarCliente->setText(Modificar ? "Modificar" : "Guardar");
    // Only an opened customer can be blocked or deactivated.
    for (QPushButton* boton : { spdbtnBloquearCliente, spdbtnBajaCliente }) {
        boton->setEnabled(Modificar);
        // The frame is hidden rather than the button, since otherwise its styled background would
        // stay visible in the header.
        boton->parentWidget()->setVisible(Modificar);
    }
}

void TPaginaAgregarCliente::MostrarListaClientes()
{
    TPaginaAltaClientes* lista = frmTovanel->tbItemAltaClientes;
    // The search is emptied before loading because the load applies whatever text is in the box;
    // an old search could hide the customer just saved.
    lista->ReiniciarBusqueda();
    lista->CargarListaClientesActivos();
    frmTovanel->TabControl1->setCurrentWidget(lista);
}

void TPaginaAgregarCliente::spdbtnEnviaAgregarClienteClick()
{
    CambiarModo(false);
    LimpiarCamposAgregarCliente();
    // Must follow the clearing, which would otherwise erase it. New customers thus start as
    // "Activo" unless the user picks another status.
    edtEstatusClienteAgregar->setText("Activo");
    frmTovanel->TabControl1->setCurrentWidget(this);
    edtNumeroClienteAgregar->setFocus();
}

// Reads into local variables first, so a failed or throwing read leaves the form, its mode and the
// previously opened customer as they were.
void TPaginaAgregarCliente::ListView1ItemClickEx(const QString& Numero)
{
    try {
        if (Numero.isEmpty()) {
            ShowMessage("El registro indicado no cuenta con Número de Cliente");
            return;
        }
        TDatosCliente datos;
        int id = 0;
        if (!LeerClienteLocal(Numero, datos, id))
            return;
        // IdClienteAbierto is what a later save, block or deactivation acts on, so it must be set
        // together with the values shown.
        IdClienteAbierto = id;
        NumeroClienteAbierto = Numero;
        Geografia = {};
        LimpiarObligatoriosCliente();
        MostrarDatos(datos);
        CambiarModo(true);
        frmTovanel->TabControl1->setCurrentWidget(this);
    } catch (const std::exception& e) {
        MostrarError(e, " ");
    }
}

// Failed validation or a failed save returns early with the typed values and the mode intact, so
// the user can correct them and try again.
void TPaginaAgregarCliente::spdbtnAceptarAgregarClienteClick()
{
    LimpiarObligatoriosCliente();
    const TDatosCliente datos = Datos();
    const TValidacionCliente validacion = ValidarCamposCliente(datos);
    MostrarValidacion(validacion);
    if (!validacion.Valido)
        return;
    const bool modificar = spdbtnAceptarAgregarCliente->text() == "Modificar";
    // An id of 0 stands for a new customer. IdClienteAbierto still holds the last opened one in
    // "Guardar" mode, so it must not be passed unconditionally.
    if (!GuardarCliente(datos, modificar ? IdClienteAbierto : 0, NumeroClienteAbierto, Geografia))
        return;
    LimpiarObligatoriosCliente();
    LimpiarCamposAgregarCliente();
    CambiarModo(false);
    MostrarListaClientes();
}

void TPaginaAgregarCliente::spdbtnCancelarAgregarClienteClick()
{
    LimpiarObligatoriosCliente();
    LimpiarCamposAgregarCliente();
    CambiarModo(false);
    MostrarListaClientes();
}

// Shared by blocking and deactivation, which differ only in the status and the error text. It acts
// on the stored customer by id: edits typed in the form are not saved, and they are discarded when
// the change succeeds.
void TPaginaAgregarCliente::CambiarEstatus(const QString& Estatus, const QString& TextoError)
{
    if (!CambiarEstatusCliente(IdClienteAbierto, Estatus, TextoError))
        return;
    LimpiarCamposAgregarCliente();
    CambiarModo(false);
    MostrarListaClientes();
}

void TPaginaAgregarCliente::spdbtnBajaClienteClick()
{
    CambiarEstatus("Baja", " Error al dar de baja el cliente : ");
}

void TPaginaAgregarCliente::spdbtnBloquearClienteClick()
{
    CambiarEstatus("Bloqueado", " Error al bloquear el cliente : ");
}

// The states need a country and the municipalities a state. With that field empty, codes 6 and 7
// fall through to the general catalog call like codes 1 to 5.
void TPaginaAgregarCliente::CargarCatalogosCliente(int Codigo)
{
    trectFondoLst->Vaciar();
    try {
        // The country's id is looked up here, before the worker starts, so an exception from the
        // lookup reaches the catch below. Exceptions inside the worker do not, which is why each
        // worker has its own.
        if (Codigo == 6 && !edtlstPais->text().isEmpty())
            return PedirEstados(IdPaisCliente(edtlstPais->text()));
        if (Codigo == 7 && !edtlstEstado->text().isEmpty())
            return PedirCiudades();
        // The leading :: selects the free function of the same name; without it the method would
        // call itself.
        trectFondoLst->Mostrar(::CargarCatalogosCliente(Codigo));
    } catch (const std::exception& e) {
        MostrarError(e, " ");
    }
}

void TPaginaAgregarCliente::PedirEstados(int IdPais)
{
    // The answer is kept and shown on the main thread; the worker only asks.
    const QString pais = edtlstPais->text();
    // The country's name is copied beforehand because the worker must not read widgets and the
    // field may change while the service answers. The page must outlive the worker, which holds
    // this.
    IniciarTrabajador([this, IdPais, pais] {
        try {
            const auto estados = wsEstados::GetwsEstadosSoap().ObtenerEstadosPorPais(IdPais);
            // Captures the worker's locals by reference, so this relies on the call not returning
            // until the lambda has run.
            EjecutarEnHiloPrincipal([&] {
                Geografia.Estados = estados;
                // Records which country the states belong to; PedirCiudades compares it with the
                // field before reusing them.
                Geografia.PaisEstados = pais;
                trectFondoLst->Mostrar(NombresEstadosCliente(Geografia));
            });
        } catch (const std::exception& e) {
            MostrarError(e, " ");
        }
    });
}

void TPaginaAgregarCliente::PedirCiudades()
{
    const QString pais = edtlstPais->text();
    const QString estado = edtlstEstado->text();
    // Loaded states are reused only if they belong to the country now shown. With states of one
    // country loaded and another picked since, the names differ and the list is asked again.
    const bool conEstados = Geografia.Estados.ConFilas() && Geografia.PaisEstados == pais;
    // The 0 is only a filler: with states at hand, the worker never uses idPais.
    const int idPais = conEstados ? 0 : IdPaisCliente(pais);
    // The worker changes its own copy of Geografia, hence mutable. The member is replaced as a
    // whole at the end, so a failure in either request leaves it untouched.
    IniciarTrabajador([this, geografia = Geografia, conEstados, idPais, pais, estado]() mutable {
        try {
            if (!conEstados) {
                geografia.Estados = wsEstados::GetwsEstadosSoap().ObtenerEstadosPorPais(idPais);
                geografia.PaisEstados = pais;
            }
            // Needs the states in place, since the state's id is found in them by the name shown
            // on the form.
            geografia.Ciudades = wsCiudades::GetwsCiudadesSoap().ObtenerCiudadesPorEstado(
                IdEstadoCliente(geografia, estado));
            geografia.EstadoCiudades = estado;
            EjecutarEnHiloPrincipal([&] {
                Geografia = geografia;
                trectFondoLst->Mostrar(NombresCiudadesCliente(Geografia));
            });
        } catch (const std::exception& e) {
            MostrarError(e, " ");
        }
    });
}

void TPaginaAgregarCliente::lstListaItemClickEx(const QString& Texto)
{
    // Code 0 means no picker was used yet. Without this check, 0 would write to index 16, the
    // visit frequency, and 8 would read index 24, past the table's last row at 23.
    if (CodigoLista < 1 || CodigoLista > 7)
        return;
    // The municipality's name also becomes the locality, which the user may then edit.
    if (CodigoLista == 7)
        edtMunicipioAgregarCliente->setText(Texto);
    (this->*Campos[PosicionPrecio + CodigoLista - 1].edit)->setText(Texto);
}
