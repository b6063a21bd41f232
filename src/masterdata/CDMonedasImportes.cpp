#include "masterdata/CDMonedas.h"

#include "masterdata/CDTiposCambios.h"
#include "masterdata/RedondeoEmpresa.h"
#include "platform/rtl/Numeros.h"
#include "sales/EstadoVenta.h"
#include "sales/VentaEnCurso.h"

namespace CDMonedas {

bool ValidarImporteCapturadoMoneda(
    const QString& Clave, const QString& Texto, const QString& TextoImporte, double Importe)
{
    QString resto = TextoImporte;
    resto.remove(u',');
    if (!Texto.isEmpty())
        resto.remove(Texto);
    if (!Clave.isEmpty())
        resto.remove(Clave);
    resto.remove(u'$').remove(u' ');
    return StrToFloat(resto) == Importe;
}

bool ValidarImporteConvertido(double TipoCambio, double Importe, double ImporteBase)
{
    return RedondearDecimalesEmpresa(ImporteBase / TipoCambio) == Importe;
}

bool CalcularImportesMonedasPagoAgil(TVentaEnCurso& Venta, int IdEmpresa)
{
    const TPedido& venta = Venta.PedidoVentaAgil;
    const double pagado = venta.ImporteTotal == venta.Saldo
        ? 0
        : RedondearDecimalesEmpresa(venta.Saldo * venta.ValorTipoCambio);
    for (TDatosMonedaVenta& entrada : Venta.MonedasPagoVentaAgil) {
        const TValorTipoCambio tasa
            = CDTiposCambios::ObtenerValorTipoCambioPagoAgli(entrada.Moneda, IdEmpresa);
        if (!tasa.Encontrado)
            return false;
        const double r = tasa.Valor;
        entrada.IdValorTipoCambio = tasa.IdTipoCambio;
        entrada.ValorTipoCambio = r;
        double base = pagado;
        double extranjero = pagado / r;
        if (venta.IdEstatus != 2) {
            base = RedondearDecimalesEmpresa(venta.ValorTipoCambio * venta.ImporteTotal - pagado);
            extranjero = RedondearDecimalesEmpresa(
                venta.ValorTipoCambio * venta.ImporteTotal / r - pagado / r);
        }
        entrada.ImporteAPagar = RedondearDecimalesEmpresa(extranjero);
        entrada.SaldoVenta = RedondearDecimalesEmpresa(pagado);
        entrada.DRTipoCambio = RedondearDecimalesEmpresa(base - extranjero * r);
    }
    return true;
}

}
