/*
 * Reprints a stored return by looking up its central id and its customer's local ID, then handing
 * both to GenerarTicketDevolucion.
 */
#include "printing/TicketDevolucionReimpresion.h"

#include "app/EstadoAplicacion.h"
#include "app/database/BaseDatosLocal.h"
#include "platform/db/Consulta.h"
#include "printing/MemoFormato.h"
#include "printing/TicketDevolucion.h"

void ReimprimirTicketDevolucion(int IdDevolucionLocal)
{
    // The LEFT JOIN keeps the return's row when IdsClientes has no match for this company, so the
    // central id can still be read.
    TConsulta devolucion(DatosBrivalaVR(),
        "SELECT d.IdDevolucionWeb, c.ID FROM IdsDevoluciones d LEFT JOIN IdsClientes c ON "
        "c.CIDCliente = d.IdCliente AND c.IdEmpresa = :PIdEmpresa WHERE d.IdDevolucionLocal = "
        ":PIdDevolucion");
    devolucion.ParamByName("PIdEmpresa").SetAsInteger(IdEmpresaActual);
    devolucion.ParamByName("PIdDevolucion").SetAsInteger(IdDevolucionLocal);
    devolucion.Open();
    const int idWeb = devolucion.FieldByName("IdDevolucionWeb").AsInteger();
    if (idWeb <= 0)
        return;
    MemoFormato().Clear();
    GenerarTicketDevolucion(idWeb, devolucion.FieldByName("ID").AsInteger());
}
