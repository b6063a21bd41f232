/*
 * Turns a stamped invoice into the customer's PDF. GuardarFacturaImpresa finds the local sale by
 * its web id, has Comprobante join the company, the form's receiver and the sale's lines into one
 * TComprobanteFactura, derives file names from the folio and hands both to the writer.
 * ComprobanteFacturaTimbrada stops before the file and lets errors through; GuardarFacturaImpresa
 * logs them and answers an empty path.
 */
#include "documents/FacturaImpresa.h"

#include "core/Logs.h"
#include "core/Sesion.h"
#include "core/database/BaseDatosLocal.h"
#include "documents/ComprobanteFactura.h"
#include "documents/LineaTicketVenta.h"
#include "masterdata/CDEmpresas.h"
#include "masterdata/RedondeoEmpresa.h"
#include "platform/rtl/Reloj.h"
#include "printing/DetallesLineaTicket.h"
#include "products/CDPaquetes.h"
#include "products/CDProductos.h"
#include "sales/LNPedidos.h"
#include "sales/LNPedidosDetalle.h"

#include <QDir>
#include <QFileInfo>

namespace {

TConceptoFactura Concepto(const TPedidoDetalle& d, double importe)
{
    TConceptoFactura c;
    // A line with no product but a package id is a package, with its own description and SAT key;
    // any other line is looked up as a product.
    if (d.IdProducto == 0 && d.IdPaquete > 0) {
        const TPaquete paquete = CDPaquetes::ObtenerPaquetePorIdPaquete(d.IdPaquete);
        c.Descripcion = paquete.Descripcion;
        c.ClaveProdServ = paquete.ClaveProdServSAT;
    } else {
        const TProducto producto = CDProductos::ObtenerProductoPorIdProducto(d.IdProducto);
        c.Descripcion = producto.Descripcion;
        c.ClaveProdServ = producto.ClaveProdServSAT;
    }
    c.Cantidad = CantidadTicket(d.Cantidad,
        DetallesLineaTicket::DecimalesUnidad(d.ClaveUnidad, Sesion().IdEmpresaActual(), 2));
    c.Unidad = d.ClaveUnidad;
    c.Importe = importe;
    // Derived from the amount, so the price is before discounts as well: 100 for 4 units gives 25.
    // A zero quantity gives 0 instead of a division by zero.
    c.PrecioUnitario = d.Cantidad != 0 ? importe / d.Cantidad : 0;
    return c;
}

// Items and totals of the sale: amounts before discounts and taxes, as the ticket reads them.
void Conceptos(TComprobanteFactura& c, const APedidoDetalle& lineas)
{
    for (const TPedidoDetalle& d : lineas) {
        if (d.Baja)
            continue;
        // The line's SubTotal already has the discount taken off, so it is added back: 90 + 10
        // gives 100.
        const double importe = RedondearDecimalesEmpresa(d.SubTotal + d.ImporteDescuento);
        c.Conceptos.push_back(Concepto(d, importe));
        c.SubTotal += importe;
        c.Descuento += d.ImporteDescuento;
        c.Total += d.Total;
    }
    // Taxes are what the stored totals leave: SubTotal 100, Descuento 10 and Total 104.40 give
    // 104.40 - 90 = 14.40. This must follow the loop that sums them.
    c.Impuestos = RedondearDecimalesEmpresa(c.Total - (c.SubTotal - c.Descuento));
}

TComprobanteFactura Comprobante(const TFacturaTimbrada& f, const TPedido& venta)
{
    const TFormularioFactura& forma = f.Forma;
    const TEmpresa empresa = CDEmpresas::ObtenerEmpresaPorIdEmpresa(Sesion().IdEmpresaActual());
    TComprobanteFactura c;
    c.Folio = f.Folio;
    c.UUID = f.UUID;
    c.NumeroOrden = venta.NumeroOrden;
    c.Fecha = Ahora().toString("dd/MM/yyyy HH:mm:ss");
    c.EmisorNombre = empresa.RazonSocial;
    c.EmisorRFC = empresa.RFC;
    c.EmisorRegimen = empresa.RegimenFiscal;
    c.LugarExpedicion = empresa.CP;
    c.ReceptorNombre = forma.Nombre.trimmed();
    // The RFC as it was sent, not the form's own text, so the copy agrees with the request.
    c.ReceptorRFC = f.RFC;
    c.ReceptorRegimen = forma.TextoRegimenFiscal;
    c.ReceptorCP = forma.CP.trimmed();
    QStringList domicilio;
    // The labels go only on numbers that are filled and blank parts are dropped, so no stray
    // "Int." or double comma appears.
    for (const QString& parte :
        { forma.Calle, forma.NoExt.trimmed().isEmpty() ? QString() : "No. " + forma.NoExt,
            forma.NoInt.trimmed().isEmpty() ? QString() : "Int. " + forma.NoInt, forma.Colonia,
            forma.Municipio })
        if (!parte.trimmed().isEmpty())
            domicilio.append(parte.trimmed());
    c.ReceptorDomicilio = domicilio.join(", ");
    c.UsoCFDI = forma.TextoUsoCFDI;
    c.MetodoPago = forma.TextoMetodoPago;
    c.FormaPago = forma.TextoFormaPago;
    c.Moneda = venta.ClaveMoneda.isEmpty() ? Sesion().MonedaBase().Clave : venta.ClaveMoneda;
    c.Observaciones = forma.Observaciones;
    // Without stored lines the copy has no items and zero totals.
    Conceptos(c,
        LNPedidosDetalle::ObtenerDetallesPorIdPedido(venta.IdPedido).value_or(APedidoDetalle {}));
    return c;
}

// The names of an invoice's copy, by the key given (its folio): ASCII letters, digits and '-'
// stay, every other byte of its UTF-8 becomes '_' and two hexadecimal digits, so that no two keys
// share a name. The first name is "Factura-<key>.pdf", the next ones "Factura-<key> (n).pdf"
// (no key gives a blank).
QString NombreArchivo(const QString& Clave, int n)
{
    QString nombre;
    for (const char byte : Clave.toUtf8()) {
        // Unsigned, so a byte above 127 prints as two digits: "ñ" gives "_C3_B1". "_" itself
        // becomes "_5F", which keeps a folio containing "_2F" apart from one containing "/".
        const auto c = static_cast<unsigned char>(byte);
        if ((c >= '0' && c <= '9') || (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || c == '-')
            nombre += QLatin1Char(char(c));
        else
            nombre += QStringLiteral("_%1").arg(uint(c), 2, 16, QLatin1Char('0')).toUpper();
    }
    const QString otra = n > 1 ? QStringLiteral(" (%1)").arg(n) : QString();
    return "Factura-" + nombre + otra + ".pdf";
}

}

QString CarpetaFacturasImpresas()
{
    return QFileInfo(RutaArchivoBD()).absoluteDir().absoluteFilePath(QStringLiteral("Facturas"));
}

std::optional<TComprobanteFactura> ComprobanteFacturaTimbrada(const TFacturaTimbrada& Factura)
{
    const TPedido venta = LNPedidos::ObtenerPedidoPorIdPedidoWeb(Factura.IdPedidoWeb);
    if (venta.IdPedido <= 0)
        return std::nullopt;
    return Comprobante(Factura, venta);
}

QString GuardarFacturaImpresa(const TFacturaTimbrada& Factura)
{
    // The invoice is already stamped here, so a failed copy is logged rather than thrown to the
    // caller.
    try {
        const std::optional<TComprobanteFactura> comprobante = ComprobanteFacturaTimbrada(Factura);
        // An unknown sale gives an empty path without a log entry.
        if (!comprobante)
            return {};
        const QString clave = Factura.Folio.trimmed().isEmpty() ? comprobante->NumeroOrden
                                                                : Factura.Folio.trimmed();
        const QString ruta = GuardarComprobanteFacturaPdf(
            CarpetaFacturasImpresas(), [&clave](int n) { return NombreArchivo(clave, n); },
            *comprobante);
        if (ruta.isEmpty()) {
            EscribirLogExcepciones("No se pudo escribir la factura impresa "
                + QDir(CarpetaFacturasImpresas()).filePath(NombreArchivo(clave, 1)));
            return {};
        }
        return ruta;
    } catch (const std::exception& e) {
        EscribirLogExcepciones(
            QStringLiteral("Ocurrió un error al generar la factura impresa: ") + e.what());
        return {};
    }
}
