#pragma once

#include "entities/ECodigoAlterno.h"
#include "entities/EProducto.h"
#include "entities/ERespuesta.h"
#include "platform/ui/Controles.h"
#include "sales/VentaEnCurso.h"

#include <QComboBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

#include <functional>
#include <memory>
#include <optional>
#include <vector>

struct TClienteAgilMostrado;
struct TEntradaDetalleAgil;
struct TLineaElegida;
class TAyudaVentaAgil;
class TConfirmacionVentaAgil;
class TConsultaPrecioVentaAgil;
class TDescuentoVentaAgil;
class TLectorBascula;
class TModalCapasCaracteristicas;
class TListaVentaAgil;
class TModalPagoVentaAgil;
class TReferenciaVentaAgil;
class TVentasAgilBusqueda;

// Quantity and code of what was typed in the agile entry: "3*P11" is 3 of P11, "P11" one.
// `Valida` is false when the part before "*" is not a quantity above 0 or no code follows it.
struct TEntradaVentaAgil {
    double Cantidad = 1;
    bool CantidadIndicada = false; // the text began with "n*"
    QString Codigo;
    bool Valida = true;
};
TEntradaVentaAgil SepararEntradaVentaAgil(const QString& Texto);

// The agile-sale page (tbiVentaAgil): one entry for codes with an optional "n*" quantity, the
// lines as tiles, the totals, the round hold and pay buttons, the Alt+letter shortcut buttons,
// the overlays and the payment drawer. The sale's logic lives in LNVentaAgil; the page passes it
// what it needs and shows its answers.
class TPaginaVentaAgil : public TPagina {
public:
    explicit TPaginaVentaAgil(QWidget* padre = nullptr);
    ~TPaginaVentaAgil() override;

    // Called when the menu opens the page: customer label and a clean sale.
    void PrepararVentaAgil();
    // The register gives no customer: one must be chosen (the choice has no cancel).
    void ElegirClienteObligatorio();
    // The customer label and rate box after the sale took a customer
    // (CDClientes::EstablecerClienteVentaAgil).
    void MostrarClienteAgil(const TClienteAgilMostrado& Mostrado);
    // The scale panel follows the register's scale address; while it shows, the page polls the
    // scale. Leaving the page stops the polling.
    void PrepararBasculaAgil();

    // Entry.
    void edtProductoVentaAgilKeyUp(int Tecla);
    void cbUnidadMedidaProductoAgilChange();
    // Shortcut actions.
    void spdbtnAtajosVentaAgilClick();
    void lblAyudaVentaAgilClick();
    void spdbtnCerrarAyudaVentaAgilClick();
    void spdbtnCapturaproductoVentaAgilClick();
    void spdbtnEliminarProductoVentaAgilClick();
    void spdbtnCancelarVentaAgilClick();
    void spdbtnPonerVentaEnEsperaVentaAgilClick();
    void spdbtnCambiarClienteVentaAgilClick();
    void spdbtnModuloPagoVentaAgilClick();
    void spdbtnDescuentoVentaAgilClick();
    void spdbtnDescuentoProductoVentaAgilClick();
    void spdbtnPrecioProductoVentaAgilClick();
    void spdbtnBuscarVentaAgilClick();
    void spdbtnReimprimirTicketVentaAgilClick();
    // Invoices the agile sale just paid; nothing for an unpaid one.
    void spdbtnFacturarVentaAgilClick();
    void spdbtnReferenciaVentaAgilClick();
    // The reference typed for a sale already open is stored on its header; a sale not created
    // yet takes it when it is.
    void spdbtnAceptarReferenciaVentaAgilClick();
    void spdbtnObtenerPesoVentaAgilClick();
    void spdbtnAbrirModoGerenteVentaAgilClick();
    void spdbtnCerrarModoGerenteVentaAgilClick();
    // The product search of the sale screen, in its agile use: a pick fills the entry.
    void spdbtnBuscarProductoVentaAgilClick();
    // The price check: a code's price for the agile customer; it adds nothing to the sale.
    void spdbtnVerificarPrecioProductoVentaAgilClick();
    void spdbtnConsultarPrecioProductoClick();
    void spdbtnCerrarConsultarPrecioProductoClick();
    // The promotions active for the product of the selected line.
    void spdbtnConsultarPromocionesVentaAgilClick();
    // The cash modal, for a withdrawal.
    void spdbtnRetiroEfectivoVentaAgilClick();
    // The observations panel of the sale screen: the sale's remarks, or the notes of the next
    // line added.
    void spdbtnObservacionesVentaAgilClick();
    void spdbtnObservacionesProductoVentaAgilClick();
    // Back from an overlay: the shortcut buttons show and the entry takes the focus.
    void RegresarFocoAgil();
    // Runs the action of an Alt+letter key (the help overlay's buttons too).
    void EjecutarTecla(char Letra);
    // Alt + Letra typed on the page: runs its shortcut button while the shortcuts show (no
    // overlay open); true when the letter is one of the keys.
    bool TeclaRapida(char Letra);
    // Arrow keys move the selected tile.
    void MoverSeleccion(int Paso);
    // Enter on the window while the drawer is shown.
    void PagarConEnter();
    void CerrarDrawer();
    // Rebuilds every tile from the sale's lines and refreshes counters and total.
    void ReconstruirLineas();
    void ActualizarTotales();

    // Sale state as the screen sees it.
    int EstatusVenta() const;
    bool DrawerVisible() const;

    TListaVentaAgil& Lineas() { return *lineas_; }
    // The agile sale in progress, which this page owns.
    TVentaEnCurso& Venta() { return venta_; }

    // The weight of edtBasculaAgil while the scale panel shows and its reading did not fail.
    std::optional<double> PesoBasculaAgil() const;
    // The shown weight converted into the sale unit of the product typed in edtProductoVentaAgil.
    void imgBasculaAgilClick();
    // Set when an Enter confirmed an exchange rate, so that the same Enter does not pay.
    bool EnterEnTipoCambioAgil = false;

    // Header.
    QWidget* recVentaAgil;
    QLabel* lblClienteVentaAgil;
    QWidget* layTipoCambioClienteAgil;
    QLabel* lblMonedaTipoCambioClienteAgil;
    QLineEdit* edtTIpoCambioClienteAgil;
    QWidget* recModificarTipoCambioClienteAgil;
    QLabel* lblArticulosVentaAgil;
    QLabel* lblCantidadTotalVentaAgil;
    QWidget* layTotalesVentaAgil;
    QLabel* lblTotalVentaAgil;
    QWidget* layCambioVentaAgil;
    QLabel* lblTotalCambioVentaAgil;
    // Entry.
    QLineEdit* edtProductoVentaAgil;
    QWidget* layUnidadMedidaProductoAgil;
    QLabel* lblUnidadMedidaProductoAgil;
    QComboBox* cbUnidadMedidaProductoAgil;
    QLabel* lblMensajeVentaAgil;
    // What the last action did to the sale (a hold), until the next code is entered.
    QLabel* lblAvisoVentaAgil;
    // Scale panel: shown while the register has a scale address.
    QWidget* layBasculaAgil;
    QLineEdit* edtBasculaAgil;
    QPushButton* imgBasculaAgil;
    QPushButton* btnBasculaAgil;
    TLectorBascula* LectorBasculaAgil;
    // Lines.
    QWidget* LayContProductos;
    QLabel* lblVentaCancelada;
    // Round buttons.
    QPushButton* lblAyudaVentaAgil;
    QWidget* recPonerVentaEnEspera;
    QPushButton* lblPonerVentaEnEspera;
    QWidget* recPagarVentaAgil;
    QPushButton* spdbtnModuloPagoVentaAgil;
    // Shown while manager mode is open; closes it.
    QWidget* recModoGerenteVentaAgil;
    QPushButton* spdbtnCerrarModoGenrenteVentaAgil;
    // Shortcut buttons (Alt + letter) and overlays.
    QWidget* layTeclasRapidasVentaAgil;
    TAyudaVentaAgil* recFondoAyudaVentaAgil;
    TConfirmacionVentaAgil* recFondoConfirmacion;
    TDescuentoVentaAgil* recFondoDescuentoVentaAgil;
    TVentasAgilBusqueda* recFondoVentasAgil;
    TVentasAgilBusqueda* recFondoReimprimirTicketVentaAgil;
    TReferenciaVentaAgil* RecFondoReferenciaVentaAgil;
    TModalPagoVentaAgil* ModalPagoVentaAgil;
    TConsultaPrecioVentaAgil* recFondoConsultarPrecioProducto;
    TModalCapasCaracteristicas* recCapasCaracteristicas;

protected:
    void resizeEvent(QResizeEvent* evento) override;
    void hideEvent(QHideEvent* evento) override;

private:
    QWidget* CrearEncabezado();
    QWidget* CrearEntrada();
    QWidget* CrearBotones();
    void CrearTeclasRapidas();
    void CrearOverlays();
    void AplicarEstilosVentaAgil();

    // Entry steps.
    // Desconocido: no product, package or scale label takes the code.
    enum class TResolucionAgil { Producto, Paquete, Desconocido, Detener };
    TResolucionAgil ResolverProducto(TEntradaVentaAgil& Entrada, TProducto& Producto);
    TResolucionAgil ResolverEtiqueta(TEntradaVentaAgil& Entrada, TProducto& Producto);
    bool OfrecerCapasCaracteristicas(const TProducto& Producto);
    void AgregarPaquete(double Cantidad);
    void AgregarPaqueteActual();
    TEntradaDetalleAgil EntradaDetalle(const TProducto& Producto, double Cantidad) const;
    TRespuesta AgregarLineasElegidas(const std::vector<TLineaElegida>& Lineas);
    void CrearBascula(QWidget* Entrada, QHBoxLayout* Fila);
    void ConectarEleccion();
    // The sale screen's panels and hooks that serve this page too.
    void ConectarPaneles();
    void AbrirObservaciones(bool Producto);
    void GuardarObservaciones(const QString& Texto);
    void RestablecerTituloObservaciones();
    void MostrarPrecioConsultado(int IdProducto, const QString& Codigo);
    // The unit choice of the product the code `Codigo` named; true when it opened.
    bool ElegirUnidad(const TProducto& Producto, const QString& Codigo);
    bool CrearEncabezadoSiFalta();
    // CantidadIndicada: the cashier gave the quantity, which the scale's reading never replaces.
    void AgregarProducto(const TProducto& Producto, double Cantidad, bool CantidadIndicada);
    void TerminarEntrada();

public:
    // Clears the screen and the in-memory sale (a held sale stays stored).
    void LimpiarVenta();
    // Sign-out: the open sale (it stays stored open) and the customer are put aside for
    // `Usuario` and the page empties.
    void ApartarVenta(const QString& Usuario);
    // The sale and customer put aside come back when `Usuario` is the one who left them; for
    // anyone else they are forgotten (the open sale is still in the sales list).
    void RetomarVenta(const QString& Usuario);

private:
    // Overlays: hide the shortcuts and the help while one is open; back to the entry after.
    void AbrirOverlay(QWidget* Panel, QWidget* Foco);
    void CerrarOverlay(QWidget* Panel);
    void AceptarConfirmacion(const QString& Accion);
    void AceptarDescuento(const QString& Titulo, double Valor);
    void CargarVenta(int IdPedido);
    void ReimprimirVenta(int IdPedido);
    int LineaSeleccionada() const;

    TVentaEnCurso venta_;
    struct TVentaApartada {
        QString Usuario;
        int IdPedido = 0; // the open sale, 0 for a customer alone
        TCliente Cliente;
    };
    std::optional<TVentaApartada> apartada_;
    std::unique_ptr<TListaVentaAgil> lineas_;
    TProducto productoElegido_;
    QString codigoElegido_; // the code the chosen product was entered or picked as
    TCodigoAlterno codigoAlterno_; // the scale label of the entry, when it was one
    int idCaracteristica_ = 0; // the variant of a variant code
    QString notasCaracteristica_; // its text, for the line notes
    bool observacionesProducto_ = false; // the observations panel is open for the next line
    QString notasProducto_; // the notes of the next line added
};
