#include "cashoffice/CDPedidosCorte.h"

#include "app/database/BaseDatosLocal.h"
#include "app/settings/ValorConfiguracion.h"
#include "masterdata/RedondeoEmpresa.h"
#include "platform/db/Consulta.h"

#include <QHash>

namespace {

// Status conditions on the sale aliased as p: 1 open, 3 cancelled, any other completed.
const QString NoAbierta = QStringLiteral("p.IdEstatus <> 1");
const QString Completada = QStringLiteral("p.IdEstatus <> 3 AND p.IdEstatus <> 1");
const QString Cancelada = QStringLiteral("p.IdEstatus = 3");
const QString Abierta = QStringLiteral("p.IdEstatus = 1");
const QString NoCancelada = QStringLiteral("p.IdEstatus <> 3");

// A query over the window's sales of a status: `desde` names the tables (with IdsPedidos as p)
// and `filtro` adds conditions of its own.
TConsulta ConsultaVentana(const TVentanaCorte& ventana, const QString& columnas,
    const QString& desde, const QString& estatus, const QString& filtro = {})
{
    TConsulta consulta(DatosBrivalaVR(),
        "SELECT " + columnas + " FROM " + desde + " WHERE " + CondicionVentanaCorte + " AND "
            + estatus + (filtro.isEmpty() ? QString() : " AND " + filtro));
    EnlazarVentanaCorte(consulta, ventana);
    return consulta;
}

int Contar(const TVentanaCorte& ventana, const QString& estatus)
{
    TConsulta consulta = ConsultaVentana(ventana, "COUNT(*) AS Cantidad", "IdsPedidos p", estatus);
    consulta.Open();
    return consulta.FieldByName("Cantidad").AsInteger();
}

double Redondeado(const TConsulta& consulta, const QString& campo)
{
    return RedondearDecimalesEmpresa(consulta.FieldByName(campo).AsFloat());
}

const QString LineasVenta
    = QStringLiteral("IdsPedidosDetalle d INNER JOIN IdsPedidos p ON d.IDPed = p.ID");

// Per sale, the sum of its rounded line totals times its rounded rate.
QHash<int, double> ImportesLineas(
    const TVentanaCorte& ventana, const QString& estatus, const QString& filtro = {})
{
    TConsulta lineas = ConsultaVentana(
        ventana, "p.ID, d.Total, p.ValorTipoCambio", LineasVenta, estatus, filtro);
    QHash<int, double> importes;
    for (lineas.Open(); !lineas.Eof(); lineas.Next())
        importes[lineas.FieldByName("ID").AsInteger()]
            += Redondeado(lineas, "Total") * Redondeado(lineas, "ValorTipoCambio");
    return importes;
}

double SumarLineas(const TVentanaCorte& ventana, const QString& estatus)
{
    TConsulta lineas = ConsultaVentana(ventana, "d.Total, p.ValorTipoCambio", LineasVenta, estatus);
    double suma = 0;
    for (lineas.Open(); !lineas.Eof(); lineas.Next())
        suma += Redondeado(lineas, "Total") * Redondeado(lineas, "ValorTipoCambio");
    return suma;
}

const QString CargoCredito = QStringLiteral(
    "EXISTS (SELECT 1 FROM idsMovtosVentas c WHERE c.IdVenta = p.ID AND c.TipoMovimiento = 'C' "
    "AND c.TipoPagoCreCon = 1)");

struct TCargoCredito {
    double Importe = 0;
    bool ConPagos = false;
};

// The first credit charge of each completed credit sale of the window.
QHash<int, TCargoCredito> CargosCredito(const TVentanaCorte& ventana)
{
    TConsulta cargos
        = ConsultaVentana(ventana, "m.IdVenta, m.ImporteMovimiento, m.ContienePagoVentaCredito",
            "idsMovtosVentas m INNER JOIN IdsPedidos p ON m.IdVenta = p.ID", Completada,
            "m.TipoMovimiento = 'C' AND m.TipoPagoCreCon = 1 ORDER BY m.IdVenta, m.IdMovtoVenta");
    QHash<int, TCargoCredito> porVenta;
    for (cargos.Open(); !cargos.Eof(); cargos.Next()) {
        const int venta = cargos.FieldByName("IdVenta").AsInteger();
        if (!porVenta.contains(venta))
            porVenta.insert(venta,
                { cargos.FieldByName("ImporteMovimiento").AsFloat(),
                    cargos.FieldByName("ContienePagoVentaCredito").AsString() == "SI" });
    }
    return porVenta;
}

// A payment in the base currency; one equal to the charge converted into its currency counts as
// the charge itself.
double PagoContraCargo(double importe, double tipoCambio, double cargo)
{
    if (tipoCambio != 0 && importe == RedondearDecimalesEmpresa(cargo / tipoCambio))
        return cargo;
    return importe * tipoCambio;
}

}

namespace CDPedidos {

bool ValidarVentasAbiertasCorte(const TVentanaCorte& Ventana)
{
    const auto valor = ValorConfiguracion(
        QStringLiteral("GenerarCorteCajaSiHayVentasAbiertas"), Ventana.IdEmpresa);
    if (!valor || valor->AsBoolean())
        return true;
    return Contar(Ventana, Abierta) == 0;
}

int ContarVentasCorte(const TVentanaCorte& Ventana)
{
    return Contar(Ventana, NoAbierta);
}

double SumarImporteVentasCorte(const TVentanaCorte& Ventana)
{
    return SumarLineas(Ventana, Completada);
}

int ContarVentasCompletadasCorte(const TVentanaCorte& Ventana)
{
    return Contar(Ventana, Completada);
}

double SumarImporteVentasCanceladasCorte(const TVentanaCorte& Ventana)
{
    return SumarLineas(Ventana, Cancelada);
}

int ContarVentasCanceladasCorte(const TVentanaCorte& Ventana)
{
    return Contar(Ventana, Cancelada);
}

double SumarCambioEfectivoCorte(const TVentanaCorte& Ventana)
{
    TConsulta pagos = ConsultaVentana(Ventana, "m.CambioVenta",
        "idsMovtosVentas m INNER JOIN IdsPedidos p ON m.IdVenta = p.ID", NoCancelada,
        "m.TipoMovimiento = 'A' AND m.TipoPago = 'Efectivo'");
    double suma = 0;
    for (pagos.Open(); !pagos.Eof(); pagos.Next())
        suma += Redondeado(pagos, "CambioVenta");
    return suma;
}

double SumarVentasCreditoCorte(const TVentanaCorte& Ventana)
{
    const QHash<int, TCargoCredito> cargos = CargosCredito(Ventana);
    if (cargos.isEmpty())
        return 0;
    QHash<int, double> pendiente = ImportesLineas(Ventana, Completada, CargoCredito);
    TConsulta pagos = ConsultaVentana(Ventana, "m.IdVenta, m.ImporteMovimiento, m.ValorTipoCambio",
        "idsMovtosVentas m INNER JOIN IdsPedidos p ON m.IdVenta = p.ID", Completada,
        "m.TipoMovimiento = 'A' AND " + CargoCredito);
    for (pagos.Open(); !pagos.Eof(); pagos.Next()) {
        const TCargoCredito cargo = cargos.value(pagos.FieldByName("IdVenta").AsInteger());
        if (cargo.ConPagos)
            pendiente[pagos.FieldByName("IdVenta").AsInteger()]
                -= PagoContraCargo(Redondeado(pagos, "ImporteMovimiento"),
                    Redondeado(pagos, "ValorTipoCambio"), cargo.Importe);
    }
    double suma = 0;
    for (const double importe : std::as_const(pendiente))
        suma += importe;
    return suma;
}

}

TTotalesCorte ObtenerTotalesCorte(const TVentanaCorte& Ventana)
{
    TTotalesCorte totales;
    totales.ImporteVentas = CDPedidos::SumarImporteVentasCorte(Ventana);
    totales.VentasCompletadas = CDPedidos::ContarVentasCompletadasCorte(Ventana);
    totales.ImporteCancelado = CDPedidos::SumarImporteVentasCanceladasCorte(Ventana);
    totales.VentasCanceladas = CDPedidos::ContarVentasCanceladasCorte(Ventana);
    totales.CambioEfectivo = CDPedidos::SumarCambioEfectivoCorte(Ventana);
    totales.CreditoPendiente = CDPedidos::SumarVentasCreditoCorte(Ventana);
    return totales;
}
