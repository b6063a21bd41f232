/*
 * Lays out the returns page as a single row with the series and folio labels, pushed to the left
 * by a trailing stretch. Both labels are public, so code outside the page can reach them.
 */
#pragma once

#include "platform/ui/Controles.h"

#include <QHBoxLayout>
#include <QLabel>

// Returns page.
class TPaginaDevoluciones : public TPagina {
public:
    explicit TPaginaDevoluciones(QWidget* padre = nullptr)
        : TPagina("tbDevoluciones", padre)
    {
        auto* layout = new QHBoxLayout(this);
        lblSerieDevolucion = CrearControl<QLabel>(this, "lblSerieDevolucion");
        lblFolioDevolucion = CrearControl<QLabel>(this, "lblFolioDevolucion");
        layout->addWidget(lblSerieDevolucion);
        layout->addWidget(lblFolioDevolucion);
        layout->addStretch(1);
    }

    QLabel* lblSerieDevolucion;
    QLabel* lblFolioDevolucion;
};
