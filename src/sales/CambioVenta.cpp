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

double CambioDeSaldo(double SaldoPorPagar)
{
    return SaldoPorPagar < 0 ? RedondearDecimalesEmpresa(-SaldoPorPagar) : 0;
}

std::vector<double> RepartirCambio(const APagoCapturado& Pagos, double Cambio)
{
    std::vector<double> cambios(Pagos.size(), 0);
    double porDar = Cambio;
    for (std::size_t i = Pagos.size(); i-- > 0 && porDar > 0;) {
        if (!EsFormaEfectivo(Pagos[i].FormaPago))
            continue;
        const double importe = ImporteFila(Pagos[i]).value_or(0);
        cambios[i] = RedondearDecimalesEmpresa(std::min(importe, porDar));
        porDar = RedondearDecimalesEmpresa(porDar - cambios[i]);
    }
    return cambios;
}

double RestaCantidadeDeCambio(double Importe, double Cambio)
{
    return RedondearDecimalesEmpresa(Importe - Cambio);
}
