/*
 * Stores the downloaded return statuses in IdsEstatusDevolucion and looks up a name by id. The row
 * writer is chosen once per download, according to the kind of download, and is passed to
 * DescargarLista inside the TAlmacenFilas. The writers let their exceptions out, while the lookup
 * logs its own and returns an empty text.
 */
#include "masterdata/CDEstatusDevolucion.h"

#include "core/Logs.h"
#include "core/database/BaseDatosLocal.h"
#include "core/downloads/DescargaCatalogo.h"
#include "platform/db/Consulta.h"
#include "platform/rtl/Errores.h"
#include "platform/rtl/Texto.h"
#include "services/wsEstatusDevoluciones.h"

using wsEstatusDevoluciones::clEstatusDevolucion;

namespace {

// Does not look for a stored row, so it suits a table without these ids or an id just found to be
// new.
void Insertar(const clEstatusDevolucion& e)
{
    TConsulta insercion(DatosBrivalaVR(),
        "INSERT INTO IdsEstatusDevolucion(IdEstatusDevolucion, Estatus) VALUES "
        "(:IdEstatusDevolucion, :Estatus)");
    insercion.ParamByName("IdEstatusDevolucion").SetAsInteger(e.IdEstatusDevolucion);
    insercion.ParamByName("Estatus").SetAsString(SinComillas(e.EstatusDevolucion));
    insercion.ExecSQL();
}

void InsertarOActualizar(const clEstatusDevolucion& e)
{
    TConsulta existente(DatosBrivalaVR(),
        "SELECT * FROM IdsEstatusDevolucion WHERE IdEstatusDevolucion = :IdEstatusDevolucion");
    existente.ParamByName("IdEstatusDevolucion").SetAsInteger(e.IdEstatusDevolucion);
    existente.Open();
    // A new id goes to the plain insert and the function ends there; the update below is reached
    // only for a stored one.
    if (existente.IsEmpty())
        return Insertar(e);
    TConsulta cambio(DatosBrivalaVR(),
        "UPDATE IdsEstatusDevolucion SET Estatus = :Estatus  WHERE IdEstatusDevolucion = "
        ":IdEstatusDevolucion");
    cambio.ParamByName("Estatus").SetAsString(SinComillas(e.EstatusDevolucion));
    cambio.ParamByName("IdEstatusDevolucion").SetAsInteger(e.IdEstatusDevolucion);
    // Only the UPDATE runs inside Actualizando; the search and the insert stay outside it. Textos
    // likewise has a separate message for updates.
    Actualizando([&] { cambio.ExecSQL(); });
}

TDescargaCatalogo Textos()
{
    TDescargaCatalogo d;
    d.Mensaje = "Sincronizando Estatus Devoluciones";
    d.Tabla = "Estatus Devoluciones";
    d.ErrorLlamada = "Error al obtener Estatus Devoluciones: ";
    d.ErrorFila = "Error al insertar IdsEstatusDevolucion: ";
    d.ErrorActualizacion = "Error al actualizar IdsEstatusDevolucion: ";
    d.TablaIdentidad = "IdsEstatusDevolucion";
    return d;
}

}

namespace CDEstatusDevolucion {

void InsertarDatosEstatusDevolucion(bool Completa)
{
    TAlmacenFilas<clEstatusDevolucion> almacen;
    // Both writers have the same signature, which lets the conditional pick one as a function
    // pointer.
    almacen.Guardar = Completa ? Insertar : InsertarOActualizar;
    almacen.Describir = [](const clEstatusDevolucion& e) {
        return QString::number(e.IdEstatusDevolucion) + " " + e.EstatusDevolucion;
    };
    DescargarLista<clEstatusDevolucion>(
        Textos(),
        [] {
            return wsEstatusDevoluciones::GetwsEstatusDevolucionesSoap()
                .ObtenerEstatusDevoluciones();
        },
        almacen, TReglaRespuesta::Correcta);
}

QString ObtenerEstatusDevolucionPorId(int IdEstatus)
{
    try {
        TConsulta consulta(DatosBrivalaVR(),
            "Select * From IdsEstatusDevolucion where IdEstatusDevolucion = :PIdEstatus");
        consulta.ParamByName("PIdEstatus").SetAsInteger(IdEstatus);
        consulta.Open();
        // A missing row is not tested for: the lookup relies on the field of an empty result
        // reading as an empty text.
        return consulta.FieldByName("Estatus").AsString();
    } catch (const std::exception& e) {
        EscribirLogExcepciones("Error al obtener el estatus devolucion "
                               "LNEstatusDevolucion.ObtenerEstatusDevolucionPorId: "
            + MensajeDe(e));
        return {};
    }
}

}
