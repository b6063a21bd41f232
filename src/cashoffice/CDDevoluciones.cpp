/*
 * Keeps the headers of returns in the local table IdsDevoluciones and moves each one through its
 * life. A header is inserted with status 1, gets its totals from a separate update, and becomes
 * status 2 on confirmation; the upload and cash cut lists pick up only status 2. From there two
 * independent flags advance: EnviadoWeb when the return has been uploaded, and CorteCaja when a
 * cash cut has counted it. The list queries share one runner, LeerLista, and all rows are mapped
 * by LeerDevolucion. State lives in the table, so each call opens its own query and nothing is
 * cached between calls.
 */
#include "cashoffice/CDDevoluciones.h"

#include "cashoffice/FechasDevolucion.h"
#include "core/Logs.h"
#include "core/Sesion.h"
#include "core/database/BaseDatosLocal.h"
#include "core/database/UltimoIdInsertado.h"
#include "masterdata/LNEmpresas.h"
#include "masterdata/LNMonedas.h"
#include "platform/db/Consulta.h"
#include "platform/rtl/Errores.h"
#include "platform/rtl/Reloj.h"

namespace CDDevoluciones {

namespace {

    const QString Exito = QStringLiteral("Éxito");

    // Goes from company to currency id to currency key with two lookups. It supplies the fallback
    // when a return or a sale carries an empty key.
    QString ClaveMonedaBaseEmpresa(int IdEmpresa)
    {
        return LNMonedas::ObtenerMonedaPorIdMoneda(
            LNEmpresas::ObtenerEmpresaPorIdEmpresa(IdEmpresa).IdMoneda)
            .Clave;
    }

    // Runs a header list query of the current company and returns register; a row that does
    // not map is logged and skipped.
    ADevolucion LeerLista(TConsulta& consulta, const QString& procedimiento)
    {
        // The runner binds the company and the register itself and then opens the query, so each
        // SQL text passed in must name :PIdEmpresa and :PIdCaja, and a caller must bind its other
        // parameters beforehand.
        ADevolucion lista;
        try {
            consulta.ParamByName("PIdEmpresa").SetAsInteger(Sesion().IdEmpresaActual());
            consulta.ParamByName("PIdCaja").SetAsInteger(Sesion().CajaDevolucion().IdCaja);
            consulta.Open();
            for (; !consulta.Eof(); consulta.Next()) {
                // The inner try keeps one bad row from ending the loop: after the catch the for
                // statement still runs Next. With three rows and an unreadable date in the second,
                // the caller gets the first and third.
                try {
                    lista.push_back(LeerDevolucion(consulta));
                } catch (const std::exception& e) {
                    EscribirLogExcepciones("Error al obtener la devolucion :"
                        + consulta.FieldByName("Serie").AsString()
                        + consulta.FieldByName("Folio").AsString() + " LNDevoluciones."
                        + procedimiento + ": " + MensajeDe(e));
                }
            }
        } catch (const std::exception& e) {
            // A failure outside the mapping of a row, such as in Open or Next, drops the rows
            // already read. The caller then sees an empty list, the same as when nothing matched;
            // only the log tells them apart.
            lista.clear();
            EscribirLogExcepciones("Error al obtener las devoluciones LNDevoluciones."
                + procedimiento + ": " + MensajeDe(e));
        }
        return lista;
    }

}

// Maps the row the query stands on without moving it, so it serves both the list loop and the
// single look-up. It needs the columns named here, which the callers get with Select *; a query
// with a narrower column list would have to include them all.
TDevolucion LeerDevolucion(const TConsulta& c)
{
    TDevolucion d;
    d.IdDevolucionLocal = c.FieldByName("IdDevolucionLocal").AsInteger();
    d.IdDevolucionWeb = c.FieldByName("IdDevolucionWeb").AsInteger();
    d.IdAlmacen = c.FieldByName("IdAlmacen").AsInteger();
    d.IdCliente = c.FieldByName("IdCliente").AsInteger();
    d.IdVendedor = c.FieldByName("IdVendedor").AsInteger();
    // The creation date has its own reader, paired with TextoFechaAltaDevolucion, which writes it
    // on insert. The other two dates pair LeerFechaDevolucion with TextoFechaDevolucion. Changing
    // one side of a pair without the other would break reading of stored rows.
    d.FechaHoraAlta = LeerFechaAltaDevolucion(c.FieldByName("FechaHoraAlta").AsString());
    d.FechaHoraTermino = LeerFechaDevolucion(c.FieldByName("FechaHoraTermino").AsString());
    d.IdEstatusDevolucion = c.FieldByName("IdEstatusDevolucion").AsInteger();
    d.SubTotal = c.FieldByName("SubTotal").AsFloat();
    d.ImporteTotal = c.FieldByName("ImporteTotal").AsFloat();
    d.CantidadProductos = c.FieldByName("CantidadProductos").AsFloat();
    d.Referencia = c.FieldByName("Referencia").AsString();
    d.EnviadoWeb = c.FieldByName("EnviadoWeb").AsInteger() != 0;
    d.FechaHoraEnvioWeb = LeerFechaDevolucion(c.FieldByName("FechaHoraEnvioWeb").AsString());
    d.PorcDescuento = c.FieldByName("PorcDescuento").AsFloat();
    d.ImporteDescuento = c.FieldByName("ImporteDescuento").AsFloat();
    d.Observaciones = c.FieldByName("Observaciones").AsString();
    d.ClaveMonedaExtranjera = c.FieldByName("ClaveMonedaExtranjera").AsString();
    d.ValorTipocambio = c.FieldByName("ValorTipocambio").AsFloat();
    d.IdRazonDevolucion = c.FieldByName("IdRazonDevolucion").AsInteger();
    d.Serie = c.FieldByName("Serie").AsString();
    d.Folio = c.FieldByName("Folio").AsInteger();
    d.IdCaja = c.FieldByName("IdCaja").AsInteger();
    d.CorteCaja = c.FieldByName("CorteCaja").AsInteger() != 0;
    d.IdEmpresa = c.FieldByName("IdEmpresa").AsInteger();
    return d;
}

// Compares currency keys after filling in the empty ones, each from its own record's company. For
// example, a return with an empty key in a company whose base is "MXN" accepts a sale marked "MXN"
// and answers 0, while a sale marked "USD" gets -1 and the message for the user.
TRespuesta ValidarVentaParaDevolucion(const TDevolucion& Devolucion, const TPedido& Venta)
{
    TRespuesta respuesta { 0, Exito, {} };
    // A return without a stored header has no currency to respect yet, so the answer is success
    // before any company or currency is looked up.
    if (Devolucion.IdDevolucionLocal <= 0)
        return respuesta;
    const QString claveDevolucion = Devolucion.ClaveMonedaExtranjera.isEmpty()
        ? ClaveMonedaBaseEmpresa(Devolucion.IdEmpresa)
        : Devolucion.ClaveMonedaExtranjera;
    const QString claveVenta = Venta.ClaveMonedaBase.isEmpty()
        ? ClaveMonedaBaseEmpresa(Venta.IdEmpresa)
        : Venta.ClaveMonedaBase;
    if (claveDevolucion != claveVenta)
        respuesta = { -1,
            QStringLiteral("No fue posible cargar la venta porque fue realizada con una moneda "
                           "base diferente a la de la(s) venta(s) ya agregada(s)"),
            {} };
    return respuesta;
}

ADevolucion ConsultarDevolucionesPorRangoFechas(const QDate& Inicial, const QDate& Final)
{
    // Creation dates carry a zero time: the day after the final date is the first one left out.
    TConsulta consulta(DatosBrivalaVR(),
        "Select * From IdsDevoluciones WHERE FechaHoraAlta >= :PFechaInicial and FechaHoraAlta "
        "< :PFechaFinal and IdEmpresa = :PIdEmpresa and IdCaja = :PIdCaja");
    // Both bounds are bound as text made by the same function that writes FechaHoraAlta, so the
    // stored and compared values share one format. For 1 to 31 March the range is from 1 March up
    // to, but not including, 1 April; equal dates give that one day.
    consulta.ParamByName("PFechaInicial").SetAsString(TextoFechaAltaDevolucion(Inicial));
    consulta.ParamByName("PFechaFinal").SetAsString(TextoFechaAltaDevolucion(Final.addDays(1)));
    return LeerLista(consulta, QStringLiteral("ConsultarDevolucionesPorRangoFechas"));
}

// Writes the header fields known at the start. SubTotal, ImporteTotal and CantidadProductos are
// not in the insert; they arrive through ActualizarTotalesDevolucion, which also replaces the
// ImporteDescuento stored here.
TRespuesta AgregarDevolucionRetornaId(const TDevolucion& Devolucion)
{
    try {
        TConsulta consulta(DatosBrivalaVR(),
            "Insert Into IdsDevoluciones (IdAlmacen, IdCliente, IdVendedor, IdEstatusDevolucion, "
            "Referencia, PorcDescuento, ImporteDescuento, Observaciones, IdRazonDevolucion, "
            "IdEmpresa, FechaHoraAlta, EnviadoWeb, ClaveMonedaExtranjera, ValorTipocambio, Serie, "
            "Folio, IdCaja, CorteCaja) Values (:PIdAlmacen, :PIdCliente, :PIdVendedor, "
            ":PIdEstatusDevolucion, :PReferencia, :PPorcDescuento, :PImporteDescuento, "
            ":PObservaciones, :PIdRazonDevolucion, :PIdEmpresa, :PFechaHoraAlta, :PEnviadoWeb, "
            ":PClaveMonedaExtranjera, :PValorTipocambio, :PSerie, :PFolio, :PIdCaja, "
            ":PCorteCaja)");
        consulta.ParamByName("PIdAlmacen").SetAsInteger(Devolucion.IdAlmacen);
        consulta.ParamByName("PIdCliente").SetAsInteger(Devolucion.IdCliente);
        consulta.ParamByName("PIdVendedor").SetAsInteger(Devolucion.IdVendedor);
        // Status 1 keeps the new return out of the upload and cash cut lists, which ask for 2,
        // until ConfirmarDevolucion runs.
        consulta.ParamByName("PIdEstatusDevolucion").SetAsInteger(1);
        consulta.ParamByName("PReferencia").SetAsString(Devolucion.Referencia);
        consulta.ParamByName("PPorcDescuento").SetAsFloat(Devolucion.PorcDescuento);
        consulta.ParamByName("PImporteDescuento").SetAsFloat(Devolucion.ImporteDescuento);
        consulta.ParamByName("PObservaciones").SetAsString(Devolucion.Observaciones);
        consulta.ParamByName("PIdRazonDevolucion").SetAsInteger(Devolucion.IdRazonDevolucion);
        consulta.ParamByName("PIdEmpresa").SetAsInteger(Devolucion.IdEmpresa);
        consulta.ParamByName("PFechaHoraAlta")
            .SetAsString(TextoFechaAltaDevolucion(Devolucion.FechaHoraAlta));
        consulta.ParamByName("PEnviadoWeb").SetAsInteger(Devolucion.EnviadoWeb ? 1 : 0);
        consulta.ParamByName("PClaveMonedaExtranjera")
            .SetAsString(Devolucion.ClaveMonedaExtranjera);
        consulta.ParamByName("PValorTipocambio").SetAsFloat(1);
        consulta.ParamByName("PSerie").SetAsString(Devolucion.Serie);
        consulta.ParamByName("PFolio").SetAsInteger(Devolucion.Folio);
        consulta.ParamByName("PIdCaja").SetAsInteger(Devolucion.IdCaja);
        // Starts as not counted by any cut. Once the return is confirmed, this 0 is what lets
        // ObtenerDevolucionesContadoSinCorte find it.
        consulta.ParamByName("PCorteCaja").SetAsInteger(0);
        try {
            consulta.ExecSQL();
            // The id must be asked for right after the insert, before another insert can replace
            // the last id.
            return { 0, Exito, QString::number(UltimoIdInsertado()) };
        } catch (const std::exception& e) {
            EscribirLogExcepciones("Ocurrió un error al ejecutar la consulta "
                                   "LNDevoluciones.AgregarDevolucionRetornaId: "
                + MensajeDe(e));
        }
    } catch (const std::exception& e) {
        EscribirLogExcepciones("Ocurrió un error al agregar la devolución "
                               "LNDevoluciones.AgregarDevolucionRetornaId: "
            + MensajeDe(e));
    }
    return { -1, QStringLiteral("Ocurrió un error al agregar la devolución."), {} };
}

// Changes the status alone and leaves FechaHoraTermino untouched, so setting 2 here is not the
// same as ConfirmarDevolucion. An id that matches no row is not an SQL error: the update changes
// nothing and the answer is still 0.
TRespuesta CambiarEstatusDevolucion(int Estatus, int IdDevolucion)
{
    try {
        TConsulta consulta(DatosBrivalaVR(),
            "Update IdsDevoluciones Set IdEstatusDevolucion = :PEstatus where IdDevolucionLocal "
            "= :PIdDevolucion");
        consulta.ParamByName("PEstatus").SetAsInteger(Estatus);
        consulta.ParamByName("PIdDevolucion").SetAsInteger(IdDevolucion);
        consulta.ExecSQL();
        return { 0, Exito, {} };
    } catch (const std::exception& e) {
        EscribirLogExcepciones("Ocurrió un error al cambiar el estatus a la devolución "
                               "LNDevoluciones.CambiarEstatusDevolucion: "
            + MensajeDe(e));
    }
    return { -1, QStringLiteral("Ocurrió un error al cambiar el estatus a la devolución"), {} };
}

// Overwrites all six totals with the values given; it does not add to what is stored, so the
// caller must pass sums over all the lines. True means the statement ran, not that a row with that
// id exists. LeerDevolucion does not read the two tax columns back.
bool ActualizarTotalesDevolucion(int IdDevolucion, const TTotalesDevolucion& Totales)
{
    try {
        TConsulta consulta(DatosBrivalaVR(),
            "Update IdsDevoluciones Set CantidadProductos = :PCantidad, SubTotal = :PSubTotal, "
            "ImporteTotal = :PTotal, ImporteDescuento = :PDescuento, ImporteImpuestos = "
            ":PImpuestos, ImporteImpuestosEspeciales = :PEspeciales where IdDevolucionLocal = "
            ":PIdDevolucion");
        consulta.ParamByName("PCantidad").SetAsFloat(Totales.CantidadProductos);
        consulta.ParamByName("PSubTotal").SetAsFloat(Totales.SubTotal);
        consulta.ParamByName("PTotal").SetAsFloat(Totales.ImporteTotal);
        consulta.ParamByName("PDescuento").SetAsFloat(Totales.ImporteDescuento);
        consulta.ParamByName("PImpuestos").SetAsFloat(Totales.ImporteImpuestos);
        consulta.ParamByName("PEspeciales").SetAsFloat(Totales.ImporteImpuestosEspeciales);
        consulta.ParamByName("PIdDevolucion").SetAsInteger(IdDevolucion);
        consulta.ExecSQL();
        return true;
    } catch (const std::exception& e) {
        EscribirLogExcepciones("Ocurrió un error al actualizar los totales de la devolución "
                               "LNDevoluciones.ActualizarTotalesDevolucion: "
            + MensajeDe(e));
    }
    return false;
}

// Status and finishing time go in one statement, so a confirmed return cannot be left without its
// time by a failure between two updates. A second call would replace the time with the later one.
TRespuesta ConfirmarDevolucion(int IdDevolucion)
{
    try {
        TConsulta consulta(DatosBrivalaVR(),
            "Update IdsDevoluciones Set IdEstatusDevolucion = :PEstatus, FechaHoraTermino = "
            ":PFecha where IdDevolucionLocal = :PIdDevolucion");
        consulta.ParamByName("PEstatus").SetAsInteger(2);
        consulta.ParamByName("PFecha").SetAsString(TextoFechaDevolucion(Ahora()));
        consulta.ParamByName("PIdDevolucion").SetAsInteger(IdDevolucion);
        consulta.ExecSQL();
        return { 0, Exito, {} };
    } catch (const std::exception& e) {
        EscribirLogExcepciones("Ocurrió un error al confirmar la devolución "
                               "LNDevoluciones.ConfirmarDevolucion: "
            + MensajeDe(e));
    }
    return { -1, QStringLiteral("Ocurrió un error al confirmar la devolución"), {} };
}

// EnviadoWeb is compared without COALESCE, unlike the flag of the lines: the insert writes 0 or 1,
// and a null would match neither this list nor ObtenerDevolucionesConDetallesNoEnviados. A return
// is in at most one of the two lists.
ADevolucion ObtenerDevolucionesNoEnviadas()
{
    TConsulta consulta(DatosBrivalaVR(),
        "Select * From IdsDevoluciones WHERE IdEstatusDevolucion = 2 and EnviadoWeb = 0 and "
        "IdEmpresa = :PIdEmpresa and IdCaja = :PIdCaja");
    return LeerLista(consulta, QStringLiteral("ObtenerDevolucionesNoEnviadas"));
}

ADevolucion ObtenerDevolucionesConDetallesNoEnviados()
{
    // EXISTS yields each return once however many lines are pending, where a join would repeat it
    // per line. COALESCE makes a line whose EnviadoWeb is null count as pending.
    TConsulta consulta(DatosBrivalaVR(),
        "Select * From IdsDevoluciones WHERE IdEstatusDevolucion = 2 and EnviadoWeb = 1 and "
        "IdEmpresa = :PIdEmpresa and IdCaja = :PIdCaja and EXISTS (Select 1 From "
        "IdsDevolucionesDetalle d WHERE d.IdDevolucion = IdsDevoluciones.IdDevolucionLocal and "
        "COALESCE(d.EnviadoWeb, 0) = 0)");
    return LeerLista(consulta, QStringLiteral("ObtenerDevolucionesConDetallesNoEnviados"));
}

// Stores the web id without touching EnviadoWeb, so the return keeps appearing in
// ObtenerDevolucionesNoEnviadas and a later upload can read the id from it. A failure is only
// logged; the caller gets no sign of it.
void GuardarIdDevolucionWeb(int IdDevolucion, int IdWeb)
{
    try {
        TConsulta consulta(DatosBrivalaVR(),
            "Update IdsDevoluciones Set IdDevolucionWeb = :PIdWeb where IdDevolucionLocal = "
            ":PIdDevolucion");
        consulta.ParamByName("PIdWeb").SetAsInteger(IdWeb);
        consulta.ParamByName("PIdDevolucion").SetAsInteger(IdDevolucion);
        consulta.ExecSQL();
    } catch (const std::exception& e) {
        EscribirLogExcepciones("Ocurrió un error al guardar el id web de la devolucion: "
                               "LNDevoluciones.GuardarIdDevolucionWeb: "
            + MensajeDe(e));
    }
}

// Id, flag and sending date change in one update. If it fails, EnviadoWeb keeps its value, so a
// return still at 0 is offered again by ObtenerDevolucionesNoEnviadas.
void MarcarDevolucionEnviadaWeb(int IdDevolucion, int IdWeb)
{
    try {
        TConsulta consulta(DatosBrivalaVR(),
            "Update IdsDevoluciones Set IdDevolucionWeb = :PIdWeb, EnviadoWeb = :PEnviado, "
            "FechaHoraEnvioWeb = :PFecha where IdDevolucionLocal = :PIdDevolucion");
        consulta.ParamByName("PIdWeb").SetAsInteger(IdWeb);
        consulta.ParamByName("PEnviado").SetAsInteger(1);
        consulta.ParamByName("PFecha").SetAsString(TextoFechaDevolucion(Hoy()));
        consulta.ParamByName("PIdDevolucion").SetAsInteger(IdDevolucion);
        consulta.ExecSQL();
    } catch (const std::exception& e) {
        EscribirLogExcepciones("Ocurrió un error al marcar la devolucion como enviada a web: "
                               "LNDevoluciones.MarcarDevolucionEnviadaWeb: "
            + MensajeDe(e));
    }
}

// Searches by local id alone, without the company and register filter of the lists. A row with an
// unreadable date ends in the catch, so the caller gets the same empty header as for an unknown
// id.
TDevolucion ObtenerDevolucionPorId(int IdDevolucion)
{
    try {
        TConsulta consulta(DatosBrivalaVR(),
            "Select * From IdsDevoluciones WHERE IdDevolucionLocal = :PIdDevolucion");
        consulta.ParamByName("PIdDevolucion").SetAsInteger(IdDevolucion);
        consulta.Open();
        if (!consulta.IsEmpty())
            return LeerDevolucion(consulta);
    } catch (const std::exception& e) {
        EscribirLogExcepciones(
            "Error al obtener la devolucion LNDevoluciones.ObtenerDevolucionPorId: "
            + MensajeDe(e));
    }
    return {};
}

ADevolucion ObtenerDevolucionesContadoSinCorte()
{
    // A return's lines all come from sales of one payment type; a credit sale's charge says 1.
    TConsulta consulta(DatosBrivalaVR(),
        "Select * From IdsDevoluciones WHERE IdEstatusDevolucion = 2 and COALESCE(CorteCaja, 0) "
        "= 0 and IdEmpresa = :PIdEmpresa and IdCaja = :PIdCaja and NOT EXISTS (Select 1 From "
        "IdsDevolucionesDetalle d JOIN IdsPedidosDetalle p ON p.ID = d.IdDetallePedido JOIN "
        "idsMovtosVentas m ON m.IdVenta = p.IDPEd and m.TipoMovimiento = 'C' and m.Referencia = "
        "'Monto Total Pedido Nuevo' WHERE d.IdDevolucion = IdsDevoluciones.IdDevolucionLocal and "
        "m.TipoPagoCreCon = 1) Order By IdDevolucionLocal");
    return LeerLista(consulta, QStringLiteral("ObtenerDevolucionesContadoSinCorte"));
}

void MarcarDevolucionEnCorte(int IdDevolucion)
{
    try {
        TConsulta consulta(DatosBrivalaVR(),
            "Update IdsDevoluciones Set CorteCaja = 1 where IdDevolucionLocal = :PIdDevolucion");
        consulta.ParamByName("PIdDevolucion").SetAsInteger(IdDevolucion);
        consulta.ExecSQL();
    } catch (const std::exception& e) {
        EscribirLogExcepciones("Ocurrió un error al marcar la devolucion en el corte de caja "
                               "LNDevoluciones.MarcarDevolucionEnCorte: "
            + MensajeDe(e));
        // Passes on the original exception with its type. If it stopped here, the cut could be
        // committed with this return still at CorteCaja 0, and the next cut would count the same
        // refund again.
        throw;
    }
}

}
