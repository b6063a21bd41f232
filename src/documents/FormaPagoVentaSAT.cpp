/*
 * Finds the form that paid most of a sale and maps it to its SAT key. Cash has a fixed key; other
 * forms go through ClaveDeForma.
 */
#include "documents/FormaPagoVentaSAT.h"

#include "core/database/BaseDatosLocal.h"
#include "platform/db/Consulta.h"

namespace {

const QString ClaveEfectivo = QStringLiteral("01");

QString ClaveDeForma(const QString& FormaPago)
{
    // When several rows carry the form, the lowest IdCajaFormaPago with a key wins.
    TConsulta c(DatosBrivalaVR(),
        "SELECT ClaveSAT FROM idsFormasPagoPorCaja WHERE FormaPago = :PFormaPago AND "
        "COALESCE(ClaveSAT, '') <> '' ORDER BY IdCajaFormaPago");
    c.ParamByName("PFormaPago").SetAsString(FormaPago);
    c.Open();
    return c.IsEmpty() ? QString() : c.FieldByName("ClaveSAT").AsString().trimmed();
}

}

QString ClaveFormaPagoVentaSAT(int IdPedidoLocal)
{
    // Foreign payments count at their exchange rate before the change is subtracted: 10 at 18.50
    // less 25 of change is 160. Equal sums go to the form with the lowest IdMovtoVenta, and only
    // the first row is read.
    TConsulta c(DatosBrivalaVR(),
        "SELECT TipoPago, SUM(ImporteMovimiento * CASE WHEN COALESCE(MonedaExtranjera, '') <> '' "
        "AND COALESCE(ValorTipoCambio, 0) > 0 THEN ValorTipoCambio ELSE 1 END - "
        "COALESCE(CambioVenta, 0)) AS Importe FROM idsMovtosVentas WHERE IdVenta = :PIdVenta AND "
        "TipoMovimiento = 'A' AND Referencia = 'PAGO' GROUP BY TipoPago ORDER BY Importe DESC, "
        "MIN(IdMovtoVenta)");
    c.ParamByName("PIdVenta").SetAsInteger(IdPedidoLocal);
    c.Open();
    if (c.IsEmpty())
        return {};
    const QString forma = c.FieldByName("TipoPago").AsString().trimmed();
    if (forma.compare(QStringLiteral("Efectivo"), Qt::CaseInsensitive) == 0)
        return ClaveEfectivo;
    return ClaveDeForma(forma);
}
