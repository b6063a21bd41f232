#include "cashoffice/PagosCorte.h"

#include "core/database/BaseDatosLocal.h"
#include "platform/db/Consulta.h"

namespace {

const QString Grupo = QStringLiteral("m.ValorTipoCambio, m.TipoPago, m.ClaveMoneda, CASE WHEN "
                                     "p.ID IS NULL THEN 0 ELSE 1 END, p.IdVendedor");

QString Sentencia(int idCorte)
{
    const QString columnas = "SELECT SUM(m.ImporteMovimiento), SUM(m.CambioVenta), " + Grupo + " ";
    if (idCorte == 0)
        return columnas
            + "FROM idsMovtosVentas m INNER JOIN IdsPedidos p ON p.ID = m.IdVenta WHERE "
              "m.TipoMovimiento = :PTipoMovimiento AND "
            + CondicionPagosCorte + " GROUP BY " + Grupo;
    return columnas
        + "FROM IdsDetallesCorteCaja c INNER JOIN idsMovtosVentas m ON m.IdVenta = c.IdPedido "
          "LEFT JOIN IdsPedidos p ON p.ID = m.IdVenta WHERE m.TipoMovimiento = :PTipoMovimiento "
          "AND c.IdEncabezadoCorte = :PIdCorte AND c.IdEstatusPedido <> 3 GROUP BY "
        + Grupo;
}

APagosCorte Leer(int idCorte, const TVentanaCorte& ventana)
{
    TConsulta consulta(DatosBrivalaVR(), Sentencia(idCorte));
    consulta.ParamByName("PTipoMovimiento").SetAsString("A");
    if (idCorte == 0) {
        EnlazarPagosCorte(consulta, ventana);
    } else {
        consulta.ParamByName("PIdCorte").SetAsInteger(idCorte);
    }
    consulta.Open();
    APagosCorte pagos;
    pagos.reserve(consulta.RecordCount());
    for (; !consulta.Eof(); consulta.Next()) {
        TPagoCorte pago;
        pago.Importe = consulta.Fields(0).AsFloat();
        pago.Cambio = consulta.Fields(1).AsFloat();
        const double tasa = consulta.Fields(2).AsFloat();
        pago.TipoCambio = tasa == 0 ? 1 : tasa;
        pago.TipoPago = consulta.Fields(3).AsString();
        pago.ClaveMoneda = consulta.Fields(4).AsString();
        pago.ConVenta = consulta.Fields(5).AsInteger() != 0;
        pago.IdVendedor = consulta.Fields(6).AsInteger();
        pagos.push_back(pago);
    }
    return pagos;
}

}

TPagosCorte::TPagosCorte(int IdCorte, const TVentanaCorte& Ventana)
    : idCorte_(IdCorte)
    , ventana_(Ventana)
{
}

const APagosCorte& TPagosCorte::Todos()
{
    if (!pagos_)
        pagos_ = Leer(idCorte_, ventana_);
    return *pagos_;
}

APagosCorte TPagosCorte::Efectivo()
{
    APagosCorte efectivo;
    for (const TPagoCorte& pago : Todos())
        if (pago.TipoPago == QLatin1String("Efectivo"))
            efectivo.push_back(pago);
    return efectivo;
}
