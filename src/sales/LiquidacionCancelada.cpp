#include "sales/LiquidacionCancelada.h"

#include "core/database/BaseDatosLocal.h"
#include "masterdata/RedondeoEmpresa.h"
#include "platform/db/Consulta.h"
#include "platform/rtl/Mascaras.h"
#include "sales/ReembolsoVenta.h"

#include <QStringList>

namespace {

const QString FormaEfectivo = QStringLiteral("Efectivo");

// The payment forms that count the voucher (cards), as the download stores them, upper-cased:
// the downloaded names and the register's differ in letter case ("TARJETA", "Tarjeta").
QStringList FormasTarjeta()
{
    TConsulta c(DatosBrivalaVR(), "SELECT Descripcion, ContabilizaDocumento FROM IdsFormasPago");
    QStringList formas;
    for (c.Open(); !c.Eof(); c.Next())
        if (c.FieldByName("ContabilizaDocumento").AsBoolean())
            formas.append(c.FieldByName("Descripcion").AsString().trimmed().toUpper());
    return formas;
}

// What each payment form of the order kept, in the base currency (a rate of 0 reads as 1).
QMap<QString, double> CobradoPorForma(const QString& numeroOrden)
{
    TConsulta c(DatosBrivalaVR(),
        "SELECT TipoPago, SUM(ImporteMovimiento * COALESCE(NULLIF(ValorTipoCambio, 0), 1) - "
        "COALESCE(CambioVenta, 0)) AS Cobrado FROM idsMovtosVentas WHERE NumeroOrdenPedido = "
        ":PNumeroOrden AND Referencia = 'PAGO' GROUP BY TipoPago");
    c.ParamByName("PNumeroOrden").SetAsString(numeroOrden);
    QMap<QString, double> formas;
    for (c.Open(); !c.Eof(); c.Next())
        formas[c.FieldByName("TipoPago").AsString()]
            = RedondearDecimalesEmpresa(c.FieldByName("Cobrado").AsFloat());
    return formas;
}

// The cash the order received by currency, in that currency, when some came in a currency other
// than the sale's base one (a row without a key is in the base currency); empty otherwise.
QMap<QString, double> EfectivoPorMoneda(int idLocal, const QString& numeroOrden)
{
    const QString clave = QStringLiteral("CASE WHEN COALESCE(m.ClaveMoneda, '') = '' THEN "
                                         "COALESCE(p.ClaveMonedaBase, '') ELSE m.ClaveMoneda END");
    TConsulta c(DatosBrivalaVR(),
        "SELECT " + clave
            + " AS Clave, SUM(m.ImporteMovimiento) AS Importe, MAX(COALESCE(p.ClaveMonedaBase, "
              "'')) AS Base FROM idsMovtosVentas m INNER JOIN IdsPedidos p ON p.ID = :PIdLocal "
              "WHERE m.NumeroOrdenPedido = :PNumeroOrden AND m.Referencia = 'PAGO' AND "
              "m.TipoPago = :PEfectivo GROUP BY "
            + clave);
    c.ParamByName("PIdLocal").SetAsInteger(idLocal);
    c.ParamByName("PNumeroOrden").SetAsString(numeroOrden);
    c.ParamByName("PEfectivo").SetAsString(FormaEfectivo);
    QMap<QString, double> monedas;
    bool extranjera = false;
    for (c.Open(); !c.Eof(); c.Next()) {
        const QString moneda = c.FieldByName("Clave").AsString();
        monedas[moneda] = RedondearDecimalesEmpresa(c.FieldByName("Importe").AsFloat());
        extranjera = extranjera || moneda != c.FieldByName("Base").AsString();
    }
    return extranjera ? monedas : QMap<QString, double>();
}

// The confirmed returns of the sale, each with what it gave back of it, oldest first.
std::vector<TDevolucionPrevia> DevolucionesConfirmadas(int idLocal)
{
    TConsulta c(DatosBrivalaVR(),
        "SELECT h.Serie, h.Folio, SUM(COALESCE(d.Importe, 0)) AS Importe FROM IdsDevoluciones h "
        "JOIN IdsDevolucionesDetalle d ON d.IdDevolucion = h.IdDevolucionLocal JOIN "
        "IdsPedidosDetalle p ON p.ID = d.IdDetallePedido WHERE p.IDPEd = :PIdPedido AND "
        "h.IdEstatusDevolucion = 2 GROUP BY h.IdDevolucionLocal, h.Serie, h.Folio ORDER BY "
        "h.IdDevolucionLocal");
    c.ParamByName("PIdPedido").SetAsInteger(idLocal);
    std::vector<TDevolucionPrevia> devoluciones;
    for (c.Open(); !c.Eof(); c.Next())
        devoluciones.push_back(
            { c.FieldByName("Serie").AsString() + u'-' + c.FieldByName("Folio").AsString(),
                RedondearDecimalesEmpresa(c.FieldByName("Importe").AsFloat()) });
    return devoluciones;
}

QString Pesos(double importe)
{
    return u'$' + FormatFloat(QStringLiteral("###0.00"), importe);
}

// "USD 2.00 y MXN 10.00": the cash received in each currency.
QString Monedas(const QMap<QString, double>& monedas)
{
    QStringList partes;
    for (auto it = monedas.cbegin(); it != monedas.cend(); ++it)
        partes.append(it.key() + u' ' + FormatFloat(QStringLiteral("###0.00"), it.value()));
    return partes.join(QStringLiteral(" y "));
}

// "devolver al cliente ..." for what one form still owes the customer; cash received in another
// currency names it, as the cashier hands back base-currency cash for it.
QString Devolver(const QString& forma, double importe, const QStringList& tarjetas,
    const QMap<QString, double>& efectivoPorMoneda)
{
    if (forma == FormaEfectivo && !efectivoPorMoneda.isEmpty())
        return "se pagó con " + Monedas(efectivoPorMoneda) + ": devolver " + Pesos(importe)
            + " en efectivo";
    if (forma == FormaEfectivo)
        return "devolver al cliente el efectivo de " + Pesos(importe);
    if (tarjetas.contains(forma.trimmed().toUpper()))
        return "devolver al cliente el cobro con tarjeta de " + Pesos(importe);
    return "devolver al cliente el cobro con " + forma + " de " + Pesos(importe);
}

}

namespace LiquidacionCancelada {

TLiquidacionCancelada Liquidar(int IdLocal, const QString& NumeroOrden, bool Facturada)
{
    TLiquidacionCancelada l { NumeroOrden, DevolucionesConfirmadas(IdLocal), {},
        EfectivoPorMoneda(IdLocal, NumeroOrden), Facturada };
    const QMap<QString, double> cobrado = CobradoPorForma(NumeroOrden);
    // The returns gave back through the forms the sale was paid with, as their refunds do.
    double devuelto = 0;
    for (const TDevolucionPrevia& d : l.Devoluciones)
        devuelto += d.Importe;
    const QMap<QString, double> dado = devuelto > 0
        ? ReembolsoVenta::RepartirReembolso(RedondearDecimalesEmpresa(devuelto), cobrado)
        : QMap<QString, double>();
    for (auto it = cobrado.cbegin(); it != cobrado.cend(); ++it)
        if (const double resta = RedondearDecimalesEmpresa(it.value() - dado.value(it.key()));
            resta > 0)
            l.PorDevolver[it.key()] = resta;
    return l;
}

QString Aviso(const std::vector<TLiquidacionCancelada>& Canceladas)
{
    if (Canceladas.empty())
        return {};
    const QStringList tarjetas = FormasTarjeta();
    QStringList ordenes;
    QStringList devueltas;
    QStringList pendientes;
    for (const TLiquidacionCancelada& c : Canceladas) {
        ordenes.append(c.NumeroOrden);
        for (const TDevolucionPrevia& d : c.Devoluciones)
            devueltas.append(
                c.NumeroOrden + ": la devolución " + d.Folio + " ya dio " + Pesos(d.Importe));
        for (auto it = c.PorDevolver.cbegin(); it != c.PorDevolver.cend(); ++it)
            pendientes.append(c.NumeroOrden + ": "
                + Devolver(it.key(), it.value(), tarjetas, c.EfectivoPorMoneda));
        if (c.Facturada)
            pendientes.append(c.NumeroOrden + ": cancelar su factura");
    }
    QString texto
        = "Ventas canceladas por la oficina central: " + ordenes.join(QStringLiteral(", "));
    if (!devueltas.isEmpty())
        texto += "\nYa devuelto:\n" + devueltas.join(u'\n');
    if (!pendientes.isEmpty())
        texto += "\nQueda por deshacer:\n" + pendientes.join(u'\n');
    return texto;
}

}
