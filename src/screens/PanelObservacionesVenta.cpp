/*
 * Builds a modal with a notes memo and runs it for two kinds of sale, told apart by
 * paraVentaAgil_, which Abrir sets and the two click handlers read. For the agile sale, accepting
 * hands the text to GuardarObservacionesVentaAgil and both buttons leave the memo empty; for the
 * general sale the text simply stays in the memo. Both handlers end in Cerrar, which hides the
 * modal and puts the focus back on the capture entry of the current tab.
 */
#include "screens/PanelObservacionesVenta.h"

#include "core/Logs.h"
#include "platform/ui/Controles.h"
#include "platform/ui/Foco.h"
#include "sales/GanchosVentaCliente.h"
#include "screens/BotonGemelo.h"
#include "screens/PaginaVentaAgil.h"
#include "screens/UnidadEstilos.h"
#include "screens/VentanaPrincipal.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QStackedWidget>
#include <QVBoxLayout>

TPanelObservacionesVenta::TPanelObservacionesVenta(QWidget* padre)
    : QWidget(padre)
{
    setObjectName("trectFondoObservacionesEncabezado");
    setFixedSize(520, 320);
    setAttribute(Qt::WA_StyledBackground);
    AplicarEstiloFondoBlanco(this);
    AplicarEstiloMarcoModal(this);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(1, 1, 1, 12);
    auto* encabezado = CrearControl<QWidget>(this, "recEncabezadoObservaciones");
    encabezado->setAttribute(Qt::WA_StyledBackground);
    encabezado->setFixedHeight(46);
    AplicarEstiloBotonAzul(encabezado);
    auto* titulo = new QHBoxLayout(encabezado);
    Label10 = CrearControl<QLabel>(encabezado, "Label10", "Observaciones");
    Label10->setAlignment(Qt::AlignCenter);
    QFont letra = Label10->font();
    letra.setPixelSize(20);
    letra.setBold(true);
    Label10->setFont(letra);
    AplicarEstiloEtiquetaBlanca(Label10);
    titulo->addWidget(Label10);
    layout->addWidget(encabezado);
    memObservacionesVentaEncabezado
        = CrearControl<QPlainTextEdit>(this, "memObservacionesVentaEncabezado");
    // The title's font is reused for the memo, so the bold has to be switched off again.
    letra.setPixelSize(16);
    letra.setBold(false);
    memObservacionesVentaEncabezado->setFont(letra);
    AplicarFondoMemo(memObservacionesVentaEncabezado);
    auto* memo = new QHBoxLayout;
    memo->setContentsMargins(14, 6, 14, 6);
    memo->addWidget(memObservacionesVentaEncabezado);
    layout->addLayout(memo, 1);
    auto* botones = new QHBoxLayout;
    botones->setContentsMargins(14, 0, 14, 0);
    botones->setSpacing(16);
    // CrearBoton returns the coloured frame and fills the last argument with the button inside it;
    // the connections below need those buttons to exist already.
    recCancelarObservaciones = CrearBoton("recCancelarObservaciones", "spdbtnCancelarObservaciones",
        "Cancelar", spdbtnCancelarObservaciones);
    recAceptarObservaciones
        = CrearBoton("recAceptarObservaciones", "tspeedbuttonGuardarModificarObservaciones",
            "Aceptar", tspeedbuttonGuardarModificarObservaciones);
    AplicarEstiloBotonCancelar(recCancelarObservaciones);
    AplicarEstiloBotonAceptar(recAceptarObservaciones);
    botones->addStretch(1);
    botones->addWidget(recCancelarObservaciones);
    botones->addWidget(recAceptarObservaciones);
    layout->addLayout(botones);
    connect(tspeedbuttonGuardarModificarObservaciones, &QPushButton::clicked, this,
        [this] { tspeedbuttonGuardarModificarObservacionesClick(); });
    connect(spdbtnCancelarObservaciones, &QPushButton::clicked, this,
        [this] { spdbtnCancelarObservacionesClick(); });
    // The twin is tied to the accept button and its frame, and takes that button's place in the
    // focus cycle below.
    btnFocusObservacionesEncabezado = AgregarGemeloTeclado(tspeedbuttonGuardarModificarObservaciones,
        "btnFocusObservacionesEncabezado", false, recAceptarObservaciones);
    // Tab leaves the notes for the buttons and comes back to the notes from the last one.
    InstalarCicloFoco(this,
        { memObservacionesVentaEncabezado, spdbtnCancelarObservaciones,
            btnFocusObservacionesEncabezado });
    // Starts hidden; Abrir brings the panel up through MostrarModal.
    hide();
}

// The frame carries the colour and the minimum size, while the flat button fills it without
// margins, so a click anywhere on the frame lands on the button. `destino` receives the button and
// the frame is returned, to be styled and hidden as a whole.
QWidget* TPanelObservacionesVenta::CrearBoton(
    const char* rectangulo, const char* boton, const QString& texto, QPushButton*& destino)
{
    auto* marco = CrearControl<QWidget>(this, rectangulo);
    marco->setAttribute(Qt::WA_StyledBackground);
    marco->setMinimumSize(150, 42);
    auto* capa = new QHBoxLayout(marco);
    capa->setContentsMargins(0, 0, 0, 0);
    destino = CrearControl<QPushButton>(marco, boton, texto);
    destino->setFlat(true);
    destino->setCursor(Qt::PointingHandCursor);
    destino->setStyleSheet("color: white; font-size: 16px; font-weight: bold; border: none;");
    capa->addWidget(destino);
    return marco;
}

void TPanelObservacionesVenta::Abrir(bool ParaVentaAgil)
{
    // Remembered until the panel closes, since the click handlers take no argument that tells
    // which sale they serve.
    paraVentaAgil_ = ParaVentaAgil;
    EscribirLogOperaciones("Ae abrió modal observaciones encabezado venta");
    GanchosVentaCliente().TeclasRapidasVentas(false);
    // Set on each opening, because accepting hides this frame and the next opening may be for the
    // other kind of sale.
    recCancelarObservaciones->setVisible(ParaVentaAgil);
    frmTovanel->MostrarModal(this, memObservacionesVentaEncabezado);
}

void TPanelObservacionesVenta::tspeedbuttonGuardarModificarObservacionesClick()
{
    recCancelarObservaciones->hide();
    // On the general sale there is nothing to hand over: the memo itself holds the observations,
    // so it must not be cleared here.
    if (!paraVentaAgil_) {
        Cerrar();
        return;
    }
    // The text is read before the memo is cleared. Until a page sets this function, its default
    // does nothing with the text.
    GuardarObservacionesVentaAgil(memObservacionesVentaEncabezado->toPlainText());
    memObservacionesVentaEncabezado->clear();
    Label10->setText("Observaciones");
    Cerrar();
}

// Cancelling throws the typed text away for the agile sale; on the general sale the memo keeps
// whatever was typed.
void TPanelObservacionesVenta::spdbtnCancelarObservacionesClick()
{
    if (paraVentaAgil_)
        memObservacionesVentaEncabezado->clear();
    Cerrar();
}

// Hides the panel and gives the focus back to the active screen's entry.
void TPanelObservacionesVenta::Cerrar()
{
    frmTovanel->OcultarModal(this);
    TGanchosVentaCliente& ganchos = GanchosVentaCliente();
    // The way back goes by the tab on show, not by paraVentaAgil_. On the agile tab this path asks
    // for the capture focus and leaves before the hot keys call below.
    if (frmTovanel->TabControl1->currentWidget() == frmTovanel->tbiVentaAgil) {
        ganchos.EnfocarCaptura(true);
        return;
    }
    // Undoes the switch-off done in Abrir before the general screen gets its focus back.
    ganchos.TeclasRapidasVentas(true);
    ganchos.EnfocarCaptura(false);
}
