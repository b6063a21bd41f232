#include "cashoffice/DevolucionesCorte.h"

#include "app/database/BaseDatosLocal.h"
#include "platform/db/Consulta.h"

namespace {

// The refunds of the window, on IdsDevoluciones aliased as d: a return is paid back in cash when
// a sale it takes lines from carries a cash charge.
const QString CondicionReembolsos = QStringLiteral(
    "d.IdEstatusDevolucion = 2 AND COALESCE(d.CorteCaja, 0) = 0 AND d.IdCaja = "
    ":PIdCajaDevolucion AND d.IdEmpresa = :PIdEmpresa AND EXISTS (SELECT 1 FROM "
    "IdsDevolucionesDetalle dd INNER JOIN IdsPedidosDetalle pd ON pd.ID = dd.IdDetallePedido "
    "INNER JOIN idsMovtosVentas c ON c.IdVenta = pd.IDPEd WHERE dd.IdDevolucion = "
    "d.IdDevolucionLocal AND c.TipoMovimiento = 'C' AND c.TipoPagoCreCon = 2)");

void EnlazarReembolsos(TConsulta& consulta, const TVentanaCorte& ventana)
{
    consulta.ParamByName("PIdCajaDevolucion").SetAsInteger(ventana.IdCajaDevolucion);
    consulta.ParamByName("PIdEmpresa").SetAsInteger(ventana.IdEmpresa);
}

}

namespace CDCorteCaja {

std::vector<TDevolucionCorte> ObtenerDevolucionesEfectivoCorte(const TVentanaCorte& Ventana)
{
    TConsulta consulta(DatosBrivalaVR(),
        "SELECT d.Serie, d.Folio, COALESCE(d.ImporteTotal, 0) AS Importe FROM IdsDevoluciones d "
        "WHERE "
            + CondicionReembolsos + " ORDER BY d.IdDevolucionLocal");
    EnlazarReembolsos(consulta, Ventana);
    std::vector<TDevolucionCorte> devoluciones;
    for (consulta.Open(); !consulta.Eof(); consulta.Next())
        devoluciones.push_back({ consulta.FieldByName("Serie").AsString() + "-"
                + consulta.FieldByName("Folio").AsString(),
            consulta.FieldByName("Importe").AsFloat() });
    return devoluciones;
}

double SumarDevolucionesEfectivoCorte(const TVentanaCorte& Ventana)
{
    double suma = 0;
    for (const TDevolucionCorte& d : ObtenerDevolucionesEfectivoCorte(Ventana))
        suma += d.Importe;
    return suma;
}

int MarcarDevolucionesCorte(const TVentanaCorte& Ventana)
{
    TConsulta marca(DatosBrivalaVR(),
        "UPDATE IdsDevoluciones SET CorteCaja = 1 WHERE IdDevolucionLocal IN (SELECT "
        "d.IdDevolucionLocal FROM IdsDevoluciones d WHERE "
            + CondicionReembolsos + ")");
    EnlazarReembolsos(marca, Ventana);
    return int(marca.ExecSQL());
}

}
