#include "cashoffice/CDSkimsCorte.h"

#include "app/EstadoAplicacion.h"
#include "app/database/BaseDatosLocal.h"
#include "masterdata/RedondeoEmpresa.h"
#include "platform/db/Consulta.h"
#include "platform/rtl/Fechas.h"

namespace {

// Cash received net of change on the window's completed sales, in the base currency. A payment
// equal to the sale's charge converted into its currency counts as the charge.
double EfectivoVentas(const TVentanaCorte& ventana)
{
    TConsulta pagos(DatosBrivalaVR(),
        "SELECT m.ImporteMovimiento, m.CambioVenta, m.ValorTipoCambio, cg.ImporteMovimiento AS "
        "Cargo FROM idsMovtosVentas m INNER JOIN IdsPedidos p ON m.IdVenta = p.ID LEFT JOIN "
        "idsMovtosVentas cg ON cg.IdMovtoVenta = (SELECT MIN(c.IdMovtoVenta) FROM idsMovtosVentas "
        "c WHERE c.IdVenta = p.ID AND c.TipoMovimiento = 'C' AND c.Referencia = :PReferencia) "
        "WHERE m.TipoMovimiento = 'A' AND m.TipoPago = 'Efectivo' AND p.IdEstatus <> 3 AND "
        "p.IdEstatus <> 1 AND "
            + CondicionVentanaCorte);
    pagos.ParamByName("PReferencia").SetAsString("Monto Total Pedido Nuevo");
    EnlazarVentanaCorte(pagos, ventana);
    double suma = 0;
    for (pagos.Open(); !pagos.Eof(); pagos.Next()) {
        const double cargo = pagos.FieldByName("Cargo").AsFloat();
        const double importe
            = RedondearDecimalesEmpresa(pagos.FieldByName("ImporteMovimiento").AsFloat());
        const double cambio = RedondearDecimalesEmpresa(pagos.FieldByName("CambioVenta").AsFloat());
        const double tipo
            = RedondearDecimalesEmpresa(pagos.FieldByName("ValorTipoCambio").AsFloat());
        if (tipo != 0 && importe == RedondearDecimalesEmpresa(cargo / tipo))
            suma += cargo;
        else
            suma += importe * tipo - cambio;
    }
    return suma;
}

QDateTime AlSegundo(const QDateTime& momento)
{
    return momento.addMSecs(-momento.time().msec());
}

// Withdrawals and deposits of the open shift from the window's start (to the second), each in
// the base currency at its stored rate (0 reads as 1).
void SkimsTurno(const TVentanaCorte& ventana)
{
    TConsulta skims(DatosBrivalaVR(),
        "SELECT IdTipoSkim, Importe, Fecha, ValorTipoCambio FROM IdsSkims WHERE IdTurno = "
        ":PIdTurno");
    skims.ParamByName("PIdTurno").SetAsInteger(TurnoActual.IdTurno);
    const QDateTime desde = AlSegundo(ventana.Desde);
    for (skims.Open(); !skims.Eof(); skims.Next()) {
        if (AlSegundo(StrToDateTimeSqlLite(skims.FieldByName("Fecha").AsString())) < desde)
            continue;
        ++CantidadSkimsCorte;
        if (skims.FieldByName("Importe").IsNull())
            continue;
        const double tasa = skims.FieldByName("ValorTipoCambio").AsFloat();
        const double importe = skims.FieldByName("Importe").AsFloat() * (tasa == 0 ? 1 : tasa);
        const int tipo = skims.FieldByName("IdTipoSkim").AsInteger();
        if (tipo == 1)
            TotalRetirosCorte += importe;
        else if (tipo == 2)
            TotalDepositosCorte += importe;
    }
}

}

namespace CDSkims {

void CalcularEfectivoEnCaja(const TVentanaCorte& Ventana)
{
    TotalRetirosCorte = 0;
    TotalDepositosCorte = 0;
    EfectivoAEntregarCorte = 0;
    CantidadSkimsCorte = 0;
    const double ventas = EfectivoVentas(Ventana);
    SkimsTurno(Ventana);
    EfectivoAEntregarCorte = TotalDepositosCorte + ventas - TotalRetirosCorte;
}

}
