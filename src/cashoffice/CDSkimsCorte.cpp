#include "cashoffice/CDSkimsCorte.h"

#include "cashoffice/Cajon.h"
#include "cashoffice/DevolucionesCorte.h"
#include "core/database/BaseDatosLocal.h"
#include "masterdata/RedondeoEmpresa.h"
#include "platform/db/Consulta.h"

namespace {

// Cash received net of change on the cut's payments (CondicionPagosCorte), in the base currency:
// each row at the rate it was taken at, the change out of the base currency, so a payment in
// another currency counts what the drawer holds of it (its amount at its rate), as the ticket's
// breakdown by currency shows it. Equal payments come grouped, "Veces" of them, so each value is
// rounded once.
double EfectivoVentas(const TVentanaCorte& ventana)
{
    TConsulta pagos(DatosBrivalaVR(),
        "SELECT m.ImporteMovimiento, m.CambioVenta, m.ValorTipoCambio, COUNT(*) AS Veces FROM "
        "idsMovtosVentas m INNER JOIN IdsPedidos p ON m.IdVenta = p.ID WHERE m.TipoMovimiento = "
        "'A' AND m.TipoPago = 'Efectivo' AND "
            + CondicionPagosCorte
            + " GROUP BY m.ImporteMovimiento, m.CambioVenta, m.ValorTipoCambio");
    EnlazarPagosCorte(pagos, ventana);
    double suma = 0;
    for (pagos.Open(); !pagos.Eof(); pagos.Next()) {
        const double importe
            = RedondearDecimalesEmpresa(pagos.FieldByName("ImporteMovimiento").AsFloat());
        const double cambio = RedondearDecimalesEmpresa(pagos.FieldByName("CambioVenta").AsFloat());
        const double tipo = pagos.FieldByName("ValorTipoCambio").AsFloat();
        const double veces = pagos.FieldByName("Veces").AsFloat();
        suma += veces * (importe * (tipo == 0 ? 1 : tipo) - cambio);
    }
    return suma;
}

// The open shift's (TurnoActual) withdrawals and deposits that no cut took yet, up to the
// window's newest skim, each in the base currency at its stored rate (0 reads as 1).
void SkimsTurno(const TVentanaCorte& ventana)
{
    TConsulta skims(DatosBrivalaVR(),
        "SELECT IdTipoSkim, Importe, ValorTipoCambio FROM IdsSkims WHERE IdTurno = :PIdTurno AND "
        "IdCorteCaja IS NULL AND IdSkim <= :PIdSkimHasta");
    skims.ParamByName("PIdTurno").SetAsInteger(Cajon().TurnoActual().IdTurno);
    skims.ParamByName("PIdSkimHasta").SetAsInteger(ventana.IdSkimHasta);
    for (skims.Open(); !skims.Eof(); skims.Next()) {
        if (skims.FieldByName("Importe").IsNull()) {
            Cajon().SinImporteSkimCorte();
            continue;
        }
        const double tasa = skims.FieldByName("ValorTipoCambio").AsFloat();
        const double importe = skims.FieldByName("Importe").AsFloat() * (tasa == 0 ? 1 : tasa);
        Cajon().SumarSkimCorte(skims.FieldByName("IdTipoSkim").AsInteger(), importe);
    }
}

}

namespace CDSkims {

void CalcularEfectivoEnCaja(const TVentanaCorte& Ventana)
{
    Cajon().EmpezarCalculoCorte();
    const double ventas = EfectivoVentas(Ventana);
    const double devoluciones = CDCorteCaja::SumarDevolucionesEfectivoCorte(0, Ventana);
    SkimsTurno(Ventana);
    Cajon().TerminarCalculoCorte(ventas, devoluciones);
}

}
