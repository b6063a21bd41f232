/*
 * Feeds the agile sale with entries that need a further choice, namely products with layers or
 * variants and packages whose components have them. ConectarEleccion must run first, as it creates
 * the choice modal and ties its callbacks to this page. The modal then returns its result through
 * AgregarLineasElegidas or AgregarPaqueteActual. Both write to venta_ and redraw the tiles from
 * it, and the package being captured waits in venta_.PaqueteEnCaptura meanwhile.
 */
#include "core/Sesion.h"
#include "screens/PaginaVentaAgil.h"

#include "core/settings/ContextoVenta.h"
#include "masterdata/LNEmpresas.h"
#include "platform/ui/Mensajes.h"
#include "products/LNProductos.h"
#include "sales/CDPaqueteDetalles.h"
#include "sales/CDPaquetesAgil.h"
#include "sales/LNVentaAgil.h"
#include "sales/VentaEnCurso.h"
#include "screens/ListaVentaAgil.h"
#include "screens/LlenadoCapasCaracteristicas.h"
#include "screens/ModalCapasCaracteristicas.h"
#include "screens/VentanaPrincipal.h"

// The layer and variant choice and the packages of the agile entry.

namespace {
const QString NotasPaquete = QStringLiteral("Paquete ");
}

void TPaginaVentaAgil::ConectarEleccion()
{
    // The page is the modal's Qt parent and deletes it, so the callbacks that capture this do not
    // outlive the page.
    recCapasCaracteristicas = new TModalCapasCaracteristicas(this);
    recCapasCaracteristicas->hide();
    recCapasCaracteristicas->Mostrar = [this](QWidget* panel) {
        layTeclasRapidasVentaAgil->hide();
        if (frmTovanel)
            frmTovanel->MostrarModal(panel);
        else
            panel->show();
    };
    recCapasCaracteristicas->Ocultar = [](QWidget* panel) {
        if (frmTovanel)
            frmTovanel->OcultarModal(panel);
        else
            panel->hide();
    };
    recCapasCaracteristicas->AgregarLineas = [this](const std::vector<TLineaElegida>& lineas) {
        return AgregarLineasElegidas(lineas);
    };
    recCapasCaracteristicas->AgregarPaquete = [this] { AgregarPaqueteActual(); };
    recCapasCaracteristicas->AlCerrar = [this](bool) {
        layTeclasRapidasVentaAgil->show();
        TerminarEntrada();
        edtProductoVentaAgil->setFocus();
    };
}

// The product's layers, else its variants, in the choice modal; true when one of them took the
// entry (the modal opened, or it said there is no stock).
bool TPaginaVentaAgil::OfrecerCapasCaracteristicas(const TProducto& Producto)
{
    // The unit label counts only while its row is shown; LimpiarVenta hides the row without
    // clearing the text, so a hidden label may hold an earlier product's unit.
    const QString unidad
        = layUnidadMedidaProductoAgil->isHidden() ? QString() : lblUnidadMedidaProductoAgil->text();
    // Variants are tried only when the layers did not take the entry.
    if (!MostrarCapasProducto(*recCapasCaracteristicas, Producto, unidad)
        && !MostrarCaracteristicasProducto(*recCapasCaracteristicas, Producto, unidad))
        return false;
    // Taken but still hidden means the modal never opened, so AlCerrar will not run and the entry
    // has to be finished here.
    if (recCapasCaracteristicas->isHidden())
        TerminarEntrada();
    return true;
}

TRespuesta TPaginaVentaAgil::AgregarLineasElegidas(const std::vector<TLineaElegida>& Lineas)
{
    // A refusal rolls the modal's stored lines back: the sale in memory goes back with them.
    const TPedido ventaAntes = venta_.PedidoVentaAgil;
    // Every line added in this call is undone: if the second of three is refused, the first leaves
    // the sale too. The tiles need no repair, since they are redrawn only after the loop.
    const APedidoDetalle lineasAntes = venta_.DetallesVentaAgil;
    for (const TLineaElegida& linea : Lineas) {
        TEntradaDetalleAgil entrada = EntradaDetalle(
            LNProductos::ObtenerProductoPorIdProducto(linea.IdProducto), linea.Cantidad);
        entrada.IdProdCapa = linea.IdCapa;
        entrada.IdProdCaracteristica = linea.IdCaracteristica;
        entrada.ObservacionesDetalle = linea.Texto;
        const CDVentaAgil::TResultadoProductoAgil r
            = LNVentaAgil::AgregarProductoVentaAgil(venta_, entrada);
        if (r.Respuesta.IdRespuesta != 0) {
            venta_.PedidoVentaAgil = ventaAntes;
            venta_.DetallesVentaAgil = lineasAntes;
            return r.Respuesta;
        }
    }
    ReconstruirLineas();
    ActualizarTotales();
    return { 0, QStringLiteral("Éxito"), {} };
}

void TPaginaVentaAgil::AgregarPaquete(double Cantidad)
{
    // A reference, so the quantity and components set here are what the modal and
    // AgregarPaqueteActual find later.
    TPaqueteEnCaptura& paquete = venta_.PaqueteEnCaptura;
    paquete.Paquete.CantidadSurtido = Cantidad;
    const CDPaqueteDetalles::TComponentesPaquete componentes
        = CDPaqueteDetalles::ObtenerPaqueteDetalle(paquete.Paquete, Sesion().IdAlmacenActual());
    paquete.Detalles = componentes.Detalles;
    const QString rechazo = CDPaqueteDetalles::RechazoPaquete(componentes);
    if (!rechazo.isEmpty()) {
        ShowMessage(rechazo);
        // A refused package is forgotten at once, so it cannot be added by a later step.
        paquete.Olvidar();
        TerminarEntrada();
        return;
    }
    // Zero or more is the position of a component that still needs a choice. The modal then takes
    // over and calls AgregarPaqueteActual through its callback; with -1 the package is added
    // directly.
    if (CDPaqueteDetalles::SiguienteComponentePorElegir(paquete.Detalles) >= 0) {
        MostrarModalCapasCaracteristicasPaquete(*recCapasCaracteristicas, paquete);
        return;
    }
    AgregarPaqueteActual();
}

// The package in capture on the sale: its own line, or one line per component through the agile
// line road; the tiles are drawn again from the sale's lines.
void TPaginaVentaAgil::AgregarPaqueteActual()
{
    const TEntradaDetalleAgil base = EntradaDetalle({}, 1);
    // Each component starts from a copy of the base entry and changes only its notes, so one
    // component's text does not reach the next.
    const TAgregarComponenteAgil agregar = [&](const TPedidoDetalle& linea, const QString& notas) {
        TEntradaDetalleAgil entrada = base;
        entrada.ObservacionesDetalle = notas;
        return LNVentaAgil::AgregarComponentePaqueteVentaAgil(venta_, linea, entrada).Respuesta;
    };
    const TRespuesta r
        = CDPaquetes::AgregarPaqueteAVenta(venta_, venta_.PaqueteEnCaptura.Paquete.IdPaquete,
            base.ClaveRegimenFiscal, base.BuscarImpuestosEn, NotasPaquete, NotasPaquete, agregar);
    // A refusal is shown but does not stop the method: totals and tiles are still refreshed from
    // the sale as it stands, and the capture is closed.
    if (r.IdRespuesta != 0)
        ShowMessage(r.MensajeRespuesta);
    LNVentaAgil::RecalcularTotalesVentaAgil(venta_);
    ReconstruirLineas();
    ActualizarTotales();
    // Forgotten only now, because adding the package reads its id from the capture.
    venta_.PaqueteEnCaptura.Olvidar();
    TerminarEntrada();
}
