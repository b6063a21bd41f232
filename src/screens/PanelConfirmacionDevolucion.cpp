/*
 * Asks a yes-or-no question about a return in a modal panel. Preguntar sets the texts and opens
 * the panel through the main window, with the focus on the button that should be the default.
 * Cancelling, by button or Escape, hides the panel and logs it. Accepting has no effect wired
 * here: the button is left for the code that asks the question to connect, and Ocultar to close
 * the panel.
 */
#include "screens/PanelConfirmacionDevolucion.h"

#include "core/Logs.h"
#include "platform/ui/Controles.h"
#include "platform/ui/Foco.h"
#include "platform/ui/RetencionTeclas.h"
#include "screens/BotonGemelo.h"
#include "screens/UnidadEstilos.h"
#include "screens/VentanaPrincipal.h"

#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

TPanelConfirmacionDevolucion::TPanelConfirmacionDevolucion(QWidget* padre)
    : QWidget(padre)
{
    setObjectName(QStringLiteral("recFondoConfirmacionesDevolucion"));
    // A floating panel keeps its own size: nothing lays it out over the window.
    setFixedSize(560, 240);
    AplicarEstiloFondoBlanco(this);
    AplicarEstiloMarcoModal(this);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 16);
    layout->setSpacing(12);

    auto* encabezado = CrearControl<QWidget>(this, "RecEncabezadoConfirmacionesDev");
    encabezado->setMinimumHeight(44);
    AplicarEstiloBotonAzul(encabezado);
    auto* fila = new QHBoxLayout(encabezado);
    lblTituloConfirmacionesDev = CrearControl<QLabel>(encabezado, "lblTituloConfirmacionesDev");
    // font() is copied, changed and set back, so the family and other traits of the label's font
    // are kept.
    QFont titulo = lblTituloConfirmacionesDev->font();
    titulo.setPixelSize(20);
    titulo.setBold(true);
    lblTituloConfirmacionesDev->setFont(titulo);
    AplicarEstiloEtiquetaBlanca(lblTituloConfirmacionesDev);
    fila->addWidget(lblTituloConfirmacionesDev);
    layout->addWidget(encabezado);

    lblConfirmacionDev = CrearControl<QLabel>(this, "lblConfirmacionDev");
    lblConfirmacionDev->setWordWrap(true);
    lblConfirmacionDev->setAlignment(Qt::AlignCenter);
    QFont pregunta = lblConfirmacionDev->font();
    pregunta.setPixelSize(18);
    lblConfirmacionDev->setFont(pregunta);
    // The stretch of 1 gives the question the spare height, which leaves room for wrapped lines
    // between header and buttons.
    layout->addWidget(lblConfirmacionDev, 1);

    spdbtnAceptarConfirmacionesDev = CrearControl<QPushButton>(
        this, "spdbtnAceptarConfirmacionesDev", QStringLiteral("Aceptar"));
    spdbtnCancelarConfirmacionesDev = CrearControl<QPushButton>(
        this, "spdbtnCancelarConfirmacionesDev", QStringLiteral("Cancelar"));
    AplicarEstiloBotonAceptar(spdbtnAceptarConfirmacionesDev);
    AplicarEstiloBotonCancelar(spdbtnCancelarConfirmacionesDev);
    auto* botones = new QHBoxLayout;
    botones->setContentsMargins(24, 0, 24, 0);
    botones->setSpacing(16);
    // Cancelar is placed on the left, while the focus cycle below starts at Aceptar; the two
    // orders are independent.
    for (QPushButton* boton : { spdbtnCancelarConfirmacionesDev, spdbtnAceptarConfirmacionesDev }) {
        boton->setMinimumHeight(44);
        // Enter presses the button that has the focus once, as Space does.
        ClicConEnter(boton);
        botones->addWidget(boton);
    }
    layout->addLayout(botones);
    InstalarCicloFoco(this, { spdbtnAceptarConfirmacionesDev, spdbtnCancelarConfirmacionesDev });
    hide();
    TratarComoPregunta(this);
    connect(spdbtnCancelarConfirmacionesDev, &QPushButton::clicked, this, [this] {
        Ocultar();
        EscribirLogOperaciones(QStringLiteral("Se cerró modal confirmaciones devoluciones"));
    });
}

// The texts are set before showing, so the panel never appears with those of an earlier question.
// With AceptarPorDefecto false the focus starts on Cancelar, and a hasty Enter dismisses the
// question instead of accepting it.
void TPanelConfirmacionDevolucion::Preguntar(
    const QString& Titulo, const QString& Pregunta, bool AceptarPorDefecto)
{
    lblTituloConfirmacionesDev->setText(Titulo);
    lblConfirmacionDev->setText(Pregunta);
    frmTovanel->MostrarModal(
        this, AceptarPorDefecto ? spdbtnAceptarConfirmacionesDev : spdbtnCancelarConfirmacionesDev);
}

void TPanelConfirmacionDevolucion::keyPressEvent(QKeyEvent* evento)
{
    // Escape goes through the cancel button's click, so it hides and logs just as the button does.
    // Other keys keep their normal handling.
    if (evento->key() == Qt::Key_Escape)
        spdbtnCancelarConfirmacionesDev->click();
    else
        QWidget::keyPressEvent(evento);
}

void TPanelConfirmacionDevolucion::Ocultar()
{
    // Closes through the main window, which also opened the panel, rather than with a bare hide().
    frmTovanel->OcultarModal(this);
}
