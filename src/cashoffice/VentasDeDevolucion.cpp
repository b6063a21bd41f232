#include "cashoffice/VentasDeDevolucion.h"

#include "core/database/BaseDatosLocal.h"
#include "platform/db/Consulta.h"
#include "sales/VidaOficinaVenta.h"

namespace {

// A sale of the return is being sent again: its lines still hold the ids of the order the
// office is cancelling.
bool EnReenvio(int IdDevolucionLocal)
{
    TConsulta c(DatosBrivalaVR(),
        "SELECT DISTINCT pd.IDPEd FROM IdsDevolucionesDetalle dd INNER JOIN IdsPedidosDetalle pd "
        "ON pd.ID = dd.IdDetallePedido WHERE dd.IdDevolucion = :PIdDevolucion");
    c.ParamByName("PIdDevolucion").SetAsInteger(IdDevolucionLocal);
    for (c.Open(); !c.Eof(); c.Next()) {
        const VidaOficinaVenta::TVida vida = VidaOficinaVenta::Leer(c.FieldByName("IDPEd").AsInteger());
        if (VidaOficinaVenta::Estado(vida) == VidaOficinaVenta::TEstado::Reemplazada)
            return true;
    }
    return false;
}

}

namespace VentasDeDevolucion {

TEstado Revisar(int IdDevolucionLocal)
{
    TConsulta c(DatosBrivalaVR(),
        "SELECT COALESCE(MAX(CASE WHEN COALESCE(pd.IDPEdidoDetalle, 0) <= 0 THEN 1 ELSE 0 END), "
        "0) AS SinLinea, COALESCE(MAX(CASE WHEN p.IdEstatus = 3 THEN 1 ELSE 0 END), 0) AS "
        "Cancelada FROM IdsDevolucionesDetalle dd INNER JOIN IdsPedidosDetalle pd ON pd.ID = "
        "dd.IdDetallePedido INNER JOIN IdsPedidos p ON p.ID = pd.IDPEd WHERE dd.IdDevolucion = "
        ":PIdDevolucion");
    c.ParamByName("PIdDevolucion").SetAsInteger(IdDevolucionLocal);
    c.Open();
    return { c.FieldByName("SinLinea").AsInteger() == 1 || EnReenvio(IdDevolucionLocal),
        c.FieldByName("Cancelada").AsInteger() == 1 };
}

}
