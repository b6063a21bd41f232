/*
 * Stores, reads, deletes and marks as sent the detail lines of returns in IdsDevolucionesDetalle.
 * Both searches go through LeerDetalles, which builds each record with LeerDetalle. A line is
 * inserted without its web id and sending date, and MarcarDetalleComoEnviadoWeb fills them in
 * later. Standard exceptions are logged and do not reach the caller, who sees an empty list, a -1
 * response or false instead; marking reports nothing. The log texts carry the prefix
 * LNDetalleDevolucion, which is the name to search for.
 */
#include "cashoffice/CDDetalleDevolucion.h"

#include "cashoffice/FechasDevolucion.h"
#include "core/Logs.h"
#include "core/database/BaseDatosLocal.h"
#include "core/database/UltimoIdInsertado.h"
#include "platform/db/Consulta.h"
#include "platform/rtl/Errores.h"
#include "platform/rtl/Reloj.h"

namespace CDDetalleDevolucion {

namespace {

    const QString Exito = QStringLiteral("Éxito");

    // Turns the query's current row into a record without moving the cursor. It looks columns up
    // by name, so the query must return all of those read here.
    TDetalleDevolucion LeerDetalle(const TConsulta& c)
    {
        TDetalleDevolucion d;
        // The local key and the web service's key are separate: this one identifies the row in
        // updates and deletes, the next is only stored.
        d.IdDetalleDevolucion = c.FieldByName("IdDevolucionDetalleLocal").AsInteger();
        d.IdDetalleDevolucionWeb = c.FieldByName("IdDetalleDevolucionWeb").AsInteger();
        d.IdDevolucion = c.FieldByName("IdDevolucion").AsInteger();
        d.IdAlmacen = c.FieldByName("IdAlmacen").AsInteger();
        d.IdProducto = c.FieldByName("IdProducto").AsInteger();
        d.Cantidad = c.FieldByName("Cantidad").AsFloat();
        d.PrecioUnitario = c.FieldByName("PrecioUnitario").AsFloat();
        d.PorcDescuento = c.FieldByName("PorcDescuento").AsFloat();
        d.ImporteDescuento = c.FieldByName("ImporteDesc").AsFloat();
        d.SubTotal = c.FieldByName("SubTotal").AsFloat();
        d.ImporteImpuestos = c.FieldByName("ImporteImpuestos").AsFloat();
        d.ImporteImpuestosEspeciales = c.FieldByName("ImporteImpuestosEspeciales").AsFloat();
        d.Importe = c.FieldByName("Importe").AsFloat();
        // Dates are kept as text; LeerFechaDevolucion reads here what TextoFechaDevolucion writes
        // in the insert and the update.
        d.FechaHoraAlta = LeerFechaDevolucion(c.FieldByName("FechaHoraAlta").AsString());
        d.Observaciones = c.FieldByName("Observaciones").AsString();
        d.IdRazonDevolucion = c.FieldByName("IdRazonDevolucion").AsInteger();
        d.IdDetallePedido = c.FieldByName("IdDetallePedido").AsInteger();
        // Stored as a number: 0 is not sent, and other values count as sent.
        d.EnviadoWeb = c.FieldByName("EnviadoWeb").AsInteger() != 0;
        d.FechaHoraEnvioWeb = LeerFechaDevolucion(c.FieldByName("FechaHoraEnvioWeb").AsString());
        d.PrecioUnitarioOriginal = c.FieldByName("PrecioUnitarioOriginal").AsFloat();
        d.ClaveUnidad = c.FieldByName("ClaveUnidad").AsString();
        d.CantidadBase = c.FieldByName("CantidadBase").AsFloat();
        d.ClaveUnidadBase = c.FieldByName("ClaveUnidadBase").AsString();
        return d;
    }

    // Runs a search whose SQL must name its one parameter :PId. `procedimiento` is the public
    // function's name and serves only the log text. An empty list can mean no rows or a failure,
    // and only the log tells them apart.
    ADetalleDevolucion LeerDetalles(const QString& sql, int id, const char* procedimiento)
    {
        ADetalleDevolucion lista;
        try {
            TConsulta consulta(DatosBrivalaVR(), sql);
            consulta.ParamByName("PId").SetAsInteger(id);
            consulta.Open();
            for (; !consulta.Eof(); consulta.Next())
                lista.push_back(LeerDetalle(consulta));
        } catch (const std::exception& e) {
            // Rows read before the failure are discarded, so the caller never gets part of a
            // return as if it were the whole.
            lista.clear();
            // The error text is appended after arg() has run, so a "%1" inside it is left as it
            // is.
            EscribirLogExcepciones(
                QStringLiteral("Error al obtener detalles devolucion LNDetalleDevolucion.%1: ")
                    .arg(QLatin1String(procedimiento))
                + MensajeDe(e));
        }
        return lista;
    }

}

ADetalleDevolucion ObtenerDetallesDevolucionPorIdDetallePedido(int IdDetallePedido)
{
    // Sorting by the local key gives the lines a stable order on each call.
    return LeerDetalles("Select * From IdsDevolucionesDetalle WHERE IdDetallePedido = :PId "
                        "ORDER BY IdDevolucionDetalleLocal",
        IdDetallePedido, "ObtenerDetallesDevolucionPorIdDetallePedido");
}

ADetalleDevolucion ObtenerDetallesDevolucionPorIdDevolucion(int IdDevolucion)
{
    return LeerDetalles("Select * From IdsDevolucionesDetalle WHERE IdDevolucion = :PId ORDER "
                        "BY IdDevolucionDetalleLocal",
        IdDevolucion, "ObtenerDetallesDevolucionPorIdDevolucion");
}

// Inserts one line and returns its new local id as text: for id 57 the response is 0, "Éxito" and
// "57". The IdDetalleDevolucion of `Detalle` is ignored, since the insert does not name the key
// column.
TRespuesta AgregarDetalleDevolucionRetornaId(const TDetalleDevolucion& Detalle)
{
    try {
        TConsulta consulta(DatosBrivalaVR(),
            "Insert Into IdsDevolucionesDetalle (IdDevolucion, IdAlmacen, IdProducto, Cantidad, "
            "PrecioUnitario, PorcDescuento, ImporteDesc, ImporteImpuestos, "
            "ImporteImpuestosEspeciales, SubTotal, Importe, Observaciones, IdRazonDevolucion, "
            "IdDetallePedido, FechaHoraAlta, EnviadoWeb, PrecioUnitarioOriginal, ClaveUnidad, "
            "CantidadBase, ClaveUnidadBase) Values (:PIdDevolucion, :PIdAlmacen, :PIdProducto, "
            ":PCantidad, :PPrecioUnitario, :PPorcDescuento, :PImporteDesc, :PImporteImpuestos, "
            ":PImporteImpuestosEspeciales, :PSubTotal, :PImporte, :PObservaciones, "
            ":PIdRazonDevolucion, :PIdDetallePedido, :PFechaHoraAlta, :PEnviadoWeb, "
            ":PPrecioUnitarioOriginal, :PClaveUnidad, :PCantidadBase, :PClaveUnidadBase)");
        // Each name must match a placeholder in the SQL above; a new column needs its place in the
        // column list, in the values and here.
        consulta.ParamByName("PIdDevolucion").SetAsInteger(Detalle.IdDevolucion);
        consulta.ParamByName("PIdAlmacen").SetAsInteger(Detalle.IdAlmacen);
        consulta.ParamByName("PIdProducto").SetAsInteger(Detalle.IdProducto);
        consulta.ParamByName("PCantidad").SetAsFloat(Detalle.Cantidad);
        consulta.ParamByName("PPrecioUnitario").SetAsFloat(Detalle.PrecioUnitario);
        consulta.ParamByName("PPorcDescuento").SetAsFloat(Detalle.PorcDescuento);
        consulta.ParamByName("PImporteDesc").SetAsFloat(Detalle.ImporteDescuento);
        consulta.ParamByName("PImporteImpuestos").SetAsFloat(Detalle.ImporteImpuestos);
        consulta.ParamByName("PImporteImpuestosEspeciales")
            .SetAsFloat(Detalle.ImporteImpuestosEspeciales);
        consulta.ParamByName("PSubTotal").SetAsFloat(Detalle.SubTotal);
        consulta.ParamByName("PImporte").SetAsFloat(Detalle.Importe);
        consulta.ParamByName("PObservaciones").SetAsString(Detalle.Observaciones);
        consulta.ParamByName("PIdRazonDevolucion").SetAsInteger(Detalle.IdRazonDevolucion);
        consulta.ParamByName("PIdDetallePedido").SetAsInteger(Detalle.IdDetallePedido);
        consulta.ParamByName("PFechaHoraAlta")
            .SetAsString(TextoFechaDevolucion(Detalle.FechaHoraAlta));
        // Written as 1 or 0, the form LeerDetalle expects.
        consulta.ParamByName("PEnviadoWeb").SetAsInteger(Detalle.EnviadoWeb ? 1 : 0);
        consulta.ParamByName("PPrecioUnitarioOriginal").SetAsFloat(Detalle.PrecioUnitarioOriginal);
        consulta.ParamByName("PClaveUnidad").SetAsString(Detalle.ClaveUnidad);
        consulta.ParamByName("PCantidadBase").SetAsFloat(Detalle.CantidadBase);
        consulta.ParamByName("PClaveUnidadBase").SetAsString(Detalle.ClaveUnidadBase);
        // The inner block separates a failure to run the insert from one while preparing it, so
        // each gets its own log text. Both end in the -1 response below.
        try {
            consulta.ExecSQL();
            // The id must be read straight after the insert, before another insert can replace it.
            return { 0, Exito, QString::number(UltimoIdInsertado()) };
        } catch (const std::exception& e) {
            EscribirLogExcepciones("Ocurrió un error al ejecutar la consulta "
                                   "LNDetalleDevolucion.AgregarDetalleDevolucionRetornaId: "
                + MensajeDe(e));
        }
    } catch (const std::exception& e) {
        EscribirLogExcepciones("Ocurrió un error al agregar el detalle a la devolución "
                               "LNDetalleDevolucion.AgregarDetalleDevolucionRetornaId: "
            + MensajeDe(e));
    }
    return { -1, QStringLiteral("Ocurrió un error al agregar el detalle a la devolución."), {} };
}

// Deletes by local key, not by web id.
TRespuesta EliminarDetallePorIdDetalle(int IdDetalle)
{
    try {
        TConsulta consulta(DatosBrivalaVR(),
            "Delete from IdsDevolucionesDetalle Where IdDevolucionDetalleLocal = :PId");
        consulta.ParamByName("PId").SetAsInteger(IdDetalle);
        consulta.ExecSQL();
        // The number of deleted rows is not checked, so an id that matches nothing also counts as
        // success.
        return { 0, Exito, {} };
    } catch (const std::exception& e) {
        EscribirLogExcepciones("Ocurrió un error al eliminar el detalle "
                               "LNDetalleDevolucion.EliminarDetallePorIdDetalle: "
            + MensajeDe(e));
    }
    return { -1, QStringLiteral("Ocurrió un error al eliminar el detalle"), {} };
}

// Removes all the lines of one return in a single statement. True means that the statement ran,
// even if the return had no lines; false means that the error was logged.
bool EliminarDetallesPorIdDevolucion(int IdDevolucion)
{
    try {
        TConsulta consulta(
            DatosBrivalaVR(), "Delete from IdsDevolucionesDetalle Where IdDevolucion = :PId");
        consulta.ParamByName("PId").SetAsInteger(IdDevolucion);
        consulta.ExecSQL();
        return true;
    } catch (const std::exception& e) {
        EscribirLogExcepciones("Ocurrió un error al eliminar los detalles "
                               "LNDetalleDevolucion.EliminarDetallesPorIdDevolucion: "
            + MensajeDe(e));
    }
    return false;
}

// Takes the local key first and the web service's key second; both are int, so the compiler will
// not notice a swap.
void MarcarDetalleComoEnviadoWeb(int IdDetalle, int IdDetalleWeb)
{
    try {
        // One statement sets the web id, the flag and the date, so a line is not left flagged as
        // sent without its web id.
        TConsulta consulta(DatosBrivalaVR(),
            "Update IdsDevolucionesDetalle Set IdDetalleDevolucionWeb = :PIdWeb, EnviadoWeb = 1, "
            "FechaHoraEnvioWeb = :PFecha Where IdDevolucionDetalleLocal = :PId");
        consulta.ParamByName("PIdWeb").SetAsInteger(IdDetalleWeb);
        consulta.ParamByName("PFecha").SetAsString(TextoFechaDevolucion(Hoy()));
        consulta.ParamByName("PId").SetAsInteger(IdDetalle);
        consulta.ExecSQL();
    } catch (const std::exception& e) {
        // The caller is not told of a failure; the line then keeps its earlier sent state.
        EscribirLogExcepciones("Ocurrió un error al marcar el detalle devolucion como enviado a "
                               "web: LNDetalleDevolucion.MarcarDetalleComoEnviadoWeb: "
            + MensajeDe(e));
    }
}

}
