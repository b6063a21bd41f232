/*
 * Reads the amounts of a sale's payment rows and splits the change among the rows that count as
 * cash. RepartirCambio builds on ImporteFila and EsFilaEfectivo and works in the base currency;
 * RestaCantidadeDeCambio then takes a row's share back to that row's own currency.
 */
#include "sales/CambioVenta.h"

#include "masterdata/RedondeoEmpresa.h"
#include "platform/rtl/Numeros.h"

#include <algorithm>

std::optional<double> ImporteFila(const TPagoCapturado& Pago)
{
    const QString texto = Pago.Importe.trimmed();
    if (texto.isEmpty())
        return std::nullopt;
    const double importe = StrToFloat(texto);
    if (importe <= 0)
        return std::nullopt;
    return importe;
}

bool EsFormaEfectivo(const QString& FormaPago)
{
    return FormaPago.toLower().contains(QStringLiteral("efectivo"));
}

bool EsFilaEfectivo(
    const QString& FormaPago, const QString& ClaveMoneda, const QString& ClaveMonedaBase)
{
    return EsFormaEfectivo(FormaPago) || ClaveMoneda != ClaveMonedaBase;
}

double CambioDeSaldo(double SaldoPorPagar)
{
    return SaldoPorPagar < 0 ? RedondearDecimalesEmpresa(-SaldoPorPagar) : 0;
}

std::vector<double> RepartirCambio(const APagoCapturado& Pagos, const std::vector<double>& Tasas,
    const QString& ClaveMonedaBase, double Cambio)
{
    std::vector<double> cambios(Pagos.size(), 0);
    double porDar = Cambio;
    // Change is handed out in the base currency: from the base-currency cash first, and from
    // cash in another currency only for what the base-currency cash does not cover.
    for (const bool base : { true, false })
        for (std::size_t i = Pagos.size(); i-- > 0 && porDar > 0;) {
            const TPagoCapturado& pago = Pagos[i];
            if ((pago.ClaveMoneda == ClaveMonedaBase) != base
                || !EsFilaEfectivo(pago.FormaPago, pago.ClaveMoneda, ClaveMonedaBase))
                continue;
            const double importe = ImporteFila(pago).value_or(0) * Tasas.at(i);
            // For a change of 30, a base-currency cash row of 20 gives 20, and a foreign row of 5
            // at a rate of 18 (90) gives the other 10.
            cambios[i] = RedondearDecimalesEmpresa(std::min(importe, porDar));
            // Rounding the remainder keeps a floating-point residue from drawing on one more row.
            porDar = RedondearDecimalesEmpresa(porDar - cambios[i]);
        }
    return cambios;
}

double RestaCantidadeDeCambio(double Importe, double Cambio, double Tasa)
{
    // An amount of 10 at a rate of 18 that hands back 36 leaves 10 - 36 / 18 = 8.
    return RedondearDecimalesEmpresa(Importe - Cambio / Tasa);
}
