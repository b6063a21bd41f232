/*
 * Sorts the sales behind a return into those whose lines lack a usable central id and those that
 * are cancelled. One query gives a row per sale, and the sale's office state, read separately,
 * completes the verdict.
 */
#include "cashoffice/VentasDeDevolucion.h"

#include "core/database/BaseDatosLocal.h"
#include "platform/db/Consulta.h"
#include "sales/VidaOficinaVenta.h"

namespace VentasDeDevolucion {

TEstado Revisar(int IdDevolucionLocal)
{
    // MAX raises the flag when at least one returned line has a null, zero or negative central id:
    // ids 0 and 812 in one sale give 1. Grouping names each sale once, however many of its lines
    // are returned.
    TConsulta c(DatosBrivalaVR(),
        "SELECT p.ID, p.Serie, p.FolioVenta, p.IdEstatus, MAX(CASE WHEN "
        "COALESCE(pd.IDPEdidoDetalle, 0) <= 0 THEN 1 ELSE 0 END) AS SinLinea FROM "
        "IdsDevolucionesDetalle dd INNER JOIN IdsPedidosDetalle pd ON pd.ID = dd.IdDetallePedido "
        "INNER JOIN IdsPedidos p ON p.ID = pd.IDPEd WHERE dd.IdDevolucion = :PIdDevolucion GROUP "
        "BY p.ID, p.Serie, p.FolioVenta, p.IdEstatus ORDER BY p.ID");
    c.ParamByName("PIdDevolucion").SetAsInteger(IdDevolucionLocal);
    TEstado estado;
    for (c.Open(); !c.Eof(); c.Next()) {
        const VidaOficinaVenta::TVida vida
            = VidaOficinaVenta::Leer(c.FieldByName("ID").AsInteger());
        const QString venta
            = c.FieldByName("Serie").AsString() + u'-' + c.FieldByName("FolioVenta").AsString();
        // A sale sent again: its lines still hold the ids of the order the office is cancelling.
        if (c.FieldByName("SinLinea").AsInteger() == 1
            || VidaOficinaVenta::Estado(vida) == VidaOficinaVenta::TEstado::Reemplazada)
            estado.VentasSinLinea.append(venta);
        // Checked apart from the test above, so one sale can appear in both lists.
        if (c.FieldByName("IdEstatus").AsInteger() == 3) {
            estado.VentasCanceladas.append(venta);
            estado.CanceladaEnCaja = estado.CanceladaEnCaja || vida.CanceladaEnCaja;
        }
    }
    estado.SinLineaCentral = !estado.VentasSinLinea.isEmpty();
    estado.VentaCancelada = !estado.VentasCanceladas.isEmpty();
    return estado;
}

}
