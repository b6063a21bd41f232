#pragma once

#include "documents/EstadoFacturacion.h"
#include "platform/ui/Controles.h"

class QComboBox;
class QFrame;
class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;
class QScrollArea;
enum class EComboFactura;
struct TFormularioFactura;
struct TReceptorFactura;

namespace ReglasFacturacion {
struct TCombo;
}

// Invoicing page "Generar Factura de Venta": the receiver, its address, the SAT choices and the
// buttons. Its panels follow the window's width (LNUtilerias::AjustarLayoutsPantalla): the two
// halves of Layout424 (Layout425, Layout426), the centred Layout435 and Layout441, and Layout442
// inside Layout441. The logic lives in CDFacturacion; the page wires its buttons to it and
// installs what the logic shows and reads (GanchosPaginaFacturacion) while it lives, with the
// invoicing in progress that the page owns.
class TPaginaFacturacion : public TPagina {
public:
    explicit TPaginaFacturacion(QWidget* padre = nullptr);
    ~TPaginaFacturacion() override;

    // The blocks hidden by the alert and message forms.
    QList<QWidget*> Bloques() const;
    // The boxes emptied when the page is left.
    QList<QLineEdit*> Cajas() const;

    QScrollArea* scrollFacturacion;
    QLabel* Label210;
    QWidget* Layout420;
    QLineEdit* edtRFCReceptor;
    QLineEdit* edtNombreReceptor;
    QLineEdit* edtCorreoReceptor;
    QWidget* Layout424;
    QWidget* Layout425;
    QWidget* Layout426;
    QLineEdit* edtCalleClienteFactura;
    QLineEdit* edtNoExtClienteFactura;
    QLineEdit* edtColoniaClienteFactura;
    QLineEdit* edtCiudadClienteFactura;
    QLineEdit* edtReferenciaDomicilioClienteFactura;
    QLineEdit* edtNoIntClienteFactura;
    QLineEdit* edtCPClienteFactura;
    QLineEdit* edtMunicipioClienteFactura;
    QWidget* Layout435;
    QComboBox* cbMetodoPagoFactura;
    QComboBox* cbFormaPagoFactura;
    QComboBox* cbRegimenFiscalFactura;
    QComboBox* cbUsoCFDIFactura;
    QPlainTextEdit* memObservacionesEnc;
    QFrame* lnFactura;
    QWidget* Layout441;
    QWidget* Layout442;
    QWidget* recFondoGenerarFactura;
    QPushButton* spdbtnGenerarFactura;
    QPushButton* spdbtnCancelarFactura;
    QWidget* recAlertaFacturacion;
    QLabel* lblMensajeFacturacion;
    QWidget* layProductosFactura;
    QPlainTextEdit* memProductosFactura;

protected:
    // The panels take the page's width once its layout has settled.
    void showEvent(QShowEvent* evento) override;
    void resizeEvent(QResizeEvent* evento) override;
    // Esc is "Cancelar" ("Regresar") wherever the keyboard is on the page.
    void keyPressEvent(QKeyEvent* evento) override;

private:
    void InstalarGanchos();
    TFormularioFactura Formulario() const;
    void MostrarReceptor(const TReceptorFactura& Receptor);
    void AgregarNoFacturable(const QString& Linea);
    QComboBox* ComboDe(EComboFactura Combo) const;
    void LlenarCombo(EComboFactura Combo, const ReglasFacturacion::TCombo& Datos);
    void OcultarMensaje();
    void SoloRegresar();
    void Restaurar();
    void HabilitarGenerar(bool Habilitado);
    void EnfocarBotones();
    void InstalarTeclado();
    void AjustarAnchos();
    void CrearReceptor(QWidget* contenido);
    void CrearDomicilio(QWidget* contenido);
    void CrearCombos(QWidget* contenido);
    void CrearBotones(QWidget* contenido);
    void CrearAvisos(QWidget* contenido);
    void AplicarEstilosPagina();

    TFacturacionEnCurso facturacion_;
};
