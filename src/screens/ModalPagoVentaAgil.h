#pragma once

#include "entities/ERespuesta.h"
#include "sales/PedidosVentaAgil.h"

#include <QComboBox>
#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

class TVentaEnCurso;

// The agile sale's payment drawer ("MÓDULO DE PAGO"): what remains to pay, the cash in any
// collectable currency of the company, one row per other payment form of the register and the
// running captured total. The sums and the payment are the agile logic's; the drawer keeps the
// typed values in FormasPagoAgil and the cash box.
class TModalPagoVentaAgil : public QFrame {
public:
    // The drawer of the agile sale Venta.
    explicit TModalPagoVentaAgil(TVentaEnCurso& Venta);

    // Prices the currencies and fills the drawer; false, nothing shown, when a currency has no
    // rate for today.
    bool ModalPagoVentaAgilStartShowing();
    void ModalPagoVentaAgilHidden();
    void cbMonedasModuloPagoChange();
    // The cash typed, in the selected currency.
    TEfectivoVentaAgil Efectivo() const;
    // Enter: the payment. An error stays in the drawer; a partial payment re-prices it.
    TRespuesta Pagar();
    // Removes the payment-form rows (not the values in FormasPagoAgil).
    void QuitarFilas();

    QLabel* lblTituloModuloPago;
    QPushButton* spdbtnCerrarModuloPagoAgil;
    QWidget* layTotalPagoModuloPago;
    QWidget* layMonedaClienteModuloPago;
    QLabel* lblMonedaClienteModalPago;
    QLabel* lblTotalRestaMonedaCliente;
    QWidget* layMonedaExtranjeraModuloPago;
    QLabel* lblMonedaExtranjeraModuloPago;
    QLabel* lblTotalRestaMonedaExtranjera;
    QWidget* recPagoEfectivoAgil;
    QComboBox* cbMonedasModuloPago;
    QLineEdit* edtPagoEfectivoAgil;
    QWidget* Layout352;
    QWidget* layCapturadoMonedaCliente;
    QLabel* lblMonedaClienteCapturado;
    QLabel* lblTotalCapturadoMonedaCliente;
    QWidget* layCapturadoMonedaExtranjera;
    QLabel* lblTotalCapturadoMonedaExtranjera;
    QLabel* lblMonedaExtranjeraCapturado;
    QLabel* lblMensajeModuloPagoAgil;
    // Under the captured line, once a part of the sale is paid: what was paid so far.
    QLabel* lblPagadoModuloPago;
    QWidget* layContenedorFormasPagoAgil;

protected:
    // Esc closes the drawer, as its "Cerrar" does.
    void keyPressEvent(QKeyEvent* Evento) override;

private:
    void LlenarMonedas(const QString& Clave);
    void CrearFilas();
    void ActualizarCapturado();
    void MostrarPagado();
    void MostrarMensaje(const QString& Texto);

    TVentaEnCurso& venta_;
    QVBoxLayout* filas_;
};
