/*
 * Handlers of the agile sale screen: they act on the sale held in venta_, through LNVentaAgil and
 * LNPedidos, and then bring the tiles and labels back in step with it. ReconstruirLineas redraws
 * the tiles and ActualizarTotales the totals, so a change to the sale's lines needs both. Editing
 * handlers first check the order status, and 1 is the one that lets lines, discounts and prices
 * change. Dialogs open through AbrirOverlay and close through CerrarOverlay, which gives the focus
 * back to the product box. The payment drawer has its own pair, spdbtnModuloPagoVentaAgilClick and
 * CerrarDrawer, because it also disables that box.
 */
#include "core/Sesion.h"
#include "documents/TicketVenta.h"
#include "sales/CDClientesVenta.h"
#include "screens/PaginaVentaAgil.h"

#include "core/Logs.h"
#include "core/database/LNGenerales.h"
#include "core/login/LNConfiguracion.h"
#include "documents/InicioFacturacion.h"
#include "masterdata/CDClientes.h"
#include "masterdata/LNEmpresas.h"
#include "platform/rtl/Errores.h"
#include "platform/rtl/Mascaras.h"
#include "platform/rtl/Redondeo.h"
#include "platform/ui/Mensajes.h"
#include "products/LNPaquetes.h"
#include "products/LNProductos.h"
#include "sales/GanchosVentaCliente.h"
#include "sales/ImpuestosLineaVenta.h"
#include "sales/LNPedidos.h"
#include "sales/LNVentaAgil.h"
#include "sales/VentaEnCurso.h"
#include "screens/AyudaVentaAgil.h"
#include "screens/ConfirmacionVentaAgil.h"
#include "screens/DescuentoVentaAgil.h"
#include "screens/DialogosGerente.h"
#include "screens/ListaVentaAgil.h"
#include "screens/ModalBusquedaArticulo.h"
#include "screens/ModalPagoVentaAgil.h"
#include "screens/ModalSeleccionClientes.h"
#include "screens/PaginaVentas.h"
#include "screens/ReferenciaVentaAgil.h"
#include "screens/TeclasVentaAgil.h"
#include "screens/UnidadEstilos.h"
#include "screens/VentanaPrincipal.h"
#include "screens/VentasAgilBusqueda.h"

namespace {

// Rounds to two decimals with halves going away from zero: 0.125 gives 0.13 and -0.125 gives
// -0.13.
double Dos(double valor)
{
    return Redondear(valor, 2, ModoRedondeo::MitadAlejandoseDeCero);
}

} // namespace

// Read from the order on each call, so a status written in memory, such as the 3 set after
// cancelling, counts at once for the next handler.
int TPaginaVentaAgil::EstatusVenta() const
{
    return venta_.PedidoVentaAgil.IdEstatus;
}

bool TPaginaVentaAgil::DrawerVisible() const
{
    return ModalPagoVentaAgil->isVisible();
}

void TPaginaVentaAgil::PrepararVentaAgil()
{
    // The agile sale's customer is its own (the register's default, the general public or the
    // one chosen here), never the one the general sale happens to have.
    lblClienteVentaAgil->setText(venta_.ClienteVenta.RazonSocial.isEmpty()
            ? QStringLiteral("Publico en general")
            : venta_.ClienteVenta.RazonSocial);
    // The hook captures this page, so it must not be called once the page has been destroyed.
    GanchosVentaCliente().LimpiarVentaAgil = [this] { LimpiarVenta(); };
    // A sale in status 1 survives leaving the page and coming back; one in another status is
    // cleared on entry.
    if (EstatusVenta() != 1)
        LimpiarVenta();
    PrepararBasculaAgil();
    ConectarPaneles();
    edtProductoVentaAgil->setFocus();
}

void TPaginaVentaAgil::MostrarClienteAgil(const TClienteAgilMostrado& Mostrado)
{
    lblClienteVentaAgil->setText(Mostrado.RazonSocial);
    layTipoCambioClienteAgil->setVisible(Mostrado.OtraMoneda);
    // The currency and rate boxes are written only when there is something to show, so an empty
    // rate text leaves the earlier rate in its box.
    if (Mostrado.OtraMoneda)
        lblMonedaTipoCambioClienteAgil->setText(Mostrado.ClaveMoneda);
    if (!Mostrado.TextoTipoCambio.isEmpty())
        edtTIpoCambioClienteAgil->setText(Mostrado.TextoTipoCambio);
}

// Empties the sale first and the screen after it, since ActualizarTotales reads its figures from
// venta_ and would otherwise show those of the old sale.
void TPaginaVentaAgil::LimpiarVenta()
{
    LNVentaAgil::LimpiarVentaAgil(venta_);
    lineas_->EliminarListaVentaAgil();
    // -1 means no tile is selected, and from there MoverSeleccion(1) lands on tile 0.
    lineas_->LineaSeleccionadaAgil = -1;
    ModalPagoVentaAgil->QuitarFilas();
    ActualizarTotales();
    lblTotalVentaAgil->setText(TextoDinero(Sesion().MascaraMoneda(), 0));
    // CargarVenta hides this button for a sale in a foreign currency, so a new sale has to bring
    // it back.
    recModificarTipoCambioClienteAgil->show();
    lblVentaCancelada->hide();
    // 85 is the height without the change row; PagarConEnter raises it to 110 when it shows that
    // row.
    layTotalesVentaAgil->setMinimumHeight(85);
    layCambioVentaAgil->hide();
    layUnidadMedidaProductoAgil->hide();
    EnterEnTipoCambioAgil = false;
    RecFondoReferenciaVentaAgil->edtReferenciaVentaAgil->clear();
    notasProducto_.clear();
}

void TPaginaVentaAgil::ActualizarTotales()
{
    const CDVentaAgil::TCantidadArticulosAgil cantidades
        = LNVentaAgil::ActualizarCantidadArticulosVentaAgil(venta_);
    lblArticulosVentaAgil->setText(cantidades.Articulos);
    lblCantidadTotalVentaAgil->setText(cantidades.CantidadTotal);
    lblCantidadTotalVentaAgil->setToolTip(cantidades.Sugerencia);
    lblTotalVentaAgil->setText(LNVentaAgil::TextoTotalVentaAgil(venta_));
    // Hold and pay need a stored order in status 1. Their visibility is also read as state:
    // spdbtnPonerVentaEnEsperaVentaAgilClick and spdbtnModuloPagoVentaAgilClick decide by it, so
    // hiding either button also disables its action.
    const bool abierta = venta_.PedidoVentaAgil.IdPedido > 0 && EstatusVenta() == 1;
    recPonerVentaEnEspera->setVisible(abierta);
    recPagarVentaAgil->setVisible(abierta);
}

// Draws the tiles again from the sale's lines, in their order. A line with neither a product nor a
// package id gets no tile, so a tile's position need not equal its index in DetallesVentaAgil;
// LineaSeleccionada translates between the two.
void TPaginaVentaAgil::ReconstruirLineas()
{
    lineas_->EliminarListaVentaAgil();
    for (const TPedidoDetalle& linea : venta_.DetallesVentaAgil) {
        if (linea.IdProducto > 0) {
            TProducto producto = LNProductos::ObtenerProductoPorIdProducto(linea.IdProducto);
            // A product that left the catalogue shows as it was sold.
            if (producto.IdProducto <= 0) {
                producto.NumeroProducto = linea.NumeroProducto;
                producto.Descripcion = linea.DescripcionProducto;
            }
            lineas_->CrearLineaProductoVentaAgil(linea, producto);
        } else if (linea.IdPaquete > 0) {
            TPaquete paquete = LNPaquetes::ObtenerPaquetePorIdPaquete(linea.IdPaquete);
            // Packages follow the same rule as products: one that is no longer found takes its
            // code and description from the sold line.
            if (paquete.IdPaquete <= 0) {
                paquete.Codigo = linea.NumeroProducto;
                paquete.Descripcion = linea.DescripcionProducto;
            }
            lineas_->CrearLineaPaqueteVentaAgil(linea, paquete);
        }
    }
}

// Keys and the help overlay.

void TPaginaVentaAgil::EjecutarTecla(char Letra)
{
    // The loop does not stop at the first match, so if two entries shared a letter both handlers
    // would run. Entries without a handler are passed over.
    for (const TTeclaVentaAgil& tecla : TeclasVentaAgil()) {
        if (tecla.Letra != Letra || !tecla.Manejador)
            continue;
        // Every letter except 'y' hides the help before its handler runs.
        if (Letra != 'y')
            recFondoAyudaVentaAgil->hide();
        (this->*tecla.Manejador)();
    }
}

// Answers whether the letter belongs to the key table, not whether something was done: it is also
// true when the shortcut panel is hidden or the page is disabled and no button gets clicked.
bool TPaginaVentaAgil::TeclaRapida(char Letra)
{
    for (const TTeclaVentaAgil& tecla : TeclasVentaAgil()) {
        if (tecla.Letra != Letra)
            continue;
        // The button is looked up by object name and used directly, so each table entry must name
        // a QPushButton inside this panel. Renaming a button means changing the table too.
        if (layTeclasRapidasVentaAgil->isVisibleTo(this) && isEnabled())
            layTeclasRapidasVentaAgil->findChild<QPushButton*>(tecla.Boton)->click();
        return true;
    }
    return false;
}

void TPaginaVentaAgil::spdbtnAtajosVentaAgilClick()
{
    if (recFondoAyudaVentaAgil->isHidden())
        lblAyudaVentaAgilClick();
}

void TPaginaVentaAgil::lblAyudaVentaAgilClick()
{
    // Insets the help by 40 pixels on both sides of the product area, so an area 1000 wide leaves
    // 920 for it. The geometry is taken at each opening and so follows a resized window.
    recFondoAyudaVentaAgil->setGeometry(LayContProductos->geometry().adjusted(40, 0, -40, 0));
    recFondoAyudaVentaAgil->show();
    recFondoAyudaVentaAgil->raise();
}

void TPaginaVentaAgil::spdbtnCerrarAyudaVentaAgilClick()
{
    AplicarEstiloBotonGris(recFondoAyudaVentaAgil->recCerrarAyudaVentaAgil);
    recFondoAyudaVentaAgil->hide();
    edtProductoVentaAgil->setFocus();
}

void TPaginaVentaAgil::spdbtnCapturaproductoVentaAgilClick()
{
    edtProductoVentaAgil->setFocus();
}

void TPaginaVentaAgil::spdbtnAbrirModoGerenteVentaAgilClick()
{
    frmTovanel->DialogosGerente->spdbtnAbrirModoGerenteVentaAgilClick();
}

void TPaginaVentaAgil::spdbtnCerrarModoGerenteVentaAgilClick()
{
    frmTovanel->DialogosGerente->spdbtnCerrarModoGenrenteVentaAgilClick();
}

// Moves the selection by Paso tiles and stops at the ends instead of wrapping: with three tiles
// and the last one (2) selected, a step of 1 gives 3 and nothing changes. Tiles of removed lines
// can be reached too; LineaSeleccionada then answers -1.
void TPaginaVentaAgil::MoverSeleccion(int Paso)
{
    const int destino = lineas_->LineaSeleccionadaAgil + Paso;
    if (destino < 0 || destino >= lineas_->Cantidad())
        return;
    lineas_->DeseleccionarLineasVentaAgil();
    lineas_->SeleccionarLineaVentaAgil(destino);
    lineas_->LineaSeleccionadaAgil = destino;
}

// Gives the index in DetallesVentaAgil of the selected tile, or -1 when there is no selection or
// the line is removed. The match goes by IdDetalleLocal: a tile whose id is 7 yields the position
// of the line with id 7, wherever it sits. Callers must check for -1 before indexing.
int TPaginaVentaAgil::LineaSeleccionada() const
{
    const int tile = lineas_->LineaSeleccionadaAgil;
    if (tile < 0 || tile >= lineas_->Cantidad() || lineas_->EsLineaBaja(tile))
        return -1;
    const int id = lineas_->IdDetalleLinea(tile);
    for (int i = 0; i < int(venta_.DetallesVentaAgil.size()); ++i)
        if (venta_.DetallesVentaAgil[i].IdDetalleLocal == id && !venta_.DetallesVentaAgil[i].Baja)
            return i;
    return -1;
}

// Overlays.

void TPaginaVentaAgil::AbrirOverlay(QWidget* Panel, QWidget* Foco)
{
    recFondoAyudaVentaAgil->hide();
    // With the shortcut panel hidden, TeclaRapida clicks nothing, which keeps the shortcuts from
    // acting behind the open dialog. CerrarOverlay shows the panel again.
    layTeclasRapidasVentaAgil->hide();
    frmTovanel->MostrarModal(Panel, Foco);
}

void TPaginaVentaAgil::CerrarOverlay(QWidget* Panel)
{
    frmTovanel->OcultarModal(Panel);
    layTeclasRapidasVentaAgil->show();
    edtProductoVentaAgil->setFocus();
}

void TPaginaVentaAgil::spdbtnEliminarProductoVentaAgilClick()
{
    if (EstatusVenta() != 1 || LineaSeleccionada() < 0)
        return;
    // AceptarConfirmacion picks its action by comparing with this same title text, so the two must
    // change together.
    recFondoConfirmacion->Preguntar(
        QStringLiteral("¿Está seguro desea eliminar el producto de la venta?"),
        QStringLiteral("Eliminar Producto"));
    // The line stays unless "Aceptar" is chosen on purpose.
    AbrirOverlay(recFondoConfirmacion, recFondoConfirmacion->Cancelar);
}

void TPaginaVentaAgil::spdbtnCancelarVentaAgilClick()
{
    // Outside status 1 there is no open sale to cancel, so the button just clears the screen
    // without asking.
    if (EstatusVenta() != 1) {
        LimpiarVenta();
        edtProductoVentaAgil->setFocus();
        return;
    }
    recFondoConfirmacion->Preguntar(QStringLiteral("¿Está seguro que desea cancelar la venta?"),
        QStringLiteral("Cancelar Venta"));
    AbrirOverlay(recFondoConfirmacion, recFondoConfirmacion->Cancelar);
}

void TPaginaVentaAgil::AceptarConfirmacion(const QString& Accion)
{
    if (Accion == QStringLiteral("Cancelar Venta")) {
        const TRespuesta respuesta = LNPedidos::CancelarVenta(venta_.PedidoVentaAgil.IdPedido);
        // A refused cancellation returns here with the dialog still open, whereas a refused line
        // removal shows its message and then closes it.
        if (respuesta.IdRespuesta != 0) {
            ShowMessage(respuesta.MensajeRespuesta);
            return;
        }
        // The cancelled sale stays on screen, so its new status is written in memory to make the
        // editing handlers refuse it. Only LimpiarVenta takes it away.
        venta_.PedidoVentaAgil.IdEstatus = 3;
        lblVentaCancelada->show();
        lblVentaCancelada->raise();
        recPonerVentaEnEspera->hide();
        recPagarVentaAgil->hide();
    } else if (Accion == QStringLiteral("Eliminar Producto")) {
        const TRespuesta respuesta
            = LNVentaAgil::QuitarDetalleVentaAgil(venta_, LineaSeleccionada());
        if (respuesta.IdRespuesta != 0) {
            ShowMessage(respuesta.MensajeRespuesta);
        } else {
            ReconstruirLineas();
            ActualizarTotales();
        }
    }
    CerrarOverlay(recFondoConfirmacion);
}

void TPaginaVentaAgil::spdbtnPonerVentaEnEsperaVentaAgilClick()
{
    // Both values are read before LimpiarVenta, which empties the order and hides the button they
    // come from.
    const bool enEspera = !recPonerVentaEnEspera->isHidden();
    const QString folio = venta_.PedidoVentaAgil.Serie + venta_.PedidoVentaAgil.Folio;
    // Holding a sale only clears the screen; nothing is stored at this point. Sales in status 2 or
    // 3 are cleared the same way, but without the notice.
    if (enEspera || EstatusVenta() == 2 || EstatusVenta() == 3)
        LimpiarVenta();
    if (enEspera)
        lblAvisoVentaAgil->setText(
            QStringLiteral("La venta %1 quedó en espera; búsquela con Alt+V para continuarla.")
                .arg(folio));
    edtProductoVentaAgil->setFocus();
}

void TPaginaVentaAgil::spdbtnCambiarClienteVentaAgilClick()
{
    const int estatus = EstatusVenta();
    // The customer can change only when no sale is under way: status 0, status 3, or status 2 with
    // nothing left to pay. In status 2 with a Saldo of 50 the click is ignored.
    if (!(estatus == 0 || estatus == 3 || (estatus == 2 && venta_.PedidoVentaAgil.Saldo <= 0)))
        return;
    TModalSeleccionClientes* modal = frmTovanel->tbitemMainPos->trectSeleccionClientes;
    modal->Preparar();
    modal->lblMensajeRegistrosClientes->hide();
    AbrirOverlay(modal, modal->edtNumeroCliente);
}

// Unlike the change-customer button, this has no status check, and it blanks the customer shown so
// that the old name does not remain while a new one is chosen.
void TPaginaVentaAgil::ElegirClienteObligatorio()
{
    layTipoCambioClienteAgil->hide();
    lblClienteVentaAgil->clear();
    TModalSeleccionClientes* modal = frmTovanel->tbitemMainPos->trectSeleccionClientes;
    modal->Preparar(false);
    modal->edtNumeroCliente->clear();
    modal->lblMensajeRegistrosClientes->hide();
    AbrirOverlay(modal, modal->edtNumeroCliente);
}

void TPaginaVentaAgil::spdbtnDescuentoVentaAgilClick()
{
    if (EstatusVenta() != 1)
        return;
    // The title does more than label the dialog: AceptarDescuento tells a global discount, a line
    // discount and a price apart by the words in it.
    recFondoDescuentoVentaAgil->Abrir(
        QString::fromLatin1(TituloDescuentoGlobalAgil), venta_.PedidoVentaAgil.PorcDescuentoGlobal);
    AbrirOverlay(recFondoDescuentoVentaAgil, recFondoDescuentoVentaAgil->edtDescuentoVentaAgil);
}

void TPaginaVentaAgil::spdbtnDescuentoProductoVentaAgilClick()
{
    const int i = LineaSeleccionada();
    if (EstatusVenta() != 1 || i < 0)
        return;
    recFondoDescuentoVentaAgil->Abrir(QString::fromLatin1(TituloDescuentoProductoAgil),
        venta_.DetallesVentaAgil[i].PorcentajeDescuento);
    AbrirOverlay(recFondoDescuentoVentaAgil, recFondoDescuentoVentaAgil->edtDescuentoVentaAgil);
}

void TPaginaVentaAgil::spdbtnPrecioProductoVentaAgilClick()
{
    const int i = LineaSeleccionada();
    // The quantity is checked because it divides the total below.
    if (EstatusVenta() != 1 || i < 0 || venta_.DetallesVentaAgil[i].Cantidad == 0)
        return;
    const TPedidoDetalle& linea = venta_.DetallesVentaAgil[i];
    // The dialog starts from the line's total per unit, so a total of 116 for a quantity of 2
    // opens with 58.
    recFondoDescuentoVentaAgil->Abrir(
        QString::fromLatin1(TituloPrecioProductoAgil), linea.Total / linea.Cantidad);
    AbrirOverlay(recFondoDescuentoVentaAgil, recFondoDescuentoVentaAgil->edtDescuentoVentaAgil);
}

// Applies the value from the shared dialog according to its title. A title that names neither
// discount is taken as a price, so a new kind of title needs its own branch before that one.
void TPaginaVentaAgil::AceptarDescuento(const QString& Titulo, double Valor)
{
    const QString regimen
        = LNEmpresas::ObtenerEmpresaPorIdEmpresa(Sesion().IdEmpresaActual()).ClaveRegimenFiscal;
    const QString buscar = Sesion().EmpresaExtra().BuscarImpuestosEn;
    if (Titulo.contains(QStringLiteral("Descuento Global"))) {
        // The percentage goes on the order before the lines are updated, as each update receives
        // the whole sale. Removed lines are left as they are.
        venta_.PedidoVentaAgil.PorcDescuentoGlobal = Valor;
        for (int i = 0; i < int(venta_.DetallesVentaAgil.size()); ++i)
            if (!venta_.DetallesVentaAgil[i].Baja)
                LNVentaAgil::ActualizarDetalleVentaAgil(
                    venta_, venta_.DetallesVentaAgil[i], i, regimen, buscar);
    } else {
        const int i = LineaSeleccionada();
        if (i < 0)
            return;
        // Edited as a copy, which ActualizarDetalleVentaAgil then receives together with the index
        // of the line it belongs to.
        TPedidoDetalle linea = venta_.DetallesVentaAgil[i];
        if (Titulo.contains(QStringLiteral("Descuento Producto"))) {
            linea.PorcentajeDescuento = Valor;
        } else if (LNConfiguracion::ObtenerCambioPrecioProductoUnitario(
                       Sesion().IdEmpresaActual())) {
            // With this setting on, the typed value becomes the original unit price unchanged;
            // otherwise that price is worked out from it, using the line's and the customer's
            // percentages.
            linea.PrecioUnitarioOriginal = Valor;
        } else {
            linea.PrecioUnitarioOriginal = FormatFloat(Sesion().MascaraNumero(),
                PrecioUnitarioDeTecleado(linea, Valor, Dos(linea.PorcentajeDescuento),
                    Dos(PorcentajeClienteAgil(venta_, linea)), venta_.ClienteVenta.RFC, regimen,
                    buscar))
                                               .remove(u',')
                                               .toDouble();
        }
        LNVentaAgil::ActualizarDetalleVentaAgil(venta_, linea, i, regimen, buscar);
    }
    // The totals come after the last line update, and the tiles and labels after the totals, so
    // that both show the final figures.
    LNVentaAgil::RecalcularTotalesVentaAgil(venta_);
    lineas_->ActualizarTextosLineasVentaAgil(venta_.DetallesVentaAgil);
    ActualizarTotales();
}

void TPaginaVentaAgil::spdbtnBuscarVentaAgilClick()
{
    recFondoVentasAgil->Reiniciar();
    AbrirOverlay(recFondoVentasAgil, recFondoVentasAgil->FechaInicial);
}

void TPaginaVentaAgil::CargarVenta(int IdPedido)
{
    const CDVentaAgil::TCargaVentaAgil carga = LNVentaAgil::CargarVentaAgil(venta_, IdPedido);
    // The old tiles go before the result is checked. On failure the list therefore stays empty,
    // the labels follow whatever venta_ now holds, and the search dialog remains open for another
    // choice.
    lineas_->EliminarListaVentaAgil();
    if (carga.Respuesta.IdRespuesta != 0) {
        ActualizarTotales();
        ShowMessage(carga.Respuesta.MensajeRespuesta);
        return;
    }
    layTipoCambioClienteAgil->setVisible(carga.MonedaExtranjera);
    if (carga.MonedaExtranjera) {
        lblMonedaTipoCambioClienteAgil->setText(carga.ClaveMoneda);
        edtTIpoCambioClienteAgil->setText(carga.TipoCambio);
        // The rate of a loaded foreign-currency sale cannot be modified from here; LimpiarVenta
        // restores the button.
        recModificarTipoCambioClienteAgil->hide();
    }
    lblClienteVentaAgil->setText(venta_.ClienteVenta.RazonSocial);
    lblVentaCancelada->hide();
    layCambioVentaAgil->hide();
    ReconstruirLineas();
    ActualizarTotales();
    CerrarOverlay(recFondoVentasAgil);
}

void TPaginaVentaAgil::spdbtnReimprimirTicketVentaAgilClick()
{
    recFondoReimprimirTicketVentaAgil->Reiniciar();
    AbrirOverlay(
        recFondoReimprimirTicketVentaAgil, recFondoReimprimirTicketVentaAgil->FechaInicial);
}

void TPaginaVentaAgil::spdbtnFacturarVentaAgilClick()
{
    FacturarVentaAgil(venta_.PedidoVentaAgil);
}

void TPaginaVentaAgil::ReimprimirVenta(int IdPedido)
{
    // Logged before printing, so the entry records the attempt even when the ticket then fails.
    EscribirLogOperaciones(QStringLiteral("Se reimprimió ticket de venta en pantalla Venta Ágil"));
    try {
        CDGenerales::GenerarTicketVenta(IdPedido, true, QString(), QString());
    } catch (const std::exception& e) {
        // The log gets the exception's class and text, while the user sees only a short message.
        EscribirLogExcepciones(NombreClase(e)
            + QStringLiteral(" Ocurrió un error al reimprimir el ticket ") + MensajeDe(e));
        ShowMessage(QStringLiteral("Ocurrió un error al reimprimir el ticket"));
    }
}

void TPaginaVentaAgil::spdbtnAceptarReferenciaVentaAgilClick()
{
    // Without a stored order in status 1 nothing is saved, but the typed text remains in the box.
    if (venta_.PedidoVentaAgil.IdPedido < 1 || EstatusVenta() != 1)
        return;
    venta_.PedidoVentaAgil.Referencia
        = RecFondoReferenciaVentaAgil->edtReferenciaVentaAgil->text().trimmed();
    LNPedidos::ActualizarReferenciaVenta(venta_.PedidoVentaAgil);
}

void TPaginaVentaAgil::spdbtnReferenciaVentaAgilClick()
{
    if (EstatusVenta() != 0 && EstatusVenta() != 1)
        return;
    // The box is refilled only from a stored order; before that it keeps what was typed earlier,
    // until LimpiarVenta clears it.
    if (venta_.PedidoVentaAgil.IdPedido > 0)
        RecFondoReferenciaVentaAgil->edtReferenciaVentaAgil->setText(
            venta_.PedidoVentaAgil.Referencia);
    AbrirOverlay(RecFondoReferenciaVentaAgil, RecFondoReferenciaVentaAgil->edtReferenciaVentaAgil);
}

// The payment drawer.

void TPaginaVentaAgil::spdbtnModuloPagoVentaAgilClick()
{
    if (recPagarVentaAgil->isHidden())
        return;
    recFondoAyudaVentaAgil->hide();
    // The drawer can refuse to open, so the shortcuts and the product box are touched only after
    // it accepts.
    if (!ModalPagoVentaAgil->ModalPagoVentaAgilStartShowing())
        return;
    layTeclasRapidasVentaAgil->hide();
    frmTovanel->MostrarModal(ModalPagoVentaAgil, ModalPagoVentaAgil->cbMonedasModuloPago);
    const QWidget* ventana = ModalPagoVentaAgil->parentWidget();
    // Set after MostrarModal, so this position is the one that remains: the drawer fills the
    // height at the right edge. In a window 1280 wide, a drawer of 400 starts at 880.
    ModalPagoVentaAgil->setGeometry(ventana->width() - ModalPagoVentaAgil->width(), 0,
        ModalPagoVentaAgil->width(), ventana->height());
    edtProductoVentaAgil->setEnabled(false);
}

void TPaginaVentaAgil::CerrarDrawer()
{
    frmTovanel->OcultarModal(ModalPagoVentaAgil);
    ModalPagoVentaAgil->ModalPagoVentaAgilHidden();
    layTeclasRapidasVentaAgil->show();
    // Enabled before taking the focus, because a disabled widget cannot receive it.
    edtProductoVentaAgil->setEnabled(true);
    edtProductoVentaAgil->setFocus();
}

void TPaginaVentaAgil::PagarConEnter()
{
    QComboBox* monedas = ModalPagoVentaAgil->cbMonedasModuloPago;
    // An Enter that was used in the exchange rate box must not also pay. The flag is cleared below
    // whatever the outcome, so the next Enter can pay.
    const bool pagar = DrawerVisible() && !EnterEnTipoCambioAgil
        && LNVentaAgil::ValidarComboMonedasModuloPago(monedas->hasFocus(), monedas->count());
    EnterEnTipoCambioAgil = false;
    if (!pagar)
        return;
    const TRespuesta respuesta = ModalPagoVentaAgil->Pagar();
    // A partial payment keeps the drawer open for the rest: with a Saldo of 40 left there is no
    // ticket and no change yet. Only the payment that brings it to zero or below goes on.
    if (respuesta.IdRespuesta != 0 || venta_.PedidoVentaAgil.Saldo > 0)
        return;
    CDGenerales::GenerarTicketVenta(venta_.PedidoVentaAgil.IdPedido, false, QString(), QString());
    // The payment's answer carries the change to give back as its value.
    lblTotalCambioVentaAgil->setText(
        TextoDinero(Sesion().MascaraMoneda(), respuesta.ValorRespuesta.toDouble()));
    layCambioVentaAgil->show();
    layTotalesVentaAgil->setMinimumHeight(110);
    recPagarVentaAgil->hide();
    recPonerVentaEnEspera->hide();
    CerrarDrawer();
}
