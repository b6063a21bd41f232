#include "cashoffice/DevolucionesCorte.h"

#include "cashoffice/DevolucionesCanceladasCorte.h"
#include "cashoffice/ReembolsosCancelacion.h"
#include "core/database/BaseDatosLocal.h"
#include "platform/db/Consulta.h"
#include "sales/ReembolsoVenta.h"

#include <QMap>

#include <algorithm>

namespace {

const QString Efectivo = QStringLiteral("Efectivo");

// The refunds of the window, on IdsDevoluciones aliased as d: a return is paid back when a sale
// it takes lines from was charged at once.
const QString CondicionReembolsos = QStringLiteral(
    "d.IdEstatusDevolucion = 2 AND COALESCE(d.CorteCaja, 0) = 0 AND d.IdCaja = "
    ":PIdCajaDevolucion AND d.IdEmpresa = :PIdEmpresa AND EXISTS (SELECT 1 FROM "
    "IdsDevolucionesDetalle dd INNER JOIN IdsPedidosDetalle pd ON pd.ID = dd.IdDetallePedido "
    "INNER JOIN idsMovtosVentas c ON c.IdVenta = pd.IDPEd WHERE dd.IdDevolucion = "
    "d.IdDevolucionLocal AND c.TipoMovimiento = 'C' AND c.TipoPagoCreCon = 2)");

// The sale pd.IDPEd of a return line is one the cut counts as cancelled: its refund is part of
// the cancellation, which the cut counts net of its returns, so it is not taken out again.
QString CanceladaEnVentana()
{
    return "EXISTS (SELECT 1 FROM IdsPedidos p WHERE p.ID = pd.IDPEd AND p.IdEstatus = 3 AND "
        + CondicionVentanaCorte + ")";
}
const QString CanceladaEnCorte = QStringLiteral(
    "EXISTS (SELECT 1 FROM IdsDetallesCorteCaja c WHERE c.IdEncabezadoCorte = :PIdCorte AND "
    "c.IdPedido = pd.IDPEd AND c.IdEstatusPedido = 3)");

void EnlazarReembolsos(TConsulta& consulta, const TVentanaCorte& ventana)
{
    consulta.ParamByName("PIdCajaDevolucion").SetAsInteger(ventana.IdCajaDevolucion);
    consulta.ParamByName("PIdEmpresa").SetAsInteger(ventana.IdEmpresa);
}

// What each payment form of sale `idVenta` kept, in the base currency.
QMap<QString, double> FormasDeVenta(TConsulta& pagos, int idVenta)
{
    pagos.ParamByName("PIdVenta").SetAsInteger(idVenta);
    QMap<QString, double> formas;
    for (pagos.Open(); !pagos.Eof(); pagos.Next())
        formas[pagos.Fields(0).AsString()] += pagos.Fields(1).AsFloat();
    return formas;
}

// The refunds of the window's returns (IdCorte 0) or of those stored cut IdCorte counted, with
// each one's return, by return, then by form; only return IdDevolucion's when it is above 0.
std::vector<std::pair<int, CDCorteCaja::TDevolucionCorte>> ReembolsosPorLineas(
    int IdCorte, const TVentanaCorte& Ventana, int IdDevolucion)
{
    TConsulta lineas(DatosBrivalaVR(),
        "SELECT d.IdDevolucionLocal, d.Serie, d.Folio, pd.IDPEd AS IdVenta, "
        "SUM(COALESCE(dd.Importe, 0)) AS Importe FROM IdsDevoluciones d INNER JOIN "
        "IdsDevolucionesDetalle dd ON dd.IdDevolucion = d.IdDevolucionLocal INNER JOIN "
        "IdsPedidosDetalle pd ON pd.ID = dd.IdDetallePedido WHERE "
            + (IdCorte == 0 ? CondicionReembolsos + " AND NOT " + CanceladaEnVentana()
                            : "d.IdCorteCaja = :PIdCorte AND NOT " + CanceladaEnCorte)
            + (IdDevolucion > 0 ? " AND d.IdDevolucionLocal = :PIdDevolucion" : "")
            + " GROUP BY d.IdDevolucionLocal, d.Serie, d.Folio, pd.IDPEd ORDER BY "
              "d.IdDevolucionLocal, pd.IDPEd");
    if (IdCorte == 0) {
        EnlazarReembolsos(lineas, Ventana);
        EnlazarVentanaCorte(lineas, Ventana);
    } else {
        lineas.ParamByName("PIdCorte").SetAsInteger(IdCorte);
    }
    if (IdDevolucion > 0)
        lineas.ParamByName("PIdDevolucion").SetAsInteger(IdDevolucion);
    TConsulta pagos(DatosBrivalaVR(),
        "SELECT TipoPago, ImporteMovimiento * (CASE WHEN COALESCE(ValorTipoCambio, 0) = 0 THEN 1 "
        "ELSE ValorTipoCambio END) - COALESCE(CambioVenta, 0) FROM idsMovtosVentas WHERE "
        "TipoMovimiento = 'A' AND IdVenta = :PIdVenta");
    std::vector<std::pair<int, CDCorteCaja::TDevolucionCorte>> devoluciones;
    for (lineas.Open(); !lineas.Eof(); lineas.Next()) {
        const int id = lineas.FieldByName("IdDevolucionLocal").AsInteger();
        const QString folio
            = lineas.FieldByName("Serie").AsString() + "-" + lineas.FieldByName("Folio").AsString();
        const QMap<QString, double> partes
            = ReembolsoVenta::RepartirReembolso(lineas.FieldByName("Importe").AsFloat(),
                FormasDeVenta(pagos, lineas.FieldByName("IdVenta").AsInteger()));
        for (auto it = partes.cbegin(); it != partes.cend(); ++it)
            devoluciones.push_back({ id, { folio, it.key(), it.value() } });
    }
    return devoluciones;
}

}

namespace CDCorteCaja {

std::vector<TDevolucionCorte> ObtenerDevolucionesCorte(int IdCorte, const TVentanaCorte& Ventana)
{
    auto reembolsos = ReembolsosPorLineas(IdCorte, Ventana, 0);
    if (IdCorte > 0) {
        // A return cancelled since keeps no lines: the cut lists what it stored for it.
        for (auto& guardado : ReembolsosCanceladosDeCorte(IdCorte))
            reembolsos.push_back(std::move(guardado));
        std::stable_sort(reembolsos.begin(), reembolsos.end(),
            [](const auto& a, const auto& b) { return a.first < b.first; });
    }
    std::vector<TDevolucionCorte> devoluciones;
    for (auto& r : reembolsos)
        devoluciones.push_back(std::move(r.second));
    for (TDevolucionCorte& r : ObtenerReembolsosCancelacion(IdCorte, Ventana))
        devoluciones.push_back(std::move(r));
    return devoluciones;
}

std::vector<TDevolucionCorte> ReembolsoContado(int IdDevolucion, int IdCorte)
{
    std::vector<TDevolucionCorte> partes;
    for (auto& r : ReembolsosPorLineas(IdCorte, {}, IdDevolucion))
        partes.push_back(std::move(r.second));
    return partes;
}

double SumarDevolucionesEfectivoCorte(int IdCorte, const TVentanaCorte& Ventana)
{
    double suma = 0;
    for (const TDevolucionCorte& d : ObtenerDevolucionesCorte(IdCorte, Ventana))
        if (d.FormaPago == Efectivo)
            suma += d.Importe;
    for (const TDevolucionCorte& d : ObtenerDevolucionesCanceladasCorte(IdCorte, Ventana))
        if (d.FormaPago == Efectivo)
            suma -= d.Importe;
    return suma;
}

int MarcarDevolucionesCorte(const TVentanaCorte& Ventana, int IdCorte)
{
    TConsulta marca(DatosBrivalaVR(),
        "UPDATE IdsDevoluciones SET CorteCaja = 1, IdCorteCaja = :PIdCorte WHERE "
        "IdDevolucionLocal IN (SELECT d.IdDevolucionLocal FROM IdsDevoluciones d WHERE "
            + CondicionReembolsos + ")");
    marca.ParamByName("PIdCorte").SetAsInteger(IdCorte);
    EnlazarReembolsos(marca, Ventana);
    return int(marca.ExecSQL());
}

}
