/*
 * Splits a refund over payment forms in proportion to their positive amounts, in the key order of
 * the map.
 */
#include "sales/ReembolsoVenta.h"

#include "masterdata/RedondeoEmpresa.h"

namespace ReembolsoVenta {

QMap<QString, double> RepartirReembolso(double Importe, const QMap<QString, double>& Formas)
{
    double base = 0;
    for (const double importe : Formas)
        if (importe > 0)
            base += importe;
    if (base <= 0)
        return { { QStringLiteral("Efectivo"), Importe } };
    QMap<QString, double> partes;
    double resto = Importe;
    QString ultima;
    for (auto it = Formas.cbegin(); it != Formas.cend(); ++it) {
        if (it.value() <= 0)
            continue;
        const double parte = RedondearDecimalesEmpresa(Importe * it.value() / base);
        partes[it.key()] = parte;
        resto -= parte;
        ultima = it.key();
    }
    // The last form absorbs the rounding: 100 over three equal forms gives 33.33 each at two
    // decimals, and the 0.01 left makes the last 33.34.
    partes[ultima] = RedondearDecimalesEmpresa(partes[ultima] + resto);
    return partes;
}

}
