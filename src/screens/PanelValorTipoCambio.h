#pragma once

#include "platform/ui/Controles.h"

class QLabel;
class QLineEdit;
class QPushButton;

// The rate-capture panel (RecValorTipoCambio): asks the cashier for today's rate of a currency
// that has none. A modal panel of the main window (MostrarModal); its title names who asked
// ("Cliente", "Producto", "Pago" or "Manejo de Efectivo") and its key label the currency. A
// stored rate resumes the step that asked for it (GanchosTipoCambio). While it exists, the data
// code's requests for a rate open it (GanchosTipoCambio().PedirTipoCambio).
class TPanelValorTipoCambio : public QWidget {
public:
    explicit TPanelValorTipoCambio(QWidget* padre);
    ~TPanelValorTipoCambio() override;

    // Shows the panel for the currency `Clave`; `Vaciar` empties the rate edit first. The rate
    // edit takes the focus.
    void Abrir(const QString& Origen, const QString& Clave, bool Vaciar);

    // Stores the typed rate as today's rate of the panel's currency in the current company,
    // closes the panel and resumes the step that asked: "Cliente" makes it the sale rate,
    // "Producto" runs the product entry again, "Pago" returns to the payment. On the agile-sale
    // screen the agile sale's rates take it and the panel asks for the other one still missing.
    // An empty edit does nothing; a text that is not a number above 0 is refused with a message;
    // a rate that cannot be stored leaves the panel open.
    void spdbtnAceptarTipoCambioClick();
    // Closes the panel; "Pago" closes the payment modal too.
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
    void AceptarGeneral(double Valor);
    void AceptarVentaAgil(double Valor);
    void MostrarTipoCambioClienteAgil();
    QString Titulo() const;
    static bool EnVentaAgil();
    QWidget* CrearBoton(const char* rectangulo, const char* boton, const char* gemelo,
        const QString& texto, QPushButton*& destino, QPushButton*& destinoGemelo);
};
