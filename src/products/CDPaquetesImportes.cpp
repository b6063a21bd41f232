#include "products/CDPaquetes.h"

#include "products/CDPaquetesImpuestos.h"
#include "products/EstadoPaquete.h"
#include "products/ImportesPaquete.h"
#include "sales/EstadoVenta.h"

namespace CDPaquetes {

TImportesPaquete CalcularImportesPaquete(int, const TEmpresa& Empresa,
    const TEmpresaExtra& EmpresaExtra, double SubTotal, double Cantidad, double PrecioUnitario,
    double CantidadBase, double)
{
    return CalcularImportesConDescuentos(SubTotal, Cantidad, PrecioUnitario,
        { PaqueteActual.PorcentajeDescuento, DescuentoCategoriaCliente, DescuentoGlobalActual },
        [&](double base) {
            return CDPaquetesImpuestos::CalcularImpuestosPaqueteCliente(PaqueteActual,
                ClienteActual, DatosMonedaCliente(), Cantidad, base, PrecioUnitario, CantidadBase,
                Empresa.ClaveRegimenFiscal, EmpresaExtra.BuscarImpuestosEn);
        });
}

TImportesPaquete CalcularImportesPaqueteVentaAgil(int, const QString& ClaveRegimenFiscal,
    const QString& BuscarImpuestosEn, double SubTotal, double Cantidad, double PrecioUnitario,
    double CantidadBase)
{
    const double categoria = ClienteVenta.DescuentoCliente > 0 ? DescuentoCategoriaCliente : 0;
    const double global = PedidoVentaAgil.PorcDescuentoGlobal > 0 ? DescuentoGlobalActual : 0;
    return CalcularImportesConDescuentos(SubTotal, Cantidad, PrecioUnitario,
        { PaqueteActual.PorcentajeDescuento, categoria, global }, [&](double base) {
            return CDPaquetesImpuestos::CalcularImpuestosPaqueteCliente(PaqueteActual, ClienteVenta,
                MonedaClienteVentaAgil, Cantidad, base, PrecioUnitario, CantidadBase,
                ClaveRegimenFiscal, BuscarImpuestosEn);
        });
}

}
