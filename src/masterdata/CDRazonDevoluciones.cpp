/*
 * Keeps the local return reasons in step with the web service and reads them back for the returns
 * screen. During a download, DescargarLista works through the Guardar callback, which chooses
 * between insert, update and delete from the Completa flag and the row's Baja mark. The combos
 * hold descriptions only, so ObtenerIdPorDescripcion turns a text back into its id, and
 * ObtenerDescripicionPorId goes the other way.
 */
#include "masterdata/CDRazonDevoluciones.h"

#include "core/Logs.h"
#include "core/database/BaseDatosLocal.h"
#include "core/downloads/DescargaCatalogo.h"
#include "platform/db/Consulta.h"
#include "platform/rtl/Errores.h"
#include "platform/rtl/Texto.h"
#include "services/wsRazonesDevoluciones.h"

#include <QComboBox>

using wsRazonesDevoluciones::clRazonDevolucion;

namespace {

void Insertar(const clRazonDevolucion& r)
{
    TConsulta insercion(DatosBrivalaVR(),
        "INSERT INTO IdsRazonDevoluciones (IdRazonDevolucion, Descripcion) VALUES "
        "(:IdRazonDevolucion, :Descripcion)");
    insercion.ParamByName("IdRazonDevolucion").SetAsInteger(r.IdRazonDevolucion);
    // The text stored is the one SinComillas returns, which can differ from what the server sent;
    // searches by description must use the stored form.
    insercion.ParamByName("Descripcion").SetAsString(SinComillas(r.Descripcion));
    insercion.ExecSQL();
}

void Borrar(const clRazonDevolucion& r)
{
    TConsulta borrado(DatosBrivalaVR(),
        "DELETE FROM IdsRazonDevoluciones WHERE IdRazonDevolucion = :IdRazonDevolucion");
    borrado.ParamByName("IdRazonDevolucion").SetAsInteger(r.IdRazonDevolucion);
    borrado.ExecSQL();
}

// Decides by id alone: without a row it falls back to Insertar, so a reason that was deleted and
// later comes back is stored again.
void InsertarOActualizar(const clRazonDevolucion& r)
{
    TConsulta existente(DatosBrivalaVR(),
        "SELECT * FROM IdsRazonDevoluciones WHERE IdRazonDevolucion = :IdRazonDevolucion ");
    existente.ParamByName("IdRazonDevolucion").SetAsInteger(r.IdRazonDevolucion);
    existente.Open();
    if (existente.IsEmpty())
        return Insertar(r);
    TConsulta cambio(DatosBrivalaVR(),
        "UPDATE IdsRazonDevoluciones SET Descripcion = :Descripcion  WHERE IdRazonDevolucion = "
        ":IdRazonDevolucion");
    cambio.ParamByName("Descripcion").SetAsString(SinComillas(r.Descripcion));
    cambio.ParamByName("IdRazonDevolucion").SetAsInteger(r.IdRazonDevolucion);
    Actualizando([&] { cambio.ExecSQL(); });
}

TDescargaCatalogo Textos()
{
    TDescargaCatalogo d;
    d.Mensaje = "Sincronizando Razones Devolución";
    d.Tabla = "Razones Devolución";
    d.ErrorLlamada = "Error al obtener Razones Devoluciones: ";
    d.ErrorFila = "Error al insertar IdsRazonDevoluciones: ";
    d.ErrorActualizacion = "Error al actualizar IdsRazonDevoluciones: ";
    d.TablaIdentidad = "IdsRazonDevoluciones";
    return d;
}

}

namespace CDRazonDevoluciones {

void InsertarDatosRazonDevoluciones(bool Completa)
{
    TAlmacenFilas<clRazonDevolucion> almacen;
    // Example: reason 7 marked Baja is deleted by an incremental download and simply skipped by a
    // full one. The full download inserts without looking first, so it counts on the table not
    // holding those ids yet; no Preparar is set here to empty it.
    almacen.Guardar = [Completa](const clRazonDevolucion& r) {
        if (!r.Baja)
            Completa ? Insertar(r) : InsertarOActualizar(r);
        else if (!Completa)
            Borrar(r);
    };
    almacen.Describir = [](const clRazonDevolucion& r) {
        return QString::number(r.IdRazonDevolucion) + " " + r.Descripcion;
    };
    DescargarLista<clRazonDevolucion>(
        Textos(),
        [] {
            return wsRazonesDevoluciones::GetwsRazonesDevolucionesSoap()
                .ObtenerRazonesDevoluciones();
        },
        almacen, TReglaRespuesta::Correcta);
}

void CargarComboRazonesDevolucion(QComboBox* Encabezado, QComboBox* Detalle)
{
    // Both combos are cleared before the query, so an empty table or a failing read cannot leave
    // reasons from an earlier load on screen.
    Detalle->clear();
    Encabezado->clear();
    TConsulta consulta(DatosBrivalaVR(), "SELECT Descripcion FROM IdsRazonDevoluciones");
    consulta.Open();
    if (consulta.IsEmpty())
        return;
    // The prompt takes index 0 and the reasons start at 1: two stored reasons give three entries
    // in each combo. The query has no ORDER BY, so code must not tie an index to a particular
    // reason.
    QStringList razones { "Seleccione..." };
    for (; !consulta.Eof(); consulta.Next())
        razones.append(consulta.FieldByName("Descripcion").AsString());
    Encabezado->addItems(razones);
    Detalle->addItems(razones);
}

QString ObtenerDescripicionPorId(int IdRazon)
{
    try {
        TConsulta consulta(DatosBrivalaVR(),
            "Select Descripcion From IdsRazonDevoluciones where IdRazonDevolucion = :PIdRazon");
        consulta.ParamByName("PIdRazon").SetAsInteger(IdRazon);
        consulta.Open();
        // A missing row is not an error here: the field reads as empty text. Only the log tells an
        // unknown id from a failed query.
        return consulta.FieldByName("Descripcion").AsString();
    } catch (const std::exception& e) {
        EscribirLogExcepciones("Error al obtener la razón devolucion "
                               "LNRazondevoluciones.ObtenerDescripicionPorId: "
            + MensajeDe(e));
        return {};
    }
}

// Compares with the stored text exactly as received. A description picked from the combos matches
// because they are filled from the same column.
int ObtenerIdPorDescripcion(const QString& Descripcion)
{
    try {
        TConsulta consulta(DatosBrivalaVR(),
            "Select IdRazonDevolucion From IdsRazonDevoluciones where Descripcion = "
            ":PDescripcion");
        consulta.ParamByName("PDescripcion").SetAsString(Descripcion);
        consulta.Open();
        return consulta.FieldByName("IdRazonDevolucion").AsInteger();
    } catch (const std::exception& e) {
        EscribirLogExcepciones("Error al obtener la razón devolucion "
                               "LNRazondevoluciones.ObtenerIdPorDescripcion: "
            + MensajeDe(e));
        return 0;
    }
}

}
