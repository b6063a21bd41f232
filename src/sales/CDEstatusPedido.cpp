/*
 * Fills the local table of sale statuses from the web service and looks a status text up by id.
 * The download is put together from three parts handed to DescargarLista: the texts for messages
 * and errors, the service call, and a store whose Guardar decides for each row between update and
 * insert.
 */
#include "sales/CDEstatusPedido.h"

#include "core/Logs.h"
#include "core/database/BaseDatosLocal.h"
#include "platform/db/Consulta.h"
#include "platform/rtl/Errores.h"
#include "services/wsComercial.h"

using wsComercial::clEstatusPedidoComercial;

namespace {

// Does not look for an existing row; Guardar calls it only when no update took place. The id is
// bound as text, as in the other two statements on this table, so all three compare it alike.
void Insertar(const clEstatusPedidoComercial& estatus)
{
    TConsulta insercion(DatosBrivalaVR(),
        "Insert into idsEstatusPedido(IdEstatusPedido, Estatus) Values (:PIdEstatusPedido, "
        ":PEstatus)");
    insercion.ParamByName("PIdEstatusPedido").SetAsString(QString::number(estatus.IdEstatusPedido));
    insercion.ParamByName("PEstatus").SetAsString(estatus.EstatusPedido);
    insercion.ExecSQL();
}

// Rewrites the text of a known id; false when the id is not stored.
bool Actualizar(const clEstatusPedidoComercial& estatus)
{
    TConsulta actualizacion(DatosBrivalaVR(),
        "UPDATE idsEstatusPedido SET Estatus = :PEstatus WHERE IdEstatusPedido = "
        ":PIdEstatusPedido");
    actualizacion.ParamByName("PEstatus").SetAsString(estatus.EstatusPedido);
    actualizacion.ParamByName("PIdEstatusPedido")
        .SetAsString(QString::number(estatus.IdEstatusPedido));
    // The number of rows changed tells whether the id is stored, which saves a separate query.
    return actualizacion.ExecSQL() > 0;
}

TDescargaCatalogo TextosEstatusPedido()
{
    TDescargaCatalogo d;
    d.Mensaje = QStringLiteral("Sincronizando Estatus Pedidos");
    d.Tabla = QStringLiteral("Estatus Pedidos");
    d.ErrorLlamada = QStringLiteral("Error al obtener Estatus Pedidos: ");
    d.ErrorFila = QStringLiteral("Error al insertar idsEstatusPedido: ");
    d.ErrorActualizacion = QStringLiteral("Error al actualizar idsEstatusPedido: ");
    return d;
}

}

namespace CDEstatusPedido {

TResultadoDescarga InsertarDatosEstatusPedido(bool Completa)
{
    TAlmacenFilas<clEstatusPedidoComercial> almacen;
    almacen.Guardar = [Completa](const clEstatusPedidoComercial& estatus) {
        bool actualizado = false;
        // In a full download the flag stays false and every row goes straight to Insertar.
        // Otherwise an update that changes 0 rows leaves it false too, so a new id is inserted.
        if (!Completa)
            Actualizando([&] { actualizado = Actualizar(estatus); });
        if (!actualizado)
            Insertar(estatus);
    };
    // Names a row by id and text, for example "2, PAGADO".
    almacen.Describir = [](const clEstatusPedidoComercial& estatus) {
        return QString::number(estatus.IdEstatusPedido) + ", " + estatus.EstatusPedido;
    };
    return DescargarLista<clEstatusPedidoComercial>(
        TextosEstatusPedido(),
        [] { return wsComercial::GetwsComercialSoap().ObtenerEstatusPedidos(); }, almacen);
}

QString ObtenerEstatusPedidoPorIdEstatus(int IdEstatus)
{
    try {
        TConsulta consulta(DatosBrivalaVR(),
            "Select * From IdsEstatusPedido where IdEstatusPedido = :PIdEstatusPedido");
        consulta.ParamByName("PIdEstatusPedido").SetAsString(QString::number(IdEstatus));
        consulta.Open();
        return consulta.FieldByName("Estatus").AsString();
    } catch (const std::exception& e) {
        // The error ends here, so a caller gets the same empty text for a failure as for a missing
        // status; only the log tells them apart.
        EscribirLogExcepciones("Error al obtener el pedido "
                               "LNEstatusPedido.ObtenerEstatusPedidoPorIdEstatus: "
            + MensajeDe(e));
        return {};
    }
}

}
