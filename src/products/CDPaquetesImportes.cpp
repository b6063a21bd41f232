#include "products/CDPaquetes.h"

#include "products/CDPaquetesImpuestos.h"
#include "products/EstadoPaquete.h"
#include "products/ImportesPaquete.h"
#include "sales/EstadoVenta.h"
#include "sales/ResguardoCalculoVenta.h"
#include "sales/VentaEnCurso.h"

namespace CDPaquetes {

TImportesPaquete CalcularImportesPaquete(int, const TEmpresa& Empresa,
    const TEmpresaExtra& EmpresaExtra, double SubTotal, double Cantidad, double PrecioUnitario,
    double CantidadBase, double)
{
    return CalcularImportesConDescuentos(SubTotal, Cantidad, PrecioUnitario,
        { PaqueteActual.PorcentajeDescuento, VentaActiva().PorcDescuentoCliente,
            VentaActiva().DescuentoGlobalActual },
        [&](double base) {
            return CDPaquetesImpuestos::CalcularImpuestosPaqueteCliente(PaqueteActual,
                VentaActiva().ClienteActual, VentaActiva().DatosMonedaCliente(), Cantidad, base,
                PrecioUnitario, CantidadBase, Empresa.ClaveRegimenFiscal,
                EmpresaExtra.BuscarImpuestosEn);
        });
}

TImportesPaquete CalcularImportesPaqueteVentaAgil(int, const QString& ClaveRegimenFiscal,
    const QString& BuscarImpuestosEn, double SubTotal, double Cantidad, double PrecioUnitario,
    double CantidadBase)
{
    const TResguardoDesgloseVenta desgloseGeneral;
    return CalcularImportesConDescuentos(SubTotal, Cantidad, PrecioUnitario,
        { PaqueteActual.PorcentajeDescuento, VentaActiva().ClienteVenta.DescuentoCliente,
            VentaActiva().PedidoVentaAgil.PorcDescuentoGlobal },
        [&](double base) {
            return CDPaquetesImpuestos::CalcularImpuestosPaqueteCliente(PaqueteActual,
                VentaActiva().ClienteVenta, VentaActiva().MonedaClienteVentaAgil, Cantidad, base,
                PrecioUnitario, CantidadBase, ClaveRegimenFiscal, BuscarImpuestosEn);
        });
}

}
