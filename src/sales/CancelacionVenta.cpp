/*
 * Cancels a sale at the till and counters its payments with movements of their own. The Validar
 * functions give the reasons to refuse; CancelarVenta repeats the office check and does its writes
 * in one transaction, which ContrarrestarPagosVenta joins. InsertarMovimientosCancelacion runs
 * only the countering part, in a separate transaction. Failures inside the steps travel as
 * exceptions, so that the transaction is undone before they are logged.
 */
#include "sales/CancelacionVenta.h"

#include "core/Logs.h"
#include "core/database/TransaccionBD.h"
#include "core/downloads/EstadoSincronizacion.h"
#include "platform/db/Consulta.h"
#include "platform/db/ErrorBaseDatos.h"
#include "platform/rtl/Errores.h"
#include "platform/rtl/Fechas.h"
#include "platform/rtl/Reloj.h"
#include "sales/ListadoVentas.h"
#include "sales/VidaOficinaVenta.h"

namespace {

void Ejecutar(const QString& sql, int idPedido, const QString& texto = QString())
{
    TConsulta c(DatosBrivalaVR(), sql);
    c.ParamByName("PID").SetAsInteger(idPedido);
    // The text is bound only when the statement names :PTexto, so a statement without it can leave
    // the argument out.
    if (sql.contains(QLatin1String(":PTexto")))
        c.ParamByName("PTexto").SetAsString(texto);
    c.ExecSQL();
}

QString IdEstatusCancelado()
{
    TConsulta c(DatosBrivalaVR(),
        "SELECT IdEstatusPedido FROM idsEstatusPedido WHERE Estatus = 'CANCELADO'");
    c.Open();
    // Throwing here, rather than returning an empty id, makes CancelarVenta undo the writes it has
    // already made.
    if (c.IsEmpty())
        throw EDatabaseError(QStringLiteral("No existe el estatus CANCELADO"));
    return c.FieldByName("IdEstatusPedido").AsString();
}

}

namespace CDPedidos {

QString ValidarCancelacionVenta(const QStringList* Fila)
{
    // This check has to stay first, since the ones below read through the pointer.
    if (!Fila)
        return QStringLiteral("Indique un registro de venta a cancelar");
    // Only the exact text "False" lets the row through; a blank or absent column is refused as if
    // the sale had been uploaded.
    if (Fila->value(HvEnWeb) != QLatin1String("False"))
        return QStringLiteral(
            "Sólo se pueden cancelar las ventas que no se han sincronizado a web");
    if (Fila->value(HvEstatus) == QLatin1String("CANCELADO"))
        return QStringLiteral("La venta ya se encuentra cancelada");
    return {};
}

QString ValidarVentaEnOficina(int IdPedido)
{
    if (!VidaOficinaVenta::EnLaOficina(VidaOficinaVenta::Leer(IdPedido)))
        return {};
    return QStringLiteral("La oficina central ya tiene esta venta o parte de ella, por eso no se "
                          "puede cancelar en la caja. Pida a la oficina central que la cancele; "
                          "la cancelación llegará a la caja al Sincronizar Ventas.");
}

bool VentaConCorteCaja(const QStringList& Fila)
{
    // An absent column reads as an empty text, which is not "0", so such a row counts as included
    // in a cut.
    return Fila.value(HvCorteCaja) != QLatin1String("0");
}

TRespuesta CancelarVenta(int IdPedido, const QString& NumeroOrden)
{
    // Declared outside the transaction so that a refusal, which is not an exception, can be told
    // apart from a failure afterwards: 1 for the first, -1 for the second.
    QString rechazo;
    try {
        EnTransaccion([&] {
            // Checked before the first write, so leaving the block on a refusal ends a transaction
            // that has changed nothing.
            rechazo = ValidarVentaEnOficina(IdPedido);
            if (!rechazo.isEmpty())
                return;
            Ejecutar("INSERT INTO idsPedidosCancelados (IdPedido, NumeroOrden) VALUES (:PID, "
                     ":PTexto)",
                IdPedido, NumeroOrden);
            Ejecutar("UPDATE IdsPedidos SET FechaHoraCancelacion = :PTexto WHERE ID = :PID",
                IdPedido, DateTimeToTexto(Ahora()));
            Ejecutar("UPDATE IdsPedidos SET IdEstatus = :PTexto WHERE ID = :PID", IdPedido,
                IdEstatusCancelado());
            ContrarrestarPagosVenta(NumeroOrden);
        });
        if (!rechazo.isEmpty())
            return { 1, rechazo, QString() };
        return { 0, QStringLiteral("Éxito"), QString::number(IdPedido) };
    } catch (const std::exception& e) {
        const QString texto = NombreClase(e) + " Error al cancelar la venta : " + MensajeDe(e);
        EscribirLogExcepciones(texto);
        return { -1, texto, QString() };
    }
}

// The query groups by the same pair, payment form and foreign currency, that its NOT EXISTS looks
// for, which is why a repeated run finds nothing to add. A null currency is read as '' on both
// sides, because in SQL null never equals null and such payments would be countered again. Two
// cash payments of 100 and 50 with changes of 0 and 20 become one movement of 150 with a change of
// 20.
void ContrarrestarPagosVenta(const QString& NumeroOrden)
{
    // Payments and their change summed per form and foreign currency, for the forms and
    // currencies not countered yet.
    TConsulta pagos(DatosBrivalaVR(),
        "SELECT p.TipoPago, COALESCE(p.MonedaExtranjera, '') AS MonedaExtranjera, "
        "SUM(p.ImporteMovimiento) AS Importe, SUM(COALESCE(p.CambioVenta, 0)) AS Cambio, "
        "MAX(p.ValorTipoCambio) AS ValorTipoCambio, MAX(p.ClaveMoneda) AS ClaveMoneda, "
        "MAX(p.IdAlmacen) AS IdAlmacen FROM IdsMovtosVentas p WHERE p.NumeroOrdenPedido = "
        ":POrden AND p.Referencia = 'PAGO' AND NOT EXISTS (SELECT 1 FROM IdsMovtosVentas c "
        "WHERE c.Referencia = 'CANCELACION' AND c.NumeroOrdenPedido = :POrden AND c.TipoPago = "
        "p.TipoPago AND COALESCE(c.MonedaExtranjera, '') = COALESCE(p.MonedaExtranjera, '')) "
        "GROUP BY p.TipoPago, COALESCE(p.MonedaExtranjera, '')");
    pagos.ParamByName("POrden").SetAsString(NumeroOrden);
    pagos.Open();
    // Taken once, so the movements of one cancellation share the same time.
    const QString ahora = MarcaTiempoATexto(Ahora());
    for (; !pagos.Eof(); pagos.Next()) {
        // The sums go in with the sign of the payments; the reference 'CANCELACION' is what sets
        // these rows apart, and what the query above looks for on a later run.
        TConsulta c(DatosBrivalaVR(),
            "INSERT INTO IdsMovtosVentas (TipoMovimiento, ImporteMovimiento, TipoPago, "
            "Referencia, NumeroOrdenPedido, FechaMovto, CambioVenta, EnviadoWeb, MonedaExtranjera, "
            "ValorTipoCambio, ClaveMoneda, IdAlmacen) VALUES ('A', :PImporte, :PTipoPago, "
            "'CANCELACION', :POrden, :PFecha, :PCambio, 1, :PMoneda, :PValor, :PClave, :PAlmacen)");
        c.ParamByName("PImporte").SetAsFloat(pagos.FieldByName("Importe").AsFloat());
        c.ParamByName("PTipoPago").SetAsString(pagos.FieldByName("TipoPago").AsString());
        c.ParamByName("POrden").SetAsString(NumeroOrden);
        c.ParamByName("PFecha").SetAsString(ahora);
        c.ParamByName("PCambio").SetAsFloat(pagos.FieldByName("Cambio").AsFloat());
        // A null currency is stored as '' here, which the query's COALESCE treats as equal to
        // null.
        c.ParamByName("PMoneda").SetAsString(pagos.FieldByName("MonedaExtranjera").AsString());
        c.ParamByName("PValor").SetAsFloat(pagos.FieldByName("ValorTipoCambio").AsFloat());
        c.ParamByName("PClave").SetAsString(pagos.FieldByName("ClaveMoneda").AsString());
        c.ParamByName("PAlmacen").SetAsInteger(pagos.FieldByName("IdAlmacen").AsInteger());
        c.ExecSQL();
    }
}

void InsertarMovimientosCancelacion(const QString& NumeroOrden)
{
    try {
        // The transaction lies inside the try, so a failure has left it before the handler writes
        // the log and stops the synchronization. The caller gets no result to check.
        EnTransaccion([&] { ContrarrestarPagosVenta(NumeroOrden); });
    } catch (const std::exception& e) {
        EscribirLogExcepciones(
            "Ocurrió una excepción en el proceso de Inserción movimientos cancelados: "
            + NombreClase(e) + " : " + MensajeDe(e));
        EstadoSincronizacion().DetenerSincronizacion();
    }
}

}
