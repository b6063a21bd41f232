#pragma once

#include <QWidget>

class QDateEdit;
class QLabel;
class QPushButton;
class QTableWidget;
class TPaginaVentas;

// The sale screen's modal of the register's sales (rectFondoVentasHistorialPantallaVentas): a
// date range, the sales of those days, and for the picked sale either loading it back onto the
// sale screen ("&Aceptar") or, for a credit sale that still owes, a payment through the payment
// modal ("Aplicar &Pago"). Main thread.
class TModalVentasPantalla : public QWidget {
public:
    explicit TModalVentasPantalla(TPaginaVentas* Pagina);

    // Opens the modal with both dates on today and an empty list.
    void spdbtnConsultarHistorialVentasClick();
    // Lists the sales of the dates; a reversed range is refused and the list kept.
    void btnConsultarHistorialVentasPantallaClick();
    // Shows "Aplicar &Pago" for a credit sale with a balance, hides it otherwise.
    void strgrdVentasHistorialPantallaSelectCell(int Fila);
    // Loads the picked sale onto the sale screen and closes the modal.
    void btnAceptarSelHistorialVentasPantallaClick();
    void btnCancelarHistorialVentasPantallaClick();
    // Hands the picked credit sale to the payment modal, which closes this one.
    void spdbtnAplicarPagoCreditoClick();
    // Invoices the picked sale; the modal closes once the invoicing page opened.
    void spdbtnFacturarVentaGeneralClick();

    QLabel* lblTituloHistorialVentasPantalla;
    QDateEdit* edtFechaInicialHistorialVentaPantalla;
    QDateEdit* edtFechaFinalHistorialVentaPantalla;
    QWidget* recConsultarHistorialVentasPantalla;
    QPushButton* btnConsultarHistorialVentasPantalla;
    QPushButton* btnFocusConsultarHistorialVentasModal;
    QTableWidget* strgrdVentasHistorialPantalla;
    QWidget* recAplicarPagoCredito;
    QPushButton* spdbtnAplicarPagoCredito;
    QPushButton* btnFocusAplicarPagoCredito;
    QWidget* recFacturarVentaGeneral;
    QPushButton* spdbtnFacturarVentaGeneral;
    QPushButton* btnFocusFacturaVentaGeneral;
    QWidget* recAceptarSelHistorialVentasPantalla;
    QPushButton* btnAceptarSelHistorialVentasPantalla;
    QPushButton* btnFocusAceptarHistorialVentas;
    QWidget* recCancelarHistorialVentasPantalla;
    QPushButton* btnCancelarHistorialVentasPantalla;
    QPushButton* btnFocusCancelarHistorialVentas;

protected:
    void keyPressEvent(QKeyEvent* Evento) override;

private:
    QWidget* CrearEncabezado();
    QWidget* CrearFiltro();
    void CrearRejilla();
    QWidget* CrearBotones();
    QWidget* CrearBoton(const char* Rectangulo, const char* Boton, const char* Gemelo,
        const QString& Texto, QPushButton*& Destino, QPushButton*& DestinoGemelo);
    void Conectar();
    void MostrarPagoCredito(bool Visible);
    // The local id of the picked row; 0 without one.
    int IdVentaSeleccionada() const;

    TPaginaVentas* pagina_;
};
