/*
 * Builds the invoicing page as empty nested panels inside a scroll area, ready for the width
 * adjustment to size them. The constructor sets every pointer, and the widgets belong to their Qt
 * parents, so the pointers are valid only while the page lives.
 */
#pragma once

#include "platform/ui/Controles.h"

#include <QHBoxLayout>
#include <QScrollArea>
#include <QVBoxLayout>

// Invoicing page. Its panels follow the window's width (LNUtilerias::AjustarLayoutsPantalla):
// the two halves of Layout424 (Layout425, Layout426), the centred Layout435 and Layout441, and
// Layout442 inside Layout441.
class TPaginaFacturacion : public TPagina {
public:
    explicit TPaginaFacturacion(QWidget* padre = nullptr)
        : TPagina("tbiFacturacion", padre)
    {
        auto* layout = new QVBoxLayout(this);
        scrollFacturacion = CrearControl<QScrollArea>(this, "scrollFacturacion");
        // Lets the content follow the width of the viewport instead of keeping its own size.
        scrollFacturacion->setWidgetResizable(true);
        layout->addWidget(scrollFacturacion);
        auto* contenido = new QWidget;
        auto* columnas = new QVBoxLayout(contenido);
        Layout424 = CrearControl<QWidget>(contenido, "Layout424");
        auto* mitades = new QHBoxLayout(Layout424);
        Layout425 = CrearControl<QWidget>(Layout424, "Layout425");
        Layout426 = CrearControl<QWidget>(Layout424, "Layout426");
        mitades->addWidget(Layout425);
        mitades->addWidget(Layout426);
        Layout435 = CrearControl<QWidget>(contenido, "Layout435");
        Layout441 = CrearControl<QWidget>(contenido, "Layout441");
        auto* interior = new QHBoxLayout(Layout441);
        Layout442 = CrearControl<QWidget>(Layout441, "Layout442");
        interior->addWidget(Layout442);
        for (QWidget* panel : { Layout424, Layout435, Layout441 })
            columnas->addWidget(panel);
        // Takes the spare height, so the panels stay together at the top.
        columnas->addStretch(1);
        // The scroll area takes ownership of the parentless content here. Qt asks for the
        // content's layout to be in place before this call.
        scrollFacturacion->setWidget(contenido);
    }

    QScrollArea* scrollFacturacion;
    QWidget* Layout424;
    QWidget* Layout425;
    QWidget* Layout426;
    QWidget* Layout435;
    QWidget* Layout441;
    QWidget* Layout442;
};
