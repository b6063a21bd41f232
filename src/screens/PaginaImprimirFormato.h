#pragma once

#include "platform/ui/Controles.h"

class QLabel;
class QPushButton;

// The print-format page (tbitemImprimirFormato): the pictures of the last rendered ticket and
// delivery note, the printing message and the way back to the sale.
class TPaginaImprimirFormato : public TPagina {
public:
    explicit TPaginaImprimirFormato(QWidget* padre = nullptr);

    // Back to the sale screen: its default customer, the toolbar and the cash gate.
    void btnRegresarDeImpresionDobleClick();

    // Placed by the ticket renderer at (3, 3) in its frame, sized to the image.
    QLabel* imgFormatoTicket;
    // The delivery note scaled into its frame.
    QLabel* imgFormatoRemision;
    QWidget* lytImprimiendoMensaje;
    QLabel* lblMensajeImpresion;
    QPushButton* btnRegresarDeImpresionDoble;
};
