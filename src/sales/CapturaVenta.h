#pragma once

#include "entities/ECodigoAlterno.h"
#include "entities/EProducto.h"
#include "entities/ERespuesta.h"
#include "entities/ETipoCambio.h"
#include "masterdata/HorarioCategoria.h"
#include "sales/CDPromociones.h"
#include "sales/ModeloDatosVenta.h"
#include "sales/ModeloImpuestosVenta.h"
#include "sales/VentaEnCurso.h"
#include "sales/VentaPorGuardar.h"

#include <QString>

#include <functional>

// The logic of the general sale's lines: code entry and look-ups, adding and grouping lines,
// editing and deleting them, the global discount, the totals and the tax panel. The page reads
// its controls, passes their values here and shows what the answer says; nothing here reads or
// writes a widget. Main thread.

// What the page does with an answer.
enum class TAccionCaptura {
    Ninguna, // nothing changed (an empty code)
    Agregada, // a line was added, or its quantity went into an equal row
    Preparada, // manual entry: the product is found, fill the entry edits from the answer
    ElegirProducto, // several products share the code: offer Candidatos in the search modal
    BuscarProducto, // not found: open the product search
    Paquete, // a package code: the add button adds it
    Seleccion, // the layer, variant or package handling took the code (its modal is open)
    Mensaje, // show Mensaje where Destino says; nothing changed
    ClaveGerente, // the deletion waits for the manager key
    Rechazada, // a grid edit was refused: the row shows its last accepted values
};

// Where a message goes.
enum class TDestinoMensaje {
    Ninguno,
    ErrorCodigo, // lblErrorCodigoCaptura
    InfoProducto, // lblInfoProductoEncontrado
    ErrorEInfo, // both lblErrorCodigoCaptura and lblInfoProductoEncontrado
    Caja, // a message box
};

// The entry edit that takes the focus after a refused input.
enum class TEditCaptura {
    Ninguno,
    Cliente, // edtClienteSeleccionado
    Producto, // edtElementoABuscar
    Cantidad, // edtCantidadProducto
};

struct TResultadoCaptura {
    TResultadoCaptura() = default;
    TResultadoCaptura(TAccionCaptura Accion_, QString Mensaje_ = {},
        TDestinoMensaje Destino_ = TDestinoMensaje::Ninguno)
        : Accion(Accion_)
        , Mensaje(std::move(Mensaje_))
        , Destino(Destino_)
    {
    }

    TAccionCaptura Accion = TAccionCaptura::Ninguna;
    QString Mensaje;
    TDestinoMensaje Destino = TDestinoMensaje::Ninguno;
    AProducto Candidatos; // ElegirProducto
    bool VaciarCodigo = false; // empty edtCodigoEscaner
    TEditCaptura Enfocar = TEditCaptura::Ninguno;
    // The manual entry edits (edtElementoABuscar, edtCantidadProducto, edtPrecioManual) emptied.
    bool VaciarEntrada = false;
    // The manual add ended (a line added, or refused by the stock or the cost): the entry and
    // its unit choice emptied and the product edit focused for the next one.
    bool CerrarManual = false;
    // Preparada: the texts for edtElementoABuscar, edtCantidadProducto and edtPrecioManual.
    QString Codigo;
    QString Cantidad;
    QString Precio;
    QString TextoEdicion; // the text the edited control shows now (edtDescGlobal "###0.00")
};

// What the page holds when a product is entered.
struct TEntradaVenta {
    bool HayCliente = false; // edtClienteSeleccionado is not empty
    int ListaPrecios = 1; // the item of cbListaPrecios, 1 to 10
    QString Observaciones; // memObservacionesDetalleVenta
    // A scanned product sold in a weighed unit takes its quantity from the scale.
    bool UsarBascula = false;
    QString LecturaBascula; // edtBascula, "Error..." when the reading failed
    QString Folio; // lblFolioVenta, for the operation log
};

// The manual tab's add button.
struct TEntradaManual : TEntradaVenta {
    QString Codigo; // edtElementoABuscar
    QString Cantidad; // edtCantidadProducto
    QString Precio; // edtPrecioManual
    bool PrecioEditado = false; // the cashier typed the price
    QString ClaveUnidad; // lblClaveUnidadProducto while layUnidadMedidaProducto shows
};

// The layer or variant picked in the choice modal for a plain product.
struct TEleccionCapa {
    int IdCapa = 0;
    int IdCaracteristica = 0;
    QString Texto; // "Serie: ... Lote: ... Pedimento :..." or the three variant descriptions
    // The unit the quantity is in, for a product sold in units; empty: its sale unit.
    QString ClaveUnidad;
};

// Who may edit grid cells.
struct TPermisosEdicion {
    bool ModoGerente = false;
    bool DescuentoProducto = false; // ValidarPermisoDescuentoProducto of the user
    bool VentaCargada = false; // a finished sale on view: nobody edits it
};

// Totals as the labels show them.
struct TTotalesVenta {
    double SubTotal = 0;
    double IVA = 0;
    double IEPS = 0;
    double Total = 0;
    double Descuento = 0;
    QString TextoSubTotal; // lblDatoSubTotal ("$0" without lines)
    QString TextoIVA; // lblDatoIva
    QString TextoIEPS; // lblDatoIeps
    QString TextoTotal; // lblDatoTotal
    QString TextoDescuento; // lblTotalDescuento
    bool MostrarDescuento = false; // layDescuento
    QString ImporteConLetra; // lblDatoimporteConLetra, empty when the total is 0
    QString CantidadProductos; // lblCantidadProductos: the rows, two decimals
    // lblCantidadProductosUnidades and its hint: the quantities of the lines not withdrawn, in
    // all and per unit key.
    QString CantidadUnidades;
    QString SugerenciaCantidadUnidades;
};

// The services the lines need from elsewhere. GanchosCaptura(Venta) gives the real ones for the
// sale Venta; a test or another screen may replace any of them. An empty hook means "nothing to
// do there".
struct TGanchosCaptura {
    std::function<bool()> HayInternet; // CheckInternet
    // The online stock of a product in a warehouse (wsProductos ObtenerExistencia); the page may
    // wrap it in the busy overlay.
    std::function<TRespuesta(int IdProducto, int IdAlmacen)> ObtenerExistencia;
    // The rate of the price list's currency; not Encontrado opens the rate capture and stops.
    std::function<TValorTipoCambio()> TipoCambioPrecio;
    // Today's rate of the sale currency; false opens the rate capture and stops the entry.
    std::function<bool()> ValidarTipoCambioHoy;
    // The sale hours of the category of product IdProducto (the one picked), or of the product
    // the code finds when IdProducto is 0 (a refusal carries the category's message).
    std::function<THorarioCategoria(const QString& Codigo, int IdProducto)> ValidarHorario;
    // Layers, variants and packages: true when the code was taken (a modal opened or the
    // package went on the sale).
    std::function<bool(const QString& Codigo, double Cantidad)> MostrarCapas;
    std::function<bool(const QString& Codigo, double Cantidad)> MostrarCaracteristicas;
    std::function<bool(const QString& Codigo, int IdCliente, int Cantidad)> AgregarPaquete;
    // A scanned scale label or alternate code.
    std::function<TCodigoAlterno(const QString& Codigo)> DecodificarBascula;
    // The stock check of a line whose quantity changes; false refuses the new quantity.
    std::function<bool(const TPedidoDetalle& Detalle, double Cantidad)> ValidarExistenciaDetalle;
    // Stock given back for a deleted layer or variant line, in base units.
    std::function<void(int IdCapa, double CantidadBase)> AumentarExistenciaCapa;
    std::function<void(int IdCaracteristica, double CantidadBase)> AumentarExistenciaCaracteristica;
    // A held sale (IdVentaEnEspera) is saved again after a change; 1 add, 3 edit. Its lines in
    // `EnCurso` take the stored ids.
    std::function<void(int Modo, const TVentaPorGuardar& Venta, TVentaEnCurso& EnCurso)>
        ActualizarVentaEnEspera;
};

TGanchosCaptura GanchosCaptura(TVentaEnCurso& Venta);

// Settings, company data and tax lines are read once and kept until this is called (after a
// download or a change of company or customer).
void InvalidarCacheCaptura();

class TCapturaVenta {
public:
    explicit TCapturaVenta(TVentaEnCurso& Venta);
    TCapturaVenta(TVentaEnCurso& Venta, TGanchosCaptura Ganchos);

    // The sale whose lines this capture works on.
    TVentaEnCurso& Venta() { return venta_; }
    const TVentaEnCurso& Venta() const { return venta_; }
    TModeloDatosVenta& Modelo() { return modelo_; }
    TModeloImpuestosVenta& ModeloImpuestos() { return impuestos_; }

    // edtCodigoEscaner left with Texto: "3*" + barcode, a barcode, a scale label...
    TResultadoCaptura EntradaCodigo(const QString& Texto, const TEntradaVenta& Entrada);
    // A product picked in the same-code list: added without asking again.
    // From the manual tab (Manual) the edits are filled instead (Preparada).
    TResultadoCaptura ElegirProducto(int IdProducto, const TEntradaVenta& Entrada, bool Manual);
    // edtElementoABuscar left with Codigo (manual tab).
    TResultadoCaptura InsertaProducto(const QString& Codigo, const TEntradaVenta& Entrada);
    // The manual tab's add button.
    TResultadoCaptura AgregarProductoVenta(const TEntradaManual& Entrada);
    // The manual tab's search button with Codigo typed: the product of that number becomes the
    // chosen one and fills the entry edits ("Producto obtenido"), or the search opens; nothing
    // while a product is already chosen.
    TResultadoCaptura BuscarProductoManual(const QString& Codigo, const TEntradaVenta& Entrada);

    // The choice modal accepted for the product of Codigo: its line carries the layer or variant
    // (their stock was checked by the modal).
    TResultadoCaptura AgregarConEleccion(const QString& Codigo, double Cantidad,
        const TEleccionCapa& Eleccion, const TEntradaVenta& Entrada);

    // The lines the package road appended to DetallesVentaActual, put on the grid.
    void IncorporarLineasPaquete();

    // Whether a cell of that column may be opened for editing.
    static bool PuedeEditar(int Columna, const TPermisosEdicion& Permisos);
    // A grid edit of column 2 (quantity), 3 (unit price) or 4 (discount).
    TResultadoCaptura EditarCelda(
        int Fila, int Columna, const QString& Texto, const TPermisosEdicion& Permisos);
    // edtDescGlobal changed; a refused value leaves the discount as it was.
    TResultadoCaptura AplicarDescuentoGlobal(const QString& Texto);
    // The delete button with the selected row (-1: none). ClaveGerente when the deletion waits
    // for the manager key; then EliminarDetallesSeleccionados runs once the key is accepted.
    TResultadoCaptura Eliminar(int FilaSeleccionada, bool ModoGerente);
    TResultadoCaptura EliminarDetallesSeleccionados(int FilaSeleccionada);

    // A saved sale's lines put on the grid (a held sale loaded again), priced again.
    void CargarDetalles(const APedidoDetalle& Detalles);
    // The stored sale IdVenta's lines shown as stored (not priced again), with their tax panel.
    void MostrarLineasGuardadas(ALineaVenta Lineas, int IdVenta);
    // An empty sale: lines, totals, tax panel, discounts, promotion bookkeeping and the package
    // in capture.
    void LimpiarParaNuevaVenta();
    // Lines that leaving the sale without storing would lose: not held, not a loaded sale.
    bool VentaPorPerder() const;
    // Leaving the sale: the lines on screen are kept as an open sale when they would be lost and
    // the sale has a customer; then the sale is emptied. The id of the open sale stored, 0 for
    // none.
    int NuevaVenta(const QString& Observaciones);
    // The tax panel's rows as the sale stores them (caption and amount).
    AImpuestoDesglosado ImpuestosDesglosados() const;

    TTotalesVenta Totales() const;
    // The totals as of the last change of the lines (computed once per change, before any
    // other receiver of LineasCambiadas runs).
    const TTotalesVenta& TotalesUltimoCambio() const { return totales_; }
    // A line whose amount is 0 (the payment refuses it unless the company allows it).
    bool ExisteDetalleImporteCero() const;

private:
    // A product on its way to the grid.
    struct TNuevaLinea {
        TProducto Producto;
        double Cantidad = 0; // in sale units
        double Precio = 0; // unit price in the sale currency, before promotions
        double Factor = 1; // sale units per base unit
        QString ClaveUnidad;
        double TipoCambio = 1; // rate of the price's currency
        QString Observaciones;
        bool PrecioDeEtiqueta = false; // the price came from a scale label: no promotion
        double PrecioEtiqueta = 0; // that price, for the cost check
        int IdCapa = 0; // the layer or variant picked in the choice modal
        int IdCaracteristica = 0;
        QString TextoSeleccion; // its text, added to the notes
    };

    // CantidadIndicada: the cashier gave the quantity (a "3*" prefix, the choice modal), which
    // the scale's reading never replaces.
    TResultadoCaptura AgregarEscaneado(TProducto Producto, const QString& Codigo, double Cantidad,
        bool CantidadIndicada, const TEntradaVenta& Entrada);
    TResultadoCaptura AgregarManual(const TEntradaManual& Entrada, double Cantidad);
    TResultadoCaptura AgregarLinea(const TNuevaLinea& Nueva, TDestinoMensaje Destino, int Lista);
    // The promotion, notes, price and taxes of a line not yet on the grid.
    void PrecioLineaNueva(
        TLineaVenta& Linea, const TNuevaLinea& Nueva, IPantallaPromociones& Pantalla);
    QString ValidarExistenciaProductoVenta(int IdProducto, double CantidadBase);
    bool Agrupar(const TNuevaLinea& Nueva, const TLineaVenta& Linea, int Lista);
    // Prices every line again from its own values (with the promotions evaluated again when
    // Promociones), rebuilds the tax panel; all or nothing: throws and keeps the old lines.
    void Recalcular(ALineaVenta Lineas, bool Promociones, int Lista);
    // The checks of a cell edit: the line takes the typed value, or the refusal comes back. A
    // quantity accepted moves a layer or variant line's stock.
    TResultadoCaptura RevisarEdicion(TLineaVenta& Linea, int Columna, const QString& Texto);
    void Publicar(ALineaVenta Lineas);
    // A held sale is written back after each change (1: lines, 3: lines and discounts); the
    // lines take the ids of their stored rows.
    void GuardarEnEspera(int Modo);

    TVentaEnCurso& venta_;
    TGanchosCaptura ganchos_;
    TCodigoAlterno codigoAlterno_;
    TProducto productoActual_;
    QString codigoPendiente_; // the code whose same-code choice is open
    bool esPaquete_ = false;
    TEleccionCapa eleccion_; // the choice of the line being added
    int lista_ = 1;
    TModeloDatosVenta modelo_;
    TModeloImpuestosVenta impuestos_;
    TTotalesVenta totales_;
};
