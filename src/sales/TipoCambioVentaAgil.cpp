/*
 * Stores an exchange rate typed on the agile-sale screen and works out the rate panel's next step.
 * The title picks the currency. For the customer's or the price list's, the stored rate is first
 * copied into the sale, and the sale is then examined for a rate still missing, so the copy must
 * come first. With another title the currency is looked up by its key and the sale is left
 * untouched.
 */
#include "sales/TipoCambioVentaAgil.h"

#include "core/Sesion.h"
#include "masterdata/LNMonedas.h"
#include "masterdata/LNTiposCambios.h"
#include "sales/VentaEnCurso.h"

namespace {

using TPaso = TSiguienteTipoCambioAgil::TPaso;

TValorTipoCambio Guardar(TMoneda Moneda, double Valor)
{
    // Moneda is a copy, so setting the company here does not alter the sale's own currency record.
    Moneda.IdEmpresa = Sesion().IdEmpresaActual();
    return LNTiposCambios::AgregarValorTipoCambioRetId(Moneda, Valor);
}

void Asignar(TDatosMoneda& Datos, const TValorTipoCambio& Tasa)
{
    Datos.IdValorTipoCambio = Tasa.IdTipoCambio;
    Datos.ValorTipoCambio = Tasa.Valor;
}

bool MismaMoneda(const TVentaEnCurso& Venta)
{
    return Venta.MonedaClienteVentaAgil.Moneda.IdMoneda
        == Venta.MonedaListaPreciosVentaAgil.Moneda.IdMoneda;
}

bool Existe(const TDatosMoneda& Datos)
{
    // An id of 0 already counts as a rate; only negative ids mean that none is set.
    return Datos.IdValorTipoCambio > -1;
}

TSiguienteTipoCambioAgil Siguiente(const TVentaEnCurso& Venta)
{
    if (Existe(Venta.MonedaClienteVentaAgil) && Existe(Venta.MonedaListaPreciosVentaAgil))
        return { TPaso::Completo, {}, {} };
    if (!Existe(Venta.MonedaClienteVentaAgil))
        return { TPaso::Pedir, QStringLiteral("Cliente"),
            Venta.MonedaClienteVentaAgil.Moneda.Clave };
    return { TPaso::Pedir, QStringLiteral("Producto"),
        Venta.MonedaListaPreciosVentaAgil.Moneda.Clave };
}

// The rate of one agile currency; the other follows when both are the same currency.
TSiguienteTipoCambioAgil GuardarMoneda(
    TVentaEnCurso& Venta, TDatosMoneda& Destino, TDatosMoneda& Otra, double Valor)
{
    const TValorTipoCambio tasa = Guardar(Destino.Moneda, Valor);
    // Returning before Asignar keeps the sale's former rates, and the default step is Rechazado.
    if (!tasa.Encontrado)
        return {};
    Asignar(Destino, tasa);
    // Without this second copy the panel would go on to ask for the same currency under the other
    // title.
    if (MismaMoneda(Venta))
        Asignar(Otra, tasa);
    return Siguiente(Venta);
}

}

TSiguienteTipoCambioAgil GuardarTipoCambioVentaAgil(
    TVentaEnCurso& Venta, const QString& Titulo, const QString& Clave, double Valor)
{
    if (Titulo == u"Cliente")
        return GuardarMoneda(
            Venta, Venta.MonedaClienteVentaAgil, Venta.MonedaListaPreciosVentaAgil, Valor);
    if (Titulo == u"Producto")
        return GuardarMoneda(
            Venta, Venta.MonedaListaPreciosVentaAgil, Venta.MonedaClienteVentaAgil, Valor);
    const TMoneda moneda
        = LNMonedas::ObtenerMonedaPorIdMoneda(LNMonedas::ObtenerIdMonedaPorClave(Clave.trimmed()));
    if (moneda.IdMoneda < 1 || !Guardar(moneda, Valor).Encontrado)
        return {};
    return { TPaso::Pago, {}, {} };
}
