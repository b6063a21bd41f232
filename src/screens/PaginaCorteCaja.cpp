/*
 * Builds the cash-cut page and carries a cut from the confirm button to its result message. A
 * click on confirm checks for open sales and opens the delivered-cash panel; accepting there has
 * the cut generated and shows how it ended. Cajon() keeps the mark of a cut in progress, which the
 * accept path takes and gives back around its work. While the panel is up, the page's buttons give
 * way to plain captions, so whatever closes the panel must also bring the buttons back. Standard
 * exceptions from the checks or the cut end in a log entry and a message.
 */
#include "screens/PaginaCorteCaja.h"

#include "cashoffice/Cajon.h"
#include "cashoffice/GanchosCorteCaja.h"
#include "cashoffice/LNCorteCaja.h"
#include "core/Logs.h"
#include "platform/rtl/Errores.h"
#include "platform/rtl/Fechas.h"
#include "platform/rtl/Numeros.h"
#include "platform/rtl/Reloj.h"
#include "platform/ui/Foco.h"
#include "platform/ui/Mensajes.h"
#include "screens/BotonAtajo.h"
#include "screens/BotonCorteCaja.h"
#include "screens/BotonGemelo.h"
#include "screens/ModalHistorialCortes.h"
#include "screens/UnidadEstilos.h"
#include "screens/VentanaPrincipal.h"
#include "sync/UltimaSincronizacion.h"

#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPushButton>
#include <QRegularExpressionValidator>
#include <QVBoxLayout>

namespace {

// Starts from the control's own font, so the family and other traits stay and just size and weight
// change. The control is not touched: the caller has to set the returned font.
QFont Letra(const QWidget* control, int pixeles, bool negrita)
{
    QFont letra = control->font();
    letra.setPixelSize(pixeles);
    letra.setBold(negrita);
    return letra;
}

// The log gets the very text the user sees, so a reported message can be found again in the log.
// Both the confirm and the accept handler end here when something throws.
void InformarError(const std::exception& e)
{
    const QString texto = NombreClase(e) + " Error al confirmar el corte de caja : " + MensajeDe(e);
    EscribirLogExcepciones(texto);
    ShowMessage(texto);
}

}

// The order of creation matters: the button column must exist before the confirm and manager
// buttons are added to it, and the history dialog needs the two dates and the backdrop already
// made.
TPaginaCorteCaja::TPaginaCorteCaja(QWidget* padre)
    : TPagina("tbItemCorteCaja", padre)
{
    auto* columna = new QVBoxLayout(this);
    columna->setContentsMargins(40, 30, 40, 30);
    auto* titulo = CrearControl<QLabel>(this, "lblTituloCorteCaja", "Corte de Caja");
    titulo->setFont(Letra(titulo, 26, true));
    columna->addWidget(titulo);
    auto* fechas = new QHBoxLayout;
    deFinicial = CrearControl<QDateEdit>(this, "deFinicial");
    deFFinal = CrearControl<QDateEdit>(this, "deFFinal");
    // The dates are in no layout of this page and stay hidden here; they are handed to the history
    // dialog further down.
    deFinicial->hide();
    deFFinal->hide();
    lblFechaUltimaSincCorteCaja = CrearControl<QLabel>(this, "lblFechaUltimaSincCorteCaja");
    SeguirUltimaSincronizacion(lblFechaUltimaSincCorteCaja);
    fechas->addWidget(lblFechaUltimaSincCorteCaja);
    fechas->addStretch(1);
    columna->addLayout(fechas);
    // This stretch of 1 and the closing stretch of 2 share the free height: of 300 spare pixels
    // about 100 go above the buttons and 200 below.
    columna->addStretch(1);
    layBotonesCorteCaja = new QVBoxLayout;
    layBotonesCorteCaja->setSpacing(12);
    CrearBotonConfirmar();
    auto* centro = new QHBoxLayout;
    centro->addStretch(1);
    centro->addLayout(layBotonesCorteCaja);
    centro->addStretch(1);
    columna->addLayout(centro);
    CrearCorteConfirmado(columna);
    columna->addStretch(2);
    trectCorteCajaFondo = CrearControl<QWidget>(this, "trectCorteCajaFondo");
    trectCorteCajaFondo->hide();
    trectSeleccionReimpresionCorteCaja
        = new TModalHistorialCortes(this, trectCorteCajaFondo, deFinicial, deFFinal);
    // Lets the dialog swap the page's buttons and captions without going through the page's class
    // itself.
    trectSeleccionReimpresionCorteCaja->TeclasRapidas
        = [this](bool visible) { TeclasRapidasCorteCaja(visible); };
    CrearBotonesGerente();
    CrearEfectivoEntregado();
}

void TPaginaCorteCaja::CrearBotonConfirmar()
{
    // The permission shows or hides the whole area; the shortcuts swap button and caption in it.
    trectbtnConfirmaCorteDeCaja = CrearControl<QWidget>(this, "trectbtnConfirmaCorteDeCaja");
    auto* area = new QVBoxLayout(trectbtnConfirmaCorteDeCaja);
    area->setContentsMargins(0, 0, 0, 0);
    // The call fills in both button pointers, so they can be used only after it. The visible
    // button and its key twin sit inside the returned widget, which is what gets styled, shown and
    // hidden.
    layConfirmaCorteDeCaja = BotonConGemelo(trectbtnConfirmaCorteDeCaja, "layConfirmaCorteDeCaja",
        "spdbtnConfirmaCorteDeCaja", "btnFocusConfirmarCorte", "C&onfirmar Corte",
        spdbtnConfirmaCorteDeCaja, btnFocusConfirmarCorte);
    AplicarEstiloBotonAceptar(layConfirmaCorteDeCaja);
    EnlazarGemeloAceptar(btnFocusConfirmarCorte, { layConfirmaCorteDeCaja });
    lblConfirmarCorte
        = CrearControl<QLabel>(trectbtnConfirmaCorteDeCaja, "lblConfirmarCorte", "Confirmar Corte");
    lblConfirmarCorte->setFont(Letra(lblConfirmarCorte, 16, true));
    lblConfirmarCorte->setAlignment(Qt::AlignCenter);
    // The same 190 by 48 as the manager buttons, so the caption lines up with the rest of the
    // column when it replaces the button.
    lblConfirmarCorte->setFixedSize(190, 48);
    lblConfirmarCorte->hide();
    area->addWidget(layConfirmaCorteDeCaja);
    area->addWidget(lblConfirmarCorte);
    layBotonesCorteCaja->addWidget(trectbtnConfirmaCorteDeCaja);
    // Mouse button and key twin share one handler, so both ways of confirming run the same checks.
    Conectar(this, { spdbtnConfirmaCorteDeCaja, btnFocusConfirmarCorte },
        [this] { spdbtnConfirmaCorteDeCajaClick(); });
}

// Both lines live in one container: hiding it removes the whole result, while the difference line
// also has a visibility of its own inside it.
void TPaginaCorteCaja::CrearCorteConfirmado(QVBoxLayout* columna)
{
    lytCorteConfirmado = CrearControl<QWidget>(this, "lytCorteConfirmado");
    auto* lineas = new QVBoxLayout(lytCorteConfirmado);
    lblCorteConfirmado = CrearControl<QLabel>(
        lytCorteConfirmado, "lblCorteConfirmado", "Corte realizado correctamente.");
    lblCantidadesDesiguales = CrearControl<QLabel>(lytCorteConfirmado, "lblCantidadesDesiguales");
    for (QLabel* linea : { lblCorteConfirmado, lblCantidadesDesiguales }) {
        linea->setAlignment(Qt::AlignCenter);
        lineas->addWidget(linea);
    }
    AplicarEstiloMensajeExito(lblCorteConfirmado);
    AplicarEstiloMensajeError(lblCantidadesDesiguales);
    columna->addWidget(lytCorteConfirmado);
    lytCorteConfirmado->hide();
}

// The exact comparison with 0 relies on an amount already rounded to the company's decimals. With
// 0 the success line stands alone; with 12.5 the difference line appears below it. Text and
// visibility are set on each call, so nothing remains from an earlier cut.
void TPaginaCorteCaja::MostrarCorteConfirmado(double Faltante)
{
    lblCantidadesDesiguales->setText(LNCorteCaja::LineaDiferenciaCorte(Faltante));
    lblCantidadesDesiguales->setVisible(Faltante != 0);
    lytCorteConfirmado->show();
}

// Opener and closer are created without a key twin of their own (nullptr), because
// btnFocusModoGerenteCorte serves both. They can also share the M shortcut, since
// MostrarModoGerente never shows the two together.
void TPaginaCorteCaja::CrearBotonesGerente()
{
    const TBotonAtajo abrir = CrearBotonAtajo(this, "recModoGerenteCorteCaja",
        "spdbtnModoGerenteCorteCaja", nullptr, "lblModoGerenteCorteCaja", "&Modo Gerente");
    const TBotonAtajo cerrar
        = CrearBotonAtajo(this, "recCerrarModoGerenteCorteCaja", "spdbtnCerrarModoGerenteCorteCaja",
            nullptr, "lblCerrarModoGerenteCorteCaja", "Cerrar &Modo Gerente");
    const TBotonAtajo reimprimir
        = CrearBotonAtajo(this, "trectbtnMuestraModalReimpresion", "spdbtnMuestraModalReimpresion",
            "btnFocusModalReimpresionCorte", "lblReimprimirCorte", "&Reimprimir Corte");
    recModoGerenteCorteCaja = abrir.Rectangulo;
    spdbtnModoGerenteCorteCaja = abrir.Boton;
    lblModoGerenteCorteCaja = abrir.Etiqueta;
    recCerrarModoGerenteCorteCaja = cerrar.Rectangulo;
    spdbtnCerrarModoGerenteCorteCaja = cerrar.Boton;
    lblCerrarModoGerenteCorteCaja = cerrar.Etiqueta;
    trectbtnMuestraModalReimpresion = reimprimir.Rectangulo;
    spdbtnMuestraModalReimpresion = reimprimir.Boton;
    btnFocusModalReimpresionCorte = reimprimir.Gemelo;
    lblReimprimirCorte = reimprimir.Etiqueta;
    btnFocusModoGerenteCorte = CrearGemeloTeclado(this, "btnFocusModoGerenteCorte");
    EnlazarGemeloAceptar(
        btnFocusModoGerenteCorte, { recModoGerenteCorteCaja, recCerrarModoGerenteCorteCaja });
    layBotonesCorteCaja->addWidget(btnFocusModoGerenteCorte);
    for (QWidget* boton : { recModoGerenteCorteCaja, recCerrarModoGerenteCorteCaja,
             trectbtnMuestraModalReimpresion }) {
        boton->setFixedSize(190, 48);
        layBotonesCorteCaja->addWidget(boton);
    }
    // The function is tested at click time because it is assigned from outside after the page
    // exists; calling an empty std::function would throw.
    abrir.AlPulsar(this, [this] {
        if (AbrirModoGerente)
            AbrirModoGerente();
    });
    cerrar.AlPulsar(this, [this] {
        if (CerrarModoGerente)
            CerrarModoGerente();
    });
    connect(btnFocusModoGerenteCorte, &QPushButton::clicked, this,
        [this] { btnFocusModoGerenteCorteClick(); });
    reimprimir.AlPulsar(
        this, [this] { trectSeleccionReimpresionCorteCaja->spdbtnMuestraModalReimpresionClick(); });
    // Needs the three rectangles assigned above. The page starts with manager mode off.
    MostrarModoGerente(false);
}

// isHidden tells each rectangle's own state, whereas isVisible would also be false whenever the
// page itself is not on screen.
void TPaginaCorteCaja::btnFocusModoGerenteCorteClick()
{
    if (!recModoGerenteCorteCaja->isHidden()) {
        // Returns straight after the click: opening may already have swapped the pair, and going
        // on would then close manager mode again in the same key press.
        spdbtnModoGerenteCorteCaja->click();
        return;
    }
    if (recCerrarModoGerenteCorteCaja->isHidden())
        return;
    spdbtnCerrarModoGerenteCorteCaja->click();
    // The twin keeps the focus while the rectangle it stands for changes, so the closer loses the
    // focused look and the opener gets it, if the focus is still on the twin.
    AplicarEstiloBotonAceptar(recCerrarModoGerenteCorteCaja);
    if (btnFocusModoGerenteCorte->hasFocus())
        AplicarEstiloBotonAceptarEnfocado(recModoGerenteCorteCaja);
}

// Switches whole rectangles, while ActivarBotonesGerente switches the button and caption inside
// them. The two settings are independent, so a swap to captions and back does not alter the mode.
void TPaginaCorteCaja::MostrarModoGerente(bool Activo)
{
    recModoGerenteCorteCaja->setVisible(!Activo);
    recCerrarModoGerenteCorteCaja->setVisible(Activo);
    trectbtnMuestraModalReimpresion->setVisible(Activo);
}

// Each caption takes the opposite of its button. The key twins are hidden as well, so the keyboard
// cannot reach an action whose button is replaced by a caption.
void TPaginaCorteCaja::ActivarBotonesGerente(bool Visible)
{
    spdbtnModoGerenteCorteCaja->setVisible(Visible);
    lblModoGerenteCorteCaja->setVisible(!Visible);
    spdbtnCerrarModoGerenteCorteCaja->setVisible(Visible);
    lblCerrarModoGerenteCorteCaja->setVisible(!Visible);
    spdbtnMuestraModalReimpresion->setVisible(Visible);
    btnFocusModalReimpresionCorte->setVisible(Visible);
    lblReimprimirCorte->setVisible(!Visible);
    btnFocusModoGerenteCorte->setVisible(Visible);
}

// The panel is not added to the page's layout; the main window shows it as a modal, which is why
// it carries a fixed size.
void TPaginaCorteCaja::CrearEfectivoEntregado()
{
    recEfectivoEntregado = CrearControl<QWidget>(this, "recEfectivoEntregado");
    AplicarEstiloFondoBlanco(recEfectivoEntregado);
    recEfectivoEntregado->setFixedSize(420, 230);
    auto* columna = new QVBoxLayout(recEfectivoEntregado);
    columna->setContentsMargins(0, 0, 0, 16);
    auto* encabezado
        = CrearControl<QWidget>(recEfectivoEntregado, "recEncabezadoEfectivoEntregado");
    AplicarEstiloBotonAzul(encabezado);
    encabezado->setFixedHeight(44);
    auto* fila = new QHBoxLayout(encabezado);
    auto* titulo = CrearControl<QLabel>(encabezado, "lblTituloEfectivoEntregado", " Corte Caja");
    titulo->setFont(Letra(titulo, 20, true));
    AplicarEstiloEtiquetaBlanca(titulo);
    fila->addWidget(titulo);
    columna->addWidget(encabezado);
    auto* captura = new QVBoxLayout;
    captura->setContentsMargins(30, 10, 30, 0);
    auto* etiqueta
        = CrearControl<QLabel>(recEfectivoEntregado, "lblEfectivoEntregado", "Efectivo Entregado");
    etiqueta->setFont(Letra(etiqueta, 16, false));
    edtEfectivoEntregado = CrearControl<QLineEdit>(recEfectivoEntregado, "edtEfectivoEntregado");
    // The pattern limits the characters to digits and points but does not count the points;
    // eventFilter stops a second typed one. An empty box is accepted and later read as 0.
    edtEfectivoEntregado->setValidator(
        new QRegularExpressionValidator(QRegularExpression("[0-9.]*"), edtEfectivoEntregado));
    edtEfectivoEntregado->setFont(Letra(edtEfectivoEntregado, 20, false));
    edtEfectivoEntregado->setMinimumHeight(40);
    AplicarFondoEdit(edtEfectivoEntregado);
    edtEfectivoEntregado->installEventFilter(this);
    captura->addWidget(etiqueta);
    captura->addWidget(edtEfectivoEntregado);
    columna->addLayout(captura);
    columna->addStretch(1);
    auto* botones = new QHBoxLayout;
    botones->setContentsMargins(20, 0, 20, 0);
    QWidget* aceptar = BotonConGemelo(recEfectivoEntregado, "layAceptarCorteCaja",
        "spdbtnAceptarCorteCaja", "btnfocusAceptarCorteCaja", "&Aceptar", spdbtnAceptarCorteCaja,
        btnfocusAceptarCorteCaja);
    QWidget* cancelar = BotonConGemelo(recEfectivoEntregado, "layCancelarEfectivoEntregado",
        "spdbtnCancelarEfectivoEntregado", "btnFocusCancelarEfectivoEntregado", "&Cancelar",
        spdbtnCancelarEfectivoEntregado, btnFocusCancelarEfectivoEntregado);
    AplicarEstiloBotonAceptar(aceptar);
    AplicarEstiloBotonCancelar(cancelar);
    EnlazarGemeloAceptar(btnfocusAceptarCorteCaja, { aceptar });
    EnlazarGemeloCancelar(btnFocusCancelarEfectivoEntregado, { cancelar });
    botones->addWidget(aceptar);
    botones->addStretch(1);
    botones->addWidget(cancelar);
    columna->addLayout(botones);
    Conectar(this, { spdbtnAceptarCorteCaja, btnfocusAceptarCorteCaja },
        [this] { spdbtnAceptarCorteCajaClick(); });
    Conectar(this, { spdbtnCancelarEfectivoEntregado, btnFocusCancelarEfectivoEntregado },
        [this] { spdbtnCancelarEfectivoEntregadoClick(); });
    // Focus moves among the amount and the two key twins, not the visible buttons.
    InstalarCicloFoco(recEfectivoEntregado,
        { edtEfectivoEntregado, btnfocusAceptarCorteCaja, btnFocusCancelarEfectivoEntregado });
    recEfectivoEntregado->hide();
}

// Brings the page back to idle whatever state it was left in: cut mark released, old result
// hidden, confirm button enabled and shortcuts shown.
void TPaginaCorteCaja::PrepararPagina()
{
    Cajon().TerminarCorte();
    lytCorteConfirmado->hide();
    spdbtnConfirmaCorteDeCaja->setEnabled(true);
    // The panel's own hidden flag tells whether it was left open, even if the page was out of
    // sight meanwhile.
    if (!recEfectivoEntregado->isHidden())
        CerrarEfectivoEntregado();
    TeclasRapidasCorteCaja(true);
}

void TPaginaCorteCaja::TeclasRapidasCorteCaja(bool Visible)
{
    layConfirmaCorteDeCaja->setVisible(Visible);
    lblConfirmarCorte->setVisible(!Visible);
    ActivarBotonesGerente(Visible);
}

// The checks come before anything on screen changes, so open sales or an error leave the page as
// it was.
void TPaginaCorteCaja::spdbtnConfirmaCorteDeCajaClick()
{
    try {
        const TVentanaCorte ventana = LNCorteCaja::VentanaCorteActual();
        if (!LNCorteCaja::ValidarVentasAbiertasCorte(ventana)) {
            ShowMessage("No se puede generar el corte ya que existen ventas en estatus abiertas: "
                + LNCorteCaja::VentasAbiertasCorte(ventana).join(", "));
            return;
        }
    } catch (const std::exception& e) {
        InformarError(e);
        return;
    }
    // The box stays disabled while the panel opens. It is enabled before setFocus because Qt gives
    // no focus to a disabled widget, and cleared so that an earlier amount is not carried over.
    edtEfectivoEntregado->setEnabled(false);
    edtEfectivoEntregado->clear();
    TeclasRapidasCorteCaja(false);
    frmTovanel->MostrarModal(recEfectivoEntregado);
    Cajon().TerminarCorte();
    edtEfectivoEntregado->setEnabled(true);
    edtEfectivoEntregado->setFocus();
}

void TPaginaCorteCaja::spdbtnCancelarEfectivoEntregadoClick()
{
    CerrarEfectivoEntregado();
}

void TPaginaCorteCaja::CerrarEfectivoEntregado()
{
    TeclasRapidasCorteCaja(true);
    frmTovanel->OcultarModal(recEfectivoEntregado);
}

// Enter in the amount box and the accept button both come here; the call goes on only if
// EmpezarCorte grants the cut. AceptarCorte is a separate method so that its early returns, like
// its exceptions, still reach the two lines that release the mark and enable the button.
void TPaginaCorteCaja::spdbtnAceptarCorteCajaClick()
{
    if (!Cajon().EmpezarCorte())
        return;
    spdbtnConfirmaCorteDeCaja->setEnabled(false);
    try {
        AceptarCorte();
    } catch (const std::exception& e) {
        InformarError(e);
    }
    Cajon().TerminarCorte();
    spdbtnConfirmaCorteDeCaja->setEnabled(true);
}

void TPaginaCorteCaja::AceptarCorte()
{
    EscribirLogOperaciones("Se confirmó corte caja: " + DateTimeToTexto(Ahora()));
    const QString texto = edtEfectivoEntregado->text();
    const double entregado = texto.isEmpty() ? 0 : StrToFloat(texto);
    // The window is asked for afresh instead of being kept from the confirm click, since time may
    // have passed while the amount was typed.
    const TVentanaCorte ventana = LNCorteCaja::VentanaCorteActual();
    LNCorteCaja::CalcularEfectivoEnCaja(ventana);
    // The cut is refused only when all five sources are empty; a single skim without any sale is
    // enough to go on. After the message the panel stays open.
    if (LNCorteCaja::ContarVentasCorte(ventana) == 0 && Cajon().CantidadSkimsCorte() == 0
        && LNCorteCaja::ContarPagosPosterioresCorte(ventana) == 0
        && LNCorteCaja::ObtenerDevolucionesCorte(0, ventana).empty()
        && LNCorteCaja::ObtenerDevolucionesCanceladasCorte(0, ventana).empty()) {
        ShowMessage("No se encontraron registros de ventas o movimientos de efectivo para aplicar "
                    "corte");
        return;
    }
    // Hidden before generating, so that a cut that fails does not leave the previous success on
    // screen.
    lytCorteConfirmado->hide();
    const TFinCorte fin = GanchosCorteCaja().GenerarCorteCaja(0, ventana, entregado);
    // Without a finished cut the panel stays open with its amount. A cut that finished without
    // being saved closes the panel but shows no success line.
    if (!fin)
        return;
    CerrarEfectivoEntregado();
    if (fin.Guardado)
        MostrarCorteConfirmado(fin.Faltante);
}

// Return and keypad Enter accept the cut and are consumed here. A typed point is swallowed when
// the text already has one: after "12" it goes in, after "12.5" it does not. Other events pass to
// the base page.
bool TPaginaCorteCaja::eventFilter(QObject* objeto, QEvent* evento)
{
    if (objeto == edtEfectivoEntregado && evento->type() == QEvent::KeyPress) {
        const auto* tecla = static_cast<QKeyEvent*>(evento);
        if (tecla->key() == Qt::Key_Return || tecla->key() == Qt::Key_Enter) {
            spdbtnAceptarCorteCajaClick();
            return true;
        }
        if (tecla->text() == "." && edtEfectivoEntregado->text().contains('.'))
            return true;
    }
    return TPagina::eventFilter(objeto, evento);
}
