#include "cashoffice/CDPedidosCorte.h"

#include "cashoffice/CanceladoNetoCorte.h"
#include "core/database/BaseDatosLocal.h"
#include "core/settings/ValorConfiguracion.h"
#include "masterdata/RedondeoEmpresa.h"
#include "platform/db/Consulta.h"
#include "platform/rtl/Fechas.h"
#include "sales/AdeudoCredito.h"

namespace {

// Status conditions on the sale aliased as p: 1 open, 3 cancelled, any other completed.
const QString Completada = QStringLiteral("p.IdEstatus <> 3 AND p.IdEstatus <> 1");
const QString Cancelada = QStringLiteral("p.IdEstatus = 3");
const QString NoCancelada = QStringLiteral("p.IdEstatus <> 3");
// An open sale stored since the last cut: one held before it does not hold the cut back.
const QString AbiertaDesdeUltimoCorte
    = QStringLiteral("p.IdEstatus = 1 AND p.Fecha >= :PFechaInicia");
// A line not removed from its sale.
const QString LineaVigente = QStringLiteral("COALESCE(d.Baja, 0) = 0");

// A query over the window's sales: `desde` names the tables (with IdsPedidos as p), `filtro`
// adds conditions and `resto` follows the WHERE clause (a GROUP BY).
TConsulta ConsultaVentana(const TVentanaCorte& ventana, const QString& columnas,
    const QString& desde, const QString& filtro, const QString& resto = {})
{
    TConsulta consulta(DatosBrivalaVR(),
        "SELECT " + columnas + " FROM " + desde + " WHERE " + CondicionVentanaCorte + " AND "
            + filtro + resto);
    EnlazarVentanaCorte(consulta, ventana);
    return consulta;
}

QString ContarSi(const QString& condicion, const QString& nombre)
{
    return "SUM(CASE WHEN " + condicion + " THEN 1 ELSE 0 END) AS " + nombre;
}

struct TConteos {
    int Completadas = 0;
    int Canceladas = 0;
    int Abiertas = 0;
};

// The window's sales counted by status in one pass.
TConteos Contar(const TVentanaCorte& ventana)
{
    TConsulta consulta = ConsultaVentana(ventana,
        ContarSi(Completada, "Completadas") + ", " + ContarSi(Cancelada, "Canceladas") + ", "
            + ContarSi(AbiertaDesdeUltimoCorte, "Abiertas"),
        "IdsPedidos p", "1 = 1");
    consulta.ParamByName("PFechaInicia").SetAsString(MarcaTiempoATexto(ventana.Desde));
    consulta.Open();
    return { consulta.FieldByName("Completadas").AsInteger(),
        consulta.FieldByName("Canceladas").AsInteger(),
        consulta.FieldByName("Abiertas").AsInteger() };
}

// Grouped statements return each distinct combination of stored values once, with how many rows
// carry it in "Veces": each value is rounded once per combination instead of once per row.
double Redondeado(const TConsulta& consulta, const QString& campo)
{
    return RedondearDecimalesEmpresa(consulta.FieldByName(campo).AsFloat());
}

double Veces(const TConsulta& consulta)
{
    return consulta.FieldByName("Veces").AsFloat();
}

// The line totals times their sale's rate, each rounded, of the completed and of the cancelled
// sales, in one pass; a cancelled line counts net of its returns, and removed lines count in
// neither.
struct TImportesLineas {
    double Completadas = 0;
    double Canceladas = 0;
};

TImportesLineas SumarLineas(const TVentanaCorte& ventana)
{
    const QString esCancelada = "CASE WHEN " + Cancelada + " THEN 1 ELSE 0 END";
    const QString devuelto
        = "CASE WHEN " + Cancelada + " THEN " + DevueltoLineaCorte + " ELSE 0 END";
    TConsulta lineas = ConsultaVentana(ventana,
        esCancelada + " AS Cancelada, d.Total, " + devuelto
            + " AS Devuelto, p.ValorTipoCambio, COUNT(*) AS Veces",
        "IdsPedidosDetalle d INNER JOIN IdsPedidos p ON d.IDPed = p.ID",
        LineaVigente + " AND ((" + Completada + ") OR " + Cancelada + ")",
        " GROUP BY " + esCancelada + ", d.Total, " + devuelto + ", p.ValorTipoCambio");
    TImportesLineas importes;
    for (lineas.Open(); !lineas.Eof(); lineas.Next())
        (lineas.FieldByName("Cancelada").AsInteger() ? importes.Canceladas : importes.Completadas)
            += Veces(lineas)
            * ImporteNetoLinea(lineas.FieldByName("Total").AsFloat(),
                lineas.FieldByName("Devuelto").AsFloat(),
                lineas.FieldByName("ValorTipoCambio").AsFloat());
    return importes;
}

double ImporteCancelado(const TImportesLineas& importes)
{
    return RedondearDecimalesEmpresa(importes.Canceladas);
}

// What the window's completed credit sales still owe, each as "Aplicar Pago" asks for it.
double PendienteCredito(const TVentanaCorte& ventana)
{
    double suma = 0;
    for (const AdeudoCredito::TAdeudo& adeudo : AdeudoCredito::DeVentas(
             "SELECT p.ID FROM IdsPedidos p WHERE " + CondicionVentanaCorte + " AND " + Completada,
             [&ventana](TConsulta& c) { EnlazarVentanaCorte(c, ventana); }))
        suma += adeudo.Base;
    return suma;
}

}

namespace CDPedidos {

bool ValidarVentasAbiertasCorte(const TVentanaCorte& Ventana)
{
    const auto valor = ValorConfiguracion(
        QStringLiteral("GenerarCorteCajaSiHayVentasAbiertas"), Ventana.IdEmpresa);
    if (!valor || valor->AsBoolean())
        return true;
    return Contar(Ventana).Abiertas == 0;
}

int ContarVentasCorte(const TVentanaCorte& Ventana)
{
    const TConteos conteos = Contar(Ventana);
    return conteos.Completadas + conteos.Canceladas;
}

double SumarImporteVentasCorte(const TVentanaCorte& Ventana)
{
    return SumarLineas(Ventana).Completadas;
}

int ContarVentasCompletadasCorte(const TVentanaCorte& Ventana)
{
    return Contar(Ventana).Completadas;
}

double SumarImporteVentasCanceladasCorte(const TVentanaCorte& Ventana)
{
    return ImporteCancelado(SumarLineas(Ventana));
}

int ContarVentasCanceladasCorte(const TVentanaCorte& Ventana)
{
    return Contar(Ventana).Canceladas;
}

double SumarCambioEfectivoCorte(const TVentanaCorte& Ventana)
{
    TConsulta pagos(DatosBrivalaVR(),
        "SELECT m.CambioVenta, COUNT(*) AS Veces FROM idsMovtosVentas m INNER JOIN IdsPedidos p "
        "ON m.IdVenta = p.ID WHERE m.TipoMovimiento = 'A' AND m.TipoPago = 'Efectivo' AND (("
            + CondicionPagosCorte + ") OR (p.IdEstatus = 1 AND " + CondicionVentanaCorte
            + ")) GROUP BY m.CambioVenta");
    EnlazarPagosCorte(pagos, Ventana);
    double suma = 0;
    for (pagos.Open(); !pagos.Eof(); pagos.Next())
        suma += Veces(pagos) * Redondeado(pagos, "CambioVenta");
    return suma;
}

int ContarPagosPosterioresCorte(const TVentanaCorte& Ventana)
{
    TConsulta pagos(DatosBrivalaVR(),
        "SELECT COUNT(*) AS Cantidad FROM idsMovtosVentas m INNER JOIN IdsPedidos p ON "
        "m.IdVenta = p.ID WHERE m.TipoMovimiento = 'A' AND p.CorteCajaRealizado = 1 AND "
            + CondicionPagosCorte);
    EnlazarPagosCorte(pagos, Ventana);
    pagos.Open();
    return pagos.FieldByName("Cantidad").AsInteger();
}

double SumarVentasCreditoCorte(const TVentanaCorte& Ventana)
{
    return PendienteCredito(Ventana);
}

}

TTotalesCorte ObtenerTotalesCorte(const TVentanaCorte& Ventana)
{
    const TConteos conteos = Contar(Ventana);
    const TImportesLineas importes = SumarLineas(Ventana);
    TTotalesCorte totales;
    totales.ImporteVentas = importes.Completadas;
    totales.VentasCompletadas = conteos.Completadas;
    totales.ImporteCancelado = ImporteCancelado(importes);
    totales.VentasCanceladas = conteos.Canceladas;
    totales.CambioEfectivo = CDPedidos::SumarCambioEfectivoCorte(Ventana);
    totales.CreditoPendiente = CDPedidos::SumarVentasCreditoCorte(Ventana);
    return totales;
}
