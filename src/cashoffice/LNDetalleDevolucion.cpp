#include "cashoffice/LNDetalleDevolucion.h"

#include "masterdata/RedondeoEmpresa.h"
#include "platform/rtl/Numeros.h"
#include "sales/DescuentosLinea.h"

#include <algorithm>

namespace LNDetalleDevolucion {

TRespuesta ValidarCapturaDetalleDevolucion(
    bool HayVenta, bool HayProducto, const QString& Cantidad, const QString& Precio)
{
    if (!HayVenta)
        return { -1, QStringLiteral("Seleccione una venta"), {} };
    if (!HayProducto)
        return { -1, QStringLiteral("Seleccione un producto"), {} };
    if (Cantidad.trimmed().isEmpty())
        return { -1, QStringLiteral("Ingrese la cantidad"), {} };
    if (Precio.trimmed().isEmpty() || StrToFloat(Precio) < 0)
        return { -1, QStringLiteral("Ingrese el precio"), {} };
    return { 0, QStringLiteral("Éxito"), {} };
}

TImportesDetalleDevolucion ImportesDetalleDevolucion(
    double Cantidad, double Precio, double PorcLinea, double PorcCliente, double PorcGlobal)
{
    TImportesDetalleDevolucion r;
    // The quantity stays as typed: 2.438 kg of a weighed line come back as 2.438, not as 2.44
    // refunded above what was paid.
    r.Cantidad = Cantidad;
    r.PrecioUnitario = RedondearDecimalesEmpresa(Precio);
    // The discounts round as the sale line's did, so the units come back at what was paid.
    const TDescuentosLinea neto = AplicarDescuentosLinea(
        RedondearDecimalesEmpresa(r.Cantidad * r.PrecioUnitario), PorcLinea, PorcCliente, PorcGlobal);
    r.ImporteDescuento = RedondearDecimalesEmpresa(neto.Descuento);
    r.SubTotal = neto.Importe;
    return r;
}

namespace {

    // Quantities summed in binary may be a hair off their decimal text.
    constexpr double Holgura = 1e-6;

    struct TDevueltoAntes {
        double Cantidad = 0;
        double SubTotal = 0;
        double Descuento = 0;
        double Importe = 0;
    };

    TDevueltoAntes Sumar(const ADetalleDevolucion& anteriores)
    {
        TDevueltoAntes s;
        for (const TDetalleDevolucion& d : anteriores) {
            s.Cantidad += d.Cantidad;
            s.SubTotal += d.SubTotal;
            s.Descuento += d.ImporteDescuento;
            s.Importe += d.Importe;
        }
        return s;
    }

    // What is left of a charge of the sale line once earlier returns took `devuelto` of it.
    double Resto(double cargo, double devuelto)
    {
        return std::max(0.0, RedondearDecimalesEmpresa(cargo - RedondearDecimalesEmpresa(devuelto)));
    }

}

TDetalleDevolucion DetalleAjustadoAlCobro(
    const TDetalleCapturado& Capturado, const ADetalleDevolucion& Anteriores)
{
    TDetalleDevolucion d = Capturado.Detalle;
    const TPedidoDetalle& v = Capturado.Vendida;
    const double tc = Capturado.TipoCambio;
    double antesDeImpuestos = Capturado.AntesDeImpuestos;
    if (v.Cantidad > 0 && v.Total > 0) {
        const TDevueltoAntes antes = Sumar(Anteriores);
        const double cobrado = v.Total * tc;
        const bool ultimas = antes.Cantidad + d.Cantidad >= v.Cantidad - Holgura;
        if (ultimas) {
            d.Importe = Resto(cobrado, antes.Importe);
            const bool sinImpuestosEnPrecio = d.SubTotal == Capturado.AntesDeImpuestos
                && RedondearDecimalesEmpresa(v.PrecioUnitario)
                    == RedondearDecimalesEmpresa(v.PrecioUnitarioOriginal);
            if (sinImpuestosEnPrecio) {
                d.SubTotal = Resto(v.SubTotal * tc, antes.SubTotal);
                d.ImporteDescuento = Resto(v.ImporteDescuento * tc, antes.Descuento);
                antesDeImpuestos = d.SubTotal;
            }
        } else {
            // Their share of the charge for every unit back so far, less what came back before.
            const double parte = RedondearDecimalesEmpresa(
                cobrado * std::min(1.0, (antes.Cantidad + d.Cantidad) / v.Cantidad));
            d.Importe = std::min(d.Importe, Resto(parte, antes.Importe));
        }
    }
    d.ImporteImpuestosEspeciales = RedondearDecimalesEmpresa(d.ImporteImpuestosEspeciales);
    d.ImporteImpuestos
        = RedondearDecimalesEmpresa(d.Importe - antesDeImpuestos - d.ImporteImpuestosEspeciales);
    return d;
}

}
