/*
 * Computes what credit sales still owe by filling one account per sale from three queries and
 * reducing each account to a debt. The charges are read first because they create the accounts and
 * set the exchange rate that the returns and the final conversion use; payments and returns of
 * sales without an account are skipped. The caller's SELECT is embedded in all three queries, so
 * its parameters are bound anew for each one.
 */
#include "sales/AdeudoCredito.h"

#include "core/database/BaseDatosLocal.h"
#include "masterdata/RedondeoEmpresa.h"
#include "platform/db/Consulta.h"

#include <algorithm>

namespace {

// A sale's credit account, in the base currency.
struct TCuenta {
    double Cargo = 0;
    // Rate of the credit charge; Tipo() keeps it above 0, so it can be a divisor.
    double TipoCambio = 1;
    double Pagado = 0;
    double Devuelto = 0;
};

double R(double valor)
{
    return RedondearDecimalesEmpresa(valor);
}

// A stored rate rounded; a rate never stored (0) reads as 1.
double Tipo(const TConsulta& c)
{
    const double tipo = R(c.FieldByName("ValorTipoCambio").AsFloat());
    return tipo > 0 ? tipo : 1;
}

TConsulta Abrir(const QString& sql, const std::function<void(TConsulta&)>& enlazar)
{
    TConsulta c(DatosBrivalaVR(), sql);
    // The parameters must have their values before Open runs the query.
    enlazar(c);
    c.Open();
    return c;
}

// The first credit charge of each listed sale.
void LeerCargos(QHash<int, TCuenta>& cuentas, const QString& ventas,
    const std::function<void(TConsulta&)>& enlazar)
{
    // MIN(IdMovtoVenta) keeps one row per sale, so a later credit charge of the same sale is not
    // added.
    for (TConsulta c
         = Abrir("SELECT m.IdVenta, m.ImporteMovimiento, m.ValorTipoCambio FROM idsMovtosVentas m "
                 "WHERE m.IdMovtoVenta IN (SELECT MIN(IdMovtoVenta) FROM idsMovtosVentas WHERE "
                 "TipoMovimiento = 'C' AND TipoPagoCreCon = 1 AND IdVenta IN ("
                 + ventas + ") GROUP BY IdVenta)",
             enlazar);
         !c.Eof(); c.Next()) {
        // The account is created here; the other two readers use find and so add none.
        TCuenta& cuenta = cuentas[c.FieldByName("IdVenta").AsInteger()];
        cuenta.TipoCambio = Tipo(c);
        cuenta.Cargo = R(R(c.FieldByName("ImporteMovimiento").AsFloat()) * cuenta.TipoCambio);
    }
}

// Each payment (cancellation movements left out) at its own rate, rounded as the payment window
// takes it.
void LeerPagos(QHash<int, TCuenta>& cuentas, const QString& ventas,
    const std::function<void(TConsulta&)>& enlazar)
{
    // COALESCE keeps the payments whose Referencia is null, which a plain <> would drop.
    for (TConsulta c = Abrir(
             "SELECT IdVenta, ImporteMovimiento, ValorTipoCambio FROM idsMovtosVentas WHERE "
             "TipoMovimiento = 'A' AND COALESCE(Referencia, '') <> 'CANCELACION' AND IdVenta IN ("
                 + ventas + ")",
             enlazar);
         !c.Eof(); c.Next())
        if (auto cuenta = cuentas.find(c.FieldByName("IdVenta").AsInteger());
            cuenta != cuentas.end())
            cuenta->Pagado += R(R(c.FieldByName("ImporteMovimiento").AsFloat()) * Tipo(c));
}

// What the confirmed returns gave back of each sale, in its currency, converted at its rate.
void LeerDevoluciones(QHash<int, TCuenta>& cuentas, const QString& ventas,
    const std::function<void(TConsulta&)>& enlazar)
{
    // The grouping gives one summed row per sale, hence an assignment below and not an addition.
    for (TConsulta c
         = Abrir("SELECT l.IDPEd AS IdVenta, SUM(COALESCE(d.Importe, 0)) AS Importe FROM "
                 "IdsDevolucionesDetalle d INNER JOIN IdsDevoluciones h ON h.IdDevolucionLocal = "
                 "d.IdDevolucion INNER JOIN IdsPedidosDetalle l ON l.ID = d.IdDetallePedido WHERE "
                 "h.IdEstatusDevolucion = 2 AND l.IDPEd IN ("
                 + ventas + ") GROUP BY l.IDPEd",
             enlazar);
         !c.Eof(); c.Next())
        if (auto cuenta = cuentas.find(c.FieldByName("IdVenta").AsInteger());
            cuenta != cuentas.end())
            cuenta->Devuelto = R(R(c.FieldByName("Importe").AsFloat()) * cuenta->TipoCambio);
}

AdeudoCredito::TAdeudo Adeudo(const TCuenta& cuenta)
{
    // A charge of 2000 with payments of 500 and returns of 200 leaves 1300; at a rate of 20 that
    // is 65 in the sale's currency. An overpaid sale gives 0.
    const double base = std::max(0.0, R(cuenta.Cargo - R(cuenta.Pagado) - cuenta.Devuelto));
    return { base, cuenta.TipoCambio == 1 ? base : R(base / cuenta.TipoCambio) };
}

}

namespace AdeudoCredito {

TAdeudo DeVenta(int IdVenta)
{
    // A SELECT of one bound id lets the list version do the work; value() gives a zeroed debt when
    // the sale is not in the result.
    return DeVentas(QStringLiteral("SELECT :PIdVentaAdeudo"), [IdVenta](TConsulta& c) {
        c.ParamByName("PIdVentaAdeudo").SetAsInteger(IdVenta);
    }).value(IdVenta);
}

QHash<int, TAdeudo> DeVentas(const QString& Ventas, const std::function<void(TConsulta&)>& Enlazar)
{
    QHash<int, TCuenta> cuentas;
    LeerCargos(cuentas, Ventas, Enlazar);
    // Without a charge there is no account to reduce, so the other two queries are spared.
    if (cuentas.isEmpty())
        return {};
    LeerPagos(cuentas, Ventas, Enlazar);
    LeerDevoluciones(cuentas, Ventas, Enlazar);
    QHash<int, TAdeudo> adeudos;
    for (auto it = cuentas.cbegin(); it != cuentas.cend(); ++it)
        adeudos.insert(it.key(), Adeudo(it.value()));
    return adeudos;
}

}
