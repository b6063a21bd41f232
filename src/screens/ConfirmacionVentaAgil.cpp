/*
 * Sets up the shared agile panel as a question box with one centred, wrapped text. Preguntar only
 * stores the question and the action's name; whoever handles the accept button reads
 * AccionConfirmacion to know what to run. Both values stay until the next call, so Preguntar has
 * to come before each showing.
 */
#include "screens/ConfirmacionVentaAgil.h"

#include "platform/ui/Controles.h"
#include "platform/ui/RetencionTeclas.h"

TConfirmacionVentaAgil::TConfirmacionVentaAgil()
    : TPanelVentaAgil(
        { "recFondoConfirmacion", "recEncabezadoConfirmacion", "lblTituloConfirmacion",
            "spdbtnAceptarConfirmacion", "spdbtnCancelarConfirmacion" },
        QStringLiteral("Confirmación"), QSize(520, 220))
{
    lblConfirmacionModalConfirmacion
        = CrearControl<QLabel>(this, "lblConfirmacionModalConfirmacion");
    lblConfirmacionModalConfirmacion->setWordWrap(true);
    lblConfirmacionModalConfirmacion->setAlignment(Qt::AlignCenter);
    QFont fuente = lblConfirmacionModalConfirmacion->font();
    fuente.setPixelSize(20);
    lblConfirmacionModalConfirmacion->setFont(fuente);
    Contenido->addWidget(lblConfirmacionModalConfirmacion);
    TratarComoPregunta(this);
}

void TConfirmacionVentaAgil::Preguntar(const QString& Pregunta, const QString& Accion)
{
    lblConfirmacionModalConfirmacion->setText(Pregunta);
    AccionConfirmacion = Accion;
}
