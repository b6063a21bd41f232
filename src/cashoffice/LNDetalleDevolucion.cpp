#include "cashoffice/LNDetalleDevolucion.h"

#include "masterdata/RedondeoEmpresa.h"
#include "platform/rtl/Numeros.h"
#include "sales/DescuentosLinea.h"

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

}
