#pragma once

#include "entities/EProducto.h"
#include "platform/ui/Controles.h"
#include "sales/VentaEnCurso.h"
#include "screens/CajaClienteVenta.h"
#include "screens/ModalBusquedaArticulo.h"
#include "screens/ModalCatalogoDinamico.h"
#include "screens/ModalSeleccionClientes.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QStackedWidget>
#include <QVBoxLayout>

#include <functional>
#include <memory>
#include <vector>

class QComboBox;
class QPlainTextEdit;
class QToolButton;
class TBasculaVentas;
class TCapturaVenta;
class TModalCapasCaracteristicas;
class TModalPromociones;
class TModalVentasPantalla;
struct TContextoPaqueteGeneral;
struct TGanchosCaptura;
struct TLineaElegida;
struct TRespuesta;
class TPanelImpuestosVenta;
class TPanelObservacionesVenta;
class TRejillaVenta;
struct TResultadoCaptura;
struct TClienteVentaMostrado;
struct TTipoCambioVentaMostrado;
struct TVentaMostrada;
enum class TEditCaptura;
struct TEntradaVenta;
struct TTotalesVenta;
struct TUnidadCaptura;

// A toolbar button of the sale screen over a plain label with the same caption: the button
// shows while it may be used, the label stands in for it while not.
struct TBotonVenta {
    QPushButton* Boton = nullptr;
    QLabel* Etiqueta = nullptr;
    void Habilitar(bool Activo) const;
};

// The general sale screen (tbitemMainPos): customer header, the "Código" and "Manual" entry
// tabs, the sale grid, the totals with the tax panel and the amount in words, the toolbar and
// the screen's modals. The lines' logic lives in TCapturaVenta; the page passes it the values of
// its controls and shows its answers.
class TPaginaVentas : public TPagina {
public:
    explicit TPaginaVentas(QWidget* padre = nullptr);
    ~TPaginaVentas() override;

    TCapturaVenta& Captura() { return *captura_; }
    // The general sale in progress, which this page owns.
    TVentaEnCurso& Venta() { return venta_; }
    const TVentaEnCurso& Venta() const { return venta_; }

    // Entry.
    void edtCodigoEscanerExit();
    void edtElementoABuscarExit();
    void spdbtnAgregarProductoClick();
    void trectCodigosClick();
    void trectmanualClick();
    // The product edit's clear button: the whole manual entry emptied.
    void ClearEditButton18Click();
    // The typed price shown with the money mask; the cashier's price from now on.
    void edtPrecioManualChange();
    void spdbtnBuscarProductoClick();
    void spdbtnConsultaProductoLikeClick();
    void spdbtnAgregarProductoEncontradoClick();
    void spdbtnCancelarBusquedaProductoClick();
    void MostrarProductosMismoCodigoVenta(const QString& Codigo, const AProducto& Productos);
    // Grid and discounts.
    void EdicionCelda(int Fila, int Columna, const QString& Texto);
    void spdbtnEliminarRegGridVentasClick();
    void EliminarDetallesAutorizados();
    void edtDescGlobalExit();
    // Resets and state.
    void spdbtnNuevaVentaClick();
    // The sales list's accept: IdVenta is the picked row's sale id (0 when no row is picked) and
    // Estatus its status text. "ABIERTO" reloads the held sale to go on with it; any other
    // status shows the sale read-only (VentaCargada). Failures are shown and logged; a held sale
    // that fails to load leaves the screen reset for a new sale.
    void CargarVentaSeleccionada(int IdVenta, const QString& Estatus);
    // The one way out of the sale on screen: with Guardar, a captured sale with lines (not held,
    // not loaded, with a customer) is stored as a pending open sale; then the screen is cleared
    // and says which sale was held.
    void DejarVenta(bool Guardar);
    // The one way into a new sale after leaving one: manager mode off, the register's series and
    // folio (the session's CajaVenta, as last read), its default customer in his currency, the
    // price and discount edits by permission.
    void IniciarNuevaVenta();
    // A captured sale that leaving without storing would lose: lines, not held, not loaded.
    bool VentaPorPerder() const;
    void LimpiarParaNuevaVenta();
    void LimpiarDatos();
    void MostrarTotales();
    void MostrarTotales(const TTotalesVenta& Totales);
    void TeclasRapidasVentas(bool Activas);
    // The payment modal stored the sale: the buttons of a finished sale off.
    void VentaCompletada();
    // The promotions of the selected line's product.
    void spdbtnPromocionesClick();
    // Closes the promotions with the focus back on the active screen's entry.
    void spdbtnAceptarPromocionActivaClick();
    // The sale rate box: the first click opens the rate for editing, the second stores a
    // changed rate on the sale's rate row and becomes the sale rate.
    void spdbtnEditarTipoCambioVentaClick();
    // The sale takes a customer's currency (MonedaVenta::ObtenerDatosMonedaCliente) and the sale
    // rate box shows the answer.
    void TomarMonedaCliente(int IdMoneda);
    void MostrarTipoCambioVenta(const TTipoCambioVentaMostrado& Mostrado);
    // The sale rate box and the customer box after the sale took a customer
    // (CDClientes::MostrarClienteVenta).
    void MostrarClienteVenta(const TClienteVentaMostrado& Mostrado);
    // Price and global-discount edits by the user's permissions; the seller's name.
    void PrepararPermisos(int IdUsuario);
    void MostrarVendedor(const QString& Nombre);
    // The sellers of the company in cbVendedor, `Seleccionado` chosen (-1: none), without
    // running its change handler; a pick by the cashier books the sale to that seller.
    void LlenarVendedores(const QStringList& Nombres, int Seleccionado);
    void cbVendedorChange();
    // A price list picked: its currency key shows; on the manual tab the typed product's price
    // of that list is proposed.
    void cbListaPreciosChange();
    // A unit picked: its key shows, it becomes the sale unit and the price follows its factor.
    void cbUnidadProductoChange();
    void ActualizarPrecioManualUnidad();
    // The series and next folio the register's (the session's CajaVenta) next cash sale takes under
    // the company's invoicing mode.
    void MostrarSerieFolio();
    // Manager mode on (true) or off on the toolbar: "Cerrar Modo Gerente" in place of
    // "Modo Gerente"; on a loaded sale the sync strip gives way while it is on.
    void MostrarModoGerente(bool Activo);
    // Each row's "Precio U." drawn again from its line's working price, an open edit dropped.
    void RestaurarPreciosUnitarios();
    // Opens manager mode while its opener shows, else closes it while its closer shows; the
    // focused look then passes from the closer to the opener.
    void btnFocusModoGerenteClick();
    // The focus after a reset or a closed modal: the customer edit while empty, else the entry
    // edit of the active tab.
    void EnfocarCaptura();

    // Set by the screens that own them: the payment modal opened by "Efectuar Venta", the
    // promotions dialog of the selected line, the cash gate run after a reset (shift and drawer
    // limit) and the sale-history overlay.
    std::function<void()> AlConfirmarVenta;
    std::function<void()> AbrirPromociones;
    std::function<void()> ValidarCajaAlIniciarVenta;

    QLabel* lblFechaActual;
    QLabel* Label12;
    QLabel* lblFechaUltimaSincVentas;
    TCajaClienteVenta* CajaClienteVenta;
    TModalSeleccionClientes* trectSeleccionClientes;
    // Header.
    QLabel* lblSerieVentaValor;
    QLabel* lblFolioVenta;
    QLabel* lblEstatusVenta;
    QLabel* lblNombreVendedor;
    QComboBox* cbVendedor;
    QLineEdit* edtDescGlobal;
    // Toolbar.
    QWidget* layBarraVentas;
    QLabel* lblNombreVendedorToolBar;
    TBotonVenta NuevaVenta;
    TBotonVenta ConfirmarVenta;
    TBotonVenta ModoGerente;
    TBotonVenta CerrarModoGerente;
    TBotonVenta SincronizarVentas;
    TBotonVenta DepositoRetiro;
    TBotonVenta Promociones;
    TBotonVenta ObservacionesEncabezado;
    TBotonVenta ConsultarHistorialVentas;
    QPushButton* spdbtnNuevaVenta;
    QPushButton* spdbtnConfirmarVenta;
    QPushButton* spdbtnModoGerente;
    QPushButton* spdbtnCerrarModoGerente;
    // Manager mode: the open and close areas and their one key twin, the sync strip.
    QWidget* trectbtnModoGerente;
    QWidget* trectbtnCerrarModoGerente;
    QPushButton* btnFocusModoGerente;
    // The sync strip: its rectangle with the button and the button's keyboard twin.
    QWidget* lytSincronizarVentaPantallaVentas;
    QWidget* rectSincronizarVentasPantallaVentas;
    QPushButton* btnFocusSincronizarVentas;
    QPushButton* spdbtnPromociones;
    QPushButton* spdbtnConsultarHistorialVentas;
    QPushButton* btnFocusEfectuarVenta;
    QPushButton* btnFocusEliminarProducto;
    // Keyboard twins of the bar and entry buttons.
    QPushButton* btnfocusNuevaVenta;
    QPushButton* btnFocusAgregarProducto;
    QPushButton* btnFocusDepoitoRetiro;
    QPushButton* btnFocusObservacionesGlobal;
    QPushButton* btnFocusPromociones;
    QPushButton* btnFocusEliminarProductoCodigo;
    // Entry tabs.
    QPushButton* trectCodigos;
    QPushButton* trectmanual;
    QStackedWidget* TabControl2;
    TPagina* tbitemCodigoEscaner;
    TPagina* tbitemManual;
    QLineEdit* edtCodigoEscaner;
    QLineEdit* Edit1;
    QLabel* lblErrorCodigoCaptura;
    TBotonVenta EliminarRegVentaCodigo;
    QWidget* layFocusCodigo;
    QLineEdit* edtElementoABuscar;
    QPushButton* spdbtnBuscarProducto;
    QLineEdit* edtCantidadProducto;
    QLineEdit* edtPrecioManual;
    // The clear buttons of the product, quantity and price edits.
    QToolButton* ClearEditButton18;
    QToolButton* ClearEditButton19;
    QToolButton* ClearedtPrecio;
    QWidget* layUnidadMedidaProducto;
    QComboBox* cbUnidadProducto;
    QLabel* lblClaveUnidadProducto;
    QWidget* Layout70;
    QPlainTextEdit* memObservacionesDetalleVenta;
    QPushButton* spdbtnAgregarProducto;
    QLabel* lblAgregarProducto;
    TBotonVenta EliminarRegGridVentas;
    QLabel* lblInfoProductoEncontrado;
    // The scale's weight box and manual reading.
    TBasculaVentas* Bascula;
    // Grid and totals.
    TRejillaVenta* strgrdDatosVenta;
    QWidget* recTotalesVenta;
    QLabel* lblCantidadProductos;
    QLabel* lblCantidadProductosUnidades;
    QWidget* Layout18;
    TPanelImpuestosVenta* PanelImpuestos;
    QLabel* lblDatoSubTotal;
    QLabel* lblDatoIva;
    QLabel* lblDatoIeps;
    QWidget* layDescuento;
    QLabel* lblTotalDescuento;
    QLabel* lblDatoTotal;
    QLabel* lblDatoimporteConLetra;
    // Modals and panels.
    QWidget* RecComplementosImpresion;
    QWidget* trectFondoLst;
    TModalBusquedaArticulo* trectBusquedaArticulo;
    TModalCatalogoDinamico* trectCatalogoDinamico;
    TModalPromociones* recMostrarPromociones;
    TModalCapasCaracteristicas* recCapasCaracteristicas;
    TModalVentasPantalla* rectFondoVentasHistorialPantallaVentas;
    QWidget* trectImprimeRemisionTicket;
    TPanelObservacionesVenta* trectFondoObservacionesEncabezado;
    QPlainTextEdit* memObservacionesVentaEncabezado;
    // The sale rate box: the sale currency's key and today's rate.
    QWidget* layTipoCambioVenta;
    QLabel* lblClaveTipoCambioVenta;
    QLineEdit* edtTipoCambioVenta;
    QPushButton* spdbtnEditarTipoCambioVenta;
    QLabel* imgEditarTipoCambioVenta;
    QLabel* imgGuardarTipoCambioVenta;
    // The payment modal's execute, cancel and automatic-payment buttons with the labels that
    // stand in for them while they are off (owned by the modal).
    QPushButton* spdbtnEejcutaVentaCatalogoDinamico;
    QLabel* lblEjecutaVentaCatalogoDinamico;
    QPushButton* spdbtnCancelaEjecutaVentaCatalogoDinamico;
    QLabel* lblCancelaEjecutaVentaCatalogoDinamico;
    QPushButton* spdbtnPagoAutomatico;
    QLabel* lblPagoAutomatico;
    // Ticket or delivery-note choice after a sale, shown by "Imprimir" when both are enabled.
    QPushButton* spdbtnImpresionTicket;
    QPushButton* spdbtnImprimirRemision;
    QPushButton* spdbtnSalirMetodosImpresion;

    // "Imprimir" of the payment modal: the executed sale by the user's printing methods.
    void spdbtnIrAImprimirReciboClick();
    // Two copies of the executed sale's ticket; the choice stays open.
    void spdbtnImpresionTicketClick();
    // The executed sale's delivery note.
    void spdbtnImprimirRemisionClick();
    // Closes the choice and starts a new sale.
    void spdbtnSalirMetodosImpresionClick();

private:
    // The notice that the sale IdVenta was kept open, with how to take it up again.
    void AvisarVentaEnEspera(int IdVenta);
    // Construction, one area each.
    QWidget* CrearBarra();
    QWidget* CrearEncabezado();
    QWidget* CrearEntrada();
    QWidget* CrearPestanaCodigo();
    QWidget* CrearPestanaManual();
    QWidget* CrearTotales();
    void CrearTipoCambioVenta(QVBoxLayout* layout);
    void CrearBotonesPago();
    void CrearImpresion();
    QWidget* CrearPanel(const char* nombre);
    // A toolbar button and its stand-in label, grey on the toolbar; a label standing on a blue
    // area takes the pale legend of a disabled white caption so that it still reads there.
    TBotonVenta CrearBoton(QWidget* padre, QHBoxLayout* fila, const char* boton,
        const char* etiqueta, const QString& texto, bool sobreAzul = false);
    // An area of the toolbar row holding one button pair.
    QWidget* CrearArea(QHBoxLayout* fila, const char* nombre, const char* boton,
        const char* etiqueta, const QString& texto, TBotonVenta& par);
    void CrearBotonesGerente(QHBoxLayout* fila);
    // The sync strip: the button in its accept-styled rectangle with its keyboard twin.
    void CrearSincronizarVentas(QHBoxLayout* fila);
    void AplicarEstilosVenta();
    void Conectar();
    void ConectarGanchos();
    void ConectarCombos();
    int ListaPreciosActual() const;
    void ProponerPrecio(const TProducto& Producto, double Factor);
    void PrepararUnidadesProducto(const QString& Numero);
    // The rate capture's hooks: a stored rate resumes the entry or the payment.
    void ConectarTipoCambio();
    void ReanudarProductoTrasTipoCambio();
    void TerminarEdicionTipoCambio();
    void FijarTipoCambioVenta();
    // The capture's services: the stock check under the busy overlay, layers, variants and
    // packages through the choice modal.
    TGanchosCaptura GanchosPagina();
    bool AgregarPaquete(const QString& Codigo, int IdCliente, int Cantidad);
    TRespuesta AgregarLineasElegidas(const std::vector<TLineaElegida>& Lineas);
    // The unit picked in cbUnidadProducto while the manual tab shows a product sold in units;
    // empty otherwise, when the product's sale unit applies.
    QString UnidadManualElegida() const;
    TUnidadCaptura UnidadDeEleccion(const TProducto& Producto) const;
    TContextoPaqueteGeneral ContextoPaquete() const;
    void CrearGemelosTeclado();
    void InstalarFoco();

    // A stored sale put back on the page (CargaVentaPantalla.h).
    void CargarVentaPorId(int IdVenta);
    void MostrarVentaConsultada(int IdVenta);
    void MostrarVentaCargada(const TVentaMostrada& Mostrada);
    void HabilitarVentaAbierta();

    // What the page holds for the logic.
    TEntradaVenta Entrada() const;
    void Mostrar(const TResultadoCaptura& Resultado);
    void DespuesDeAgregar();
    void CerrarEntradaManual();
    void VaciarEntradaManual(); // the product, quantity and price of the manual entry
    void Enfocar(TEditCaptura Edit);
    void AbrirBusqueda();
    void AbrirClaveEliminarDetalle();
    void CerrarBusqueda();
    void ElegirProductoEncontrado();
    void ElegirEnVentaAgil(const TProducto& Producto);
    void EliminarHabilitado(bool Activo);
    void LimpiarSinLineas();
    // The page's own part of a new sale: lines, totals, customer and entry; the page is built
    // with it.
    void LimpiarPagina();
    bool PermisoDescuentoProducto() const;
    // Manager mode is open (the window's manager dialogs own it).
    bool ModoGerenteAbierto() const;

    TVentaEnCurso venta_; // the general sale in progress
    std::unique_ptr<TCapturaVenta> captura_;
};
