// The returns page: taking a sale, choosing its line and adding the return line.
#include "core/Sesion.h"
#include "screens/PaginaDevoluciones.h"

#include "cashoffice/FormatosDevolucion.h"
#include "cashoffice/LNDetalleDevolucion.h"
#include "cashoffice/LNDevoluciones.h"
#include "core/AvisoErrores.h"
#include "core/Logs.h"
#include "masterdata/LNClientes.h"
#include "masterdata/LNEmpresas.h"
#include "masterdata/LNEstatusDevolucion.h"
#include "masterdata/LNRazonDevoluciones.h"
#include "masterdata/RedondeoEmpresa.h"
#include "platform/rtl/Errores.h"
#include "platform/rtl/Mascaras.h"
#include "platform/rtl/Numeros.h"
#include "platform/rtl/Reloj.h"
#include "platform/ui/Mensajes.h"
#include "products/LNPaquetes.h"
#include "products/LNProductos.h"
#include "sales/CalculoImpuestosDevolucion.h"
#include "sales/DescuentosLinea.h"
#include "sales/LNEstatusPedido.h"
#include "sales/LNMovtos.h"
#include "sales/LNPedidos.h"
#include "sales/LNPedidosDetalle.h"
#include "sales/VentaEnCurso.h"
#include "screens/VentanaPrincipal.h"

#include <QComboBox>
#include <QDateEdit>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QTableWidget>

#include <cmath>

namespace {

// A line shown by its product: it has one, or it has no package.
bool EsLineaDeProducto(const TPedidoDetalle& d)
{
    // Only a line with no product and a package id of 1 or more counts as a package: product 0
    // with package 7 is a package, while product 0 with package 0, or product 5 with package 7, is
    // handled as a product.
    return d.IdProducto != 0 || d.IdPaquete < 1;
}

// Writes the texts into the cells of one row, starting at column 0. The row has to exist already,
// because setItem does not add rows; the grid then owns the items.
void LlenarFila(QTableWidget* grid, int fila, const QStringList& textos)
{
    for (int c = 0; c < int(textos.size()); ++c)
        grid->setItem(fila, c, new QTableWidgetItem(textos[c]));
}

// The sale's lines in the quantities they were sold in. An agile line stores its quantity
// rounded to two decimals beside the one its amounts were priced on (its base quantity times its
// factor): 1.608 kg stored as 1.61 is listed, proposed, capped and returned as 1.608.
APedidoDetalle DetallesDeVenta(int IdPedido)
{
    APedidoDetalle lineas
        = LNPedidosDetalle::ObtenerDetallesPorIdPedido(IdPedido).value_or(APedidoDetalle {});
    for (TPedidoDetalle& d : lineas) {
        const double vendida = d.CantidadBase * (d.FactorConversion > 0 ? d.FactorConversion : 1);
        // Both tests must hold: the two quantities differ, and the priced one rounds to the stored
        // one. Stored 1.61 against 1.608 becomes 1.608; stored 2 against 1.5 stays 2, since that
        // gap does not come from rounding.
        if (std::abs(vendida - d.Cantidad) > 1e-9
            && std::abs(RedondearDecimalesEmpresa(vendida) - d.Cantidad) < 1e-9)
            d.Cantidad = vendida;
    }
    return lineas;
}

}

// Sale, customer and label are reset together so that no customer outlives its sale. An IdPedido
// of 0 in ventaSeleccionada_ is what the search and the product button read as no sale chosen.
void TPaginaDevoluciones::OlvidarVenta()
{
    ventaSeleccionada_ = {};
    clienteDevolucion_ = {};
    lblClienteVentaDevolucion->clear();
}

void TPaginaDevoluciones::AbrirBusquedaVentas()
{
    edtNoClienteFiltroBusqueda->clear();
    edtRazonSocialClienteFiltroBusqueda->clear();
    deFechaInicialVentas->setDate(Hoy());
    deFechaFinalVentas->setDate(Hoy());
    strgrdFiltrosVentasBusqueda->setRowCount(0);
    // Once the return has a header its customer is fixed, so both customer boxes are locked;
    // btnConsultarVentasFiltrosClick then finds them empty and searches with the customer of the
    // return.
    const bool sinEncabezado = devolucion_.DevolucionActual.IdDevolucionLocal <= 0;
    edtNoClienteFiltroBusqueda->setEnabled(sinEncabezado);
    edtRazonSocialClienteFiltroBusqueda->setEnabled(sinEncabezado);
    frmTovanel->MostrarModal(rectFondoVentasDevolucion, deFechaInicialVentas);
}

// Runs the checks on `Venta`; when it passes it becomes the selected sale with its customer,
// otherwise the refusal is shown and the sale and its customer are forgotten.
bool TPaginaDevoluciones::TomarVenta(const TPedido& Venta)
{
    const TCliente cliente = LNClientes::ObtenerClientePorIdCliente(Venta.IdCliente);
    const LNDevoluciones::TVentaCandidata candidata { Venta,
        LNMovtos::ObtenerTipoPagoMovtoVenta(Venta.IdPedido),
        LNEstatusPedido::ObtenerEstatusPedidoPorIdEstatus(Venta.IdEstatus) };
    // With a header already open the name handed to the check is that of the return's customer,
    // otherwise that of the sale's own customer.
    const QString clienteDevolucion = devolucion_.DevolucionActual.IdDevolucionLocal > 0
        ? LNClientes::ObtenerClientePorIdCliente(devolucion_.DevolucionActual.IdCliente).RazonSocial
        : cliente.RazonSocial;
    const TRespuesta r = LNDevoluciones::ValidarVentaElegible(
        devolucion_.DevolucionActual, candidata, devolucion_.TipoPagoDevolucion, clienteDevolucion);
    // Any code other than 0 is a refusal. It also drops a sale accepted earlier, so the page does
    // not go on with the old one after a failed change.
    if (r.IdRespuesta != 0) {
        OlvidarVenta();
        ShowMessage(r.MensajeRespuesta);
        return false;
    }
    ventaSeleccionada_ = Venta;
    clienteDevolucion_ = cliente;
    lblClienteVentaDevolucion->setText(cliente.RazonSocial);
    return true;
}

// Takes the sale straight from series and folio when both are typed and found. If either is
// missing, or no such sale exists, the current selection is dropped and the search dialog opens
// instead.
void TPaginaDevoluciones::btnBuscarVentaDevolucionClick()
{
    Protegido(QStringLiteral(" Error al buscar la venta : "), [this] {
        const QString folio = edtFolioVentaDevolucion->text().trimmed();
        const QString serie = edtSerieVentaDevolucion->text().trimmed();
        if (folio.isEmpty() || serie.isEmpty()) {
            OlvidarVenta();
            AbrirBusquedaVentas();
            return;
        }
        // Searching again for the sale already selected changes nothing and skips the lookup and
        // the checks. The folio is compared as text, so 0012 does not match 12 here and goes on to
        // the lookup as number 12.
        if (ventaSeleccionada_.IdPedido != 0 && ventaSeleccionada_.Serie == serie
            && ventaSeleccionada_.Folio == folio)
            return;
        bool esNumero = false;
        const int numero = folio.toInt(&esNumero);
        // The exception leaves the lambda for Protegido, so a folio such as 12A neither reaches
        // the lookup nor changes the selected sale.
        if (!esNumero)
            throw EConvertError("'" + folio + "' is not a valid integer value");
        const TPedido venta = LNPedidos::ObtenerPedidoPorSerieFolio(serie, numero);
        if (venta.IdPedido == 0) {
            OlvidarVenta();
            AbrirBusquedaVentas();
            return;
        }
        TomarVenta(venta);
    });
}

void TPaginaDevoluciones::btnConsultarVentasFiltrosClick()
{
    Protegido(QStringLiteral(" Error consultar ventas con filtros : "), [this] {
        EscribirLogOperaciones(
            QStringLiteral("Se consultaron ventas para devoluciones en pantalla devoluciones"));
        QTableWidget* grid = strgrdFiltrosVentasBusqueda;
        // The grid is emptied before the filters are examined, so the early return below leaves an
        // empty list rather than the rows of the former search.
        grid->setRowCount(0);
        const QString numero = edtNoClienteFiltroBusqueda->text().trimmed();
        const QString nombre = edtRazonSocialClienteFiltroBusqueda->text().trimmed();
        edtNoClienteFiltroBusqueda->setText(numero);
        edtRazonSocialClienteFiltroBusqueda->setText(nombre);
        const bool conEncabezado = devolucion_.DevolucionActual.IdDevolucionLocal > 0;
        int idCliente = conEncabezado ? devolucion_.DevolucionActual.IdCliente : 0;
        if (!numero.isEmpty() || !nombre.isEmpty()) {
            const int encontrado
                = LNClientes::ObtenerClientePorNumeroPorRazonSocialLike(numero, nombre).IdCliente;
            // A filter that finds nobody, or somebody other than the return's customer, ends the
            // search: for a return of customer 5, a name that resolves to customer 8 lists no
            // sales.
            if (encontrado <= 0
                || (conEncabezado && encontrado != devolucion_.DevolucionActual.IdCliente))
                return;
            idCliente = encontrado;
        }
        const APedido ventas = LNPedidos::ObtenerPedidosPorFechaEstatusCliente(
            idCliente, deFechaInicialVentas->date(), deFechaFinalVentas->date());
        grid->setRowCount(int(ventas.size()));
        for (int i = 0; i < int(ventas.size()); ++i) {
            const TPedido& v = ventas[i];
            const APedidoDetalle lineas = DetallesDeVenta(v.IdPedido);
            // A header total of 0 is replaced by the sum of the line totals: lines of 100 and 50
            // are shown as 150.
            double importe = v.ImporteTotal;
            if (importe == 0)
                for (const TPedidoDetalle& d : lineas)
                    importe += d.Total;
            // The order of these texts is the column order. The sale id has to stay in column 6,
            // where btnAceptarRegistroVentaClick reads it back.
            LlenarFila(grid, i,
                { v.Folio, v.FechaTermino.toString(QStringLiteral("dd/MM/yyyy")),
                    FormatoNumeroDevolucion(double(lineas.size())),
                    TextoDinero(Sesion().MascaraMoneda(), importe), v.Serie + u'-' + v.Folio,
                    LNEstatusPedido::ObtenerEstatusPedidoPorIdEstatus(v.IdEstatus),
                    QString::number(v.IdPedido) });
        }
    });
}

void TPaginaDevoluciones::btnAceptarRegistroVentaClick()
{
    const int fila = strgrdFiltrosVentasBusqueda->currentRow();
    if (fila < 0)
        return;
    EscribirLogOperaciones(
        QStringLiteral("Se seleccionó una venta para devolución en pantalla devoluciones"));
    const TPedido venta = LNPedidos::ObtenerPedidoPorIdPedidoLocal(
        strgrdFiltrosVentasBusqueda->item(fila, 6)->text().toInt());
    // A refused sale leaves the dialog open with its rows, so another can be chosen.
    if (!TomarVenta(venta))
        return;
    // With both boxes filled from the sale, a later press of the search button recognises it as
    // already selected.
    edtSerieVentaDevolucion->setText(venta.Serie);
    edtFolioVentaDevolucion->setText(venta.Folio);
    frmTovanel->OcultarModal(rectFondoVentasDevolucion);
    strgrdFiltrosVentasBusqueda->setRowCount(0);
}

void TPaginaDevoluciones::btnCancelarBusquedaVentasClick()
{
    frmTovanel->OcultarModal(rectFondoVentasDevolucion);
    EscribirLogOperaciones(
        QStringLiteral("Se cerró modal de selección de ventas en pantalla devoluciones"));
}

void TPaginaDevoluciones::clearBtnNoVentaDevClick()
{
    edtSerieVentaDevolucion->clear();
    edtFolioVentaDevolucion->clear();
    OlvidarVenta();
    edtDescProductoDevolucion->clear();
    edtCantidadProductoDevoluciones->clear();
}

void TPaginaDevoluciones::spdbtnBuscarArticulosDevolucionClick()
{
    EscribirLogOperaciones(
        QStringLiteral("Se abrió modal de búsqueda de articulos en pantalla devoluciones"));
    if (ventaSeleccionada_.IdPedido == 0) {
        ShowMessage(QStringLiteral("Indique una venta antes de comenzar a agregar los productos"));
        return;
    }
    QTableWidget* grid = strgrdBuscarProductoVentaDev;
    grid->setRowCount(0);
    // Row i of the grid stands for detallesVenta_[i], and the accept button relies on it. The list
    // is therefore read afresh here and the grid sized to it before the rows are filled.
    detallesVenta_ = DetallesDeVenta(ventaSeleccionada_.IdPedido);
    grid->setRowCount(int(detallesVenta_.size()));
    for (int i = 0; i < int(detallesVenta_.size()); ++i) {
        const TPedidoDetalle& d = detallesVenta_[i];
        QString codigo, descripcion, unidad;
        if (EsLineaDeProducto(d)) {
            const TProducto p = LNProductos::ObtenerProductoPorIdProducto(d.IdProducto);
            // A product that is not found leaves its row blank instead of removing it; dropping
            // the row would shift the ones below away from their index in detallesVenta_.
            if (p.IdProducto == 0)
                continue;
            codigo = p.NumeroProducto;
            descripcion = p.Descripcion;
            unidad = d.ClaveUnidad.isEmpty() ? p.Unidad : d.ClaveUnidad;
        } else {
            const TPaquete p = LNPaquetes::ObtenerPaquetePorIdPaquete(d.IdPaquete);
            if (p.IdPaquete == 0)
                continue;
            codigo = p.Codigo;
            descripcion = p.Descripcion;
            unidad = d.ClaveUnidad.isEmpty() ? p.Unidad : d.ClaveUnidad;
        }
        LlenarFila(grid, i,
            { codigo, descripcion, TextoCantidadDevolucion(d.Cantidad), unidad,
                TextoDinero(Sesion().MascaraMoneda(), d.PrecioUnitarioOriginal),
                QString::number(d.PorcentajeDescuento, 'f', 2),
                TextoDinero(Sesion().MascaraMoneda(), d.SubTotal),
                TextoDinero(Sesion().MascaraMoneda(), d.Total),
                QString::number(d.IdDetalleLocal) });
    }
    frmTovanel->MostrarModal(recFondoBusquedaProductosDev, grid);
}

void TPaginaDevoluciones::btnAceptarProductosDevolucionesClick()
{
    Protegido(QStringLiteral(" Error al obtener el producto : "), [this] {
        EscribirLogOperaciones(QStringLiteral(
            "Se agrego un producto desde modal de busqueda en pantalla devoluciones"));
        const int fila = strgrdBuscarProductoVentaDev->currentRow();
        if (fila < 0 || fila >= int(detallesVenta_.size())) {
            ShowMessage(QStringLiteral("Seleccione un producto"));
            return;
        }
        detalleElegido_ = detallesVenta_[fila];
        // Both are emptied first so that the product or package of an earlier choice does not
        // survive. For a package line productoElegido_ stays empty, and the add button then tells
        // its validation that there is no product.
        productoElegido_ = {};
        paqueteElegido_ = {};
        if (EsLineaDeProducto(detalleElegido_))
            productoElegido_
                = LNProductos::ObtenerProductoPorIdProducto(detalleElegido_.IdProducto);
        else
            paqueteElegido_ = LNPaquetes::ObtenerPaquetePorIdPaquete(detalleElegido_.IdPaquete);
        edtDescProductoDevolucion->setText(productoElegido_.NumeroProducto);
        // A weighed line proposes its weight to the gram, as it was sold.
        edtCantidadProductoDevoluciones->setText(TextoCantidadDevolucion(detalleElegido_.Cantidad));
        // The price is shown converted with the exchange rate of the sale: 10 at a rate of 18.5
        // proposes 185. DetalleCapturado reads quantity and price back from these boxes, not from
        // the sale line.
        edtPrecioProductoVentaDev->setText(TextoDinero(Sesion().MascaraMoneda(),
            detalleElegido_.PrecioUnitarioOriginal * ventaSeleccionada_.ValorTipoCambio));
        frmTovanel->OcultarModal(recFondoBusquedaProductosDev);
        // The quantity is what is typed next; typing replaces the one proposed.
        edtCantidadProductoDevoluciones->setFocus();
        edtCantidadProductoDevoluciones->selectAll();
    });
}

// The return line of the chosen sale line with the amounts typed, taxes included, as priced
// before it is held to what the sale line charged.
LNDetalleDevolucion::TDetalleCapturado TPaginaDevoluciones::DetalleCapturado() const
{
    const TPedidoDetalle& venta = detalleElegido_;
    const double porcCliente
        = LNClientes::ObtenerPorcDescuentoCategoriaPrecio(ventaSeleccionada_.IdCliente);
    // The line's own discount is worked out beside those of the customer and of the whole sale;
    // the same three percentages feed both the amounts and the taxes, so the two start from equal
    // discounts.
    const double porcLinea = PorcentajeLineaGuardada(venta.PorcentajeDescuento, venta.SubTotal,
        venta.ImporteDescuento, porcCliente, ventaSeleccionada_.PorcDescuentoGlobal);
    const LNDetalleDevolucion::TImportesDetalleDevolucion importes
        = LNDetalleDevolucion::ImportesDetalleDevolucion(
            StrToFloat(edtCantidadProductoDevoluciones->text()),
            StrToFloat(edtPrecioProductoVentaDev->text()), porcLinea, porcCliente,
            ventaSeleccionada_.PorcDescuentoGlobal);
    const double q = importes.Cantidad;
    // A line without a conversion factor counts its quantity as base units.
    const double factor = venta.FactorConversion > 0 ? venta.FactorConversion : 1;
    double p = importes.PrecioUnitario;
    double s = importes.SubTotal;
    // Taxes get the quantity both as sold and in base units: 24 with a factor of 12 is 2 base
    // units. The exchange rate is that of the return once it has a header, and 1 before that.
    const LNProductosImpuestos::TImpuestosDevolucion impuestos
        = LNProductosImpuestos::CalcularImpuestosDevolucion(productoElegido_, clienteDevolucion_,
            LNEmpresas::ObtenerEmpresaPorIdEmpresa(Sesion().IdEmpresaActual()).ClaveRegimenFiscal,
            q, q / factor, p, porcLinea, porcCliente, ventaSeleccionada_.PorcDescuentoGlobal,
            devolucion_.DevolucionActual.IdDevolucionLocal > 0
                ? devolucion_.DevolucionActual.ValorTipocambio
                : 1,
            venta.ValorTipoCambioPrecio, Sesion().EmpresaExtra().BuscarImpuestosEn);
    // Taxes folded into the price raise the discounted subtotal by their per-unit amount.
    if (impuestos.PrecioConImpuestos != p) {
        // With s at 18, a quantity of 2 and a price going from 10 to 11, the subtotal becomes 18 +
        // 1 * 2 = 20. p is replaced afterwards because this difference needs its old value.
        s = RedondearDecimalesEmpresa(s + (impuestos.PrecioConImpuestos - p) * q);
        p = impuestos.PrecioConImpuestos;
    }
    LNDetalleDevolucion::TDetalleCapturado capturado;
    TDetalleDevolucion& d = capturado.Detalle;
    d.IdProducto = venta.IdProducto;
    d.Cantidad = q;
    d.PrecioUnitario = p;
    // The percentage recorded is the one stored on the sale line, not porcLinea, which served for
    // the calculation.
    d.PorcDescuento = venta.PorcentajeDescuento;
    d.ImporteDescuento = importes.ImporteDescuento;
    d.SubTotal = s;
    d.ImporteImpuestosEspeciales = impuestos.Especiales;
    d.Importe = RedondearDecimalesEmpresa(s + impuestos.Impuestos);
    d.Observaciones = edtObservacionesDetDevolucion->toPlainText();
    // Index -1 is no selection; it and the first entry both give reason 0, without a lookup.
    d.IdRazonDevolucion = cbRazonDevolucionDetalle->currentIndex() <= 0
        ? 0
        : LNRazonDevoluciones::ObtenerIdPorDescripcion(cbRazonDevolucionDetalle->currentText());
    d.IdDetallePedido = venta.IdDetalleLocal;
    d.ClaveUnidad = venta.ClaveUnidad;
    d.ClaveUnidadBase = venta.ClaveUnidadBase;
    d.CantidadBase = q / factor;
    d.PrecioUnitarioOriginal = RedondearDecimalesEmpresa(venta.PrecioUnitarioOriginal);
    d.FechaHoraAlta = Ahora();
    // This is the subtotal before any tax was folded into the price, so in a case like the one
    // above it is 18 where d.SubTotal is 20.
    capturado.AntesDeImpuestos = importes.SubTotal;
    capturado.Vendida = venta;
    capturado.TipoCambio = ventaSeleccionada_.ValorTipoCambio;
    return capturado;
}

void TPaginaDevoluciones::spdbtnAgregarProductoDevolucionClick()
{
    // The typed texts are checked first, so a refused capture shows its message and clears the
    // fields without building a return line.
    const TRespuesta captura = LNDetalleDevolucion::ValidarCapturaDetalleDevolucion(
        ventaSeleccionada_.IdPedido != 0, productoElegido_.IdProducto != 0,
        edtCantidadProductoDevoluciones->text(), edtPrecioProductoVentaDev->text());
    if (captura.IdRespuesta != 0) {
        ShowMessage(captura.MensajeRespuesta);
        LimpiarCamposDetalleDevolucion();
        return;
    }
    try {
        LNDevoluciones::TAperturaDevolucion apertura;
        apertura.Venta = ventaSeleccionada_;
        apertura.TipoPago = LNMovtos::ObtenerTipoPagoMovtoVenta(ventaSeleccionada_.IdPedido);
        apertura.Referencia = edtReferenciaDevolucion->text();
        apertura.Observaciones = edtObservacionesDevolucion->text();
        apertura.IdRazonDevolucion = cbRazonDevolucionEncabezado->currentIndex() <= 0
            ? 0
            : LNRazonDevoluciones::ObtenerIdPorDescripcion(
                cbRazonDevolucionEncabezado->currentText());
        // DetalleCapturado runs inside the try, so an error thrown in it is reported by the
        // handler below. devolucion_ goes in as the return being built and is read again
        // afterwards for the series, folio, status and lines shown.
        const TRespuesta r
            = LNDevoluciones::AgregarDetalleDevolucion(devolucion_, apertura, DetalleCapturado(),
                LNDevoluciones::UnidadLineaVendida(detalleElegido_, productoElegido_.Unidad));
        if (r.IdRespuesta != 0)
            ShowMessage(r.MensajeRespuesta);
        else {
            edtSerieDevolucion->setText(devolucion_.DevolucionActual.Serie);
            edtFolioDevolucion->setText(QString::number(devolucion_.DevolucionActual.Folio));
            edtEstatusDevolucion->setText(LNEstatusDevolucion::ObtenerEstatusDevolucionPorId(
                devolucion_.DevolucionActual.IdEstatusDevolucion));
            MostrarDetallesDevolucion(devolucion_.DetallesDevolucionActual);
            HabilitarCapturaDevolucion();
        }
    } catch (const std::exception& e) {
        const QString mensaje
            = NombreClase(e) + " Error al agregar el producto a la devolución : " + MensajeDe(e);
        EscribirLogExcepciones(mensaje);
        ShowMessage(mensaje);
    }
    // Reached after success, refusal by the add and exception alike, so the next line starts from
    // cleared fields.
    LimpiarCamposDetalleDevolucion();
}
