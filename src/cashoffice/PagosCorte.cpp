#include "cashoffice/PagosCorte.h"

#include "core/database/BaseDatosLocal.h"
#include "masterdata/RedondeoEmpresa.h"
#include "platform/db/Consulta.h"

#include <QHash>

namespace {

const QString Grupo = QStringLiteral("m.ValorTipoCambio, m.TipoPago, m.ClaveMoneda, CASE WHEN "
                                     "p.ID IS NULL THEN 0 ELSE 1 END, p.IdVendedor");

// The payment rows a cut reads, from its FROM clause on.
QString Origen(int idCorte)
{
    if (idCorte == 0)
        return "FROM idsMovtosVentas m INNER JOIN IdsPedidos p ON p.ID = m.IdVenta WHERE "
               "m.TipoMovimiento = :PTipoMovimiento AND "
            + CondicionPagosCorte;
    return "FROM idsMovtosVentas m LEFT JOIN IdsPedidos p ON p.ID = m.IdVenta WHERE "
           "m.TipoMovimiento = :PTipoMovimiento AND "
        + CondicionPagosCorteGuardado;
}

TConsulta Consulta(int idCorte, const TVentanaCorte& ventana, const QString& sentencia)
{
    TConsulta consulta(DatosBrivalaVR(), sentencia);
    consulta.ParamByName("PTipoMovimiento").SetAsString("A");
    if (idCorte == 0)
        EnlazarPagosCorte(consulta, ventana);
    else
        consulta.ParamByName("PIdCorte").SetAsInteger(idCorte);
    return consulta;
}

// The grouping key of a payment, to find its group again.
QString Clave(const TPagoCorte& pago)
{
    return QStringLiteral("%1/%2/%3/%4/%5")
        .arg(pago.TipoCambio)
        .arg(pago.TipoPago, pago.ClaveMoneda)
        .arg(int(pago.ConVenta))
        .arg(pago.IdVendedor);
}

TPagoCorte LeerPago(const TConsulta& consulta, int primera)
{
    TPagoCorte pago;
    const double tasa = consulta.Fields(primera).AsFloat();
    pago.TipoCambio = tasa == 0 ? 1 : tasa;
    pago.TipoPago = consulta.Fields(primera + 1).AsString();
    pago.ClaveMoneda = consulta.Fields(primera + 2).AsString();
    pago.ConVenta = consulta.Fields(primera + 3).AsInteger() != 0;
    pago.IdVendedor = consulta.Fields(primera + 4).AsInteger();
    return pago;
}

APagosCorte Leer(int idCorte, const TVentanaCorte& ventana)
{
    TConsulta consulta = Consulta(idCorte, ventana,
        "SELECT SUM(m.ImporteMovimiento), SUM(m.CambioVenta), " + Grupo + " " + Origen(idCorte)
            + " GROUP BY " + Grupo);
    consulta.Open();
    APagosCorte pagos;
    pagos.reserve(consulta.RecordCount());
    for (; !consulta.Eof(); consulta.Next()) {
        TPagoCorte pago = LeerPago(consulta, 2);
        pago.Importe = consulta.Fields(0).AsFloat();
        pago.Cambio = consulta.Fields(1).AsFloat();
        pagos.push_back(pago);
    }
    return pagos;
}

// A sale's lines in the base currency, as the cut's sales amount counts them.
double ImporteVenta(TConsulta& lineas, int idVenta)
{
    lineas.ParamByName("PID").SetAsInteger(idVenta);
    double importe = 0;
    for (lineas.Open(); !lineas.Eof(); lineas.Next())
        importe += RedondearDecimalesEmpresa(lineas.Fields(0).AsFloat())
            * RedondearDecimalesEmpresa(lineas.Fields(1).AsFloat());
    return importe;
}

// One rounding per sale: what a sale's payments brought, net of change, is its sales amount when
// they cover it (foreign cash converts to fractions of a cent, and the change rounds them
// away), else that figure rounded once. The difference goes to the sale's last foreign-currency
// payment, the one the fractions come from. Only sales with such a payment can differ.
void AjustarPorVenta(APagosCorte& pagos, int idCorte, const TVentanaCorte& ventana)
{
    TConsulta ventas = Consulta(idCorte, ventana,
        "SELECT s.IdVenta, s.Recibido, " + Grupo
            + " FROM (SELECT m.IdVenta, SUM(m.ImporteMovimiento * m.ValorTipoCambio - "
              "COALESCE(m.CambioVenta, 0)) AS Recibido, MAX(CASE WHEN m.ValorTipoCambio NOT IN "
              "(0, 1) THEN m.IdMovtoVenta END) AS IdAjuste "
            + Origen(idCorte)
            + " AND m.IdVenta IN (SELECT x.IdVenta FROM idsMovtosVentas x WHERE x.TipoMovimiento "
              "= 'A' AND x.ValorTipoCambio NOT IN (0, 1)) GROUP BY m.IdVenta) s INNER JOIN "
              "idsMovtosVentas m ON m.IdMovtoVenta = "
              "s.IdAjuste LEFT JOIN IdsPedidos p ON p.ID = m.IdVenta");
    TConsulta lineas(DatosBrivalaVR(),
        "SELECT d.Total, p.ValorTipoCambio FROM IdsPedidosDetalle d INNER JOIN IdsPedidos p ON "
        "p.ID = d.IDPed WHERE p.ID = :PID AND COALESCE(d.Baja, 0) = 0");
    QHash<QString, qsizetype> posiciones;
    for (qsizetype i = 0; i < qsizetype(pagos.size()); ++i)
        posiciones.insert(Clave(pagos[std::size_t(i)]), i);
    for (ventas.Open(); !ventas.Eof(); ventas.Next()) {
        const double recibido = ventas.Fields(1).AsFloat();
        const double redondeado = RedondearDecimalesEmpresa(recibido);
        // Payments that left no fraction of a cent are their sale's amount or a part of it.
        if (qAbs(recibido - redondeado) < 1e-9)
            continue;
        const double importe = ImporteVenta(lineas, ventas.Fields(0).AsInteger());
        const double cubierto = qAbs(recibido - importe) < 0.01 ? importe : redondeado;
        const auto posicion = posiciones.constFind(Clave(LeerPago(ventas, 2)));
        if (posicion != posiciones.cend())
            pagos[std::size_t(*posicion)].Ajuste += cubierto - recibido;
    }
}

}

TPagosCorte::TPagosCorte(int IdCorte, const TVentanaCorte& Ventana)
    : idCorte_(IdCorte)
    , ventana_(Ventana)
{
}

const APagosCorte& TPagosCorte::Todos()
{
    if (!pagos_) {
        APagosCorte pagos = Leer(idCorte_, ventana_);
        AjustarPorVenta(pagos, idCorte_, ventana_);
        pagos_ = std::move(pagos);
    }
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
