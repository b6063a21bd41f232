/*
 * Links the agile sale page with the search, price, promotion, withdrawal and observation panels,
 * several of which belong to the general sale page. The button handlers open a panel and return;
 * results come back later through the callbacks that ConectarPaneles installs, so these must be in
 * place before a panel is used. A picked product goes to the entry fields, where the next Enter
 * sells it. Failures while checking prices, promotions or cash are logged instead of leaving the
 * handler.
 */
#include "cashoffice/ImporteEnCaja.h"
#include "core/Sesion.h"
#include "screens/PaginaVentaAgil.h"

#include "core/Logs.h"
#include "core/settings/ContextoVenta.h"
#include "masterdata/GanchosTipoCambio.h"
#include "masterdata/LNEmpresas.h"
#include "platform/rtl/Errores.h"
#include "platform/ui/Mensajes.h"
#include "products/LNProductos.h"
#include "sales/ConsultaPrecioProducto.h"
#include "sales/ConsultasProductosVenta.h"
#include "sales/GanchosVentaCliente.h"
#include "sales/LNPedidos.h"
#include "sales/PromocionesVentaAgil.h"
#include "sales/VentaEnCurso.h"
#include "screens/AyudaVentaAgil.h"
#include "screens/ConsultaPrecioVentaAgil.h"
#include "screens/ModalBusquedaArticulo.h"
#include "screens/ModalPromociones.h"
#include "screens/PaginaVentas.h"
#include "screens/PanelObservacionesVenta.h"
#include "screens/VentanaPrincipal.h"

#include <QLabel>
#include <QPlainTextEdit>
#include <QStackedWidget>

namespace {

QString RegimenEmpresa()
{
    return LNEmpresas::ObtenerEmpresaPorIdEmpresa(Sesion().IdEmpresaActual()).ClaveRegimenFiscal;
}

// The three pieces are joined without separators, so Texto must bring its own spaces.
void RegistrarFallo(const std::exception& e, const QString& Texto)
{
    EscribirLogExcepciones(NombreClase(e) + Texto + MensajeDe(e));
}

}

// The callbacks keep a pointer to this page and must not be called once it is gone. Each
// assignment replaces the callback that was there before.
void TPaginaVentaAgil::ConectarPaneles()
{
    TPaginaVentas* ventas = frmTovanel->tbitemMainPos;
    TBusquedaVentaAgil& busqueda = ventas->trectBusquedaArticulo->VentaAgil;
    // A product picked in the search or the same-code list comes back to the entry.
    busqueda.ElegirProducto = [this](const TProducto& Producto) {
        // A search row holds only what the grid shows: the product is read whole.
        productoElegido_ = Producto.ClaveUnidadCompra == u"Paquete"
            ? Producto
            : LNProductos::ObtenerProductoPorIdProducto(Producto.IdProducto);
        // The code is set to the same number as the edit, so the key handler finds them equal and
        // keeps the picked product instead of starting over. Nothing is sold until Enter is
        // pressed.
        codigoElegido_ = Producto.NumeroProducto;
        edtProductoVentaAgil->setText(Producto.NumeroProducto);
        edtProductoVentaAgil->setFocus();
    };
    busqueda.ConsultaPrecioAbierta
        = [this] { return recFondoConsultarPrecioProducto->isVisible(); };
    busqueda.ConsultarPrecio = [this](int IdProducto) {
        MostrarPrecioConsultado(IdProducto, QString());
        const QString precio
            = recFondoConsultarPrecioProducto->lblPrecioProductoConsultarPrecioProducto->text();
        // MostrarPrecioConsultado empties the price label before asking, so an empty label here
        // means there was no price, and -1 reports it.
        return TRespuesta { precio.isEmpty() ? -1 : 0, {}, precio };
    };
    busqueda.MostrarPrecio = [this](const QString& Precio) {
        recFondoConsultarPrecioProducto->lblPrecioProductoConsultarPrecioProducto->setText(Precio);
    };
    TPanelObservacionesVenta* observaciones = ventas->trectFondoObservacionesEncabezado;
    observaciones->GuardarObservacionesVentaAgil
        = [this](const QString& Texto) { GuardarObservaciones(Texto); };
    // UniqueConnection keeps a second run of this method from connecting the slot twice. It works
    // because the slot is a member function; Qt cannot compare lambdas.
    QObject::connect(observaciones->spdbtnCancelarObservaciones, &QPushButton::clicked, this,
        &TPaginaVentaAgil::RestablecerTituloObservaciones, Qt::UniqueConnection);
    GanchosTipoCambio().MostrarPagoVentaAgil = [this] { spdbtnModuloPagoVentaAgilClick(); };
    // Both sale pages share this one hook, and the flag tells which of them takes the focus.
    GanchosVentaCliente().EnfocarCaptura = [this, ventas](bool Agil) {
        if (Agil)
            RegresarFocoAgil();
        else
            ventas->EnfocarCaptura();
    };
}

// Undoes what the cash withdrawal hid and disabled. Enabling comes before the focus, since Qt
// gives no focus to a child of a disabled widget.
void TPaginaVentaAgil::RegresarFocoAgil()
{
    layTeclasRapidasVentaAgil->show();
    frmTovanel->TabControl1->setEnabled(true);
    edtProductoVentaAgil->setFocus();
}

void TPaginaVentaAgil::spdbtnBuscarProductoVentaAgilClick()
{
    TModalBusquedaArticulo* busqueda = frmTovanel->tbitemMainPos->trectBusquedaArticulo;
    busqueda->PrepararBusqueda();
    busqueda->lblMensajeRegistros->hide();
    AbrirOverlay(busqueda, busqueda->edtNoProductoBusqueda);
}

// Price check.

void TPaginaVentaAgil::spdbtnVerificarPrecioProductoVentaAgilClick()
{
    recFondoConsultarPrecioProducto->Reiniciar();
    AbrirOverlay(recFondoConsultarPrecioProducto,
        recFondoConsultarPrecioProducto->edtProductoPrecioProducto);
}

void TPaginaVentaAgil::spdbtnConsultarPrecioProductoClick()
{
    TConsultaPrecioVentaAgil* panel = recFondoConsultarPrecioProducto;
    const QString codigo = panel->edtProductoPrecioProducto->text().trimmed();
    if (codigo.isEmpty())
        return;
    panel->IdProductoConsultaPrecio = 0;
    const AProducto productos = ObtenerProductosPorNumeroPorCodigo(codigo);
    // No match takes the same path as a single one, so the query's own refusal is what the user
    // reads. With two or more, the user picks from the list.
    if (productos.size() < 2) {
        MostrarPrecioConsultado(0, codigo);
        return;
    }
    // The price of the product picked there lands in this panel.
    frmTovanel->tbitemMainPos->MostrarProductosMismoCodigoVenta(codigo, productos);
}

// Callers give one key: a typed code with id 0, or an id with an empty code.
void TPaginaVentaAgil::MostrarPrecioConsultado(int IdProducto, const QString& Codigo)
{
    TConsultaPrecioVentaAgil* panel = recFondoConsultarPrecioProducto;
    panel->IdProductoConsultaPrecio = IdProducto;
    // Cleared first so that a refusal or an exception cannot leave the previous product's price on
    // screen.
    panel->lblPrecioProductoConsultarPrecioProducto->clear();
    try {
        const TPrecioConsultado precio = CDProductos::ConsultarProductoPorCodigo(venta_, Codigo,
            IdProducto, RegimenEmpresa(), Sesion().EmpresaExtra().BuscarImpuestosEn);
        if (precio.Respuesta.IdRespuesta != 0) {
            ShowMessage(precio.Respuesta.MensajeRespuesta);
            panel->edtProductoPrecioProducto->clear();
            return;
        }
        panel->edtProductoPrecioProducto->setText(precio.Descripcion);
        panel->lblPrecioProductoConsultarPrecioProducto->setText(precio.Respuesta.ValorRespuesta);
    } catch (const std::exception& e) {
        RegistrarFallo(e, QStringLiteral(" Error al consultar el precio del producto : "));
    }
}

void TPaginaVentaAgil::spdbtnCerrarConsultarPrecioProductoClick()
{
    recFondoConsultarPrecioProducto->IdProductoConsultaPrecio = 0;
    CerrarOverlay(recFondoConsultarPrecioProducto);
}

// Promotions of the selected line.

void TPaginaVentaAgil::spdbtnConsultarPromocionesVentaAgilClick()
{
    // The selected line's index is used directly in DetallesVentaAgil, so the lines on screen must
    // keep the order of the details.
    const int i = LineaSeleccionada();
    if (i < 0) {
        ShowMessage(TextoSinDetalleSeleccionado);
        return;
    }
    try {
        const TPromocionesDetalle detalle
            = CDPromociones::PromocionesDetalleVentaAgil(venta_, venta_.DetallesVentaAgil[i]);
        if (detalle.Filas.isEmpty()) {
            if (!detalle.Mensaje.isEmpty())
                ShowMessage(detalle.Mensaje);
            return;
        }
        TModalPromociones* modal = frmTovanel->tbitemMainPos->recMostrarPromociones;
        modal->MostrarFilas(detalle.Filas);
        AbrirOverlay(modal, modal->spdbtnAceptarPromocionActiva);
    } catch (const std::exception& e) {
        RegistrarFallo(e, QStringLiteral(" "));
    }
}

// Cash withdrawals.

void TPaginaVentaAgil::spdbtnRetiroEfectivoVentaAgilClick()
{
    layTeclasRapidasVentaAgil->hide();
    try {
        // If this throws, the deposit dialog is not opened and the catch restores the page.
        // Otherwise the shortcut keys stay hidden and the tabs disabled until RegresarFocoAgil
        // runs.
        CDConfiguracion::ValidarImporteMaximoATenerEnCaja();
        frmTovanel->AbrirModalDeposito();
        frmTovanel->TabControl1->setEnabled(false);
    } catch (const std::exception& e) {
        RegistrarFallo(e, QStringLiteral(" Error al validar el efectivo en caja: "));
        RegresarFocoAgil();
    }
    recFondoAyudaVentaAgil->hide();
}

// Observations.

void TPaginaVentaAgil::spdbtnObservacionesVentaAgilClick()
{
    AbrirObservaciones(false);
}

void TPaginaVentaAgil::spdbtnObservacionesProductoVentaAgilClick()
{
    AbrirObservaciones(true);
}

// One panel serves both kinds of notes, and observacionesProducto_ tells GuardarObservaciones
// which kind is being saved. Opening is refused unless the sale is in status 1.
void TPaginaVentaAgil::AbrirObservaciones(bool Producto)
{
    if (EstatusVenta() != 1)
        return;
    observacionesProducto_ = Producto;
    TPanelObservacionesVenta* panel = frmTovanel->tbitemMainPos->trectFondoObservacionesEncabezado;
    panel->Label10->setText(
        Producto ? QStringLiteral("Observaciones Producto") : QStringLiteral("Observaciones"));
    // Product notes start blank each time, while the order's notes start from the text it already
    // has.
    panel->memObservacionesVentaEncabezado->setPlainText(
        Producto ? QString() : venta_.PedidoVentaAgil.ObservacionesPedido);
    recFondoAyudaVentaAgil->hide();
    layTeclasRapidasVentaAgil->hide();
    panel->Abrir(true);
}

void TPaginaVentaAgil::GuardarObservaciones(const QString& Texto)
{
    if (observacionesProducto_) {
        // These notes stay in memory for the next product line, and TerminarEntrada drops them.
        // The order's notes are passed on for storage at once.
        notasProducto_ = Texto;
        return;
    }
    venta_.PedidoVentaAgil.ObservacionesPedido = Texto;
    LNPedidos::ActualizarObservacionesVenta(venta_.PedidoVentaAgil);
}

// The general sale page uses the same panel, so a product title must not remain after cancelling.
void TPaginaVentaAgil::RestablecerTituloObservaciones()
{
    frmTovanel->tbitemMainPos->trectFondoObservacionesEncabezado->Label10->setText(
        QStringLiteral("Observaciones"));
}
