/*
 * Turns the text typed or scanned into the agile sale's product edit into a sale line. The key
 * handler splits the text into quantity and code, resolves the code to a product, a package or a
 * scale label, and then creates the order header if there is none yet and adds the line. An entry
 * can take more than one Enter: the product, its code, the variant and the notes wait in page
 * fields meanwhile. TerminarEntrada resets those fields, so a path that returns without it leaves
 * the entry open on purpose for the next Enter.
 */
#include "core/Sesion.h"
#include "sales/MonedaVenta.h"
#include "screens/PaginaVentaAgil.h"

#include "core/registers/LNCajas.h"
#include "masterdata/HorarioCategoria.h"
#include "masterdata/LNEmpresas.h"
#include "masterdata/LNTiposCambios.h"
#include "masterdata/LNUnidadesMedida.h"
#include "platform/rtl/Mascaras.h"
#include "platform/ui/Mensajes.h"
#include "products/CDProductosCaracteristicas.h"
#include "products/LNConfiguracionesBascula.h"
#include "products/LNPaquetes.h"
#include "products/LNProductos.h"
#include "sales/ConsultasProductosVenta.h"
#include "sales/LNVentaAgil.h"
#include "sales/VentaEnCurso.h"
#include "screens/ListaVentaAgil.h"
#include "screens/PaginaVentas.h"
#include "screens/ReferenciaVentaAgil.h"
#include "screens/VaciarCodigo.h"
#include "screens/VentanaPrincipal.h"

// Text without '*' is a bare code and keeps the default quantity of TEntradaVentaAgil. With '*',
// the first part is the quantity and the second the code: "3*750" gives 3 and "750". Parts after
// the second are ignored, so "2*A*B" sells code "A".
TEntradaVentaAgil SepararEntradaVentaAgil(const QString& Texto)
{
    TEntradaVentaAgil entrada;
    const QStringList partes = Texto.split(u'*');
    if (partes.size() < 2) {
        entrada.Codigo = Texto.trimmed();
        entrada.Valida = !entrada.Codigo.isEmpty();
        return entrada;
    }
    bool ok = false;
    const double leida = partes[0].trimmed().toDouble(&ok);
    entrada.Codigo = partes[1].trimmed();
    entrada.CantidadIndicada = true;
    entrada.Cantidad
        = ok ? FormatFloat(Sesion().MascaraNumero(), leida).remove(u',').toDouble() : 0;
    // Tested after the masking, so a quantity that rounds to nothing is refused too: 0.001 under a
    // two-decimal mask becomes 0.
    entrada.Valida = ok && entrada.Cantidad > 0 && !entrada.Codigo.isEmpty();
    return entrada;
}

// Runs on Enter with some text in the edit. Steps that can refuse or pause the entry come before
// the header is created. When OfrecerCapasCaracteristicas returns true, no line is added here.
void TPaginaVentaAgil::edtProductoVentaAgilKeyUp(int Tecla)
{
    if ((Tecla != Qt::Key_Return && Tecla != Qt::Key_Enter)
        || edtProductoVentaAgil->text().trimmed().isEmpty())
        return;
    // CrearEncabezadoSiFalta goes on only with a sale in status 1, so one in status 2 or 3 is
    // cleared before the new code is read.
    if (EstatusVenta() == 2 || EstatusVenta() == 3)
        LimpiarVenta();
    // The client's currency is asked first, and the price list's only if that one passed. A
    // refusal ends here without resetting the entry.
    if (!MonedaVenta::ConsultarTipoCambioHoyVentaAgil(
            venta_, venta_.MonedaClienteVentaAgil.Moneda, "Cliente")
        || !MonedaVenta::ConsultarTipoCambioHoyVentaAgil(
            venta_, venta_.MonedaListaPreciosVentaAgil.Moneda, "Producto"))
        return;
    TEntradaVentaAgil entrada = SepararEntradaVentaAgil(edtProductoVentaAgil->text());
    if (!entrada.Valida)
        return;
    lblMensajeVentaAgil->clear();
    lblAvisoVentaAgil->clear();
    // The label and the package belong to a single press of Enter, unlike the chosen product
    // below. Left over, an old label would make this entry skip the unit choice and the variant
    // offer.
    codigoAlterno_ = CodigoAlternoVacio();
    venta_.PaqueteEnCaptura.Olvidar();
    // The product stays chosen while the code that chose it (its number, a barcode, a variant
    // code) is the one entered; another code starts over.
    if (productoElegido_.IdProducto > 0
        && entrada.Codigo.compare(codigoElegido_, Qt::CaseInsensitive) != 0) {
        productoElegido_ = TProducto();
        codigoElegido_.clear();
        // The variant belongs to the dropped product. If it stayed, the new product would be added
        // with a foreign variant id and would not be offered its own variants.
        idCaracteristica_ = 0;
        notasCaracteristica_.clear();
        layUnidadMedidaProductoAgil->hide();
    }
    TProducto producto;
    // The entry is passed by reference: a scale label replaces its code and quantity, so the steps
    // below must read them after this call.
    const TResolucionAgil resolucion = ResolverProducto(entrada, producto);
    if (resolucion == TResolucionAgil::Detener)
        return;
    if (resolucion == TResolucionAgil::Desconocido) {
        // The agile logic refuses the empty product with its own message.
        AgregarProducto(producto, entrada.Cantidad, entrada.CantidadIndicada);
        edtProductoVentaAgil->setFocus();
        return;
    }
    const bool paquete = resolucion == TResolucionAgil::Paquete;
    // On the first Enter of a product with units this returns and waits for the choice; the second
    // Enter finds the unit panel shown and goes on. Packages and scale labels are not asked for a
    // unit.
    if (!paquete && !codigoAlterno_.Valido && ElegirUnidad(producto, entrada.Codigo))
        return;
    if (!paquete) {
        // For a scale label, the code checked is the product code taken from the label, not the
        // scanned text.
        const THorarioCategoria horario
            = CDCategoriasHorarios::ValidarHorarioCategoria(entrada.Codigo, producto.IdProducto);
        if (!horario.Permitido) {
            lblMensajeVentaAgil->setText(horario.Mensaje);
            TerminarEntrada();
            return;
        }
    }
    // Left until the product and its schedule are accepted, so that a refused entry does not leave
    // an order without lines.
    if (!CrearEncabezadoSiFalta())
        return;
    // A variant code has already chosen its variant.
    if (paquete)
        AgregarPaquete(entrada.Cantidad);
    else if (codigoAlterno_.Valido || idCaracteristica_ > 0
        || !OfrecerCapasCaracteristicas(producto))
        AgregarProducto(producto, entrada.Cantidad, entrada.CantidadIndicada);
}

// Tries the sources in order and stops at the first with a product: the one already chosen, the
// shared number-or-code search, number, code, variant code, package and finally scale label.
// Detener means the entry has been dealt with and nothing is to be added.
TPaginaVentaAgil::TResolucionAgil TPaginaVentaAgil::ResolverProducto(
    TEntradaVentaAgil& Entrada, TProducto& Producto)
{
    // Besides saving the lookups, this lets a product picked from the same-code list through:
    // searching its code again could find the same duplicates and open the list once more.
    if (productoElegido_.IdProducto > 0) {
        Producto = productoElegido_;
        return TResolucionAgil::Producto;
    }
    const AProducto mismos = ObtenerProductosPorNumeroPorCodigo(Entrada.Codigo);
    // The list answers later through ElegirProducto, which fills the edit with the picked
    // product's number; the next Enter continues from there.
    if (mismos.size() > 1) {
        frmTovanel->tbitemMainPos->MostrarProductosMismoCodigoVenta(Entrada.Codigo, mismos);
        return TResolucionAgil::Detener;
    }
    if (mismos.size() == 1)
        Producto = mismos.front();
    if (Producto.IdProducto < 1)
        Producto = LNProductos::ObtenerProductoPorNumero(Entrada.Codigo);
    if (Producto.IdProducto < 1)
        Producto = LNProductos::ObtenerProductoPorCodigo(Entrada.Codigo);
    if (Producto.IdProducto < 1) {
        const CDProductosCaracteristicas::TProductoPorCaracteristica variante
            = CDProductosCaracteristicas::ObtenerProductoCaracteristicaPorCodigo(
                Entrada.Codigo, Entrada.Cantidad);
        if (variante.SinExistencia)
            ShowMessage(QStringLiteral("El producto no cuenta con existencias suficientes."));
        // The variant is kept in page fields, since the product alone does not carry it.
        // AgregarProducto copies it into the line, and an id above zero makes the key handler skip
        // the variant offer.
        Producto = variante.Producto;
        idCaracteristica_ = variante.IdCaracteristica;
        notasCaracteristica_ = variante.Observaciones;
    }
    if (Producto.IdProducto < 1) {
        // The package is stored in the sale itself, which is why AgregarPaquete later receives
        // just the quantity. The search depends on the current client.
        venta_.PaqueteEnCaptura.Paquete
            = LNPaquetes::ObtenerPaquete(Entrada.Codigo, venta_.ClienteVenta.IdCliente);
        if (venta_.PaqueteEnCaptura.Paquete.IdPaquete > 0)
            return TResolucionAgil::Paquete;
    }
    if (Producto.IdProducto < 1)
        return ResolverEtiqueta(Entrada, Producto);
    // A product row bought as "Paquete" is not sold as a plain product: it yields its package or,
    // when none is found, empties the edit and stops.
    if (Producto.ClaveUnidadCompra == QStringLiteral("Paquete")) {
        TPaquete& paquete = venta_.PaqueteEnCaptura.Paquete;
        paquete = LNPaquetes::ObtenerPaquete(Entrada.Codigo, venta_.ClienteVenta.IdCliente);
        // A barcode names the package's product row: the package is the one of its number.
        if (paquete.IdPaquete < 1)
            paquete = LNPaquetes::ObtenerPaquete(
                Producto.NumeroProducto, venta_.ClienteVenta.IdCliente);
        if (paquete.IdPaquete > 0)
            return TResolucionAgil::Paquete;
        VaciarCodigo(edtProductoVentaAgil);
        return TResolucionAgil::Detener;
    }
    return TResolucionAgil::Producto;
}

// The code as a scale label: its product, and its weight as the quantity.
TPaginaVentaAgil::TResolucionAgil TPaginaVentaAgil::ResolverEtiqueta(
    TEntradaVentaAgil& Entrada, TProducto& Producto)
{
    // Decoding also depends on the warehouse, the company's tax regime and the client's RFC, so
    // the client should be set before a label is scanned.
    const TCodigoAlterno etiqueta = LNConfiguracionesBascula::DecodificarCodigoBascula(
        Entrada.Codigo, Sesion().IdAlmacenActual(), Sesion().IdEmpresaActual(),
        LNEmpresas::ObtenerEmpresaPorIdEmpresa(Sesion().IdEmpresaActual()).ClaveRegimenFiscal,
        venta_.ClienteVenta.RFC, Sesion().EmpresaExtra().BuscarImpuestosEn);
    // No message means the code is simply unknown, and AgregarProducto will refuse it; a message
    // means the decoder has its own reason, which is shown here.
    if (!etiqueta.Valido) {
        if (etiqueta.Mensaje.isEmpty())
            return TResolucionAgil::Desconocido;
        ShowMessage(etiqueta.Mensaje);
        VaciarCodigo(edtProductoVentaAgil);
        return TResolucionAgil::Detener;
    }
    Producto = LNProductos::ObtenerProductoPorNumero(etiqueta.CodigoProducto);
    if (Producto.IdProducto < 1)
        Producto = LNProductos::ObtenerProductoPorCodigo(etiqueta.CodigoProducto);
    if (Producto.IdProducto < 1) {
        VaciarCodigo(edtProductoVentaAgil);
        return TResolucionAgil::Detener;
    }
    // Set only once the product is found, so a label without a product does not leave itself
    // behind in the page.
    codigoAlterno_ = etiqueta;
    Entrada.Codigo = etiqueta.CodigoProducto;
    // The label's weight replaces a typed quantity: "2*" before a label of 0.750 sells 0.750. A
    // label without weight counts as 1.
    Entrada.Cantidad = etiqueta.Peso > 0 ? etiqueta.Peso : 1;
    return TResolucionAgil::Producto;
}

// Returns true when the entry must wait for the user. The unit panel doubles as the state: hidden
// means the unit has not been asked yet, shown means it has.
bool TPaginaVentaAgil::ElegirUnidad(const TProducto& Producto, const QString& Codigo)
{
    if (!Producto.UsaUnidades || !layUnidadMedidaProductoAgil->isHidden())
        return false;
    // With product and code remembered, the next Enter sees the same code, keeps the product and
    // skips the lookups.
    productoElegido_ = Producto;
    codigoElegido_ = Codigo;
    layUnidadMedidaProductoAgil->show();
    LNUnidadesMedida::ObtenerUnidadesVentaProductoVentaAgil(Producto.UsaUnidades, Producto.Unidad,
        Producto.IdUnidadMedida, Producto.ClaveUnidadVenta,
        { cbUnidadMedidaProductoAgil, lblUnidadMedidaProductoAgil, layUnidadMedidaProductoAgil,
            nullptr },
        Sesion().CajaVenta().IdUsuarioVendedor);
    return true;
}

void TPaginaVentaAgil::cbUnidadMedidaProductoAgilChange()
{
    // The combo shows descriptions, while the sale line needs the unit's key; the label holds that
    // key for EntradaDetalle.
    const TUnidadMedida unidad = LNUnidadesMedida::ObtenerUnidadMedidaPorDescripcion(
        cbUnidadMedidaProductoAgil->currentText());
    lblUnidadMedidaProductoAgil->setText(unidad.ClaveUnidad);
}

bool TPaginaVentaAgil::CrearEncabezadoSiFalta()
{
    // The id alone is not enough: an order can have an id and a status other than 1, and then a
    // new header is needed.
    if (venta_.PedidoVentaAgil.IdPedido >= 1 && EstatusVenta() == 1)
        return true;
    const TEmpresa empresa = LNEmpresas::ObtenerEmpresaPorIdEmpresa(Sesion().IdEmpresaActual());
    // The general sale advances the stored folio; the one kept in memory may be behind it.
    CambiarSesion().ElegirCaja(
        LNCajas::ObtenerCajaPorIdCaja(Sesion().IdCajaActual(), Sesion().IdEmpresaActual()));
    const TPedido venta = LNVentaAgil::Agregar(Sesion().IdAlmacenActual(),
        venta_.ClienteVenta.IdCliente, 1, Sesion().MonedaBase().Clave,
        venta_.MonedaClienteVentaAgil.ValorTipoCambio, venta_.MonedaClienteVentaAgil.Moneda.Clave,
        false, LNCajas::ObtenerFolioVentaCaja(Sesion().CajaVenta(), empresa),
        LNCajas::ObtenerSerieVentaCaja(Sesion().CajaVenta(), empresa), Sesion().CajaVenta(),
        empresa, Sesion().CajaVenta().IdInfoVendedor,
        RecFondoReferenciaVentaAgil->edtReferenciaVentaAgil->text().trimmed());
    // The page's order is replaced only after this check, so a failed insert leaves the previous
    // one as it was.
    if (venta.IdPedido < 1) {
        lblMensajeVentaAgil->setText(
            QStringLiteral("Error al registrar la venta, vuelva a intentar."));
        TerminarEntrada();
        return false;
    }
    venta_.PedidoVentaAgil = venta;
    // Read again after the insert, so the session's register carries the folio as it is stored
    // now.
    CambiarSesion().ElegirCaja(
        LNCajas::ObtenerCajaPorIdCaja(Sesion().IdCajaActual(), Sesion().IdEmpresaActual()));
    return true;
}

TEntradaDetalleAgil TPaginaVentaAgil::EntradaDetalle(
    const TProducto& Producto, double Cantidad) const
{
    TEntradaDetalleAgil entrada;
    entrada.Producto = Producto;
    entrada.Cantidad = Cantidad;
    entrada.ClaveRegimenFiscal
        = LNEmpresas::ObtenerEmpresaPorIdEmpresa(Sesion().IdEmpresaActual()).ClaveRegimenFiscal;
    entrada.BuscarImpuestosEn = Sesion().EmpresaExtra().BuscarImpuestosEn;
    // The label can still hold the key of an earlier product, because TerminarEntrada hides the
    // panel without clearing it; it counts only while the panel is shown.
    if (!layUnidadMedidaProductoAgil->isHidden())
        entrada.ClaveUnidadElegida = lblUnidadMedidaProductoAgil->text();
    entrada.CodigoAlterno = codigoAlterno_;
    entrada.ObservacionesVenta = notasProducto_;
    return entrada;
}

void TPaginaVentaAgil::AgregarProducto(
    const TProducto& Producto, double Cantidad, bool CantidadIndicada)
{
    TEntradaDetalleAgil entrada = EntradaDetalle(Producto, Cantidad);
    // True when no quantity was typed: "750" gives true, "3*750" gives false.
    entrada.CantidadDeBascula = !CantidadIndicada;
    entrada.IdProdCaracteristica = idCaracteristica_;
    entrada.ObservacionesDetalle = notasCaracteristica_;
    const CDVentaAgil::TResultadoProductoAgil resultado
        = LNVentaAgil::AgregarProductoVentaAgil(venta_, entrada);
    // A refusal shows its message, a product merged into an existing line refreshes the texts, and
    // otherwise a line is created for the detail at Indice.
    if (resultado.Respuesta.IdRespuesta != 0)
        lblMensajeVentaAgil->setText(resultado.Respuesta.MensajeRespuesta);
    else if (resultado.Agrupado)
        lineas_->ActualizarTextosLineasVentaAgil(venta_.DetallesVentaAgil);
    else
        lineas_->CrearLineaProductoVentaAgil(venta_.DetallesVentaAgil[resultado.Indice], Producto);
    if (resultado.Respuesta.IdRespuesta == 0)
        ActualizarTotales();
    TerminarEntrada();
}

// Ends an entry, whether added or refused. The message label is left alone so the refusal can be
// read; the next valid entry clears it.
void TPaginaVentaAgil::TerminarEntrada()
{
    layUnidadMedidaProductoAgil->hide();
    VaciarCodigo(edtProductoVentaAgil);
    productoElegido_ = TProducto();
    codigoElegido_.clear();
    idCaracteristica_ = 0;
    notasCaracteristica_.clear();
    notasProducto_.clear();
    codigoAlterno_ = CodigoAlternoVacio();
}
