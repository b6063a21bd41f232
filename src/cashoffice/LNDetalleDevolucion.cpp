#include "cashoffice/LNDetalleDevolucion.h"

#include "masterdata/RedondeoEmpresa.h"
#include "platform/rtl/Numeros.h"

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
    r.Cantidad = RedondearDecimalesEmpresa(Cantidad);
    r.PrecioUnitario = RedondearDecimalesEmpresa(Precio);
    const double bruto = RedondearDecimalesEmpresa(r.Cantidad * r.PrecioUnitario);
    double neto = bruto;
    for (const double porcentaje : { PorcLinea, PorcCliente, PorcGlobal })
        neto = RedondearDecimalesEmpresa(neto * (1 - porcentaje / 100));
    r.ImporteDescuento = RedondearDecimalesEmpresa(bruto - neto);
    r.SubTotal = RedondearDecimalesEmpresa(bruto - r.ImporteDescuento);
    return r;
}

}
