/*
 * Settles which currency and exchange rate a sale uses and converts its amounts between
 * currencies. Rates are units of base currency per unit of foreign currency: an amount is
 * multiplied by its own rate to reach the base currency, then turned into the target one. The
 * routines write their results into the TVentaEnCurso they are given, in separate fields for the
 * ordinary sale and for the one named VentaAgil. When today's rate is missing, the lookups for
 * customer and product ask for its capture and report that none was found, so the caller has to
 * try again afterwards.
 */
#include "sales/MonedaVenta.h"

#include "core/Logs.h"
#include "core/Sesion.h"
#include "masterdata/CDCategoriaPrecios.h"
#include "masterdata/CDMonedas.h"
#include "masterdata/CDTiposCambios.h"
#include "masterdata/GanchosTipoCambio.h"
#include "masterdata/RedondeoEmpresa.h"
#include "platform/rtl/Errores.h"
#include "platform/rtl/Mascaras.h"
#include "platform/rtl/Numeros.h"
#include "platform/ui/HiloPrincipal.h"
#include "platform/ui/Mensajes.h"
#include "sales/VentaEnCurso.h"

#include <optional>

namespace {

const QString MascaraDescuento = QStringLiteral("###0.00");

// The base currency (or none): rate 1 and no sale rate box.
TTipoCambioVentaMostrado MonedaVentaBase(TVentaEnCurso& Venta, int IdMoneda)
{
    Venta.MonedaVenta.IdMoneda = IdMoneda;
    Venta.MonedaVenta.Clave = Sesion().MonedaBase().Clave;
    Venta.MonedaVenta.DescripcionPlural = Sesion().MonedaBase().DescripcionPlural;
    Venta.ValorTipoCambioVenta = 1;
    return {};
}

void EstablecerTipoCambio(TDatosMoneda& Datos, const TValorTipoCambio& TipoCambio)
{
    Datos.IdValorTipoCambio = TipoCambio.IdTipoCambio;
    Datos.ValorTipoCambio = TipoCambio.Valor;
}

}

namespace MonedaVenta {

// A product without a currency counts as priced in the base one, and this branch also switches the
// sale itself to the base currency; a product whose currency is the base one leaves the sale
// untouched.
TValorTipoCambio ObtenerValorTipoCambioProducto(TVentaEnCurso& Venta, const TMoneda& Moneda)
{
    if (Moneda.IdMoneda <= 0) {
        MonedaVentaBase(Venta, Sesion().MonedaBase().IdMoneda);
        return CDTiposCambios::TipoCambioBase();
    }
    if (CDTiposCambios::EsMonedaBase(Moneda))
        return CDTiposCambios::TipoCambioBase();
    const TValorTipoCambio tasa = CDTiposCambios::TipoCambioHoy(Moneda.Clave);
    if (!tasa.Encontrado)
        CDTiposCambios::PedirCaptura("Producto", Moneda.Clave, false);
    return tasa;
}

// Converts by way of the base currency. With a sale rate of 20, an amount of 10 becomes 200 in
// base currency, which is the answer for the base key; for another key, 200 and that currency's
// rate of today go to ImporteQueCubre.
double ConvertirImporteVentaAMoneda(
    const TVentaEnCurso& Venta, const QString& Clave, double Importe)
{
    // The sale's own foreign currency needs no rate, and skipping the trip through the base
    // currency avoids rounding twice.
    if (!CDTiposCambios::EsClaveBase(Clave) && Clave == Venta.MonedaVenta.Clave)
        return RedondearDecimalesEmpresa(Importe);
    const double destino = CDTiposCambios::TasaHoy(Clave);
    // Protects the conversion below from a zero rate; written as a negation, it also catches a
    // NaN. A result of 0 therefore can mean that there is no usable rate.
    if (!(destino > 0))
        return 0;
    const double base = RedondearDecimalesEmpresa(Importe * Venta.ValorTipoCambioVenta);
    return CDTiposCambios::EsClaveBase(Clave) ? base : CDMonedas::ImporteQueCubre(base, destino);
}

bool ValidarTipoCambioHoy(TVentaEnCurso& Venta, const QString& Clave, const QString& Origen)
{
    TValorTipoCambio tasa = CDTiposCambios::TipoCambioBase();
    if (!CDTiposCambios::EsClaveBase(Clave))
        tasa = CDTiposCambios::TipoCambioHoy(Clave);
    if (tasa.Encontrado) {
        // Only the customer's currency sets the rate of the sale; for other origins this is purely
        // a check.
        if (Origen == "Cliente")
            Venta.ValorTipoCambioVenta = tasa.Valor;
        return true;
    }
    // The payment hook runs before the capture is requested, and on the main thread.
    if (Origen == "Pago")
        EjecutarEnHiloPrincipal([] { GanchosTipoCambio().ApagarPago(); });
    CDTiposCambios::PedirCaptura(Origen, Clave, false);
    return false;
}

bool ConsultarTipoCambioHoyVentaAgil(
    TVentaEnCurso& Venta, const TMoneda& Moneda, const QString& Origen)
{
    const QString error = QStringLiteral(
        "Error al validar el tipo cambio actual. LNTiposCambio.ConsultarTipoCambioHoyVentaAgil: ");
    try {
        // Other origins have no place to keep the rate, so destino stays null and the call only
        // tells whether a rate exists.
        TDatosMoneda* destino = Origen == "Cliente" ? &Venta.MonedaClienteVentaAgil
            : Origen == "Producto"                  ? &Venta.MonedaListaPreciosVentaAgil
                                                    : nullptr;
        if (CDTiposCambios::EsMonedaBase(Moneda)) {
            if (destino)
                EstablecerTipoCambio(*destino, CDTiposCambios::TipoCambioBase());
            return true;
        }
        const TValorTipoCambio tasa = CDTiposCambios::TipoCambioHoy(Moneda.Clave, error);
        if (!tasa.Encontrado) {
            CDTiposCambios::PedirCaptura(Origen, Moneda.Clave, true);
            return false;
        }
        // The rate id decides: while it is unchanged, the value already stored is left alone.
        if (destino && destino->IdValorTipoCambio != tasa.IdTipoCambio)
            EstablecerTipoCambio(*destino, tasa);
        return true;
    } catch (const std::exception& e) {
        // Exceptions end here as false, the same answer as a missing rate; ValidarTipoCambioHoy
        // lets them through to its caller.
        EscribirLogExcepciones(error + MensajeDe(e));
        return false;
    }
}

TTipoCambioVentaMostrado ObtenerDatosMonedaCliente(TVentaEnCurso& Venta, int IdMoneda)
{
    if (IdMoneda <= 0)
        return MonedaVentaBase(Venta, Sesion().MonedaBase().IdMoneda);
    if (IdMoneda == Sesion().MonedaBase().IdMoneda)
        return MonedaVentaBase(Venta, IdMoneda);
    TTipoCambioVentaMostrado mostrado;
    mostrado.Visible = true;
    if (const std::optional<TMoneda> moneda = CDMonedas::LeerMonedaPorId(IdMoneda))
        Venta.MonedaVenta = { moneda->IdMoneda, moneda->Clave, moneda->DescripcionPlural,
            moneda->ParaCobro, moneda->ParaCambio };
    const QString clave = Venta.MonedaVenta.Clave;
    const TValorTipoCambio tasa
        = CDTiposCambios::ObtenerTipoCambioHoy(clave, Sesion().IdEmpresaActual(),
            "Error al convertit la fecha del tipo de cambio en ObtenerDatosMonedaCliente: ");
    if (!tasa.Encontrado) {
        // Without a rate the result stays Visible, but ConTasa is not set and the text is left
        // unfilled.
        EjecutarEnHiloPrincipal(
            [&] { GanchosTipoCambio().PedirTipoCambio("Cliente", clave, false); });
        return mostrado;
    }
    Venta.IdValorTipoCambioVenta = tasa.IdTipoCambio;
    Venta.ValorTipoCambioVenta = tasa.Valor;
    mostrado.ConTasa = true;
    mostrado.Texto = TextoDecimalesEmpresa(tasa.Valor);
    mostrado.Clave = clave;
    return mostrado;
}

// Works out what to pay in each payment currency. With ImporteTotal 100, Saldo 30 and a sale rate
// of 20, pagado is 600; status 2 takes those 600 as the base amount, any other status takes 2000 -
// 600 = 1400. If Saldo equals ImporteTotal, pagado is 0 and the latter case gives the full 2000.
bool CalcularImportesMonedasPagoAgil(TVentaEnCurso& Venta, int IdEmpresa)
{
    const TPedido& venta = Venta.PedidoVentaAgil;
    const double pagado = venta.ImporteTotal == venta.Saldo
        ? 0
        : RedondearDecimalesEmpresa(venta.Saldo * venta.ValorTipoCambio);
    for (TDatosMonedaVenta& entrada : Venta.MonedasPagoVentaAgil) {
        const TValorTipoCambio tasa
            = CDTiposCambios::ObtenerValorTipoCambioPagoAgli(entrada.Moneda, IdEmpresa);
        // Stops at the first currency without a rate; entries before it already hold new amounts,
        // so the list is complete only when the result is true.
        if (!tasa.Encontrado)
            return false;
        const double r = tasa.Valor;
        entrada.IdValorTipoCambio = tasa.IdTipoCambio;
        entrada.ValorTipoCambio = r;
        const double base = venta.IdEstatus == 2
            ? pagado
            : RedondearDecimalesEmpresa(venta.ValorTipoCambio * venta.ImporteTotal - pagado);
        entrada.ImporteAPagar = CDMonedas::ImporteQueCubre(base, r);
        entrada.SaldoVenta = RedondearDecimalesEmpresa(pagado);
    }
    return true;
}

QString ObtenerPorcDescCliente(TVentaEnCurso& Venta, int IdCliente)
{
    try {
        Venta.PorcDescuentoCliente = CDCategoriaPrecios::PorcentajeDescuentoCategoria(IdCliente);
    } catch (const std::exception& e) {
        EscribirLogExcepciones("Error " + MensajeDe(e));
        ShowMessage(MensajeDe(e));
    }
    // After a failed lookup this formats the percentage the sale already held, since the
    // assignment never took place.
    return FormatFloat(MascaraDescuento, Venta.PorcDescuentoCliente);
}

}
