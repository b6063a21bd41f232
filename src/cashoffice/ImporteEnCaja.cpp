/*
 * Works out how much cash the current register's drawer should hold and hands it, with the
 * company's limit, to Cajon(). The amount is the net cash of the day's sales not yet in a cut plus
 * the net skims of the open shift, both in the base currency and both read afresh from the
 * database on each call.
 */
#include "cashoffice/ImporteEnCaja.h"

#include "cashoffice/Cajon.h"
#include "core/Sesion.h"
#include "core/database/BaseDatosLocal.h"
#include "core/database/BaseDatosSQLServer.h"
#include "platform/db/Consulta.h"
#include "platform/rtl/Reloj.h"

namespace {

// A company without the setting gets 0, which does not act as a limit, since only a positive one
// can be exceeded.
double Limite()
{
    TConsulta consulta(DatosBrivalaVR(),
        "Select Valor from Configuraciones Where Configuracion = :Configuracion AND  IdEmpresa = "
        ":PIdEmpresa");
    consulta.ParamByName("Configuracion").SetAsString("ImporteMaximoATenerEnCaja");
    consulta.ParamByName("PIdEmpresa").SetAsInteger(Sesion().IdEmpresaActual());
    consulta.Open();
    return consulta.IsEmpty() ? 0 : consulta.FieldByName("Valor").AsFloat();
}

// Cash received less change of one paid sale, from its cash movements (each in the base currency
// at the rate it was taken at, as the cut counts it) or its own amounts.
double EfectivoDeVenta(const TConsulta& venta)
{
    const TValor& saldo = venta.FieldByName("SaldoP");
    const TValor& pagado = venta.FieldByName("ImportePagado");
    const TValor& cambio = venta.FieldByName("Cambio");
    const TValor& total = venta.FieldByName("ImporteTotal");
    // The summed cash movements win when they are not zero; otherwise the sale's own ImportePagado
    // is used if positive. With both null nothing was received.
    double recibido = saldo.AsFloat();
    if (saldo.IsNull() && pagado.IsNull())
        recibido = 0;
    else if (!saldo.IsNull() && saldo.AsFloat() != 0)
        recibido = saldo.AsFloat();
    else if (!pagado.IsNull() && pagado.AsFloat() > 0)
        recibido = pagado.AsFloat();
    double devuelto = cambio.AsFloat();
    if (cambio.IsNull() && total.IsNull())
        devuelto = 0;
    else if (!cambio.IsNull() && cambio.AsFloat() != 0)
        devuelto = cambio.AsFloat();
    else if (!total.IsNull() && total.AsFloat() > 0)
        devuelto = recibido - total.AsFloat();
    return recibido - devuelto;
}

// Every completed sale of the day (neither open nor cancelled), as the cut counts them: an
// invoiced sale's cash is still in the drawer.
double EfectivoDeVentasDelDia()
{
    // The inner join leaves out sales without a cash movement. A null or zero rate is taken as 1,
    // so 20 units at 18 add 360 and base currency amounts stay as they are. A sale drops out of
    // the sum once a cut sets its CorteCajaRealizado.
    const QString consultaVentas = QStringLiteral(
        "select ped.*,  mc.Saldo as SaldoP, mc.Cambio as Cambio FROM IdsPedidos ped inner join "
        "(Select IdVenta, SUM(ImporteMovimiento * COALESCE(NULLIF(ValorTipoCambio, 0), 1)) AS "
        "Saldo, sum(CambioVenta) as Cambio From "
        "idsMovtosVentas Where TipoMovimiento = :TipoMovimiento and TipoPago = :TipoPago group by "
        "IdVenta) as mc ON mc.IdVenta = ped.ID where %1 and ped.IdAlmacen = :PIdAlmacen and "
        "ped.IdCaja = :PIdCaja and ped.CorteCajaRealizado = 0 and ped.IdEstatus not in (select "
        "IdEstatusPedido from idsEstatusPedido where Estatus in (:Abierta, :Cancelada))");
    // The two engines strip the time from Fecha differently, so only the date test varies and the
    // rest of the query is shared. The bound day is written as yyyy-MM-dd, which suits both forms.
    TConsulta ventas(DatosBrivalaVR(),
        SQLSegunMotor(consultaVentas.arg("date(ped.Fecha) =  date(:FechaActual)"),
            consultaVentas.arg("CAST(ped.Fecha AS date) = :FechaActual")));
    ventas.ParamByName("TipoMovimiento").SetAsString("A");
    ventas.ParamByName("TipoPago").SetAsString("Efectivo");
    ventas.ParamByName("FechaActual").SetAsString(Hoy().toString(QStringLiteral("yyyy-MM-dd")));
    ventas.ParamByName("PIdAlmacen").SetAsInteger(Sesion().IdAlmacenActual());
    ventas.ParamByName("PIdCaja").SetAsInteger(Sesion().IdCajaActual());
    ventas.ParamByName("Abierta").SetAsString("ABIERTO");
    ventas.ParamByName("Cancelada").SetAsString("CANCELADO");
    ventas.Open();
    double suma = 0;
    for (; !ventas.Eof(); ventas.Next())
        suma += EfectivoDeVenta(ventas);
    return suma;
}

// Deposits less withdrawals of the register's open shift, in the base currency.
double SkimsDelTurnoAbierto()
{
    // With no open shift the MAX is null, the comparison matches no row and the result is 0.
    TConsulta skims(DatosBrivalaVR(),
        "SELECT s.IdTipoSkim, s.Importe, s.ValorTipoCambio FROM IdsSkims s WHERE s.IdTurno = "
        "(SELECT MAX(t.IdTurno) FROM IdsTurnos t WHERE t.IdCaja = :PIdCaja AND "
        "t.FechaCierre IS NULL)");
    skims.ParamByName("PIdCaja").SetAsInteger(Sesion().IdCajaActual());
    skims.Open();
    double neto = 0;
    for (; !skims.Eof(); skims.Next()) {
        const double importe = skims.FieldByName("Importe").AsFloat()
            * skims.FieldByName("ValorTipoCambio").AsFloat();
        const int tipo = skims.FieldByName("IdTipoSkim").AsInteger();
        // Type 2 adds, type 1 subtracts and other types count as nothing: a deposit of 500 and a
        // withdrawal of 200 give 300.
        neto += tipo == 2 ? importe : tipo == 1 ? -importe : 0;
    }
    return neto;
}

}

namespace CDConfiguracion {

void ValidarImporteMaximoATenerEnCaja()
{
    const double maximo = Limite();
    Cajon().AnotarEfectivo(EfectivoDeVentasDelDia() + SkimsDelTurnoAbierto(), maximo);
}
}
