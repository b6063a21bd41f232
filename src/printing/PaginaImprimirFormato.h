#pragma once

#include "platform/ui/Controles.h"

#include <QLabel>
#include <QVBoxLayout>

// The print-format page (tbitemImprimirFormato): the picture of the last rendered ticket.
class TPaginaImprimirFormato : public TPagina {
public:
    explicit TPaginaImprimirFormato(QWidget* padre = nullptr)
        : TPagina("tbitemImprimirFormato", padre)
    {
        auto* layout = new QVBoxLayout(this);
        layout->addWidget(new QLabel("Elija formato de impresión", this));
        auto* marco = new QWidget(this);
        imgFormatoTicket = CrearControl<QLabel>(marco, "imgFormatoTicket");
        layout->addWidget(marco, 1);
    }

    // Placed by the renderer at (3, 3) in its frame, sized to the image.
    QLabel* imgFormatoTicket;
};
