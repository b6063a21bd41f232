/*
 * Lists the confirmed returns that touch a local sale and words the refusal to cancel it while it
 * has some. One query serves both lists, which differ in the extra condition pasted into it, and
 * the refusal is built on the unfiltered list.
 */
#include "cashoffice/DevolucionesDeVenta.h"

#include "core/database/BaseDatosLocal.h"
#include "platform/db/Consulta.h"

namespace {

// Condicion is raw SQL placed between the WHERE and the GROUP BY, so it is either empty or starts
// with " AND".
QStringList Devoluciones(int IdPedido, const QString& Condicion)
{
    // The sale is reached through the return's lines, so a return with three lines of this sale
    // would come out three times; the GROUP BY leaves one row of it.
    TConsulta consulta(DatosBrivalaVR(),
        "SELECT h.Serie, h.Folio FROM IdsDevoluciones h JOIN IdsDevolucionesDetalle d ON "
        "d.IdDevolucion = h.IdDevolucionLocal JOIN IdsPedidosDetalle p ON p.ID = "
        "d.IdDetallePedido WHERE p.IDPEd = :PIdPedido AND h.IdEstatusDevolucion = 2"
            + Condicion
            + " GROUP BY h.IdDevolucionLocal, h.Serie, h.Folio ORDER BY h.IdDevolucionLocal");
    consulta.ParamByName("PIdPedido").SetAsInteger(IdPedido);
    QStringList devoluciones;
    for (consulta.Open(); !consulta.Eof(); consulta.Next())
        devoluciones.append(consulta.FieldByName("Serie").AsString() + u'-'
            + consulta.FieldByName("Folio").AsString());
    return devoluciones;
}

}

QStringList DevolucionesDeVenta(int IdPedido)
{
    return Devoluciones(IdPedido, {});
}

QStringList DevolucionesDeVentaEnOficina(int IdPedido)
{
    return Devoluciones(IdPedido, QStringLiteral(" AND COALESCE(h.IdDevolucionWeb, 0) > 0"));
}

QString ValidarVentaSinDevoluciones(int IdPedido)
{
    const QStringList devoluciones = DevolucionesDeVenta(IdPedido);
    if (devoluciones.isEmpty())
        return {};
    return QStringLiteral("La venta tiene devoluciones (%1), por eso no se puede cancelar. Para "
                          "deshacer lo que queda de ella, haga una devolución.")
        .arg(devoluciones.join(QStringLiteral(", ")));
}
