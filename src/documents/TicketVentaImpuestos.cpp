/*
 * Picks where the tax lines of a stored sale come from: a count over IdsImpuestosDetalles decides
 * between handing the sale id to CDImpuestosDetalles and computing a breakdown from the lines
 * passed in.
 */
#include "documents/TicketVentaImpuestos.h"

#include "core/database/BaseDatosLocal.h"
#include "masterdata/RedondeoEmpresa.h"
#include "platform/db/Consulta.h"
#include "sales/CDImpuestosDetalles.h"
#include "sales/DesgloseImpuestosGuardados.h"

namespace {

bool HayImpuestosGuardados(int IdPedido)
{
    TConsulta c(DatosBrivalaVR(),
        "SELECT COUNT(*) AS Filas FROM IdsImpuestosDetalles WHERE IdPedido = :PIdPedido");
    c.ParamByName("PIdPedido").SetAsInteger(IdPedido);
    c.Open();
    // COUNT(*) yields one row even when nothing matches, so the field can be read without testing
    // for an empty result.
    return c.FieldByName("Filas").AsInteger() > 0;
}
}

void AgregarImpuestosTicketVentaGuardada(const TPedido& Venta, const APedidoDetalle& Lineas)
{
    if (HayImpuestosGuardados(Venta.IdPedido)) {
        CDImpuestosDetalles::AgregarImpuestosTicketVenta(Venta.IdPedido);
        return;
    }
    // Rounds each tax separately before adding it; the branch above passes only the id and does no
    // rounding here.
    for (const TImpuestoTicket& f : DesgloseImpuestosLineas(Venta, Lineas))
        CDImpuestosDetalles::AgregarImpuestoTicket(f.Titulo, RedondearDecimalesEmpresa(f.Importe));
}
