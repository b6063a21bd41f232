/*
 * Stores, reads and changes the lines of a sale in IdsPedidosDetalle. IdDetalleLocal steers the
 * writes: 0 means a line not stored yet, which is inserted, and a positive value is the ID of the
 * row to update. LeerDetalle turns rows into details for both readers; the list writers go through
 * EscribirTodos, which is all or nothing, while the small single-line updates go through
 * ActualizarDetalle, which only logs a failure. The input details are const, so ids the database
 * assigns reach the caller only through a reply or a new read. Once a line has been uploaded, the
 * marking functions set EnviadoWeb on its row.
 */
#include "sales/CDPedidosDetalle.h"

#include "core/Logs.h"
#include "core/database/BaseDatosLocal.h"
#include "core/database/TransaccionBD.h"
#include "core/database/UltimoIdInsertado.h"
#include "masterdata/LNConversionesUnidadesMedida.h"
#include "platform/db/Consulta.h"
#include "platform/rtl/Errores.h"
#include "platform/rtl/Fechas.h"
#include "sales/DescuentosLinea.h"

namespace {

// The ID column is not listed, so the database assigns it. IDPEdidoDetalle and FechaHoraEnvioWeb
// are left out too: they get values only when MarcarDetalleComoEnviado runs. A column added here
// needs its placeholder and a binding in InsertarDetalle, and a read in LeerDetalle if it has to
// come back.
const char* const InsercionDetalle
    = "Insert Into IdsPedidosDetalle (IDPEd, IDPRoducto, Cantidad, PrecioUnitario, SubTotal, "
      "Total, ImporteDescuento, PorcDescuento, ObservacionesDetalle, EnviadoWeb, IdPaquete, "
      "IdProdCapa, IdProdCaracteristica, PrecioUnitarioOriginal, ClaveUnidad, CantidadBase, "
      "ClaveUnidadBase, ValorTipoCambioPrecio, Baja, NumeroProducto, DescripcionProducto) "
      "Values(:PIDPEd, :PIDPRoducto, :PCantidad, :PPrecioUnitario, :PSubTotal, :PTotal, "
      ":PImporteDescuento, :PPorcDescuento, :PObservacionesDetalle, :PEnviadoWeb, :PIdPaquete, "
      ":PIdProdCapa, :PIdProdCaracteristica, :PPrecioUnitarioOriginal, :PClaveUnidad, "
      ":PCantidadBase, :PClaveUnidadBase, :PValorTipoCambioPrecio, :PBaja, :PNumeroProducto, "
      ":PDescripcionProducto)";

// Shared by adding and modifying, since both answer through EscribirTodos. It names no product;
// the product id and the database message go to the log.
const QString ErrorGuardarDetalles
    = QStringLiteral("Ocurrio un error al guardar uno o varios productos de la venta");

// Fills `d` from the current row, field by field.
void LeerDetalle(const TConsulta& c, TPedidoDetalle& d)
{
    d.IdDetalleLocal = c.FieldByName("ID").AsInteger();
    d.IdPedido = c.FieldByName("IDPEd").AsInteger();
    d.IdProducto = c.FieldByName("IDPRoducto").AsInteger();
    d.Cantidad = c.FieldByName("Cantidad").AsFloat();
    d.PrecioUnitario = c.FieldByName("PrecioUnitario").AsFloat();
    d.SubTotal = c.FieldByName("SubTotal").AsFloat();
    d.Total = c.FieldByName("Total").AsFloat();
    // Despite the similar names, this is the line's id at the web, written by
    // MarcarDetalleComoEnviado, whereas IdDetalleLocal is the key of the local row.
    d.IdDetallePedido = c.FieldByName("IDPEdidoDetalle").AsInteger();
    d.ImporteDescuento = c.FieldByName("ImporteDescuento").AsFloat();
    d.PorcentajeDescuento = c.FieldByName("PorcDescuento").AsFloat();
    d.Observaciones = c.FieldByName("ObservacionesDetalle").AsString();
    // A line not sent yet has no send time, so an empty text is replaced with 01/01/1900 before
    // parsing. EnviadoWeb, not this date, tells whether the line was sent.
    const QString envio = c.FieldByName("FechaHoraEnvioWeb").AsString();
    d.FechaHoraEnvioWeb
        = StrToDateTimeSqlLite(envio.isEmpty() ? QStringLiteral("01/01/1900") : envio);
    d.EnviadoWeb = c.FieldByName("EnviadoWeb").AsInteger() != 0;
    d.IdPaquete = c.FieldByName("IdPaquete").AsInteger();
    d.IdProdCapa = c.FieldByName("IdProdCapa").AsInteger();
    d.IdProdCaracteristica = c.FieldByName("IdProdCaracteristica").AsInteger();
    d.PrecioUnitarioOriginal = c.FieldByName("PrecioUnitarioOriginal").AsFloat();
    d.ClaveUnidad = c.FieldByName("ClaveUnidad").AsString();
    d.CantidadBase = c.FieldByName("CantidadBase").AsFloat();
    d.ClaveUnidadBase = c.FieldByName("ClaveUnidadBase").AsString();
    d.ValorTipoCambioPrecio = c.FieldByName("ValorTipoCambioPrecio").AsFloat();
    d.Baja = c.FieldByName("Baja").AsInteger() != 0;
    d.NumeroProducto = c.FieldByName("NumeroProducto").AsString();
    d.DescripcionProducto = c.FieldByName("DescripcionProducto").AsString();
    // Not a column: the factor is worked out on each read from the two unit keys, so it must come
    // after both have been filled. A change in the conversions therefore shows on lines stored
    // earlier.
    d.FactorConversion
        = LNConversionesUnidadesMedida::ObtenerFactorConversion(d.ClaveUnidad, d.ClaveUnidadBase);
}

// Takes the sale id as a parameter because the detail's own IdPedido is not consulted, which lets
// lines be built before their sale has an id. Errors are thrown to the caller, whose transaction
// undoes the insert.
void InsertarDetalle(const TPedidoDetalle& d, int idPedido)
{
    TConsulta c(DatosBrivalaVR(), InsercionDetalle);
    c.ParamByName("PIDPEd").SetAsInteger(idPedido);
    c.ParamByName("PIDPRoducto").SetAsInteger(d.IdProducto);
    c.ParamByName("PCantidad").SetAsFloat(d.Cantidad);
    c.ParamByName("PPrecioUnitario").SetAsFloat(d.PrecioUnitario);
    c.ParamByName("PSubTotal").SetAsFloat(d.SubTotal);
    c.ParamByName("PTotal").SetAsFloat(d.Total);
    c.ParamByName("PImporteDescuento").SetAsFloat(d.ImporteDescuento);
    // The percentage keeps the two decimals the line shows; its amounts come from the exact one.
    c.ParamByName("PPorcDescuento").SetAsFloat(PorcentajeMostrado(d.PorcentajeDescuento));
    c.ParamByName("PObservacionesDetalle").SetAsString(d.Observaciones);
    // Copied from the detail rather than forced to 0, so a line passed in with the mark set is
    // stored as already sent.
    c.ParamByName("PEnviadoWeb").SetAsInteger(d.EnviadoWeb ? 1 : 0);
    c.ParamByName("PIdPaquete").SetAsInteger(d.IdPaquete);
    c.ParamByName("PIdProdCapa").SetAsInteger(d.IdProdCapa);
    c.ParamByName("PIdProdCaracteristica").SetAsInteger(d.IdProdCaracteristica);
    c.ParamByName("PPrecioUnitarioOriginal").SetAsFloat(d.PrecioUnitarioOriginal);
    c.ParamByName("PClaveUnidad").SetAsString(d.ClaveUnidad);
    c.ParamByName("PCantidadBase").SetAsFloat(d.CantidadBase);
    c.ParamByName("PClaveUnidadBase").SetAsString(d.ClaveUnidadBase);
    c.ParamByName("PValorTipoCambioPrecio").SetAsFloat(d.ValorTipoCambioPrecio);
    // A new row starts active whatever d.Baja says; only BajaDetalle sets the mark.
    c.ParamByName("PBaja").SetAsInteger(0);
    c.ParamByName("PNumeroProducto").SetAsString(d.NumeroProducto);
    c.ParamByName("PDescripcionProducto").SetAsString(d.DescripcionProducto);
    c.ExecSQL();
}

// Rewrites quantity, prices, amounts, discount and notes of the stored row. Product, units,
// package, exchange rate and the sent and Baja marks stay as inserted, so changing one of those in
// the detail has no effect here. Amounts are stored as given, not recalculated.
void ModificarDetalle(const TPedidoDetalle& d)
{
    TConsulta c(DatosBrivalaVR(),
        "Update IdsPedidosDetalle set Cantidad = :PCantidad, PrecioUnitario = :PPrecio, SubTotal "
        "= :PSubTotal, Total = :Ptotal, ImporteDescuento = :PImporteDescuento, PorcDescuento = "
        ":PPorcDescuento, ObservacionesDetalle = :PObservacionesDetalle, CantidadBase = "
        ":PCantidadBase, PrecioUnitarioOriginal = :PPrecioOriginal Where ID = :PID");
    c.ParamByName("PCantidad").SetAsFloat(d.Cantidad);
    c.ParamByName("PPrecio").SetAsFloat(d.PrecioUnitario);
    c.ParamByName("PSubTotal").SetAsFloat(d.SubTotal);
    c.ParamByName("Ptotal").SetAsFloat(d.Total);
    c.ParamByName("PImporteDescuento").SetAsFloat(d.ImporteDescuento);
    // Rounded as in InsertarDetalle, so that inserting and updating store the same figure: 33.3333
    // becomes 33.33 in both.
    c.ParamByName("PPorcDescuento").SetAsFloat(PorcentajeMostrado(d.PorcentajeDescuento));
    c.ParamByName("PObservacionesDetalle").SetAsString(d.Observaciones);
    c.ParamByName("PCantidadBase").SetAsFloat(d.CantidadBase);
    c.ParamByName("PPrecioOriginal").SetAsFloat(d.PrecioUnitarioOriginal);
    c.ParamByName("PID").SetAsInteger(d.IdDetalleLocal);
    c.ExecSQL();
}

// Runs `escribir` on each selected line in one savepoint; the first failure is logged with the
// line's product and procedure, undoes them all and answers -1.
template <class Seleccion, class Escritura>
TRespuesta EscribirTodos(const APedidoDetalle& detalles, Seleccion seleccionada, Escritura escribir,
    const char* procedimiento)
{
    // Lives outside the try so that the handler can name the line that failed. It stays 0 when the
    // failure comes before any line was selected.
    int idProducto = 0;
    try {
        // With products 5, 8 and 9, a failure on 8 undoes 5, never tries 9 and logs product 8. The
        // exception has to leave this lambda for the undo to happen, so `escribir` must not
        // swallow its errors.
        EnTransaccion([&] {
            for (const TPedidoDetalle& d : detalles) {
                if (!seleccionada(d))
                    continue;
                idProducto = d.IdProducto;
                escribir(d);
            }
        });
        // Also the answer when the list is empty or no line was selected: having nothing to write
        // counts as success.
        return { 0, QStringLiteral("Exito!"), {} };
    } catch (const std::exception& e) {
        EscribirLogExcepciones("Error al agregar el detalle del pedido(IdProd: "
            + QString::number(idProducto) + "): " + procedimiento + ": " + MensajeDe(e));
        return { -1, ErrorGuardarDetalles, {} };
    }
}

// Runs one update of a stored line; a failure is logged after `error` and changes nothing.
template <class Enlazar>
void ActualizarDetalle(
    const char* sql, Enlazar enlazar, const TPedidoDetalle& d, const QString& error)
{
    // The query is built and bound inside the try, so a failure there is logged like one in the
    // execution. `enlazar` binds the statement's own values and :PID is bound here, so each `sql`
    // passed in must contain :PID.
    try {
        TConsulta c(DatosBrivalaVR(), sql);
        enlazar(c);
        c.ParamByName("PID").SetAsInteger(d.IdDetalleLocal);
        c.ExecSQL();
    } catch (const std::exception& e) {
        EscribirLogExcepciones(error + MensajeDe(e));
    }
}

QString TextoId(const TPedidoDetalle& d)
{
    return QString::number(d.IdDetalleLocal);
}

}

namespace CDPedidosDetalle {

// An empty list means the sale has no lines; nullopt means the read failed, even if some rows had
// already been read. Callers must keep the two apart. Lines marked Baja are included, and the
// query sets no order.
std::optional<APedidoDetalle> ObtenerDetallesPorIdPedido(int IdPedido)
{
    try {
        TConsulta c(DatosBrivalaVR(), "SELECT * FROM IdsPedidosDetalle WHERE IDPEd = :PIdPedido");
        c.ParamByName("PIdPedido").SetAsInteger(IdPedido);
        c.Open();
        APedidoDetalle detalles;
        for (; !c.Eof(); c.Next())
            LeerDetalle(c, detalles.emplace_back());
        return detalles;
    } catch (const std::exception& e) {
        EscribirLogExcepciones("Error al obtener Conversiones Unidades de Medida "
                               "LNUnidadesMedida.ObtenerUnidadMedidaPorIdUnidadMedida: "
            + MensajeDe(e));
        return std::nullopt;
    }
}

// A missing ID gives a default detail and a failure is logged instead of thrown, so the caller has
// to check the returned detail before using it.
TPedidoDetalle ObtenerDetallePedidoPorIdDetalle(int ID)
{
    TPedidoDetalle detalle;
    try {
        TConsulta c(DatosBrivalaVR(), "SELECT * FROM IdsPedidosDetalle WHERE ID = :PId");
        c.ParamByName("PId").SetAsInteger(ID);
        c.Open();
        if (!c.IsEmpty())
            LeerDetalle(c, detalle);
    } catch (const std::exception& e) {
        EscribirLogExcepciones("Error al obtener el detalle pedido "
                               "LNPedidosDetalle.ObtenerDetallePedidoPorIdDetalle: "
            + MensajeDe(e));
    }
    return detalle;
}

// Inserts only the lines with IdDetalleLocal 0, so a list mixing stored and new lines can be
// passed whole. The new ids are not written back to the list: passing the same list again would
// insert those lines twice unless it is reloaded or given its ids first.
TRespuesta AgregarPedidoDetalle(const APedidoDetalle& Detalles, int IdPedido)
{
    return EscribirTodos(
        Detalles, [](const TPedidoDetalle& d) { return d.IdDetalleLocal == 0; },
        [IdPedido](const TPedidoDetalle& d) { InsertarDetalle(d, IdPedido); },
        "LNPedidosDetalle.AgregarPedidoDetalle");
}

// The counterpart of AgregarPedidoDetalle: of a list with ids 0, 12 and 13 it updates 12 and 13
// and leaves the first for the insert.
TRespuesta ModificarPedidoDetalle(const APedidoDetalle& Detalles)
{
    return EscribirTodos(
        Detalles, [](const TPedidoDetalle& d) { return d.IdDetalleLocal > 0; }, ModificarDetalle,
        "LNPedidosDetalle.ModificarPedidoDetalle");
}

// For adding one line whose id the caller needs at once: it comes as text in the reply's third
// value. A line already stored is not written again; its present id is returned. The sale is taken
// from Detalle.IdPedido, which must be set beforehand.
TRespuesta AgregarPedidoDetalleConRespuesta(const TPedidoDetalle& Detalle)
{
    try {
        int id = Detalle.IdDetalleLocal;
        if (id == 0)
            EnTransaccion([&] {
                InsertarDetalle(Detalle, Detalle.IdPedido);
                // Read inside the same transaction, straight after the insert; another insert in
                // between would change which id is the last.
                id = UltimoIdInsertado();
            });
        return { 0, QStringLiteral("Exito!"), QString::number(id) };
    } catch (const std::exception& e) {
        EscribirLogExcepciones(
            "Error al agregar el detalle del pedido(IdProd: " + QString::number(Detalle.IdProducto)
            + "): LNPedidosDetalle.AgregarPedidoDetalle: " + MensajeDe(e));
        return { -1,
            QStringLiteral("Ocurrio un error al registrar el producto en el detalle de la venta"),
            {} };
    }
}

// MAX without GROUP BY yields one row even for a sale without lines, with a NULL ID, which is why
// there is no IsEmpty check.
int ObtenerUltimoIdDetallePorIdPedido(int IdPedido)
{
    try {
        TConsulta c(DatosBrivalaVR(),
            "SELECT MAX(ID) as ID FROM IdsPedidosDetalle where IDPEd = :PIdPedido");
        c.ParamByName("PIdPedido").SetAsInteger(IdPedido);
        c.Open();
        return c.FieldByName("ID").AsInteger();
    } catch (const std::exception& e) {
        EscribirLogExcepciones("Oucrrio un error al obtener el Id del detalle "
                               "LNPedidosDetalles.ObtenerUltimoIdDetallePorIdPedido: "
            + MensajeDe(e));
        return 0;
    }
}

// Records the web id, the current time and the sent mark in one statement, so a line cannot be
// marked without its web id. A failure is only logged and the row stays unsent; `Venta` and
// `Origen` serve that log text alone.
void MarcarDetalleComoEnviado(
    int IdDetalleWeb, int IdDetalleLocal, const QString& Venta, const QString& Origen)
{
    try {
        TConsulta c(DatosBrivalaVR(),
            "Update IdsPedidosDetalle set IDPEdidoDetalle = :PIdDetalleWeb , FechaHoraEnvioWeb = "
            ":PFecha, EnviadoWeb = 1 where ID = :PIdLocal");
        c.ParamByName("PIdDetalleWeb").SetAsInteger(IdDetalleWeb);
        c.ParamByName("PFecha").SetAsString(DateTimeToTexto(QDateTime::currentDateTime()));
        c.ParamByName("PIdLocal").SetAsInteger(IdDetalleLocal);
        c.ExecSQL();
    } catch (const std::exception& e) {
        EscribirLogExcepciones("Error al marcar el Detalle como enviado: Venta: " + Venta
            + " IdDetalle: " + QString::number(IdDetalleLocal)
            + ". LNPedidosDetalle.MarcarDetalleComoEnviado, " + Origen + MensajeDe(e));
    }
}

// Marks all the lines of the sale at once without web ids or send times, so such lines read back
// with EnviadoWeb true but keep whatever IDPEdidoDetalle they had.
void MarcarDetallesComoEnviadosPorIdPedido(
    int IdPedido, const QString& Venta, const QString& Origen)
{
    try {
        TConsulta c(DatosBrivalaVR(),
            "Update IdsPedidosDetalle set EnviadoWeb = 1 where IDPEd = :PIdLocal");
        c.ParamByName("PIdLocal").SetAsInteger(IdPedido);
        c.ExecSQL();
    } catch (const std::exception& e) {
        EscribirLogExcepciones("Error al marcar el Detalle como enviado: Venta Duplicada: " + Venta
            + ". LNPedidosDetalle.MarcarDetallesComoEnviadosPorIdPedido, " + Origen + MensajeDe(e));
    }
}

// Keeps the row and only flags it, unlike EliminarDetalleVenta. The readers here do not filter on
// Baja, so callers must check it. An ID that matches no row still answers 0.
TRespuesta BajaDetalle(int ID)
{
    try {
        TConsulta c(DatosBrivalaVR(), "Update IdsPedidosDetalle set Baja = :PBaja where ID = :PID");
        c.ParamByName("PBaja").SetAsInteger(1);
        c.ParamByName("PID").SetAsInteger(ID);
        c.ExecSQL();
        return { 0, QStringLiteral("Éxito"), {} };
    } catch (const std::exception& e) {
        const QString texto = QStringLiteral("Oucrrio un error al dar de baja el detalle.");
        EscribirLogExcepciones(texto + " LNPedidosDetalles.BajaDetalle: " + MensajeDe(e));
        return { -1, texto, {} };
    }
}

// Writes price, amounts and discount but not the quantity; when that changes too,
// ActualizarCantidad must run as well.
void ActualizarDatosVentaActualAgil(const TPedidoDetalle& Detalle)
{
    ActualizarDetalle(
        "Update IdsPedidosDetalle set PrecioUnitario = :PPrecioUnitario, SubTotal = :PSubTotal, "
        "Total = :PTotal, ImporteDescuento = :PImporteDescuento, PorcDescuento = "
        ":PPorcDescuento Where ID = :PID",
        [&](TConsulta& c) {
            c.ParamByName("PPrecioUnitario").SetAsFloat(Detalle.PrecioUnitario);
            c.ParamByName("PSubTotal").SetAsFloat(Detalle.SubTotal);
            c.ParamByName("PTotal").SetAsFloat(Detalle.Total);
            c.ParamByName("PImporteDescuento").SetAsFloat(Detalle.ImporteDescuento);
            c.ParamByName("PPorcDescuento")
                .SetAsFloat(PorcentajeMostrado(Detalle.PorcentajeDescuento));
        },
        Detalle,
        "Error al actualizar datos del detalle con Id: " + TextoId(Detalle)
            + " LNPedidosDetalle.ActualizarDatosVentaActualAgil: ");
}

void ActualizasrPrecioProductoOriginla(const TPedidoDetalle& Detalle)
{
    ActualizarDetalle(
        "Update IdsPedidosDetalle set PrecioUnitarioOriginal = :PPrecioUnitarioOriginal Where ID "
        "= :PID",
        [&](TConsulta& c) {
            c.ParamByName("PPrecioUnitarioOriginal").SetAsFloat(Detalle.PrecioUnitarioOriginal);
        },
        Detalle,
        "Error al actualizar el precio unitario original del detalle con Id: " + TextoId(Detalle)
            + " LNPedidosDetalle.ActualizasrPrecioProductoOriginla: ");
}

// Quantity and base quantity go together because they express the same amount in two units.
// SubTotal and Total are not touched and keep the old quantity's amounts until they are written
// separately.
void ActualizarCantidad(const TPedidoDetalle& Detalle)
{
    ActualizarDetalle(
        "Update IdsPedidosDetalle set Cantidad = :Pcantidad, CantidadBase = :PCantidadBase Where "
        "ID = :PID",
        [&](TConsulta& c) {
            c.ParamByName("Pcantidad").SetAsFloat(Detalle.Cantidad);
            c.ParamByName("PCantidadBase").SetAsFloat(Detalle.CantidadBase);
        },
        Detalle,
        "Error al actualizar la cantidad del detalle con Id: " + TextoId(Detalle)
            + " LNPedidosDetalle.ActualizarCantidad: ");
}

void ActualizarObservacionesDetalle(const TPedidoDetalle& Detalle)
{
    ActualizarDetalle(
        "Update IdsPedidosDetalle set ObservacionesDetalle = :PObservaciones Where ID = :PID",
        [&](TConsulta& c) { c.ParamByName("PObservaciones").SetAsString(Detalle.Observaciones); },
        Detalle,
        "Error al actualizar el precio unitario original del detalle con Id: " + TextoId(Detalle)
            + " LNPedidosDetalle.ActualizasrPrecioProductoOriginla: ");
}

// Removes the row for good. There is no try here, so a database error reaches the caller, unlike
// in the updates above.
void EliminarDetalleVenta(int ID)
{
    TConsulta c(DatosBrivalaVR(), "Delete FROM IdsPedidosDetalle WHERE ID = :PId ");
    c.ParamByName("PId").SetAsInteger(ID);
    c.ExecSQL();
}

}
