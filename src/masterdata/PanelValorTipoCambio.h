#pragma once

#include "platform/ui/Controles.h"

class QLabel;
class QLineEdit;
class QPushButton;

// The rate-capture panel (RecValorTipoCambio): asks the cashier for today's rate of a currency
// that has none. A modal panel of the main window (MostrarModal); its title names who asked
// ("Producto", "Cliente" or "Pago") and its key label the currency.
class TPanelValorTipoCambio : public QWidget {
public:
    explicit TPanelValorTipoCambio(QWidget* padre);

    // Shows the panel for the currency `Clave`; `Vaciar` empties the rate edit first. The rate
    // edit takes the focus.
    void Abrir(const QString& Origen, const QString& Clave, bool Vaciar);

    // Stores the typed rate as today's rate of the panel's currency in the current company and
    // closes the panel; for "Cliente" it becomes the sale rate. An empty edit does nothing; a
    // text that is not a number above 0 is refused with a message.
    void spdbtnAceptarTipoCambioClick();
    void spdbtnCancelarTipoCambioClick();

    QWidget* recEncabezadoValorTipoCambio;
    QLabel* lblTituloTipoCambio;
    QLabel* lblMensajeTipoCambio;
    QLabel* lblClaveMonedaTipoCambio;
    QLineEdit* edtTipoCambio;
    QWidget* recAceptarTipoCambio;
    QPushButton* spdbtnAceptarTipoCambio;
    QPushButton* btnFocusAceptarModalTipoCambio;
    QWidget* recCancelarTipoCambio;
    QPushButton* spdbtnCancelarTipoCambio;
    QPushButton* btnFocusCancelarModalTipoCambio;

protected:
    void keyPressEvent(QKeyEvent* evento) override;

private:
    QWidget* CrearBoton(const char* rectangulo, const char* boton, const char* gemelo,
        const QString& texto, QPushButton*& destino, QPushButton*& destinoGemelo);
};
