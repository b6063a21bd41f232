/*
 * Uploads a sale's unsent payment rows from the local database to the office web service, one call
 * per row, and marks each clearly accepted row so that later runs skip it. EnviarPagosVenta and
 * EnviarPagosPedidoPendiente share the loop in Enviar; the TTrato they pass decides whether a
 * failure is raised or only logged, and whether a refusal marks the order as pending. The result
 * tells whether the run got to its end, while the reference flag tells whether a payment went
 * wrong. That flag is only ever lowered here, so callers must set it to true first and read both.
 */
#include "sales/CDPedidos.h"

#include "core/Logs.h"
#include "core/LogsRed.h"
#include "core/database/BaseDatosLocal.h"
#include "core/downloads/EstadoSincronizacion.h"
#include "platform/db/Consulta.h"
#include "platform/rtl/Errores.h"
#include "platform/rtl/Fechas.h"
#include "sales/VidaOficinaVenta.h"
#include "services/Credenciales.h"
#include "services/wsComercial.h"

namespace {

// What a refused payment does besides clearing the upload flag.
enum class TTrato { Venta, Pendiente };

// A cash sale, a credit sale paid in part at the counter, or a credit sale that took a later
// payment: a credit sale with nothing paid at the counter has payment rows only from later
// payments, and those must reach the office too.
bool LlevaPagos(const QString& numeroOrden)
{
    // The answer comes from the sale's charge row, picked by movement type and reference, and not
    // from its payment rows.
    TConsulta c(DatosBrivalaVR(),
        "SELECT TipoPagoCreCon, ContienePagoVentaCredito FROM IdsMovtosVentas WHERE "
        "NumeroOrdenPedido = :NumeroOrdenPedido AND TipoMovimiento = :TipoMovimiento AND "
        "Referencia = :Referencia");
    c.ParamByName("NumeroOrdenPedido").SetAsString(numeroOrden);
    c.ParamByName("TipoMovimiento").SetAsString(QStringLiteral("C"));
    c.ParamByName("Referencia").SetAsString(QStringLiteral("Monto Total Pedido Nuevo"));
    c.Open();
    const int tipo = c.FieldByName("TipoPagoCreCon").AsInteger();
    // Either test is enough: type 1 or 2 passes alone, and another type, such as 0, passes only
    // when ContienePagoVentaCredito holds some text.
    return tipo == 1 || tipo == 2
        || !c.FieldByName("ContienePagoVentaCredito").AsString().isEmpty();
}

int IdFormaPago(const QString& tipoPago)
{
    TConsulta c(DatosBrivalaVR(),
        "SELECT IdFormaPago From IdsFormasPagoPorCaja WHERE FormaPago = :Descripcion");
    // Trimmed because the comparison is by text, and padding around the stored payment type could
    // miss the catalogue entry.
    c.ParamByName("Descripcion").SetAsString(tipoPago.trimmed());
    c.Open();
    return c.Fields(0).AsInteger();
}

void MarcarPagoEnviado(int idMovto, int idPagoWeb)
{
    // Flag, office id and time go in one statement, so a row never carries the flag without its
    // IdPagoWeb. Once the flag is 1, the query in Enviar no longer picks the row.
    TConsulta c(DatosBrivalaVR(),
        "UPDATE IdsMovtosVentas SET EnviadoWeb = 1, IdPagoWeb = :PIdPagoWeb, FechaHoraEnvioWeb = "
        ":FechaHoraEnvioWeb WHERE IdMovtoVenta = :PIdMovto");
    c.ParamByName("PIdPagoWeb").SetAsInteger(idPagoWeb);
    c.ParamByName("FechaHoraEnvioWeb").SetAsString(DateTimeToTexto(QDateTime::currentDateTime()));
    c.ParamByName("PIdMovto").SetAsInteger(idMovto);
    c.ExecSQL();
}

QString Entrecomillado(const QString& texto)
{
    return u'"' + texto + u'"';
}

const QString ErrorPagosPendientes
    = QStringLiteral("Error al enviar pagos por pedido pendientes: ");

// Marks an accepted payment. A pending sale's payment that cannot be marked is logged and keeps
// the sale pending, so that the next run finds it in the central copy.
void MarcarAceptado(const QString& numeroOrden, int idMovto, const respuesta& r, int idPedidoWeb,
    TTrato trato, bool& correcto)
{
    try {
        const int idPagoWeb = ValorComoId(r);
        // Checked before the update, because a marked row drops out of later uploads and a
        // doubtful id would then stay as the final one.
        if (!VidaOficinaVenta::IdPagoClaro(numeroOrden, idMovto, idPagoWeb)) {
            // Not marked: the next upload asks the office what it holds of the sale.
            correcto = false;
            EscribirLogExcepciones("Respuesta poco clara del pago de la venta: " + numeroOrden
                + " IdPagoWeb: " + QString::number(idPagoWeb));
            return;
        }
        MarcarPagoEnviado(idMovto, idPagoWeb);
    } catch (const std::exception& e) {
        // This rethrow passes through Enviar, whose own try covers only the service call, and ends
        // in the handler of EnviarPagosVenta. The remaining payments of the sale are not tried in
        // that run.
        if (trato == TTrato::Venta)
            throw;
        correcto = false;
        EscribirLogExcepciones("Error al marcar con enviado el pago pendiente: IdVenta: "
            + QString::number(idPedidoWeb) + " IdPagoWeb:" + TextoRedParaLog(r.valorRespuesta) + " "
            + TextoRedParaLog(MensajeDe(e)));
    }
}

// Sends every unsent payment. A call that raises ends the run: for a pending sale it is logged
// here and the result is false; for a sale it reaches the caller.
bool Enviar(int idPedidoWeb, const QString& numeroOrden, int idCliente, const QDateTime& fecha,
    TTrato trato, bool& correcto)
{
    // Nothing to send counts as a finished run: the result is true and correcto keeps its value.
    if (!LlevaPagos(numeroOrden))
        return true;
    // A null flag means unsent just as 0 does, so both are tested; a plain comparison with 0 would
    // leave out the null rows.
    TConsulta pagos(DatosBrivalaVR(),
        "SELECT IdMovtoVenta, TipoPago, ImporteMovimiento as Importe, CambioVenta as CambioTotal, "
        "ReferenciaFormaPago, ClaveMoneda, ValorTipoCambio FROM IdsMovtosVentas WHERE "
        "(EnviadoWeb = 0 or EnviadoWeb IS Null) and NumeroOrdenPedido = :NumeroOrdenPedido AND "
        "Referencia= :Referencia ORDER BY IdMovtoVenta");
    pagos.ParamByName("NumeroOrdenPedido").SetAsString(numeroOrden);
    pagos.ParamByName("Referencia").SetAsString(QStringLiteral("PAGO"));
    const QString idVenta = "IdVenta: " + QString::number(idPedidoWeb) + " ";
    for (pagos.Open(); !pagos.Eof(); pagos.Next()) {
        const int formaPago = IdFormaPago(pagos.FieldByName("TipoPago").AsString());
        respuesta r;
        try {
            r = wsComercial::GetwsComercialSoap().AgregarPagoPorPedidoRetId(idPedidoWeb, formaPago,
                soap::Decimal(pagos.FieldByName("Importe").AsFloat()),
                pagos.FieldByName("ReferenciaFormaPago").AsString(), idCliente, fecha,
                soap::Decimal(pagos.FieldByName("CambioTotal").AsFloat()),
                soap::Decimal(pagos.FieldByName("ValorTipoCambio").AsFloat()),
                pagos.FieldByName("ClaveMoneda").AsString());
        } catch (const std::exception& e) {
            // Rows not reached yet keep their flag unset, so a later run selects them again,
            // together with the one whose call failed.
            if (trato == TTrato::Venta)
                throw;
            EscribirLogExcepciones(ErrorPagosPendientes + idVenta + TextoRedParaLog(MensajeDe(e)));
            return false;
        }
        if (Exitosa(r)) {
            MarcarAceptado(numeroOrden, pagos.FieldByName("IdMovtoVenta").AsInteger(), r,
                idPedidoWeb, trato, correcto);
            continue;
        }
        // A refusal, unlike an exception, concerns this row alone: it stays unmarked and the loop
        // goes on with the next payment. The result can therefore be true while correcto is false.
        correcto = false;
        if (trato == TTrato::Pendiente) {
            EscribirLogExcepciones(
                ErrorPagosPendientes + idVenta + TextoRedParaLog(r.mensajeRespuesta));
            continue;
        }
        CDPedidos::MarcarPedidoPendientePorNumeroOrden(numeroOrden);
        EscribirLogExcepciones("No se pudo enviar el pago de la venta con Folio = "
            + Entrecomillado(numeroOrden) + ":" + TextoRedParaLog(r.mensajeRespuesta));
    }
    return true;
}

}

namespace CDPedidos {

void MarcarPedidoPendientePorNumeroOrden(const QString& NumeroOrden)
{
    // The order is located in three steps: the service user gives the register number, that number
    // gives the register and warehouse ids, and these narrow the update together with the order
    // number. Errors are left to the caller.
    TConsulta configuracion(
        DatosBrivalaVR(), "SELECT NumeroCaja FROM IdsConfiguracion WHERE Usuario = :PUsuario");
    configuracion.ParamByName("PUsuario")
        .SetAsString(CredencialesServicioRecortadas().EditUsuario.toLower());
    configuracion.Open();
    TConsulta caja(DatosBrivalaVR(),
        "SELECT IdCaja, IdAlmacen FROM IdsInformacionVendedor WHERE TipoCaja = 1 AND Caja = "
        ":PCaja");
    caja.ParamByName("PCaja").SetAsString(configuracion.FieldByName("NumeroCaja").AsString());
    caja.Open();
    int idCaja = 0;
    int idAlmacen = 0;
    // With several matching rows the last one wins: (3, 1) followed by (5, 2) leaves register 5
    // and warehouse 2. With no row both ids stay 0, and the update touches only an order stored
    // with those zeros.
    for (; !caja.Eof(); caja.Next()) {
        idCaja = caja.FieldByName("IdCaja").AsInteger();
        idAlmacen = caja.FieldByName("IdAlmacen").AsInteger();
    }
    TConsulta marca(DatosBrivalaVR(),
        " UPDATE IdsPedidos SET Pendiente = :Pendiente WHERE NumeroOrden = :NumeroOrden  AND "
        "IdCaja = :IdCaja  AND IdAlmacen = :IdAlmacen ");
    marca.ParamByName("Pendiente").SetAsString(QStringLiteral("1"));
    marca.ParamByName("NumeroOrden").SetAsString(NumeroOrden);
    marca.ParamByName("IdCaja").SetAsInteger(idCaja);
    marca.ParamByName("IdAlmacen").SetAsInteger(idAlmacen);
    marca.ExecSQL();
}

bool EnviarPagosVenta(const QString& IdPedidoWeb, const QString& NumeroOrden,
    const QString& IdCliente, const QDateTime& FechaPago, bool& EnvioCorrecto)
{
    try {
        // The ids arrive as text and toInt gives 0 for text that is not a number, so callers must
        // pass numeric ids.
        return Enviar(IdPedidoWeb.toInt(), NumeroOrden, IdCliente.toInt(), FechaPago, TTrato::Venta,
            EnvioCorrecto);
    } catch (const std::exception& e) {
        EscribirLogExcepciones("Ocurrió una excepción al enviar el pago de la venta con Folio = "
            + Entrecomillado(NumeroOrden) + ": " + NombreClase(e) + ": "
            + TextoRedParaLog(MensajeDe(e)));
        EnvioCorrecto = false;
        // Done before marking the order, so that synchronization is told to stop even when the
        // mark below fails.
        EstadoSincronizacion().DetenerSincronizacion();
        // Marking uses the local database, which may be what failed in the first place. Its own
        // try keeps a second exception from escaping, and the caller still gets false.
        try {
            MarcarPedidoPendientePorNumeroOrden(NumeroOrden);
        } catch (const std::exception& marca) {
            EscribirLogExcepciones(NombreClase(marca) + ": " + TextoRedParaLog(MensajeDe(marca)));
        }
        return false;
    }
}

bool EnviarPagosPedidoPendiente(const QString& IdPedidoWeb, const QString& NumeroOrden,
    const QString& IdCliente, const QDateTime& FechaPago, bool& EnvioCorrecto)
{
    try {
        return Enviar(IdPedidoWeb.toInt(), NumeroOrden, IdCliente.toInt(), FechaPago,
            TTrato::Pendiente, EnvioCorrecto);
    } catch (const std::exception& e) {
        // Reached by errors Enviar does not handle for a pending sale, such as a failed local
        // query. The order is not marked again and synchronization is not stopped, unlike in
        // EnviarPagosVenta.
        EscribirLogExcepciones(ErrorPagosPendientes + TextoRedParaLog(MensajeDe(e)));
        EnvioCorrecto = false;
        return false;
    }
}

void EnviarPedidoCONTPAQiComercial(int IdPedidoWeb)
{
    try {
        wsComercial::GetwsComercialSoap().EnviarCONTPAQiComercial(
            IdPedidoWeb, QString(), QString(), QString());
    } catch (const std::exception& e) {
        // The failure ends in the log: the caller gets no result and carries on as after a
        // successful call.
        EscribirLogExcepciones(NombreClase(e)
            + " Error al enviar pedido a contpaq comercial : " + TextoRedParaLog(MensajeDe(e)));
    }
}

}
