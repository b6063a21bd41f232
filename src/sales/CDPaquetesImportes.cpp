/*
 * Prices the package line by giving the shared discount cascade three percentages (package,
 * customer, global) and a callback that taxes the base it hands over.
 */
#include "sales/CDPaquetesImportes.h"

#include "sales/CDPaquetesImpuestosCalculo.h"
#include "sales/ImportesPaquete.h"
#include "sales/VentaEnCurso.h"

namespace CDPaquetes {

TImportesPaquete CalcularImportesPaquete(TVentaEnCurso& Venta, int, const TEmpresa& Empresa,
    const TEmpresaExtra& EmpresaExtra, double SubTotal, double Cantidad, double PrecioUnitario,
    double CantidadBase, double)
{
    const TPaquete& paquete = Venta.PaqueteEnCaptura.Paquete;
    return CalcularImportesConDescuentos(Venta, SubTotal, Cantidad, PrecioUnitario,
        { paquete.PorcentajeDescuento, Venta.PorcDescuentoCliente, Venta.DescuentoGlobalActual },
        [&](double base) {
            // This call also writes to Venta (PrecioConImpuestosActual, TotalesImpuestosVenta), so
            // pricing a line is not a pure calculation.
            return CDPaquetesImpuestos::CalcularImpuestosPaqueteCliente(Venta, paquete,
                Venta.ClienteActual, Venta.DatosMonedaCliente(), Cantidad, base, PrecioUnitario,
                CantidadBase, Empresa.ClaveRegimenFiscal, EmpresaExtra.BuscarImpuestosEn);
        });
}

}
