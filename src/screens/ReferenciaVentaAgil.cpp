/*
 * Fills the shared agile-sale panel with a single line edit; the base builds the title bar and
 * both buttons, whose names are given, and handles Enter and Esc.
 */
#include "screens/ReferenciaVentaAgil.h"

#include "platform/ui/Controles.h"

TReferenciaVentaAgil::TReferenciaVentaAgil()
    : TPanelVentaAgil({ "RecFondoReferenciaVentaAgil", "recEncabezadoReferenciaVentaAgil",
                          "lblEncabezadoReferenciaVentaAgil", "spdbtnAceptarReferenciaVentaAgil",
                          "spdbtnCancelarReferenciaVentaAgil" },
        QStringLiteral("Referencia Venta"), QSize(460, 220))
{
    edtReferenciaVentaAgil = CrearControl<QLineEdit>(this, "edtReferenciaVentaAgil");
    edtReferenciaVentaAgil->setMinimumHeight(48);
    Contenido->addWidget(edtReferenciaVentaAgil);
}
