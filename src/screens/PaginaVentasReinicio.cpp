/*
 * Wires the sales page's controls to their handlers and takes the page from one sale to the next.
 * Leaving a sale may put it on hold through captura_, then empties the page; starting one ends
 * manager mode, shows the next series and folio, loads the default customer with its currency and
 * sets the seller's permissions. captura_ holds the lines and totals, Venta() the sale's shared
 * state, and the labels only mirror them. Other screens reach the same steps through the hooks set
 * in Conectar.
 */
#include "core/Sesion.h"
#include "masterdata/VendedoresUsuario.h"
#include "sales/ClienteDefaultVenta.h"
#include "screens/PaginaVentas.h"

#include "core/Logs.h"
#include "core/login/LNPermisosOperacion.h"
#include "core/registers/CDCajas.h"
#include "masterdata/CDEmpresas.h"
#include "platform/rtl/Errores.h"
#include "platform/rtl/Reloj.h"
#include "sales/CapturaVenta.h"
#include "sales/GanchosVentaCliente.h"
#include "sales/LNPedidos.h"
#include "sales/VentaEnCurso.h"
#include "screens/DialogosGerente.h"
#include "screens/PaginaCorteCaja.h"
#include "screens/RejillaVenta.h"
#include "screens/VaciarCodigo.h"
#include "screens/VentanaPrincipal.h"

#include <QComboBox>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QStackedWidget>
#include <QTableWidget>
#include <QToolButton>

// Needs the controls, the search modal and captura_ to exist already, since it dereferences them
// all. Calling it twice would connect the handlers twice, so one click would then act two times.
void TPaginaVentas::Conectar()
{
    ConectarCombos();
    // editingFinished comes with Enter and also when the box loses the focus, so a code is handled
    // even if the cashier just moves on. The quantity box uses returnPressed instead: leaving it
    // must not add a product.
    connect(
        edtCodigoEscaner, &QLineEdit::editingFinished, this, [this] { edtCodigoEscanerExit(); });
    connect(edtElementoABuscar, &QLineEdit::editingFinished, this,
        [this] { edtElementoABuscarExit(); });
    connect(edtCantidadProducto, &QLineEdit::returnPressed, this,
        [this] { spdbtnAgregarProductoClick(); });
    connect(
        edtPrecioManual, &QLineEdit::editingFinished, this, [this] { edtPrecioManualChange(); });
    connect(ClearEditButton18, &QToolButton::clicked, this, [this] { ClearEditButton18Click(); });
    connect(ClearEditButton19, &QToolButton::clicked, edtCantidadProducto, &QLineEdit::clear);
    connect(ClearedtPrecio, &QToolButton::clicked, edtPrecioManual, &QLineEdit::clear);
    connect(spdbtnAgregarProducto, &QPushButton::clicked, this,
        [this] { spdbtnAgregarProductoClick(); });
    connect(trectCodigos, &QPushButton::clicked, this, [this] { trectCodigosClick(); });
    connect(trectmanual, &QPushButton::clicked, this, [this] { trectmanualClick(); });
    connect(
        spdbtnBuscarProducto, &QPushButton::clicked, this, [this] { spdbtnBuscarProductoClick(); });
    for (QPushButton* boton :
        { EliminarRegGridVentas.Boton, EliminarRegVentaCodigo.Boton, btnFocusEliminarProducto })
        connect(boton, &QPushButton::clicked, this, [this] { spdbtnEliminarRegGridVentasClick(); });
    connect(edtDescGlobal, &QLineEdit::editingFinished, this, [this] { edtDescGlobalExit(); });
    connect(spdbtnNuevaVenta, &QPushButton::clicked, this, [this] { spdbtnNuevaVentaClick(); });
    // AlConfirmarVenta is tested at each click, not here, so it may be assigned after this
    // connection is made.
    for (QPushButton* boton : { spdbtnConfirmarVenta, btnFocusEfectuarVenta })
        connect(boton, &QPushButton::clicked, this, [this] {
            if (AlConfirmarVenta)
                AlConfirmarVenta();
        });
    connect(spdbtnPromociones, &QPushButton::clicked, this, [this] {
        if (AbrirPromociones)
            AbrirPromociones();
    });
    TModalBusquedaArticulo* busqueda = trectBusquedaArticulo;
    connect(busqueda->spdbtnConsultaProductoLike, &QPushButton::clicked, this,
        [this] { spdbtnConsultaProductoLikeClick(); });
    // Enter in an empty filter is ignored, so it cannot launch a search without text; the search
    // button has no such check here.
    for (QLineEdit* filtro :
        { busqueda->edtNoProductoBusqueda, busqueda->edtDescripProductoBusqueda })
        connect(filtro, &QLineEdit::returnPressed, this, [this, filtro] {
            if (!filtro->text().isEmpty())
                spdbtnConsultaProductoLikeClick();
        });
    connect(busqueda->spdbtnAgregarProductoEncontrado, &QPushButton::clicked, this,
        [this] { spdbtnAgregarProductoEncontradoClick(); });
    connect(busqueda->strgrdBusquedaArticulo, &QAbstractItemView::doubleClicked, this,
        [this] { spdbtnAgregarProductoEncontradoClick(); });
    connect(busqueda->spdbtnCancelarBusquedaProducto, &QPushButton::clicked, this,
        [this] { spdbtnCancelarBusquedaProductoClick(); });
    TModeloDatosVenta& modelo = captura_->Modelo();
    // Any change in the model's lines repaints the totals from the figures captura_ kept for that
    // change, so the code that edits lines need not refresh the labels itself.
    connect(&modelo, &TModeloDatosVenta::LineasCambiadas, this,
        [this] { MostrarTotales(captura_->TotalesUltimoCambio()); });
    connect(&modelo, &TModeloDatosVenta::EdicionCapturada, this,
        [this](
            int fila, int columna, const QString& texto) { EdicionCelda(fila, columna, texto); });
    // The grid asks this for a column, and the permissions are gathered at that moment, so opening
    // or closing manager mode takes effect without rewiring. EdicionCelda gathers the same three
    // values again when the edit arrives.
    strgrdDatosVenta->PuedeEditar = [this](int columna) {
        return TCapturaVenta::PuedeEditar(
            columna, { ModoGerenteAbierto(), PermisoDescuentoProducto(), Venta().VentaCargada });
    };
    // These hooks are shared and capture this page, so they may be called only while it is alive.
    // A later assignment replaces them.
    TGanchosVentaCliente& ganchos = GanchosVentaCliente();
    ganchos.LimpiarParaNuevaVenta = [this] { LimpiarParaNuevaVenta(); };
    ganchos.DejarVenta = [this] { DejarVenta(true); };
    ganchos.TeclasRapidasVentas = [this](bool activas) { TeclasRapidasVentas(activas); };
    // With agil true the focus is left where it is.
    ganchos.EnfocarCaptura = [this](bool agil) {
        if (!agil)
            EnfocarCaptura();
    };
}

void TPaginaVentas::MostrarTotales()
{
    // Asks captura_ for the current totals, for callers that have no line change to report.
    MostrarTotales(captura_->Totales());
}

void TPaginaVentas::MostrarTotales(const TTotalesVenta& totales)
{
    lblDatoSubTotal->setText(totales.TextoSubTotal);
    lblDatoIva->setText(totales.TextoIVA);
    lblDatoIeps->setText(totales.TextoIEPS);
    lblDatoTotal->setText(totales.TextoTotal);
    lblTotalDescuento->setText(totales.TextoDescuento);
    layDescuento->setVisible(totales.MostrarDescuento);
    lblDatoimporteConLetra->setText(totales.ImporteConLetra);
    lblCantidadProductos->setText(totales.CantidadProductos);
    lblCantidadProductosUnidades->setText(totales.CantidadUnidades);
    lblCantidadProductosUnidades->setToolTip(totales.SugerenciaCantidadUnidades);
}

void TPaginaVentas::TeclasRapidasVentas(bool Activas)
{
    // Confirming needs active shortcuts, at least one line and a sale that was not loaded. With 2
    // lines and VentaCargada true, confirm stays off while the new-sale shortcut stays on.
    const bool conLineas = captura_->Modelo().rowCount() > 0;
    NuevaVenta.Habilitar(Activas);
    ConfirmarVenta.Habilitar(Activas && conLineas && !Venta().VentaCargada);
    ModoGerente.Habilitar(Activas);
    CerrarModoGerente.Habilitar(Activas);
    btnFocusModoGerente->setVisible(Activas);
    SincronizarVentas.Habilitar(Activas);
    btnFocusSincronizarVentas->setVisible(Activas);
    DepositoRetiro.Habilitar(Activas);
    Promociones.Habilitar(Activas);
    ObservacionesEncabezado.Habilitar(Activas);
    ConsultarHistorialVentas.Habilitar(Activas);
    // The label's text is itself the state tested here, so these two literals must match what is
    // written to it; LimpiarPagina writes "No Aplica". In any other status, or with the shortcuts
    // off, the label takes the button's place.
    const QString estatus = lblEstatusVenta->text();
    const bool agregar = Activas && (estatus == "ABIERTO" || estatus == "No Aplica");
    spdbtnAgregarProducto->setVisible(agregar);
    lblAgregarProducto->setVisible(!agregar);
}

// captura_ is cleared before MostrarTotales, which reads the totals back from it.
void TPaginaVentas::LimpiarDatos()
{
    captura_->LimpiarParaNuevaVenta();
    VaciarEntradaManual();
    MostrarTotales();
}

// The full reset between sales: the page, the cash-cut page if it exists, and the seller list. A
// failure while loading sellers is logged and does not stop the reset, so the seller box is
// enabled again either way.
void TPaginaVentas::LimpiarParaNuevaVenta()
{
    LimpiarPagina();
    if (TPaginaCorteCaja* corte = frmTovanel ? frmTovanel->tbItemCorteCaja : nullptr)
        corte->PrepararPagina();
    // The seller goes back to the register's; the sale is cleared whatever the reload does.
    try {
        CDConfiguracion::CargarComboVendedores();
    } catch (const std::exception& e) {
        EscribirLogExcepciones(NombreClase(e) + " Error al cargar los vendedores: " + MensajeDe(e));
    }
    cbVendedor->setEnabled(true);
}

void TPaginaVentas::LimpiarPagina()
{
    memObservacionesVentaEncabezado->clear();
    memObservacionesDetalleVenta->clear();
    VaciarCodigo(edtCodigoEscaner);
    lblInfoProductoEncontrado->clear();
    lblErrorCodigoCaptura->clear();
    CajaClienteVenta->edtRazonSocialCliente->clear();
    CajaClienteVenta->edtClienteSeleccionado->clear();
    CajaClienteVenta->edtDescCliente->clear();
    CajaClienteVenta->cbListaPrecios->setCurrentIndex(0);
    CajaClienteVenta->cbListaPrecios->setEnabled(false);
    // In Qt, enabling a container does not enable a child that was disabled on its own, so the
    // customer box's inner controls are listed besides the box itself.
    for (QWidget* control : std::initializer_list<QWidget*> { CajaClienteVenta,
             CajaClienteVenta->edtClienteSeleccionado, CajaClienteVenta->spdbtnBuscaClientesModal,
             edtCodigoEscaner, edtElementoABuscar, edtCantidadProducto, spdbtnAgregarProducto,
             spdbtnBuscarProducto })
        control->setEnabled(true);
    LimpiarDatos();
    strgrdDatosVenta->clearSelection();
    Venta().IdClienteVenta = 0;
    Venta().ClienteActual = {};
    edtDescGlobal->setText("0.00");
    // Manager mode ends whole (strip, toolbar, boxes, permissions), never by its flag alone.
    if (ModoGerenteAbierto())
        frmTovanel->DialogosGerente->Modo.Salir();
    lblEstatusVenta->setText("No Aplica");
    layUnidadMedidaProducto->hide();
    lblClaveUnidadProducto->clear();
    layTipoCambioVenta->hide();
    TerminarEdicionTipoCambio();
    // FijarTipoCambioVenta hides this button once a sale has lines, so it has to come back for the
    // next sale.
    spdbtnEditarTipoCambioVenta->show();
    lblFechaActual->setText(Ahora().date().toString("dd/MM/yyyy"));
    lblCantidadProductos->setText("0.00");
    lblCantidadProductosUnidades->setText("0.00");
    lblCantidadProductosUnidades->setToolTip("Cantidad Total: 0.00");
    // Kept last because it ends in TeclasRapidasVentas, which reads the line count and the status
    // label, both reset above.
    LimpiarSinLineas();
}

// The order matters: the current sale is left and the page emptied before the new sale's folio,
// customer and permissions are loaded. The register check, when one is set, runs at the end, on a
// page that is ready for capture.
void TPaginaVentas::spdbtnNuevaVentaClick()
{
    EscribirLogOperaciones("Se limpió pantalla para nueva venta");
    DejarVenta(true);
    IniciarNuevaVenta();
    EnfocarCaptura();
    if (ValidarCajaAlIniciarVenta)
        ValidarCajaAlIniciarVenta();
}

bool TPaginaVentas::VentaPorPerder() const
{
    return captura_->VentaPorPerder();
}

void TPaginaVentas::DejarVenta(bool Guardar)
{
    // The observations are passed on before the cleanup below erases their box. Without Guardar
    // nothing is put on hold and the id stays 0, so no notice follows.
    const int enEspera
        = Guardar ? captura_->NuevaVenta(memObservacionesVentaEncabezado->toPlainText()) : 0;
    LimpiarParaNuevaVenta();
    // Comes after the cleanup, which would otherwise clear the two labels that carry the notice.
    if (enEspera > 0)
        AvisarVentaEnEspera(enEspera);
}

void TPaginaVentas::AvisarVentaEnEspera(int IdVenta)
{
    // The sale is read back to get its stored series and folio, joined without a separator: series
    // "A" and folio "15" read as "A15".
    const TPedido venta = LNPedidos::ObtenerPedidoPorIdPedidoLocal(IdVenta);
    const QString aviso
        = QStringLiteral("La venta %1 quedó en espera; búsquela con Alt+V para continuarla.")
              .arg(venta.Serie + venta.Folio);
    lblErrorCodigoCaptura->setText(aviso);
    lblInfoProductoEncontrado->setText(aviso);
}

void TPaginaVentas::IniciarNuevaVenta()
{
    frmTovanel->DialogosGerente->Modo.Salir();
    MostrarSerieFolio();
    // Fills the sale's customer and currency, which the next call reads; the currency cannot be
    // taken before this.
    CDConfiguracion::ObtenerClienteDefaultParaVenta(Venta());
    // Without a default customer the sale goes back to the base currency.
    TomarMonedaCliente(Venta().IdClienteVenta > 0 ? Venta().MonedaVenta.IdMoneda : 0);
    PrepararPermisos(Sesion().CajaVenta().IdUsuarioVendedor);
}

void TPaginaVentas::PrepararPermisos(int IdUsuario)
{
    // Both boxes follow the rights of the user given, here the register's seller. Manager mode
    // plays no part in this check.
    edtPrecioManual->setEnabled(
        LNPermisosOperacion::ValidarPermisoCambiarPrecioProducto(IdUsuario));
    edtDescGlobal->setEnabled(LNPermisosOperacion::ValidarPermisoDescuentoGlobal(IdUsuario));
}

void TPaginaVentas::MostrarSerieFolio()
{
    const TEmpresa empresa = CDEmpresas::ObtenerEmpresaPorIdEmpresa(Sesion().IdEmpresaActual());
    // As the sale will be stored: a held sale has already taken the folio the register had.
    const TCaja caja
        = CDCajas::ObtenerCajaPorIdCaja(Sesion().CajaVenta().IdCaja, Sesion().IdEmpresaActual());
    // If the lookup finds no register (IdCaja not above 0), the session's copy supplies the series
    // and folio.
    const CDCajas::TParSerieFolio par
        = CDCajas::ParSerieFolio(caja.IdCaja > 0 ? caja : Sesion().CajaVenta(),
            CDCajas::TDocumentoFolio::Venta, 2, CDCajas::FacturaCadaVenta(empresa));
    lblSerieVentaValor->setText(par.Serie);
    lblFolioVenta->setText(par.Folio);
}
