#include "cashoffice/VentasDeDevolucion.h"

#include "core/database/BaseDatosLocal.h"
#include "platform/db/Consulta.h"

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
    return { c.FieldByName("SinLinea").AsInteger() == 1,
        c.FieldByName("Cancelada").AsInteger() == 1 };
}

}
