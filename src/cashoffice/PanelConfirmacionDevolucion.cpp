/*
 * Asks the user to confirm a step of a return in a modal panel of the main window. Preguntar sets
 * the title and question and shows the panel through frmTovanel; Cancelar hides it again and
 * leaves a line in the operations log. The panel attaches nothing to Aceptar itself, so whoever
 * asks has to handle that click.
 */
#include "cashoffice/PanelConfirmacionDevolucion.h"

#include "app/Logs.h"
#include "platform/ui/Controles.h"
#include "screens/VentanaPrincipal.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

TPanelConfirmacionDevolucion::TPanelConfirmacionDevolucion(QWidget* padre)
    : QWidget(padre)
{
    setObjectName(QStringLiteral("recFondoConfirmacionesDevolucion"));
    lblTituloConfirmacionesDev = CrearControl<QLabel>(this, "lblTituloConfirmacionesDev");
    lblConfirmacionDev = CrearControl<QLabel>(this, "lblConfirmacionDev");
    lblConfirmacionDev->setWordWrap(true);
    spdbtnAceptarConfirmacionesDev = CrearControl<QPushButton>(
        this, "spdbtnAceptarConfirmacionesDev", QStringLiteral("Aceptar"));
    spdbtnCancelarConfirmacionesDev = CrearControl<QPushButton>(
        this, "spdbtnCancelarConfirmacionesDev", QStringLiteral("Cancelar"));
    auto* botones = new QHBoxLayout;
    botones->addWidget(spdbtnAceptarConfirmacionesDev);
    botones->addWidget(spdbtnCancelarConfirmacionesDev);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(lblTituloConfirmacionesDev);
    layout->addWidget(lblConfirmacionDev);
    layout->addLayout(botones);
    setMinimumWidth(420);
    // Without this a child widget would appear together with its parent, before any question has
    // been asked.
    hide();
    connect(spdbtnCancelarConfirmacionesDev, &QPushButton::clicked, this, [this] {
        Ocultar();
        EscribirLogOperaciones(QStringLiteral("Se cerró modal confirmaciones devoluciones"));
    });
}

void TPanelConfirmacionDevolucion::Preguntar(const QString& Titulo, const QString& Pregunta)
{
    // The texts go in before the panel is shown, so the previous question is not seen.
    lblTituloConfirmacionesDev->setText(Titulo);
    lblConfirmacionDev->setText(Pregunta);
    frmTovanel->MostrarModal(this, spdbtnAceptarConfirmacionesDev);
}

void TPanelConfirmacionDevolucion::Ocultar()
{
    // Closes through the main window, which also opened the panel, so that showing and hiding stay
    // paired.
    frmTovanel->OcultarModal(this);
}
