/*
 * Adds up the typed payments in the base currency and decides whether they settle the sale.
 * SumarPagos feeds both the remaining balance and ValidaCantidadesCapturadas, which then applies
 * the rules for credit and for change. Amounts are rounded at each step of the sum, which is what
 * lets the checks compare them exactly. The functions keep no state and work only on the values
 * handed in.
 */
#include "sales/ValidacionPagoVenta.h"

#include "platform/rtl/Mascaras.h"
#include "platform/rtl/Numeros.h"
#include "platform/rtl/Redondeo.h"
#include "sales/CambioVenta.h"

#include <algorithm>
#include <cmath>

namespace {

double Redondeado(const TCobroVenta& cobro, double valor)
{
    return Redondear(valor, cobro.Decimales, ModoRedondeo::MitadAlejandoseDeCero);
}

QString Dinero(const TCobroVenta& cobro, double valor)
{
    return TextoDinero(cobro.MascaraMoneda, valor);
}

bool Cuenta(const TFilaPago& pago)
{
    // A "-" anywhere in the text drops the row, so a negative amount never reaches the sums.
    const QString texto = pago.Texto.trimmed();
    return !texto.isEmpty() && !texto.contains(u'-');
}

TResultadoPago Rechazo(const TCobroVenta& cobro, const QString& mensaje)
{
    // A refusal carries the whole sale total in the sale currency, not the balance still unpaid.
    return { false, Redondeado(cobro, cobro.Total), mensaje };
}

}

TSumaPagos SumarPagos(const TCobroVenta& Cobro, double SaldoPorPagar, const AFilaPago& Pagos)
{
    TSumaPagos suma;
    suma.Debido = Redondeado(Cobro, SaldoPorPagar * Cobro.ValorTipoCambio);
    for (const TFilaPago& pago : Pagos) {
        if (!Cuenta(pago))
            continue;
        // The typed amount is rounded before conversion and again after it: 10 at a rate of 17.256
        // adds 172.56.
        const double tecleado = Redondeado(Cobro, StrToFloat(pago.Texto));
        const bool extranjera = pago.Moneda != Cobro.MonedaBase;
        const double importe
            = extranjera ? Redondeado(Cobro, tecleado * pago.TipoCambio) : tecleado;
        // Cash in another currency counts at what it is worth, to the cent: an amount worth
        // less than the balance leaves the rest to pay.
        if (!EsFilaEfectivo(pago.FormaPago, pago.Moneda, Cobro.MonedaBase))
            suma.Otros = Redondeado(Cobro, suma.Otros + importe);
        else
            suma.Efectivo = Redondeado(Cobro, suma.Efectivo + importe);
    }
    // Negative when overpaid: 100 due with 80 in cash and 30 by other means gives -10.
    suma.Resto = Redondeado(Cobro, suma.Debido - suma.Efectivo - suma.Otros);
    return suma;
}

double ImporteRestante(const TSumaPagos& Suma)
{
    return std::max(0.0, Suma.Resto);
}

double ImporteRestante(const TCobroVenta& Cobro, double SaldoPorPagar, const AFilaPago& Pagos)
{
    return ImporteRestante(SumarPagos(Cobro, SaldoPorPagar, Pagos));
}

double CambioADar(const TSumaPagos& Suma)
{
    return Suma.Efectivo > 0 && Suma.Resto < 0 ? -Suma.Resto : 0;
}

TResultadoPago ValidaCantidadesCapturadas(
    const TCobroVenta& Cobro, double SaldoPorPagar, const AFilaPago& Pagos)
{
    const TSumaPagos s = SumarPagos(Cobro, SaldoPorPagar, Pagos);
    if (s.Resto > 0) {
        if (Cobro.Contado)
            return Rechazo(Cobro,
                "No se pudo completar el pago, resta: " + Cobro.MonedaBase + " "
                    + Dinero(Cobro, s.Resto) + " por pagar.");
        // When nothing has been paid on the full total, the unrounded product is returned: 10 at
        // 17.2546 gives 172.546, not 172.55.
        const double totalBase = Cobro.Total * Cobro.ValorTipoCambio;
        return { true, s.Resto == Redondeado(Cobro, totalBase) ? totalBase : s.Resto, {} };
    }
    // With 100 due, cash 60 and other 50 pass with 10 in change. Cash 100 with other 20 is refused
    // because the cash alone was enough, and cash 20 with other 100 because the other payment was.
    if (s.Efectivo > 0) {
        // Change comes out of cash only: other payments stay below the amount due, and cash
        // alone may not cover it while other payments are given too.
        if ((s.Debido > s.Efectivo || s.Otros <= 0) && s.Debido > s.Otros)
            return { true, s.Resto, {} };
        return Rechazo(Cobro,
            QStringLiteral(
                "El pago no puede ser efectuado. Favor de verificar las cantidades ingresadas"));
    }
    // The exact comparison works because Resto was rounded to the sale's decimals.
    if (s.Resto == 0)
        return { true, 0, {} };
    return Rechazo(Cobro,
        QStringLiteral("El pago no puede ser efectuado. No se puede dar cambio del pago con otro "
                       "método que no sea efectivo."));
}

bool ValidaCamposFormaPagoCatDinamico(const AFilaPago& Pagos)
{
    // Looser than SumarPagos: a row holding just spaces or "-" passes here but adds nothing there.
    return std::any_of(
        Pagos.begin(), Pagos.end(), [](const TFilaPago& pago) { return !pago.Texto.isEmpty(); });
}

TResultadoPago ValidaCantidadesEjecutaVentaCatDinamico(
    const TCobroVenta& Cobro, double SaldoPorPagar)
{
    if (SaldoPorPagar > 0)
        return { false, SaldoPorPagar,
            "No se ha completado el pago, queda un saldo pendiente de :"
                + Dinero(Cobro, SaldoPorPagar) };
    return { true, SaldoPorPagar, {} };
}

QString TextoCambio(const TCobroVenta& Cobro, double SaldoPorPagar)
{
    if (SaldoPorPagar >= 0)
        return {};
    return "$ " + FormatFloat(Cobro.MascaraNumero, std::fabs(SaldoPorPagar));
}

QString TextoResta(const TCobroVenta& Cobro, double SaldoPorPagar)
{
    if (SaldoPorPagar <= 0)
        return {};
    return "Resta: " + Cobro.MonedaBase + Dinero(Cobro, SaldoPorPagar);
}
