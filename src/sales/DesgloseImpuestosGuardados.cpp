/*
 * Recomputes the tax rows of stored lines. For each line that counts, DesgloseImpuestosLineas
 * fills a TLineaImpuestos, gets the tax lines from ImpuestosDeLinea and passes both to
 * CalcularImpuestosLinea. The taxes come back through the acumular callback, which groups the
 * amounts by key into the rows returned.
 */
#include "sales/DesgloseImpuestosGuardados.h"

#include "masterdata/CDClientes.h"
#include "products/LNPaquetes.h"
#include "sales/AjustesCaptura.h"
#include "sales/CDPaquetesImpuestosLectura.h"
#include "sales/CalculoImpuestosLinea.h"
#include "sales/DesgloseImpuestos.h"
#include "sales/ImpuestosLineaVenta.h"

namespace {

// The tax lines of a stored line, its product's or, for a package sold as one line, its
// package's; fills the line's own figures (flag, fiscal quantity, discount) from the same record.
AProductoImpuesto ImpuestosDeLinea(
    const TPedidoDetalle& d, const QString& RFC, TLineaImpuestos& linea)
{
    // Both branches must fill the same three fields, since the caller sets only the others before
    // the calculation.
    if (!EsLineaPaquete(d)) {
        const TProducto& p = ProductoCaptura(d.IdProducto);
        linea.DesglosarProducto = p.DesglosarImpuestos;
        linea.CantidadFiscal = p.CantidadFiscal;
        linea.Descuento = p.DescuentoProducto;
        return ImpuestosCaptura(d.IdProducto, RFC);
    }
    const TPaquete paquete = LNPaquetes::ObtenerPaquetePorIdPaquete(d.IdPaquete);
    linea.DesglosarProducto = paquete.DesglosarImpuestos;
    linea.CantidadFiscal = paquete.CantidadFiscal;
    linea.Descuento = paquete.PorcentajeDescuento;
    const TAjustesCaptura& ajustes = AjustesCaptura();
    return CDPaquetesImpuestos::ObtenerPaquetesImpuestosGeneral(
        d.IdPaquete, paquete.IdEmpresa, ajustes.ClaveRegimenFiscal, RFC, ajustes.BuscarImpuestosEn);
}

}

std::vector<TImpuestoTicket> DesgloseImpuestosLineas(
    const TPedido& venta, const APedidoDetalle& lineas)
{
    std::vector<TImpuestoTicket> filas;
    if (AjustesCaptura().TodosConIVA)
        return filas;
    const TCliente cliente = CDClientes::ObtenerClientePorIdCliente(venta.IdCliente);
    const auto acumular
        = [&](const QString& Clave, const QString& Impuesto, const QString& TipoFactor,
              const QString& Tipo, double Tasa, double Importe) {
              // The callback receives the factor before the type, while ClaveDesglose and
              // TituloDesglose take the type first; all are strings, so a swap would compile
              // unnoticed.
              const QString clave = ClaveDesglose(Clave, Impuesto, Tipo, TipoFactor);
              // Searching the rows in place keeps them in order of first appearance: amounts of 16
              // and 8 under one key end as one row of 24.
              for (TImpuestoTicket& f : filas)
                  if (f.Clave == clave) {
                      f.Importe += Importe;
                      return;
                  }
              filas.push_back({ clave, TituloDesglose(Impuesto, Tasa, Tipo, TipoFactor), Importe });
          };
    for (const TPedidoDetalle& d : lineas) {
        // Deleted lines, lines without a positive subtotal and lines that are neither a product
        // nor a package add no tax.
        if (d.Baja || d.SubTotal <= 0 || (d.IdProducto <= 0 && !EsLineaPaquete(d)))
            continue;
        TLineaImpuestos linea;
        linea.DesglosarCliente = cliente.DesglosarImpuestos;
        const AProductoImpuesto impuestos = ImpuestosDeLinea(d, cliente.RFC, linea);
        linea.Cantidad = d.Cantidad;
        linea.Importe = d.SubTotal;
        linea.PrecioUnitario = d.PrecioUnitarioOriginal;
        linea.CantidadBase = d.CantidadBase;
        linea.TipoCambioPrecio = d.ValorTipoCambioPrecio;
        // A sale without a positive rate counts as 1, so a stored 0 gives 1 while 17.5 stays 17.5.
        linea.TipoCambioVenta = venta.ValorTipoCambio > 0 ? venta.ValorTipoCambio : 1;
        double precioConImpuestos = 0; // a stored line keeps its price
        CalcularImpuestosLinea(impuestos, linea, acumular, precioConImpuestos);
    }
    return filas;
}
