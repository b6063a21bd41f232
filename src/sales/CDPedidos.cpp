/*
 * Reads sales from the local IdsPedidos table into TPedido records and writes back what the office
 * reports about them. Single lookups go through LeerPedidoUnico and listings through LeerLista,
 * and both fill their records with LeerPedido. A sale has two ids, the local ID and the office's
 * IDPedido; MarcarPedidoComoEnviado stores the second, and MarcarPedidoComoEnviadoDatosWeb updates
 * a sale only where both match. The lookups and updates log their database errors and do not throw
 * them, so callers must check for an empty list, an IdPedido of 0, or a 0 or false result.
 */
#include "sales/CDPedidos.h"

#include "core/Logs.h"
#include "core/Sesion.h"
#include "core/database/BaseDatosLocal.h"
#include "platform/db/Consulta.h"
#include "platform/rtl/Errores.h"
#include "platform/rtl/Fechas.h"
#include "platform/rtl/Texto.h"
#include "sales/VidaOficinaVenta.h"

namespace {

// A date-time column; an empty text gives the zero date.
QDateTime FechaOpcional(const TConsulta& c, const char* columna)
{
    const QString texto = c.FieldByName(columna).AsString();
    return texto.isEmpty() ? QDateTime() : StrToDateTimeSqlLite(texto);
}

// Fills `p` from the current row; `completo` also reads the company, the discount total and the
// credit days, and takes an empty completion time as the zero date instead of failing.
void LeerPedido(const TConsulta& c, TPedido& p, bool completo)
{
    // The names cross over here: IdPedido is the local column ID, while the column IDPedido is the
    // office's id and goes to IdPedidoWeb. Swapping them would link a sale to the wrong record.
    p.IdPedido = c.FieldByName("ID").AsInteger();
    p.IdPedidoWeb = c.FieldByName("IDPedido").AsInteger();
    p.Numero = c.FieldByName("Numero").AsInteger();
    p.Fecha = c.FieldByName("Fecha").AsString();
    p.IdEstatus = c.FieldByName("IdEstatus").AsInteger();
    p.IdCliente = c.FieldByName("IDCliente").AsInteger();
    p.Enviado = c.FieldByName("Enviado").AsInteger() != 0;
    p.FotoAntes = c.FieldByName("FotoAntes").AsBytes();
    p.FotoDespues = c.FieldByName("FotoDespues").AsBytes();
    p.LatA = c.FieldByName("LatA").AsFloat();
    p.LonA = c.FieldByName("LonA").AsFloat();
    p.LatD = c.FieldByName("LatD").AsFloat();
    p.LonD = c.FieldByName("LonD").AsFloat();
    // Without `completo`, an empty completion time throws, and LeerLista then drops the row. A
    // listing that may include unfinished sales therefore has to ask for `completo`.
    p.FechaTermino = completo ? FechaOpcional(c, "FechaTermino")
                              : StrToDateTimeSqlLite(c.FieldByName("FechaTermino").AsString());
    p.ImporteTotal = c.FieldByName("ImporteTotal").AsFloat();
    p.Saldo = c.FieldByName("Saldo").AsFloat();
    p.ImportePagado = c.FieldByName("ImportePagado").AsFloat();
    p.NumeroOrden = c.FieldByName("NumeroOrden").AsString();
    p.Serie = c.FieldByName("Serie").AsString();
    p.Folio = c.FieldByName("FolioVenta").AsString();
    p.IdCaja = c.FieldByName("IdCaja").AsInteger();
    p.CorteCajaRealizado = c.FieldByName("CorteCajaRealizado").AsInteger() != 0;
    p.ObservacionesPedido = c.FieldByName("ObservacionesPedido").AsString();
    p.Pendiente = c.FieldByName("Pendiente").AsBoolean(); // NULL: not pending
    // Optional in both modes, since a sale not yet sent or never cancelled has no such time.
    p.FechaHoraEnvioWeb = FechaOpcional(c, "FechaHoraEnvioWeb");
    p.IdAlmacen = c.FieldByName("IdAlmacen").AsInteger();
    p.FechaHoraCancelacion = FechaOpcional(c, "FechaHoraCancelacion");
    p.PorcDescuentoGlobal = c.FieldByName("PorcDescuentoGlobal").AsFloat();
    // In a plain listing these fields, and DiasCredito below, keep the defaults of TPedido, so its
    // callers must not rely on them.
    if (completo) {
        p.IdEmpresa = c.FieldByName("IdEmpresa").AsInteger();
        p.DescuentoTotal = c.FieldByName("DescuentoTotal").AsFloat();
    }
    p.IdVendedor = c.FieldByName("IdVendedor").AsInteger();
    p.ClaveMoneda = c.FieldByName("ClaveMoneda").AsString();
    p.ValorTipoCambio = c.FieldByName("ValorTipoCambio").AsFloat();
    p.ClaveMonedaBase = c.FieldByName("ClaveMonedaBase").AsString();
    if (completo)
        p.DiasCredito = c.FieldByName("DiasCredito").AsInteger();
}

// Every row of an open query that reads; a row that does not is logged and left out.
// `completo` as in LeerPedido.
APedido LeerLista(TConsulta& c, const QString& procedimiento, bool completo = false)
{
    APedido pedidos;
    for (; !c.Eof(); c.Next()) {
        // The try sits inside the loop so that one unreadable row does not cost the rest. The
        // record is appended only once fully read, and Next() in the loop header still runs after
        // a failure, so a bad row cannot be read forever.
        try {
            TPedido p;
            LeerPedido(c, p, completo);
            pedidos.push_back(p);
        } catch (const std::exception& e) {
            EscribirLogExcepciones(
                "Error al obtener la venta :" + c.FieldByName("NumeroOrden").AsString() + " "
                + procedimiento + ": " + MensajeDe(e));
        }
    }
    return pedidos;
}

// The whole sale of an open query's first row (with its reference when `referencia`); an empty
// one (IdPedido 0) when there is none or it does not read, logged under `procedimiento`.
TPedido LeerPedidoUnico(TConsulta& c, const QString& procedimiento, bool referencia = false)
{
    TPedido pedido;
    // The query is opened here, whereas LeerLista expects its caller to have opened it.
    c.Open();
    if (c.IsEmpty())
        return pedido;
    try {
        LeerPedido(c, pedido, true);
        // Read after the rest and only on request; the other lookups leave Referencia at its
        // default.
        if (referencia)
            pedido.Referencia = c.FieldByName("Referencia").AsString();
    } catch (const std::exception& e) {
        // The fields read before the failure keep their values, so IdPedido is what tells callers
        // there is no sale; they must test it before using anything else.
        pedido.IdPedido = 0;
        EscribirLogExcepciones("Error al obtener la venta :"
            + c.FieldByName("NumeroOrden").AsString() + " " + procedimiento + ": " + MensajeDe(e));
    }
    return pedido;
}

// Fecha ("YYYY-MM-DD hh:nn:ss") from the start of the first day up to the start of the day after
// the last.
void EnlazarRangoFechas(TConsulta& c, const QDate& FechaInicial, const QDate& FechaFinal)
{
    // From 1 to 3 March the bounds are 03-01 00:00:00 and 03-04 00:00:00, so sales made late on
    // the 3rd are included. The comparison is between texts and works because year, month and day
    // come first, at fixed width.
    c.ParamByName("PFechaInicial").SetAsString(MarcaTiempoATexto(FechaInicial.startOfDay()));
    c.ParamByName("PFechaFinal").SetAsString(MarcaTiempoATexto(FechaFinal.addDays(1).startOfDay()));
}

// Rows of the current company's finished sales other than `idVentaActual` meeting `condicion`.
int ContarPorEnviar(const char* condicion, int idVentaActual)
{
    // The condition is pasted into the SQL text, so it has to be a fixed fragment written in the
    // code; values go in as parameters. Status 1 is left out, as is the sale given by the caller.
    TConsulta c(DatosBrivalaVR(),
        QStringLiteral("Select * From IdsPedidos where IdEstatus <> 1 and %1 and ID <> :PID and "
                       "IdEmpresa = :PIdEmpresa")
            .arg(QLatin1String(condicion)));
    c.ParamByName("PID").SetAsInteger(idVentaActual);
    c.ParamByName("PIdEmpresa").SetAsInteger(Sesion().IdEmpresaActual());
    c.Open();
    return c.RecordCount();
}

}

namespace {

// The office's money for a sale: total, balance and amount paid.
struct TImportesWeb {
    double total = 0;
    double saldo = 0;
    double pagado = 0;
};

// The office's figures, unless it holds less paid than the local sale's own payments paid (a
// payment counted in its own currency, not the sale's) or a balance below 0: then the local
// sale's money stands.
TImportesWeb ImportesConciliados(const TPedido& local, const TImportesWeb& web)
{
    // Half a cent of tolerance absorbs rounding. With 100 paid locally, an office figure of 99.996
    // is accepted, but 99.99 is not; a balance of -0.004 passes and -0.01 does not. Without a
    // local sale there is nothing to compare with, and the office's figures are used.
    if (local.IdPedido < 1 || (web.pagado > local.ImportePagado - 0.005 && web.saldo > -0.005))
        return web;
    // The three amounts are replaced together, because a total from one side with a balance from
    // the other would not add up.
    return { local.ImporteTotal, local.Saldo, local.ImportePagado };
}

// The status a listing leaves on a local sale: the listed one, except that a sale the cashier
// cancelled keeps its own, and an invoiced sale stays invoiced unless the office cancelled it (an
// office that lists it paid has not undone its invoice).
int EstatusConciliado(int local, int listado, bool canceladaEnCaja)
{
    constexpr int CanceladoEnOficina = 3;
    // Tested first, so a cancellation made at the till outlasts any listed status, including the
    // office's own cancellation.
    if (canceladaEnCaja)
        return local;
    // An invoiced sale listed as 2 stays invoiced; listed as 3 it becomes 3.
    if (local == CDPedidos::EstatusPedidoFacturado && listado != CanceladoEnOficina)
        return local;
    return listado;
}

}

namespace CDPedidos {

APedido ObtenerPedidosPendientesDeSincronizar()
{
    try {
        TConsulta c(DatosBrivalaVR(),
            "Select * From IdsPedidos where Pendiente = :Pendiente and IdEmpresa = :PIdEmpresa");
        // Selects by the pending flag alone, whatever the sale's status or whether it was sent.
        c.ParamByName("Pendiente").SetAsInteger(1);
        c.ParamByName("PIdEmpresa").SetAsInteger(Sesion().IdEmpresaActual());
        c.Open();
        return LeerLista(c, "LNPedidos.ObtenerPedidosPendientesDeSincronizar");
    } catch (const std::exception& e) {
        EscribirLogExcepciones("Error al obtener los pedidos pendientes a enviar "
                               "LNPedidos.ObtenerPedidosPendientesDeSincronizar: "
            + MensajeDe(e));
        return {};
    }
}

APedido ObtenerPedidosNoSincronizados()
{
    try {
        TConsulta c(DatosBrivalaVR(),
            "Select distinct idspedidos.* from idspedidos where Enviado = :PEnviado  and "
            "Pendiente = :PPendiente and IdEmpresa = :PIdEmpresa and IdEstatus = :PIdEstatus");
        // Three conditions together: not sent, not pending and in status 2. Pending sales belong
        // to ObtenerPedidosPendientesDeSincronizar, so a sale does not appear in both lists.
        c.ParamByName("PEnviado").SetAsInteger(0);
        c.ParamByName("PPendiente").SetAsString(QStringLiteral("0"));
        c.ParamByName("PIdEmpresa").SetAsInteger(Sesion().IdEmpresaActual());
        c.ParamByName("PIdEstatus").SetAsString(QStringLiteral("2"));
        c.Open();
        return LeerLista(c, "LNPedidos.ObtenerPedidosNoSincronizados");
    } catch (const std::exception& e) {
        EscribirLogExcepciones("Error al obtener los pedidos no sincronizados "
                               "LNPedidos.ObtenerPedidosNoSincronizados: "
            + MensajeDe(e));
        return {};
    }
}

TPedido ObtenerPedidoPorSerieFolio(const QString& Serie, int Folio)
{
    TPedido pedido;
    try {
        TConsulta c(DatosBrivalaVR(),
            "Select * From IdsPedidos where Serie = :PSerie and FolioVenta = :PFolio");
        c.ParamByName("PSerie").SetAsString(Serie);
        c.ParamByName("PFolio").SetAsInteger(Folio);
        pedido = LeerPedidoUnico(c, "LNPedidos.ObtenerPedidoPorIdPedidoLocal");
    } catch (const std::exception& e) {
        // Errors raised outside LeerPedidoUnico's own try, such as opening the query, end here and
        // give the same answer as a sale that does not exist.
        pedido.IdPedido = 0;
        EscribirLogExcepciones(
            "Error al obtener el pedido LNPedidos.ObtenerPedidoPorSerieFolio: " + MensajeDe(e));
    }
    return pedido;
}

APedido ObtenerPedidosPorFechaEstatusCliente(
    int IdCliente, const QDate& FechaInicial, const QDate& FechaFinal)
{
    const QString origen = QStringLiteral("LNPedidos.ObtenePedidosPorFechaHoraEstatus");
    try {
        QString sql = QStringLiteral(
            "Select * From IdsPedidos WHERE Fecha BETWEEN :PFechaInicial and :PFechaFinal and "
            "IdEmpresa = :PIdEmpresa and (IdEstatus = :PEstatus or IdEstatus = :PEstatus2) and "
            "IdCaja = :PIdCaja");
        // Customer 0 means all customers. The condition and its parameter below are added under
        // the same test and must stay in step, or the query would have a parameter without a value
        // or a value without a parameter.
        if (IdCliente != 0)
            sql += QStringLiteral(" and IdCliente = :PIdCliente");
        TConsulta c(DatosBrivalaVR(), sql);
        c.ParamByName("PFechaInicial").SetAsString(MarcaTiempoATexto(FechaInicial.startOfDay()));
        c.ParamByName("PFechaFinal")
            .SetAsString(MarcaTiempoATexto(FechaFinal.addDays(1).startOfDay()));
        c.ParamByName("PIdEmpresa").SetAsInteger(Sesion().IdEmpresaActual());
        // Either of the two statuses qualifies, and the results are limited to the session's
        // company and till.
        c.ParamByName("PEstatus").SetAsInteger(2);
        c.ParamByName("PEstatus2").SetAsInteger(4);
        c.ParamByName("PIdCaja").SetAsInteger(Sesion().IdCajaActual());
        if (IdCliente != 0)
            c.ParamByName("PIdCliente").SetAsInteger(IdCliente);
        c.Open();
        return LeerLista(c, origen);
    } catch (const std::exception& e) {
        EscribirLogExcepciones("Error al obtener las ventas " + origen + ": " + MensajeDe(e));
        return {};
    }
}

TPedido ObtenerPedidoPorIdPedidoWeb(int IdPedidoWeb)
{
    TPedido pedido;
    try {
        TConsulta c(DatosBrivalaVR(), "Select * From IdsPedidos where IDPedido = :PID");
        c.ParamByName("PID").SetAsInteger(IdPedidoWeb);
        // The final argument asks for Referencia too, which the lookups by local id and by folio
        // do not read.
        pedido = LeerPedidoUnico(c, "LNPedidos.ObtenerPedidoPorIdPedidoWeb", true);
    } catch (const std::exception& e) {
        pedido.IdPedido = 0;
        EscribirLogExcepciones(
            "Error al obtener el pedido LNPedidos.ObtenerPedidoPorIdPedidoWeb: " + MensajeDe(e));
    }
    return pedido;
}

int ObtenerIdUltimoPedido(int IdEmpresa)
{
    try {
        // MAX without grouping returns one row even when the company has no sales, with a NULL in
        // ID, so there is no empty result to test for.
        TConsulta c(
            DatosBrivalaVR(), "SELECT MAX(ID) as ID FROM IdsPedidos where IdEmpresa = :PIdEmpresa");
        c.ParamByName("PIdEmpresa").SetAsInteger(IdEmpresa);
        c.Open();
        return c.FieldByName("ID").AsInteger();
    } catch (const std::exception& e) {
        EscribirLogExcepciones(
            "Oucrrio un error al obtener el Id del pedido LNPedidos.ObtenerIdUltimoPedido "
            + MensajeDe(e));
        return 0;
    }
}

void MarcarPedidoComoFacturado(int IdPedidoWeb)
{
    try {
        // Matches on the office's id, not the local one. An id that matches no row changes nothing
        // and logs nothing, and the caller is not told of a failure either.
        TConsulta c(DatosBrivalaVR(),
            "Update IdsPedidos set IdEstatus = :PIdEstatus where IDPedido = :PIdPedidoWeb");
        c.ParamByName("PIdEstatus").SetAsInteger(EstatusPedidoFacturado);
        c.ParamByName("PIdPedidoWeb").SetAsInteger(IdPedidoWeb);
        c.ExecSQL();
    } catch (const std::exception& e) {
        EscribirLogExcepciones("Ocurrió un error al marcar el pedido como facturado: "
            + QString::number(IdPedidoWeb) + " LNPedidos.MarcarPedidoComoEnviado, " + MensajeDe(e));
    }
}

APedido ObtenePedidosPorFechaHoraEstatus(
    int IdEmpresa, int Estatus, int IdCaja, const QDate& FechaInicial, const QDate& FechaFinal)
{
    const QString origen = QStringLiteral("LNPedidos.ObtenePedidosPorFechaHoraEstatus");
    try {
        TConsulta c(DatosBrivalaVR(),
            "Select * From IdsPedidos WHERE Fecha BETWEEN :PFechaInicial and :PFechaFinal and "
            "IdEmpresa = :PIdEmpresa and IdEstatus = :PEstatus and IdCaja = :PIdCaja");
        EnlazarRangoFechas(c, FechaInicial, FechaFinal);
        // Company and till come from the caller here, not from the session as in
        // ObtenerPedidosPorFechaEstatusCliente, so another till's sales can be listed.
        c.ParamByName("PIdEmpresa").SetAsInteger(IdEmpresa);
        c.ParamByName("PEstatus").SetAsInteger(Estatus);
        c.ParamByName("PIdCaja").SetAsInteger(IdCaja);
        c.Open();
        // Open sales have no completion time yet.
        return LeerLista(c, origen, true);
    } catch (const std::exception& e) {
        EscribirLogExcepciones("Error al obtener las ventas " + origen + ": " + MensajeDe(e));
        return {};
    }
}

TPedido ObtenerPedidoPorIdPedidoLocal(int IdPedido)
{
    TPedido pedido;
    try {
        TConsulta c(DatosBrivalaVR(), "Select * From IdsPedidos where ID = :PID");
        c.ParamByName("PID").SetAsInteger(IdPedido);
        pedido = LeerPedidoUnico(c, "LNPedidos.ObtenerPedidoPorIdPedidoLocal");
    } catch (const std::exception& e) {
        pedido.IdPedido = 0;
        EscribirLogExcepciones(
            "Error al obtener el pedido LNPedidos.ObtenerPedidoPorIdPedidoLocal: " + MensajeDe(e));
    }
    return pedido;
}

bool ObtenerVentasEnviadas(int IdPedido)
{
    try {
        TConsulta c(DatosBrivalaVR(), "Select IdEstatus From IdsPedidos where ID = :PID");
        c.ParamByName("PID").SetAsInteger(IdPedido);
        c.Open();
        // True just for status 3, the one EstatusConciliado treats as cancelled by the office. A
        // missing sale gives false, and so does a failed query, so false does not prove that the
        // sale is still valid.
        return !c.IsEmpty() && c.FieldByName("IdEstatus").AsInteger() == 3;
    } catch (const std::exception& e) {
        EscribirLogExcepciones(
            "Error al validar venta cancelada LNPedidos.ObtenerVentasEnviadas: " + MensajeDe(e));
        return false;
    }
}

void MarcarPedidoComoEnviado(
    int IdPedidoWeb, int IdPedido, const QString& NumeroOrden, const QString& Origen)
{
    try {
        // Storing the office's id is what ties the two records: lookups by IdPedidoWeb and the
        // later update with the office's data depend on it. NumeroOrden and Origen serve only the
        // log message.
        TConsulta c(DatosBrivalaVR(),
            "Update IdsPedidos set Enviado = 1, IDPedido = :PIdPedidoWeb, FechaHoraEnvioWeb = "
            ":PFecha where ID = :PIdLocal");
        c.ParamByName("PIdPedidoWeb").SetAsInteger(IdPedidoWeb);
        c.ParamByName("PFecha").SetAsString(DateTimeToTexto(QDateTime::currentDateTime()));
        c.ParamByName("PIdLocal").SetAsInteger(IdPedido);
        c.ExecSQL();
    } catch (const std::exception& e) {
        EscribirLogExcepciones("Ocurrió un error al actualizar el IdWeb: "
            + QString::number(IdPedidoWeb) + " de la venta: " + NumeroOrden
            + ". LNPedidos.MarcarPedidoComoEnviado, " + Origen + MensajeDe(e));
    }
}

void MarcarPedidoComoEnviadoDatosWeb(int IdEstatus, int CorteCaja, int IdPedidoWeb,
    double ImporteTotal, double Saldo, double ImportePagado, int IdAlmacen, int IdPedido)
{
    try {
        // The local sale is read first because both reconciliations compare against it. If it
        // cannot be read its IdPedido is 0, the office's money is taken, and the equality test
        // below fails, so the update is still attempted.
        const TPedido local = ObtenerPedidoPorIdPedidoLocal(IdPedido);
        // If the local sale has 100 paid and a balance of 0, and the office reports 60 paid and 40
        // owed, the local 0 and 100 stay: the office has not yet counted all the payments.
        const TImportesWeb importes
            = ImportesConciliados(local, { ImporteTotal, Saldo, ImportePagado });
        const int estatus = EstatusConciliado(
            local.IdEstatus, IdEstatus, VidaOficinaVenta::Leer(IdPedido).CanceladaEnCaja);
        // Compared after reconciling, so figures the local sale has overruled do not cause a
        // write. Exact comparison of the amounts is enough, as a tiny difference costs just one
        // more update.
        const bool igual = local.IdPedido >= 1 && local.IdEstatus == estatus
            && local.ImporteTotal == importes.total && local.Saldo == importes.saldo
            && local.ImportePagado == importes.pagado
            && local.CorteCajaRealizado == (CorteCaja != 0);
        if (igual)
            return;
        // The row must carry both ids and not be pending, so a sale still waiting with local
        // changes is not overwritten by the office's listing.
        TConsulta c(DatosBrivalaVR(),
            "UPDATE IdsPedidos SET IdEstatus = :PIdEstatus, ImporteTotal = :PImporteTotal, Saldo = "
            ":PSaldo, ImportePagado = :PImportePagado, CorteCajaRealizado = :PCorte, Enviado = 1, "
            "Numero = :PIdPedido, IdAlmacen = :PAlmacen WHERE ID = :PIdLocal AND IDPedido = "
            ":PIdPedido AND Pendiente = :PPendiente");
        c.ParamByName("PIdEstatus").SetAsInteger(estatus);
        c.ParamByName("PImporteTotal").SetAsFloat(importes.total);
        c.ParamByName("PSaldo").SetAsFloat(importes.saldo);
        c.ParamByName("PImportePagado").SetAsFloat(importes.pagado);
        c.ParamByName("PCorte").SetAsInteger(CorteCaja);
        c.ParamByName("PAlmacen").SetAsInteger(IdAlmacen);
        // This one parameter is used twice in the statement: it becomes Numero and also has to
        // equal the stored IDPedido.
        c.ParamByName("PIdPedido").SetAsInteger(IdPedidoWeb);
        c.ParamByName("PPendiente").SetAsString(QStringLiteral("0"));
        c.ParamByName("PIdLocal").SetAsInteger(IdPedido);
        c.ExecSQL();
    } catch (const std::exception& e) {
        EscribirLogExcepciones(
            "Ocurrió un error al actualizar el Pedido con IdWeb: " + QString::number(IdPedidoWeb)
            + " . LNPedidos.MarcarPedidoComoEnviado " + MensajeDe(e));
    }
}

bool ValidarVentasPendientesEnviar(int IdVentaActual)
{
    EscribirLogOperaciones(
        QStringLiteral("Se inició la validación de ventas pendientes de enviar"));
    // A sale that is both pending and unsent is counted twice, which does not matter because only
    // a sum above 0 is asked for; the number is not a count of sales. Unlike the functions above,
    // a database error here goes on to the caller.
    const int porEnviar = ContarPorEnviar("Pendiente = '1'", IdVentaActual)
        + ContarPorEnviar("Enviado = 0", IdVentaActual);
    EscribirLogOperaciones(
        QStringLiteral("Se Terminó la validación de ventas pendientes de enviar"));
    return porEnviar > 0;
}

}
