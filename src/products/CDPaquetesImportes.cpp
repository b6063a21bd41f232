/*
 * Works out the amounts of the current package's line by giving the shared discount calculation
 * three percentages, those of the package, the customer and the whole sale, plus a function for
 * the taxes.
 */
#include "products/CDPaquetes.h"

#include "products/CDPaquetesImpuestos.h"
#include "products/EstadoPaquete.h"
#include "products/ImportesPaquete.h"
#include "sales/VentaEnCurso.h"

namespace CDPaquetes {

TImportesPaquete CalcularImportesPaquete(TVentaEnCurso& Venta, int, const TEmpresa& Empresa,
    const TEmpresaExtra& EmpresaExtra, double SubTotal, double Cantidad, double PrecioUnitario,
    double CantidadBase, double)
{
    return CalcularImportesConDescuentos(Venta, SubTotal, Cantidad, PrecioUnitario,
        { PaqueteActual.PorcentajeDescuento, Venta.PorcDescuentoCliente,
            Venta.DescuentoGlobalActual },
        [&](double base) {
            // The taxable base is handed in by that calculation, while quantity and price are the
            // caller's own.
            return CDPaquetesImpuestos::CalcularImpuestosPaqueteCliente(Venta, PaqueteActual,
                Venta.ClienteActual, Venta.DatosMonedaCliente(), Cantidad, base, PrecioUnitario,
                CantidadBase, Empresa.ClaveRegimenFiscal, EmpresaExtra.BuscarImpuestosEn);
        });
}

}
