/*
 * Connects the sales page with the capture, the payment, promotion and layer or variant modals,
 * and the sale upload by handing them functions that call back into the page. Chosen lines come
 * back through AgregarLineasElegidas, which adds all of them or none; packages come back through
 * AgregarPaquete or the modal's hook of that name. The running sale in Venta() and the lines in
 * captura_ are both involved, so lines a package adds to the sale must be taken over with
 * IncorporarLineasPaquete before the page is refreshed. Most hooks hold a pointer to the page and
 * are usable only while it lives.
 */
#include "screens/PaginaVentas.h"

#include "core/Logs.h"
#include "core/Sesion.h"
#include "core/settings/ContextoVenta.h"
#include "masterdata/CDConversionesUnidadesMedida.h"
#include "platform/rtl/Errores.h"
#include "products/CDProductos.h"
#include "products/CDProductosCapas.h"
#include "products/CDProductosCaracteristicas.h"
#include "sales/AjustesCaptura.h"
#include "sales/CDPaquetesVenta.h"
#include "sales/CapturaVenta.h"
#include "sales/GanchosVentaCliente.h"
#include "sales/LNPedidos.h"
#include "sales/ResguardoCalculoVenta.h"
#include "sales/VentaEnCurso.h"
#include "screens/LlenadoCapasCaracteristicas.h"
#include "screens/ModalCapasCaracteristicas.h"
#include "screens/ModalPromociones.h"
#include "screens/PaginaVentaAgil.h"
#include "screens/PanelObservacionesVenta.h"
#include "screens/RejillaVenta.h"
#include "screens/ServiciosPagoVenta.h"
#include "screens/VaciarCodigo.h"
#include "screens/VentanaPrincipal.h"

#include <QComboBox>
#include <QPlainTextEdit>
#include <QPushButton>

#include <memory>
#include <optional>

namespace {

// The product the layer and variant choices take for a code: by barcode, else by number.
TProducto ProductoDelCodigo(const QString& Codigo)
{
    // An IdProducto of 0 means the barcode lookup found nothing, and the same text is then tried
    // as a product number.
    const TProducto p = ProductoPorCodigoCaptura(Codigo);
    return p.IdProducto != 0 ? p : ProductoPorNumeroCaptura(Codigo);
}

}

QString TPaginaVentas::UnidadManualElegida() const
{
    // Empty means that no unit was picked by hand: the scanner tab is in use or the unit choice is
    // hidden. Callers then fall back on the product's own unit or pass the empty key on.
    if (TabControl2->currentWidget() != tbitemManual || layUnidadMedidaProducto->isHidden())
        return {};
    return Venta().UnidadProdSeleccionado.UnidadVenta.ClaveUnidad;
}

// The unit the chosen lines go on the grid in, the one picked on the manual tab or else the
// product's sale unit: the modal shows and takes stock with the factor the line later gives
// back.
TUnidadCaptura TPaginaVentas::UnidadDeEleccion(const TProducto& Producto) const
{
    // A product not sold in units gets a default unit, without a conversion lookup.
    if (!Producto.UsaUnidades)
        return {};
    const QString elegida = UnidadManualElegida();
    const QString clave = elegida.isEmpty() ? Producto.ClaveUnidadVenta : elegida;
    const double factor
        = CDConversionesUnidadesMedida::ObtenerFactorConversion(clave, Producto.Unidad);
    // A factor of zero or less becomes 1, the same rule the manual price follows, so that
    // quantities and prices agree on the unit.
    return { clave, factor > 0 ? factor : 1 };
}

TGanchosCaptura TPaginaVentas::GanchosPagina()
{
    TGanchosCaptura ganchos = GanchosCaptura(Venta());
    // The existing stock function is copied into the new one before being replaced. Calling
    // ganchos.ObtenerExistencia from inside would make the function call itself instead.
    ganchos.ObtenerExistencia
        = [existencia = ganchos.ObtenerExistencia](int IdProducto, int IdAlmacen) {
              frmTovanel->Ocupado(true);
              // Used as a scope guard: its deleter turns the busy state off when the function is
              // left, also when the stock lookup throws. It does not delete the window.
              const std::unique_ptr<TVentanaPrincipal, void (*)(TVentanaPrincipal*)> apagar(
                  frmTovanel, [](TVentanaPrincipal* ventana) { ventana->Ocupado(false); });
              return existencia(IdProducto, IdAlmacen);
          };
    // The product the code names, already read, tells whether it has layers or variants at
    // all; most codes are no package.
    ganchos.MostrarCapas = [this](const QString& Codigo, double) {
        const TProducto p = ProductoDelCodigo(Codigo);
        // The cheap test comes first, so the modal is only prepared for a product that has layers.
        // False tells the capture that no choice was opened.
        return CDProductosCapas::TieneCapas(p)
            && MostrarCapasProductoPorCodigo(*recCapasCaracteristicas, Codigo, UnidadDeEleccion(p));
    };
    ganchos.MostrarCaracteristicas = [this](const QString& Codigo, double) {
        const TProducto p = ProductoDelCodigo(Codigo);
        return CDProductosCaracteristicas::TieneCaracteristicas(p)
            && MostrarCaracteristicasProductoPorCodigo(
                *recCapasCaracteristicas, Codigo, UnidadDeEleccion(p));
    };
    ganchos.AgregarPaquete = [this](const QString& Codigo, int IdCliente, int Cantidad) {
        // Codes that cannot be a package for this customer are turned down before AgregarPaquete
        // is tried.
        return PuedeSerPaqueteCaptura(IdCliente, Codigo)
            && AgregarPaquete(Codigo, IdCliente, Cantidad);
    };
    return ganchos;
}

// The hooks between the page, its modals and the sale upload.
void TPaginaVentas::ConectarGanchos()
{
    TModalCatalogoDinamico* pago = trectCatalogoDinamico;
    // These functions run later, from the payment modal, so they look at the page's state at that
    // time and not at the time of connecting.
    pago->Ganchos.VentaCompletada = [this] { VentaCompletada(); };
    pago->Ganchos.NuevaVentaTrasPago = [this] {
        // The finished sale is left first, then the series and folio are obtained, and only then
        // does the new sale start.
        DejarVenta(false);
        CDConfiguracion::ObtenerSerieFolioVenta();
        IniciarNuevaVenta();
    };
    pago->Ganchos.RevisarCaja = [this] {
        // Tested at each call, because the check may be set after this connection is made or not
        // at all.
        if (ValidarCajaAlIniciarVenta)
            ValidarCajaAlIniciarVenta();
    };
    AbrirPromociones = [this] { spdbtnPromocionesClick(); };
    connect(recMostrarPromociones->spdbtnAceptarPromocionActiva, &QPushButton::clicked, this,
        [this] { spdbtnAceptarPromocionActivaClick(); });
    TModalCapasCaracteristicas* eleccion = recCapasCaracteristicas;
    eleccion->Mostrar = [](QWidget* panel) { frmTovanel->MostrarModal(panel); };
    eleccion->Ocultar = [](QWidget* panel) { frmTovanel->OcultarModal(panel); };
    eleccion->AgregarLineas = [this](const std::vector<TLineaElegida>& lineas) {
        return AgregarLineasElegidas(lineas);
    };
    // The manual entry that asked for the choice is done with once its lines are added: the
    // layers' lines before the modal closes, a package's after (AgregarPaquete).
    eleccion->AgregarPaquete = [this] {
        // The package's lines go into the sale first and the capture takes them over next.
        // DespuesDeAgregar has to come last, as it does nothing while the grid model has no rows.
        CDPaquetes::AgregarPaqueteAVentaGeneral(Venta(), ContextoPaquete());
        captura_->IncorporarLineasPaquete();
        DespuesDeAgregar();
        if (TabControl2->currentWidget() == tbitemManual)
            CerrarEntradaManual();
    };
    // A cancelled choice is done with too; an accepted package is added, and its entry closed,
    // after the modal.
    eleccion->AlCerrar = [this](bool aceptado) {
        VaciarCodigo(edtCodigoEscaner);
        // An accepted choice with a package pending, that is an IdPaquete of 1 or more, keeps the
        // manual entry open: ContextoPaquete still has to read the line notes, which
        // CerrarEntradaManual would erase.
        const bool paquetePorAgregar = aceptado && Venta().PaqueteEnCaptura.Paquete.IdPaquete >= 1;
        if (!paquetePorAgregar && TabControl2->currentWidget() == tbitemManual)
            CerrarEntradaManual();
        // The shortcuts come back however the modal was closed, and the focus returns to the
        // capture.
        TeclasRapidasVentas(true);
        EnfocarCaptura();
    };
    // Set on an object reached through a function and not on the page, so the sale's client code
    // can ask for the taxes without knowing the page.
    GanchosVentaCliente().ImpuestosVenta = [this] { return captura_->ImpuestosDesglosados(); };
    // The header observations go with the stored or held sale.
    GanchosVentaCliente().ObservacionesVenta
        = [this] { return memObservacionesVentaEncabezado->toPlainText(); };
    connect(ObservacionesEncabezado.Boton, &QPushButton::clicked, this,
        [this] { trectFondoObservacionesEncabezado->Abrir(false); });
    GanchosEnvioVenta().EnviarVentaGenerada = &LNPedidos::EnviarVentaGenerada;
    ConectarTipoCambio();
}

bool TPaginaVentas::AgregarPaquete(const QString& Codigo, int IdCliente, int Cantidad)
{
    // False means only that the code is no package, which lets the capture go on with it as
    // something else. True means it was dealt with here, even when the package was refused or
    // still waits for a choice.
    switch (CDPaquetes::AgregarPaquetePorCodigo(
        Venta(), Codigo, IdCliente, Cantidad, ContextoPaquete())) {
    case TResultadoPaqueteCodigo::NoEsPaquete:
        return false;
    case TResultadoPaqueteCodigo::EsperaEleccion:
        MostrarModalCapasCaracteristicasPaquete(*recCapasCaracteristicas, Venta().PaqueteEnCaptura);
        return true;
    case TResultadoPaqueteCodigo::Agregado:
        // Takes over the lines the package put into the sale, so that DespuesDeAgregar finds them
        // in the model.
        captura_->IncorporarLineasPaquete();
        DespuesDeAgregar();
        return true;
    case TResultadoPaqueteCodigo::Rechazado:
        break;
    }
    return true;
}

TRespuesta TPaginaVentas::AgregarLineasElegidas(const std::vector<TLineaElegida>& Lineas)
{
    // A refusal rolls the modal's stock movements back: the lines added before it go too.
    const ALineaVenta antes = captura_->Modelo().Lineas();
    // Held in an optional so that a refusal can end the guard early, before the lines are put
    // back. On success Conservar() is called before it goes out of scope.
    std::optional<TResguardoCalculoVenta> calculo(std::in_place, Venta());
    for (const TLineaElegida& linea : Lineas) {
        // A variant row carries no product number: the product's own is used.
        const QString numero
            = CDProductos::ObtenerProductoPorIdProducto(linea.IdProducto).NumeroProducto;
        const TResultadoCaptura r = captura_->AgregarConEleccion(numero, linea.Cantidad,
            { linea.IdCapa, linea.IdCaracteristica, linea.Texto, UnidadManualElegida() },
            Entrada());
        // One refused line undoes the whole choice: if the third of three fails, the first two are
        // removed as well. The taxes are refreshed after the lines, since they have to match the
        // restored ones.
        if (r.Accion != TAccionCaptura::Agregada) {
            calculo.reset();
            captura_->Modelo().Reemplazar(antes);
            captura_->ModeloImpuestos().Refrescar();
            // The modal receives -1 with the refusal's message, against 0 for success.
            return { -1, r.Mensaje, {} };
        }
    }
    calculo->Conservar();
    DespuesDeAgregar();
    return { 0, QStringLiteral("Éxito"), {} };
}

TContextoPaqueteGeneral TPaginaVentas::ContextoPaquete() const
{
    // Built anew for each package from the settings, the session, the sale and the controls, so it
    // must be requested while the price list and the line notes still hold the values meant for
    // that package.
    TContextoPaqueteGeneral c;
    c.Empresa.ClaveRegimenFiscal = AjustesCaptura().ClaveRegimenFiscal;
    c.EmpresaExtra = Sesion().EmpresaExtra();
    c.ListaPrecios = CajaClienteVenta->cbListaPrecios->currentIndex() + 1;
    c.MonedaListaPrecios = Venta().DatosMonedaProducto.Moneda;
    c.TipoCambioVenta = Venta().ValorTipoCambioVenta;
    c.Observaciones = memObservacionesDetalleVenta->toPlainText();
    return c;
}

void TPaginaVentas::VentaCompletada()
{
    // A completed sale accepts no more changes: deleting, confirming, manager mode and adding
    // products are turned off, and starting a new sale is turned on.
    NuevaVenta.Habilitar(true);
    EliminarRegGridVentas.Habilitar(false);
    btnFocusEliminarProducto->hide();
    EliminarRegVentaCodigo.Habilitar(false);
    layFocusCodigo->hide();
    spdbtnConfirmarVenta->setEnabled(false);
    spdbtnModoGerente->setEnabled(false);
    spdbtnAgregarProducto->setEnabled(false);
    // The label takes the place of the add button.
    spdbtnAgregarProducto->hide();
    lblAgregarProducto->show();
    edtCodigoEscaner->setEnabled(false);
}

void TPaginaVentas::spdbtnPromocionesClick()
{
    const int fila = strgrdDatosVenta->FilaSeleccionada();
    // The selected row must exist in the sale's details: with three details rows 0 to 2 count,
    // while -1 and 3 do not. Without a valid row an empty detail is passed, so the list is never
    // read out of range.
    const bool hayDetalle
        = fila >= 0 && fila < static_cast<int>(Venta().DetallesVentaActual.size());
    const TPedidoDetalle detalle
        = hayDetalle ? Venta().DetallesVentaActual[fila] : TPedidoDetalle {};
    try {
        // Shortcuts are switched off only if there is something to show;
        // spdbtnAceptarPromocionActivaClick switches them on again when the modal is accepted.
        if (MostrarPromocionesDetalleVenta(*recMostrarPromociones, hayDetalle,
                Venta().IdClienteVenta, detalle.IdProducto, detalle.Observaciones)) {
            TeclasRapidasVentas(false);
            frmTovanel->MostrarModal(
                recMostrarPromociones, recMostrarPromociones->spdbtnAceptarPromocionActiva);
        }
    } catch (const std::exception& e) {
        EscribirLogExcepciones(NombreClase(e) + " " + MensajeDe(e));
    }
}

void TPaginaVentas::spdbtnAceptarPromocionActivaClick()
{
    frmTovanel->OcultarModal(recMostrarPromociones);
    // The modal also serves the tbiVentaAgil tab. There the focus goes back through the shared
    // hook, and this page's shortcuts and focus are left alone.
    if (frmTovanel->TabControl1->currentWidget() == frmTovanel->tbiVentaAgil) {
        GanchosVentaCliente().EnfocarCaptura(true);
        return;
    }
    TeclasRapidasVentas(true);
    EnfocarCaptura();
}
