#pragma once

#include "cashoffice/DevolucionEnCurso.h"
#include "cashoffice/LNDetalleDevolucion.h"
#include "entities/ECliente.h"
#include "entities/EDetalleDevolucion.h"
#include "entities/EDevolucion.h"
#include "entities/EPaquete.h"
#include "entities/EPedido.h"
#include "entities/EPedidoDetalle.h"
#include "entities/EProducto.h"
#include "platform/ui/Controles.h"

#include <functional>

class QComboBox;
class QDateEdit;
class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QBoxLayout;
class QPushButton;
class QTabBar;
class QTableWidget;
class TPanelConfirmacionDevolucion;

// Returns page: takes an earlier sale, returns some of its lines, confirms or cancels the return
// and loads an existing one. It owns the return in progress.
class TPaginaDevoluciones : public TPagina {
public:
    explicit TPaginaDevoluciones(QWidget* padre = nullptr);

    TDevolucionEnCurso& Devolucion() { return devolucion_; }
    const TDevolucionEnCurso& Devolucion() const { return devolucion_; }

    void LimpiarCamposDevoluciones();
    // Sign-out: the page keeps nothing of the user who leaves, not even the return to reprint.
    void OlvidarDevoluciones();
    void MostrarDetallesDevolucion(const ADetalleDevolucion& Detalles);
    void HabilitarCapturaDevolucion();
    void LimpiarCamposDetalleDevolucion();

    // Sale and lines.
    void btnBuscarVentaDevolucionClick();
    void btnConsultarVentasFiltrosClick();
    void btnAceptarRegistroVentaClick();
    void btnCancelarBusquedaVentasClick();
    void clearBtnNoVentaDevClick();
    void spdbtnBuscarArticulosDevolucionClick();
    void btnAceptarProductosDevolucionesClick();
    void spdbtnAgregarProductoDevolucionClick();
    // The line-entry tabs: the code tab has no add button, the manual tab has it.
    void tbManualCodigoDevChange();

    // Confirmation, clearing and loading.
    void btnEliminarDetalleDevolucionClick();
    void btnConfirmarDevolucionClick();
    void btnCancelarDevolucionClick();
    void spdbtnAceptarConfirmacionesDevClick();
    void spdbtnNuevaDevolucionClick();
    void spdbtnMuestraDevolucionesCargarClick();
    void spdbtnConsultaDevolucionesClick();
    void spdbtnFondoAceptarDevolucionClick();
    void spdbtnReimprimirTicketDevolucionPantallaPrincipalClick();

    // The register's next series and folio (set by the configuration reader).
    QLabel* lblSerieDevolucion;
    QLabel* lblFolioDevolucion;

    QLineEdit* edtSerieVentaDevolucion;
    QLineEdit* edtFolioVentaDevolucion;
    QPushButton* btnBuscarVentaDevolucion;
    QPushButton* clearBtnNoVentaDev;
    QLabel* lblClienteVentaDevolucion;
    QLineEdit* edtSerieDevolucion;
    QLineEdit* edtFolioDevolucion;
    QLineEdit* edtEstatusDevolucion;
    QLabel* lblFechaDevolucion;
    QLineEdit* edtReferenciaDevolucion;
    QLineEdit* edtObservacionesDevolucion;
    QComboBox* cbRazonDevolucionEncabezado;
    QComboBox* cmbAlmacenesDevolucion; // the warehouses, the return register's chosen
    QLineEdit* edtDescProductoDevolucion;
    QLineEdit* edtCantidadProductoDevoluciones;
    QLineEdit* edtPrecioProductoVentaDev;
    QComboBox* cbRazonDevolucionDetalle;
    QPlainTextEdit* edtObservacionesDetDevolucion;
    QPushButton* spdbtnBuscarArticulosDevolucion;
    // The line entry's "Código" (0) and "Manual" (1) tabs; the add button in its layout.
    QTabBar* tbManualCodigoDev;
    QWidget* layAgregarProductoDevolucion;
    QPushButton* spdbtnAgregarProductoDevolucion;
    QPushButton* btnEliminarDetalleDevolucion;
    QTableWidget* strgrddevoluciones;
    QLabel* lblCantidadProductoDevolucion;
    QLabel* lblSubtotalDevolucion;
    QLabel* lblTotalDevolucion;
    QLabel* lblImporteLetraDevolucion;
    QPushButton* btnConfirmarDevolucion;
    QPushButton* btnCancelarDevolucion;
    QPushButton* spdbtnNuevaDevolucion;
    QPushButton* spdbtnMuestraDevolucionesCargar;
    QPushButton* spdbtnReimprimirTicketDevolucionPantallaPrincipal;
    // Manager mode: the opener and closer (set by the manager dialogs); the reprint of the last
    // return shows only while it is on.
    std::function<void()> AbrirModoGerente;
    std::function<void()> CerrarModoGerente;
    QWidget* recModoGerenteDevolucion;
    QPushButton* btnModoGerenteDevolucion;
    QWidget* recCierraModoGerenteDevolucion;
    QPushButton* btnCierrarModoGerenteDevolucion;
    QWidget* recReimprimirTicketDevolucionPantallaPrincipal;

    // Sale search.
    QWidget* rectFondoVentasDevolucion;
    QLineEdit* edtNoClienteFiltroBusqueda;
    QLineEdit* edtRazonSocialClienteFiltroBusqueda;
    QDateEdit* deFechaInicialVentas;
    QDateEdit* deFechaFinalVentas;
    QPushButton* btnConsultarVentasFiltros;
    QPushButton* btnAceptarRegistroVenta;
    QPushButton* btnCancelarBusquedaVentas;
    QTableWidget* strgrdFiltrosVentasBusqueda;

    // Sale lines.
    QWidget* recFondoBusquedaProductosDev;
    QTableWidget* strgrdBuscarProductoVentaDev;
    QPushButton* btnAceptarProductosDevoluciones;
    QPushButton* btnCancelarModalProductosDevolucion;

    TPanelConfirmacionDevolucion* recFondoConfirmacionesDevolucion;

    // Load return.
    QWidget* recfondoDevoluciones;
    QDateEdit* deFIConcultaDevoluciones;
    QDateEdit* deFFConcultaDevoluciones;
    QPushButton* spdbtnConsultaDevoluciones;
    QPushButton* spdbtnFondoAceptarDevolucion;
    QPushButton* spdbtnFondoCancelarDevolucion;
    QTableWidget* strgrdDevolucionesObtenidas;

private:
    void AplicarEstilosEntradas();
    void CrearBotonesGerente(QBoxLayout* Acciones);
    void CrearCaptura();
    void CrearBusquedaVentas();
    void CrearLineasVenta();
    void CrearCargaDevolucion();
    void Conectar();
    void InstalarTeclado();

    void AbrirBusquedaVentas();
    void OlvidarVenta();
    bool TomarVenta(const TPedido& Venta);
    LNDetalleDevolucion::TDetalleCapturado DetalleCapturado() const;
    void RecordarTipoPagoDevolucionCargada();
    void OcultarConfirmacionCerrada();
    void IniciarNuevaDevolucion();

    TDevolucionEnCurso devolucion_; // the return in progress
    TPedido ventaSeleccionada_;
    APedidoDetalle detallesVenta_;
    TPedidoDetalle detalleElegido_;
    TProducto productoElegido_;
    TPaquete paqueteElegido_;
    TCliente clienteDevolucion_;
    ADevolucion devolucionesObtenidas_;
};
