/*
 * Computes the tax of one package line from the tax lines found for the package, tax regime and
 * customer. It reads the product currency and current company from shared state and sets
 * PrecioConImpuestosActual there.
 */
#include "products/CDPaquetesImpuestos.h"

#include "app/EstadoAplicacion.h"
#include "app/settings/LNConfiguraciones.h"
#include "masterdata/RedondeoEmpresa.h"
#include "sales/CalculoImpuestosLinea.h"
#include "sales/EstadoVenta.h"

namespace CDPaquetesImpuestos {

double CalcularImpuestosPaqueteCliente(const TPaquete& APaquete, const TCliente& ACliente,
    const TDatosMoneda& ADatosMoneda, double Cantidad, double Importe, double PrecioUnitario,
    double CantidadBase, const QString& ClaveRegimenFiscal, const QString& BuscarImpuestosEn)
{
    // A line with no positive amount bears no tax and leaves the shared price untouched.
    if (Importe <= 0)
        return 0;
    const TLineaImpuestos linea { ACliente.DesglosarImpuestos, APaquete.DesglosarImpuestos,
        APaquete.CantidadFiscal, APaquete.PorcentajeDescuento, Cantidad, Importe, PrecioUnitario,
        CantidadBase, DatosMonedaProducto.ValorTipoCambio, ADatosMoneda.ValorTipoCambio };
    // Set before the exits below, so a line without taxes still leaves its own rounded price here.
    PrecioConImpuestosActual = RedondearDecimalesEmpresa(PrecioUnitario);
    if (LNConfiguraciones::ObtenerTodosLosProductosEnCONTPAQiTienenIVA(IdEmpresaActual))
        return 0;
    const AProductoImpuesto lineas = ObtenerPaquetesImpuestosGeneral(APaquete.IdPaquete,
        APaquete.IdEmpresa, ClaveRegimenFiscal, ACliente.RFC, BuscarImpuestosEn);
    if (lineas.empty())
        return 0;
    return CalcularImpuestosLinea(lineas, linea, AcumularImpuesto);
}

}
