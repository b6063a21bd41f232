#pragma once

#include "core/Sesion.h"
#include "platform/ui/AccionUnica.h"
#include "sales/EjecucionVenta.h"
#include "screens/ComponentesFormaPago.h"

#include <QWidget>

#include <functional>
#include <optional>

class QCheckBox;
class QComboBox;
class QDateEdit;
class QLabel;
class QPushButton;
class TCajaClienteVenta;
class TVentaEnCurso;

// What the payment modal needs of the sale screen around it, filled by that screen.
struct TGanchosPagoVenta {
    // The sale screen's completed state: buttons of a finished sale off, print enabled.
    std::function<void()> VentaCompletada = [] {};
    // The customer search of the sale screen on or off while a sale is stored.
    std::function<void(bool)> BusquedaClientes = [](bool) {};
    // The paid sale is left without storing it again and the next sale starts.
    std::function<void()> NuevaVentaTrasPago;
    // The cash gate run once the screen is ready for the next sale; empty, only the drawer
    // limit is checked.
    std::function<void()> RevisarCaja;
};

// The payment modal of the general sale (trectCatalogoDinamico): the total, the payment type,
// "Aplicar Pago" and its date, one amount row per payment form of the register (built by
// GenerarComponentesFormaPago into "VertCatalogoDinamico"), what stays to pay, the change and the
// execute, cancel and automatic-payment buttons. Aceptar copies the capture and executes the sale
// on a worker; each step comes back through AplicarPaso on the main thread. It charges the sale
// it is built with (the general sale page's) and writes that sale's store ids and flags.
class TModalCatalogoDinamico : public QWidget {
public:
    TModalCatalogoDinamico(QWidget* padre, TCajaClienteVenta* Caja, TVentaEnCurso& Venta);

    // Opens the modal for the sale being captured.
    void spdbtnConfirmarVentaClick();
    // Opens the modal for a payment on the stored credit sale IdVenta, charging its balance in
    // its own currencies. Closed without a payment, the sale screen gets its own values back.
    void AbrirPagoCredito(int IdVenta);
    void cmbTipoPagoEjecutaVentaChange();
    // Leaving the payment type: logged, the balance back to the whole total and the options
    // enabled for the type, without moving the focus or enabling the rows.
    void cmbTipoPagoEjecutaVentaExit();
    void chbxAplicarPagoEjecutaVentaChange();
    void spdbtnEejcutaVentaCatalogoDinamicoClick();
    void spdbtnPagoAutomaticoClick();
    void spdbtnCancelaEjecutaVentaCatalogoDinamicoClick();

    // The rate of a payment currency was captured: the modal usable again, its rows rebuilt
    // and the focus on the first amount ("Contado") or on the payment type.
    void ReanudarTrasTipoCambio();
    // The rate capture of a payment currency was cancelled: the modal closes, buttons enabled.
    void CancelarTrasTipoCambio();

    // The values the execution reads, copied from the modal and the sale state. Main thread.
    TCapturaPago CapturaActual() const;
    // One step of an execution. Main thread.
    void AplicarPaso(const TPasoPago& Paso);
    // The payment-form rows of the open modal; none once it is closed.
    const TComponentesFormaPago& ComponentesFormaPago() const { return componentesFormaPago_; }

    double SaldoPorPagar = 0;
    bool ModalPagoAbierto = false;
    TServiciosPago Servicios;
    TGanchosPagoVenta Ganchos;

    QLabel* Label24;
    QLabel* lblDatoImporteTotalFinalizaCompra;
    QComboBox* cmbTipoPagoEjecutaVenta;
    QCheckBox* chbxAplicarPagoEjecutaVenta;
    QDateEdit* deFechaPagoEfectuaVenta;
    QWidget* lytFilasPago; // the payment-form rows go in here
    QLabel* lblTituloRestante;
    QLabel* lblImporteRestante;
    QLabel* Label26;
    QLabel* lblTotalCambioVenta;
    QWidget* lytMensajeGeneralEjecutaVenta;
    QLabel* lblInformacionVentanaEjecutaVenta;
    QWidget* lytMensajesRestantesCredito;
    QLabel* lblMensajesRestantesCredito;
    QWidget* trectbtnEejcutaVentaCatalogoDinamico;
    QPushButton* spdbtnEejcutaVentaCatalogoDinamico;
    QPushButton* btnFocusAceptarEfectuarVenta;
    QLabel* lblEjecutaVentaCatalogoDinamico;
    QWidget* trectbtnCancelaEjecutaVentaCatalogoDinamico;
    QPushButton* spdbtnCancelaEjecutaVentaCatalogoDinamico;
    QPushButton* btnFocusCancelarEfectuarVenta;
    QLabel* lblCancelaEjecutaVentaCatalogoDinamico;
    QWidget* recbtnPagoAutomatico;
    QPushButton* spdbtnPagoAutomatico;
    QPushButton* btnFocusPagoAutomatico;
    QLabel* lblPagoAutomatico;
    // "Imprimir": hidden; enabled once the sale is executed.
    QPushButton* spdbtnIrAImprimirRecibo;
    // The unsent-sales notice of the sale screen, shown over the window (outside the disabled
    // page control, so that its buttons answer) and centred.
    void MostrarAvisoVentasPendientes();
    QWidget* recVentasPendientes;
    QPushButton* spdbtnAceptarModalVentasPendientes;
    QPushButton* spdbtnCancelarModalVentasPendientes;

protected:
    void keyPressEvent(QKeyEvent* evento) override;

private:
    void CrearEncabezado();
    void CrearOpciones();
    void CrearTotales();
    void CrearMensajes();
    void CrearBotones();
    void CrearAvisoPendientes();
    QWidget* CrearBoton(const char* rectangulo, const char* boton, const char* gemelo,
        const char* etiqueta, const QString& texto, QPushButton*& destino,
        QPushButton*& destinoGemelo, QLabel*& destinoEtiqueta);

    void GenerarFilas();
    void FilasHabilitadas(bool Habilitadas);
    QWidget* PrimerImporte() const;
    void MostrarRestante();
    void Mensaje(const QString& Texto, bool Exito);
    void Ocupado();
    void RestaurarBotones();
    void Completada();
    void CreditoParcial(const TPasoPago& Paso);
    void Final();
    void ReiniciarVentaTrasPago();

    // What a credit payment opened from the sales list takes over from the sale screen.
    struct TVentaPantalla {
        TMonedaVenta Venta;
        TMonedaBase Base;
        double ValorTipoCambio = 0;
        double ImporteCobrar = 0;
        int IdVentaMostrada = 0;
    };
    void RestaurarVentaPantalla();

    TCajaClienteVenta* caja_;
    TVentaEnCurso& venta_;
    QWidget* filas_; // the right-hand column the payment rows sit beside
    int idVentaCredito_ = 0;
    std::optional<TVentaPantalla> ventaPantalla_; // set while a credit payment is open
    TAccionUnica ejecucion_; // one execution at a time, whatever starts it
    TComponentesFormaPago componentesFormaPago_;
    bool ventaDescuentoCompleto_ = false; // every line carries a 100 % discount
};
