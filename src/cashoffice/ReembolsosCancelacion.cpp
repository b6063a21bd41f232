/*
 * Lists the refunds of cancelled sales that belong to a cut. Canceladas writes the query for a new
 * or a stored cut, ObtenerReembolsosCancelacion binds its parameters and walks the sales, and
 * LiquidacionCancelada works out what each one gives back per payment form.
 */
#include "cashoffice/ReembolsosCancelacion.h"

#include "core/database/BaseDatosLocal.h"
#include "platform/db/Consulta.h"
#include "sales/LiquidacionCancelada.h"

namespace {

// The cancelled sales (p) an earlier cut counted as paid (dc) whose cancellation movements the
// cut takes: for a new cut, those no cut took of register :PIdCaja up to :PIdMovtoHasta; for a
// stored one, those it took.
QString Canceladas(int idCorte)
{
    // EXISTS only tests for a cancellation movement, so a sale with three of them is not listed
    // three times because of them. For a stored cut the detail row must come from a different cut,
    // since a sale counted and cancelled within the same one was not paid in an earlier cut.
    return "SELECT p.ID, p.NumeroOrden, p.Serie, p.FolioVenta FROM IdsPedidos p INNER JOIN "
           "IdsDetallesCorteCaja dc ON dc.IdPedido = p.ID AND dc.IdEstatusPedido <> 3 WHERE "
           "p.IdEstatus = 3 AND EXISTS (SELECT 1 FROM idsMovtosVentas m WHERE m.Referencia = "
           "'CANCELACION' AND m.NumeroOrdenPedido = p.NumeroOrden AND "
        + (idCorte == 0 ? QStringLiteral("m.IdCorteCaja IS NULL AND m.IdMovtoVenta <= "
                                         ":PIdMovtoHasta) AND p.IdCaja = :PIdCaja")
                        : QStringLiteral("m.IdCorteCaja = :PIdCorte) AND dc.IdEncabezadoCorte <> "
                                         ":PIdCorte"))
        + " ORDER BY p.ID";
}

}

namespace CDCorteCaja {

std::vector<TDevolucionCorte> ObtenerReembolsosCancelacion(
    int IdCorte, const TVentanaCorte& Ventana)
{
    TConsulta ventas(DatosBrivalaVR(), Canceladas(IdCorte));
    // Each form of the query names its own parameters, so this test must match the one in
    // Canceladas.
    if (IdCorte == 0) {
        ventas.ParamByName("PIdCaja").SetAsInteger(Ventana.IdCaja);
        ventas.ParamByName("PIdMovtoHasta").SetAsInteger(Ventana.IdMovtoHasta);
    } else {
        ventas.ParamByName("PIdCorte").SetAsInteger(IdCorte);
    }
    std::vector<TDevolucionCorte> reembolsos;
    for (ventas.Open(); !ventas.Eof(); ventas.Next()) {
        const QString folio = ventas.FieldByName("Serie").AsString() + "-"
            + ventas.FieldByName("FolioVenta").AsString().trimmed();
        const TLiquidacionCancelada l
            = LiquidacionCancelada::Liquidar(ventas.FieldByName("ID").AsInteger(),
                ventas.FieldByName("NumeroOrden").AsString(), false);
        // Adds one entry per payment form: a sale with series A, folio 3 and two forms to give
        // back yields two entries, both under "A-3". A sale with nothing in PorDevolver adds none.
        for (auto it = l.PorDevolver.cbegin(); it != l.PorDevolver.cend(); ++it)
            reembolsos.push_back({ folio, it.key(), it.value() });
    }
    return reembolsos;
}

}
