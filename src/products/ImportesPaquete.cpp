/*
 * Turns a subtotal, three percentages and a tax callback into one set of amounts, with the sale
 * object carrying the unit price into and out of the callback.
 */
#include "products/ImportesPaquete.h"

#include "masterdata/RedondeoEmpresa.h"
#include "platform/rtl/Redondeo.h"
#include "sales/VentaEnCurso.h"

TImportesPaquete CalcularImportesConDescuentos(TVentaEnCurso& Venta, double SubTotal,
    double Cantidad, double PrecioUnitario, const std::array<double, 3>& Porcentajes,
    const std::function<double(double Base)>& Impuestos)
{
    TImportesPaquete r;
    double neto = SubTotal;
    // Each discount applies to what the previous one left: at two decimals, 100 with 10 and 5
    // gives 10, then 4.5, so 14.5 off and 85.5 left.
    for (const double p : Porcentajes) {
        if (Redondear(p, 2, ModoRedondeo::MitadAlejandoseDeCero) <= 0)
            continue;
        const double d = RedondearDecimalesEmpresa(neto * p / 100);
        neto = RedondearDecimalesEmpresa(neto - d);
        r.ImporteDescuento += d;
    }
    // The tax computation leaves the unit price it worked with; start it from the rounded one.
    Venta.PrecioConImpuestosActual = RedondearDecimalesEmpresa(PrecioUnitario);
    r.Impuestos = Impuestos(neto);
    r.PrecioUnitario = PrecioUnitario;
    if (Venta.PrecioConImpuestosActual != PrecioUnitario) {
        r.PrecioUnitario = Venta.PrecioConImpuestosActual;
        neto = r.PrecioUnitario * Cantidad;
    }
    r.SubTotal = neto;
    return r;
}
