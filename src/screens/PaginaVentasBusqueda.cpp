/*
 * Drives the article search modal: opening it, filling its results, taking the picked product and
 * closing it. The manual entry's search either opens the modal or, with text typed, asks captura_
 * and hands the answer to Mostrar. Accept and cancel first check the main window's current tab,
 * because the same modal also serves tbiVentaAgil through its VentaAgil member. On the general
 * sale, a completed pick and a cancel both pass through CerrarBusqueda, which turns the shortcut
 * keys back on after opening turned them off.
 */
#include "screens/PaginaVentas.h"

#include "core/Logs.h"
#include "platform/rtl/Errores.h"
#include "platform/ui/Mensajes.h"
#include "sales/CapturaVenta.h"
#include "sales/GanchosVentaCliente.h"
#include "screens/BusquedaProductosVenta.h"
#include "screens/PaginaVentaAgil.h"
#include "screens/RejillaVenta.h"
#include "screens/VentanaPrincipal.h"

#include <QLineEdit>
#include <QStackedWidget>
#include <QTableWidget>

void TPaginaVentas::AbrirBusqueda()
{
    trectBusquedaArticulo->PrepararBusqueda();
    TeclasRapidasVentas(false);
    frmTovanel->MostrarModal(trectBusquedaArticulo, trectBusquedaArticulo->edtNoProductoBusqueda);
}

void TPaginaVentas::MostrarProductosMismoCodigoVenta(
    const QString& Codigo, const AProducto& Productos)
{
    trectBusquedaArticulo->MostrarMismoCodigo(Codigo, Productos);
    TeclasRapidasVentas(false);
    // An empty list has no row to land on, so no widget is named for the focus.
    frmTovanel->MostrarModal(trectBusquedaArticulo,
        Productos.empty() ? nullptr : trectBusquedaArticulo->strgrdBusquedaArticulo);
}

void TPaginaVentas::spdbtnBuscarProductoClick()
{
    // Runs ahead of the checks, so the price edit stops counting as user-modified even when a
    // missing customer ends the search.
    edtPrecioManual->setModified(false);
    if (CajaClienteVenta->edtRazonSocialCliente->text().isEmpty()) {
        lblInfoProductoEncontrado->setText("Indique un Cliente");
        return;
    }
    const QString codigo = edtElementoABuscar->text().trimmed();
    // The text is trimmed, so "  " opens the blank search too; with text typed and the modal
    // already visible, nothing happens.
    if (codigo.isEmpty())
        AbrirBusqueda();
    else if (!trectBusquedaArticulo->isVisible())
        Mostrar(captura_->BuscarProductoManual(codigo, Entrada()));
}

namespace {

// A failure of the search modal: its text in a message box and in the exception log.
void MostrarFalla(const std::exception& e, const char* Texto)
{
    const QString mensaje = NombreClase(e) + QString::fromUtf8(Texto) + MensajeDe(e);
    EscribirLogExcepciones(mensaje);
    ShowMessage(mensaje);
}

}

void TPaginaVentas::spdbtnConsultaProductoLikeClick()
{
    try {
        EscribirLogOperaciones("Se consultaron productos en pantalla de ventas");
        // The query runs before MostrarResultados is entered, so if it throws the modal is not
        // given a new list.
        trectBusquedaArticulo->MostrarResultados(ObtenerProductosPorNumeroPorDescripcionLike(
            trectBusquedaArticulo->edtNoProductoBusqueda->text(),
            trectBusquedaArticulo->edtDescripProductoBusqueda->text(), Venta().IdClienteVenta));
    } catch (const std::exception& e) {
        MostrarFalla(e, " Error al obtener el artículo : ");
    }
}

void TPaginaVentas::spdbtnAgregarProductoEncontradoClick()
{
    EscribirLogOperaciones("Se agrego un producto desde modal de busqueda en pantalla ventas");
    try {
        ElegirProductoEncontrado();
    } catch (const std::exception& e) {
        MostrarFalla(e, " Error al seleccionar el producto : ");
    }
}

void TPaginaVentas::ElegirProductoEncontrado()
{
    const TProducto* elegido = trectBusquedaArticulo->ProductoSeleccionado();
    if (!elegido) {
        ShowMessage("Favor de seleccionar un producto");
        return;
    }
    // Copied because CerrarBusqueda resets the modal the pointer came from before the product is
    // used.
    const TProducto producto = *elegido;
    if (frmTovanel->TabControl1->currentWidget() == frmTovanel->tbiVentaAgil) {
        ElegirEnVentaAgil(producto);
        return;
    }
    // False only for a same-code list picked on the code tab; an ordinary search from that tab
    // gives true and moves the entry to the manual tab below. Worked out before CerrarBusqueda
    // resets the modal.
    const bool manual = !trectBusquedaArticulo->FormaMismoCodigo()
        || TabControl2->currentWidget() != tbitemCodigoEscaner;
    CerrarBusqueda();
    if (manual && TabControl2->currentWidget() == tbitemCodigoEscaner)
        trectmanualClick();
    if (producto.ClaveUnidadCompra == "Paquete")
        Mostrar(captura_->InsertaProducto(producto.NumeroProducto, Entrada()));
    else
        Mostrar(captura_->ElegirProducto(producto.IdProducto, Entrada(), manual));
}

void TPaginaVentas::ElegirEnVentaAgil(const TProducto& Producto)
{
    TBusquedaVentaAgil& agil = trectBusquedaArticulo->VentaAgil;
    const bool precio = trectBusquedaArticulo->FormaMismoCodigo() && agil.ConsultaPrecioAbierta();
    if (precio) {
        // Blanked first, so a query answering with a nonzero IdRespuesta leaves no earlier
        // product's price showing.
        agil.MostrarPrecio(QString());
        const TRespuesta r = agil.ConsultarPrecio(Producto.IdProducto);
        if (r.IdRespuesta == 0)
            agil.MostrarPrecio(r.ValorRespuesta);
    } else
        agil.ElegirProducto(Producto);
    trectBusquedaArticulo->Restablecer();
    frmTovanel->OcultarModal(trectBusquedaArticulo);
    // The price check stays open over the page.
    if (precio)
        frmTovanel->TabControl1->setEnabled(false);
    else
        GanchosVentaCliente().EnfocarCaptura(true);
}

void TPaginaVentas::spdbtnCancelarBusquedaProductoClick()
{
    // Returns before CerrarBusqueda, which would move the focus and switch the shortcut keys of
    // the general sale.
    if (frmTovanel->TabControl1->currentWidget() == frmTovanel->tbiVentaAgil) {
        EscribirLogOperaciones("Se cerró modal búsqueda producto en pantalla venta ágil");
        trectBusquedaArticulo->Restablecer();
        frmTovanel->OcultarModal(trectBusquedaArticulo);
        GanchosVentaCliente().EnfocarCaptura(true);
        return;
    }
    EscribirLogOperaciones("Se cerró modal búsqueda producto en pantalla ventas");
    CerrarBusqueda();
}

// Clears the product label, so callers show their result afterwards or its text there would be
// lost.
void TPaginaVentas::CerrarBusqueda()
{
    trectBusquedaArticulo->Restablecer();
    frmTovanel->OcultarModal(trectBusquedaArticulo);
    strgrdDatosVenta->clearSelection();
    lblInfoProductoEncontrado->clear();
    TeclasRapidasVentas(true);
    if (TabControl2->currentWidget() == tbitemCodigoEscaner)
        edtCodigoEscaner->setFocus();
    else
        edtCantidadProducto->setFocus();
}
