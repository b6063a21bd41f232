/*
 * Builds the sign-in page: one centred title label in a vertical layout.
 */
#pragma once

#include "platform/ui/Controles.h"

#include <QLabel>
#include <QVBoxLayout>

// The sign-in page shown at start (tbiLogin2).
class TPaginaLogin2 : public TPagina {
public:
    explicit TPaginaLogin2(QWidget* padre = nullptr)
        : TPagina("tbiLogin2", padre)
    {
        auto* layout = new QVBoxLayout(this);
        lblTitulo = CrearControl<QLabel>(this, "lblTituloLogin", "Tovanel");
        lblTitulo->setAlignment(Qt::AlignCenter);
        // Equal stretches above and below the label keep it in the vertical middle at whatever
        // height the page has.
        layout->addStretch(1);
        layout->addWidget(lblTitulo);
        layout->addStretch(1);
    }

    QLabel* lblTitulo;
};
