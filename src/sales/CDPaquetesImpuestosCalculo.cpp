/*
 * Computes the taxes of a package line in two variants that follow the same path: describe the
 * line as a TLineaImpuestos, read the package's tax lines filtered by regime and RFC, and let
 * CalcularImpuestosLinea add them up. One variant takes the customer and currency from its caller
 * and accumulates in TotalesImpuestosVenta; the other reads the customer from the database and
 * accumulates through DesglosarImpuestos. Both leave the unit price for the line in
 * Venta.PrecioConImpuestosActual, which callers must read before the next line overwrites it.
 */
#include "sales/CDPaquetesImpuestosCalculo.h"

#include "core/Sesion.h"
#include "core/database/BaseDatosLocal.h"
#include "core/database/BaseDatosSQLServer.h"
#include "core/settings/LNConfiguraciones.h"
#include "masterdata/LNTiposCambios.h"
#include "masterdata/RedondeoEmpresa.h"
#include "platform/db/Consulta.h"
#include "sales/CDPaquetesImpuestosLectura.h"
#include "sales/CalculoImpuestosLinea.h"
#include "sales/DesgloseImpuestos.h"
#include "sales/VentaEnCurso.h"

namespace CDPaquetesImpuestos {

namespace {

    // The sale customer's breakdown flag and RFC; no row gives false and an empty RFC.
    TCliente ClienteDeLaVenta(int IdCliente)
    {
        // The two texts differ just in the null function of each engine; either way a NULL flag
        // reads as 0, meaning no breakdown.
        TConsulta consulta(DatosBrivalaVR(),
            SQLSegunMotor("SELECT IfNULL(DesglosarImpuestos,0) as DesglosarImpuestos, RFCCliente "
                          "FROM idsClientes WHERE CIDCliente = :PIdCliente",
                "SELECT ISNULL(DesglosarImpuestos,0) as DesglosarImpuestos, RFCCliente "
                "FROM idsClientes WHERE CIDCliente = :PIdCliente"));
        consulta.ParamByName("PIdCliente").SetAsInteger(IdCliente);
        consulta.Open();
        TCliente cliente;
        cliente.DesglosarImpuestos = consulta.FieldByName("DesglosarImpuestos").AsBoolean();
        cliente.RFC = consulta.FieldByName("RFCCliente").AsString();
        return cliente;
    }

    TAcumularDesglosado DesglosarEnPanel(TVentaEnCurso& Venta)
    {
        // The lambda holds Venta by reference, so it must not outlive the sale. DesglosarImpuestos
        // takes the amount before the rate, the reverse of the order received here.
        return [&Venta](const QString& Clave, const QString& Impuesto, const QString& TipoFactor,
                   const QString& Tipo, double TasaOCuota, double Importe) {
            DesglosarImpuestos(Venta, Clave, Impuesto, Importe, TasaOCuota, Tipo, TipoFactor);
        };
    }

}

double CalcularImpuestosPaqueteCliente(TVentaEnCurso& Venta, const TPaquete& APaquete,
    const TCliente& ACliente, const TDatosMoneda& ADatosMoneda, double Cantidad, double Importe,
    double PrecioUnitario, double CantidadBase, const QString& ClaveRegimenFiscal,
    const QString& BuscarImpuestosEn)
{
    if (Importe <= 0)
        return 0;
    const TLineaImpuestos linea { ACliente.DesglosarImpuestos, APaquete.DesglosarImpuestos,
        APaquete.CantidadFiscal, APaquete.PorcentajeDescuento, Cantidad, Importe, PrecioUnitario,
        CantidadBase, Venta.DatosMonedaProducto.ValorTipoCambio, ADatosMoneda.ValorTipoCambio, {},
        false };
    // Set before the early returns below, so a line that ends up without taxes still has its plain
    // rounded price here.
    Venta.PrecioConImpuestosActual = RedondearDecimalesEmpresa(PrecioUnitario);
    if (LNConfiguraciones::ObtenerTodosLosProductosEnCONTPAQiTienenIVA(Sesion().IdEmpresaActual()))
        return 0;
    const AProductoImpuesto lineas = ObtenerPaquetesImpuestosGeneral(APaquete.IdPaquete,
        APaquete.IdEmpresa, ClaveRegimenFiscal, ACliente.RFC, BuscarImpuestosEn);
    // An empty list also covers a failed read, which the reader logs and does not throw; the line
    // then goes untaxed.
    if (lineas.empty())
        return 0;
    return CalcularImpuestosLinea(lineas, linea, AcumularImpuesto(Venta.TotalesImpuestosVenta),
        Venta.PrecioConImpuestosActual);
}

double CalcularImpuestosPaquete(TVentaEnCurso& Venta, const TPaquete& APaquete,
    const QString& ClaveRegimenFiscal, const QString& BuscarImpuestosEn, double Cantidad,
    double Importe, double PrecioUnitario, double CantidadBase, double ValorTipoCambioPrecio)
{
    // Cleared before the amount is checked, so a line of amount 0 does not keep the price of the
    // line before it.
    Venta.PrecioConImpuestosActual = 0;
    if (Importe <= 0)
        return 0;
    const TCliente cliente = ClienteDeLaVenta(Venta.IdClienteVenta);
    const QString claveMoneda = Venta.MonedaVenta.Clave;
    // Captures by value, so the converter stored in the line description depends on no local
    // variable.
    const auto convertir = [claveMoneda, ValorTipoCambioPrecio](double cuota) {
        return LNTiposCambios::ConvertirImporteConTipoCambio(
            claveMoneda, cuota, ValorTipoCambioPrecio);
    };
    const TLineaImpuestos linea { cliente.DesglosarImpuestos, APaquete.DesglosarImpuestos,
        APaquete.CantidadFiscal, APaquete.PorcentajeDescuento, Cantidad, Importe, PrecioUnitario,
        CantidadBase, ValorTipoCambioPrecio, Venta.ValorTipoCambioVenta, convertir, false };
    Venta.PrecioConImpuestosActual = RedondearDecimalesEmpresa(PrecioUnitario);
    if (LNConfiguraciones::ObtenerTodosLosProductosEnCONTPAQiTienenIVA(Sesion().IdEmpresaActual()))
        return 0;
    const AProductoImpuesto lineas = ObtenerPaquetesImpuestosGeneral(
        APaquete.IdPaquete, APaquete.IdEmpresa, ClaveRegimenFiscal, cliente.RFC, BuscarImpuestosEn);
    if (lineas.empty())
        return 0;
    return CalcularImpuestosLinea(
        lineas, linea, DesglosarEnPanel(Venta), Venta.PrecioConImpuestosActual);
}

}
