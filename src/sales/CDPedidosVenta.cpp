/*
 * Stores sales in the local database: new ones, held ones being updated or completed, and later
 * payments on credit sales. Each full store is a lambda that Guardar runs in one transaction; it
 * fills a TAvance with the ids reached and the error text of the current step. Order matters
 * inside it, since the header gives the sale id, the payment header gives the payment id, and the
 * payment rows need both. The sale in memory, TVentaEnCurso, is changed only after the transaction
 * has ended well, and on the main thread.
 */
#include "sales/CDPedidos.h"

#include "core/Logs.h"
#include "core/database/BaseDatosLocal.h"
#include "core/database/TransaccionBD.h"
#include "masterdata/CDMonedas.h"
#include "masterdata/CDTiposCambios.h"
#include "masterdata/RedondeoEmpresa.h"
#include "platform/db/Consulta.h"
#include "platform/rtl/Errores.h"
#include "platform/rtl/Fechas.h"
#include "platform/rtl/Reloj.h"
#include "platform/ui/HiloPrincipal.h"
#include "platform/ui/Mensajes.h"
#include "sales/AdeudoCredito.h"
#include "sales/CDImpuestosDetalles.h"
#include "sales/CDMovtos.h"
#include "sales/CDPedidosDetalle.h"
#include "sales/CambioVenta.h"
#include "sales/EncabezadoVenta.h"
#include "sales/VentaEnCurso.h"

#include <algorithm>

namespace {

// Guardar places these between the exception's class name and its message, so the spaces at both
// ends act as separators.
const char* const ErrorEncabezado = " Error Insertar Pedido : ";
const char* const ErrorMovimiento = " Error Insertar Encabezado Movimiento Venta : ";
const char* const ErrorPago = " Error Insertar Movimiento Venta : ";

// What the store reached, so that a failure is reported with the text of its step.
struct TAvance {
    // Starts at the header step; each later step replaces it before doing its work, so an
    // exception finds the text of the step it came from.
    const char* error = ErrorEncabezado;
    int idVenta = 0;
    int idPago = 0;
};

QString MarcaCredito(const TVentaPorGuardar& venta)
{
    // A cash sale gets an empty mark even with AplicarPago set; only credit together with a
    // payment gives "SI".
    return venta.Credito && venta.AplicarPago ? QStringLiteral("SI") : QString();
}

bool LlevaPagos(const TVentaPorGuardar& venta)
{
    // The one case without payments is credit with AplicarPago false; a cash sale has them
    // whatever AplicarPago says.
    return !venta.Credito || venta.AplicarPago;
}

int ReciboTarjeta(const QString& formaPago)
{
    TConsulta c(DatosBrivalaVR(),
        "SELECT ContabilizaDocumento FROM IdsFormasPago WHERE Descripcion = :PDescripcion");
    c.ParamByName("PDescripcion").SetAsString(formaPago.trimmed());
    c.Open();
    // The field is compared as text: exactly "-1" gives 1, and any other content gives 0.
    return c.Fields(0).AsString() == QStringLiteral("-1") ? 1 : 0;
}

double TipoCambioFila(const TPagoCapturado& pago, const TVentaPorGuardar& venta)
{
    // The base currency is worth 1 by definition, so it needs no stored exchange rate.
    if (pago.ClaveMoneda == venta.ClaveMonedaBase)
        return 1;
    return CDTiposCambios::ObtenerValorTipoCambioPorClave(pago.ClaveMoneda);
}

QString NumeroOrdenDe(int idVenta)
{
    TConsulta c(DatosBrivalaVR(), "SELECT NumeroOrden FROM IdsPedidos WHERE ID = :PID");
    c.ParamByName("PID").SetAsInteger(idVenta);
    c.Open();
    // Raising here, inside the caller's transaction, undoes the store instead of writing payments
    // with no order number.
    if (c.IsEmpty())
        throw EConvertError("No existe la venta " + QString::number(idVenta));
    return c.FieldByName("NumeroOrden").AsString();
}

// What the sale still owes once its payments are stored, in the sale's currency: all of it on
// credit without a payment, the balance the payment window left otherwise (never below 0).
double SaldoAlGuardar(const TVentaPorGuardar& venta, double total)
{
    if (!LlevaPagos(venta))
        return total;
    // With a total of 100, a balance of 30 stays 30, a balance of -20 (change to give back)
    // becomes 0, and 130 is cut to 100. The total must not be negative, since std::clamp needs its
    // lower bound not to exceed the upper one.
    return std::clamp(RedondearDecimalesEmpresa(venta.SaldoPorPagar), 0.0, total);
}

// The sale's own money on its header, in the sale's currency.
void EscribirImportes(int idVenta, const TVentaPorGuardar& venta)
{
    // The total is rounded first and the balance is limited to it, so the paid part is a plain
    // difference: a total of 100 with 30 owing gives 70 paid, and credit without a payment gives
    // 100 owing and 0 paid.
    const double total = RedondearDecimalesEmpresa(venta.Total);
    const double saldo = SaldoAlGuardar(venta, total);
    TConsulta c(DatosBrivalaVR(),
        "Update IdsPedidos set ImporteTotal = :PImporteTotal, ImportePagado = :PImportePagado, "
        "Saldo = :PSaldo Where ID = :PID");
    c.ParamByName("PImporteTotal").SetAsFloat(total);
    c.ParamByName("PImportePagado").SetAsFloat(RedondearDecimalesEmpresa(total - saldo));
    c.ParamByName("PSaldo").SetAsFloat(saldo);
    c.ParamByName("PID").SetAsInteger(idVenta);
    c.ExecSQL();
}

// A credit sale's header after a later payment: what it still owes and what it has been paid.
void EscribirSaldoCredito(int idVenta)
{
    const double saldo = AdeudoCredito::DeVenta(idVenta).Venta;
    // The paid amount is worked out again from the total instead of being added to, so repeating
    // the update with the same debt changes nothing. A header without ImporteTotal is left as it
    // is, its balance included.
    TConsulta c(DatosBrivalaVR(),
        "Update IdsPedidos set Saldo = :PSaldo, ImportePagado = ImporteTotal - :PDebe Where ID = "
        ":PID AND ImporteTotal IS NOT NULL");
    c.ParamByName("PSaldo").SetAsFloat(saldo);
    c.ParamByName("PDebe").SetAsFloat(saldo);
    c.ParamByName("PID").SetAsInteger(idVenta);
    c.ExecSQL();
}

// The payment header, the charge and the payments of a stored header, and its money.
void GuardarCobro(TAvance& avance, const QString& numeroOrden, const TVentaPorGuardar& venta)
{
    // Still runs under the header's error text, because the amounts belong to the header row.
    EscribirImportes(avance.idVenta, venta);
    avance.error = ErrorMovimiento;
    avance.idPago = CDMovtos::InsertarPagoCompra(venta.Total, avance.idVenta, numeroOrden);
    // The charge is written for every sale, also for credit with nothing paid, which ends just
    // below without payment rows.
    CDMovtos::InsertarCargo({ RedondearDecimalesEmpresa(venta.Total), avance.idVenta, numeroOrden,
        venta.Credito ? 1 : 2, MarcaCredito(venta), venta.ValorTipoCambio, venta.ClaveMoneda });
    if (!LlevaPagos(venta))
        return;
    avance.error = ErrorPago;
    CDPedidos::GuardaDetallePagoCompras(avance.idVenta, avance.idPago, venta);
}

// Only payments, on a credit sale already stored.
void GuardarSoloPagos(TAvance& avance, int idVenta, const TVentaPorGuardar& venta)
{
    avance.error = ErrorPago;
    avance.idVenta = idVenta;
    // The payment header was created when the sale was first stored, so it is looked up and
    // reused. An id of 0 means there is none to hang the payments on, and the store is abandoned.
    avance.idPago = CDMovtos::ObtenerIdPagoCompraPorIdVenta(idVenta);
    if (avance.idPago == 0)
        throw EConvertError("La venta " + QString::number(idVenta) + " no tiene pagos");
    CDPedidos::GuardaDetallePagoCompras(idVenta, avance.idPago, venta);
    // Must follow the payment rows, so that the debt read for the header already counts them.
    EscribirSaldoCredito(idVenta);
}

void MarcarPendiente(int idVenta)
{
    // Errors are not caught here: AgregarPagoCredito needs them to undo its transaction, and
    // MarcarPedidoPendiente turns them into a response.
    TConsulta c(DatosBrivalaVR(), "Update IdsPedidos set Pendiente = 1 Where ID = :PIdVenta");
    c.ParamByName("PIdVenta").SetAsInteger(idVenta);
    c.ExecSQL();
}

void CompletarEnEspera(int idVenta, const TVentaPorGuardar& venta)
{
    // Closes the held sale: besides discounts and seller it sets the status, the finishing time
    // and the credit days, which ActualizarDescuentosEnEspera leaves alone.
    TConsulta c(DatosBrivalaVR(),
        "Update IdsPedidos Set DescuentoTotal = :PDescuentoTotal, PorcDescuentoGlobal = "
        ":PPorcDescuentoGlobal, IdEstatus = '2', IdVendedor = :PIdVendedor, FechaTermino  = "
        ":PFechaTermino, DiasCredito = :PDiasCredito Where ID = :PID");
    c.ParamByName("PDescuentoTotal").SetAsFloat(venta.DescuentoTotal);
    c.ParamByName("PPorcDescuentoGlobal").SetAsFloat(venta.PorcDescuentoGlobal);
    c.ParamByName("PIdVendedor").SetAsInteger(venta.IdVendedor);
    c.ParamByName("PFechaTermino").SetAsString(DateTimeToTexto(::Ahora()));
    c.ParamByName("PDiasCredito").SetAsInteger(venta.DiasCredito);
    c.ParamByName("PID").SetAsInteger(idVenta);
    // ExecSQL gives the number of rows changed; 0 means the id matches no sale, and raising keeps
    // taxes and payments from being stored for it.
    if (c.ExecSQL() == 0)
        throw EConvertError("No existe la venta " + QString::number(idVenta));
}

void ActualizarDescuentosEnEspera(int idVenta, const TVentaPorGuardar& venta)
{
    TConsulta c(DatosBrivalaVR(),
        "Update IdsPedidos Set DescuentoTotal = :PDescuentoTotal, PorcDescuentoGlobal = "
        ":PPorcDescuentoGlobal, IdVendedor = :PIdVendedor Where ID = :PID");
    c.ParamByName("PDescuentoTotal").SetAsFloat(venta.DescuentoTotal);
    c.ParamByName("PPorcDescuentoGlobal").SetAsFloat(venta.PorcDescuentoGlobal);
    c.ParamByName("PIdVendedor").SetAsInteger(venta.IdVendedor);
    c.ParamByName("PID").SetAsInteger(idVenta);
    if (c.ExecSQL() == 0)
        throw EConvertError("No existe la venta " + QString::number(idVenta));
}

// Stores the held sale's lines as they are now: the new ones are added, the stored ones
// rewritten by their ids; kind 3 also its discounts; its tax rows become the sale's. One
// transaction. The stored id of every line, in the order of the lines.
std::vector<int> GuardarLineasEnEspera(int tipo, const TVentaPorGuardar& venta)
{
    const int id = venta.IdVentaEnEspera;
    std::vector<int> ids;
    EnTransaccion([&] {
        if (tipo == 3)
            ActualizarDescuentosEnEspera(id, venta);
        // The line functions report failure in their response. Turning that into an exception
        // makes the block fail as a whole, so lines are not left half stored.
        const auto exigir = [](const TRespuesta& r) {
            if (r.IdRespuesta != 0)
                throw EConvertError(r.MensajeRespuesta);
            return r;
        };
        exigir(CDPedidosDetalle::ModificarPedidoDetalle(venta.Detalles));
        // Works on a copy of each line because the sale is const and the line needs the held
        // sale's id. One id is kept per line, new or stored, which keeps the list aligned with the
        // lines.
        for (TPedidoDetalle d : venta.Detalles) {
            d.IdPedido = id;
            ids.push_back(exigir(CDPedidosDetalle::AgregarPedidoDetalleConRespuesta(d))
                              .ValorRespuesta.toInt());
        }
        CDImpuestosDetalles::ReemplazarImpuestosVenta(id, venta.Impuestos);
        EncabezadoVenta::EscribirTotalAbierto(id, venta.Detalles);
    });
    return ids;
}

// The sale's new lines take the ids they were stored with; a line already stored keeps its own.
void TomarIdsGuardados(TVentaEnCurso& enCurso, const std::vector<int>& ids)
{
    TDetallesVenta& detalles = enCurso.DetallesVentaActual;
    // Lines and ids are matched by position, so the lines must keep the order they had when
    // stored. Line ids 7, 0, 0 with stored ids 7, 8, 9 become 7, 8, 9. Checking both sizes covers
    // lines added or removed in the meantime.
    for (std::size_t i = 0; i < detalles.size() && i < ids.size(); ++i)
        if (detalles[i].IdDetalleLocal == 0)
            detalles[i].IdDetalleLocal = ids[i];
}

TRespuesta ActualizarLineasEnEspera(int tipo, const TVentaPorGuardar& venta, TVentaEnCurso& enCurso)
{
    EscribirLogOperaciones(
        QStringLiteral("Se inició la actualización de la venta en espera: ") + venta.Folio);
    TRespuesta respuesta { 0, QStringLiteral("Éxito"), QString::number(venta.IdVentaEnEspera) };
    try {
        const std::vector<int> ids = GuardarLineasEnEspera(tipo, venta);
        // Waits until the transaction is over, so the lines in memory never take ids that were
        // rolled back.
        EjecutarEnHiloPrincipal([&] { TomarIdsGuardados(enCurso, ids); });
    } catch (const std::exception& e) {
        // The failure goes back as -1 with its text and no message is shown here, unlike in
        // Guardar, so telling the user is up to the caller.
        respuesta = { -1, NombreClase(e) + " " + MensajeDe(e), {} };
    }
    EscribirLogOperaciones(
        QStringLiteral("Se terminó la actualización de la venta en espera: ") + venta.Folio);
    return respuesta;
}

// Runs the store in one transaction and hands the stored ids to the sale, on the main thread.
template <class F>
TRespuesta Guardar(const QString& inicio, const QString& fin, F&& trabajo, bool creditoPorPagar,
    TVentaEnCurso& enCurso)
{
    EscribirLogOperaciones(inicio);
    // Declared outside the transaction so that the step reached and its ids are still readable
    // after a failure.
    TAvance avance;
    try {
        EnTransaccion([&] { trabajo(avance); });
    } catch (const std::exception& e) {
        const QString texto = NombreClase(e) + QLatin1String(avance.error) + MensajeDe(e);
        EscribirLogExcepciones(texto);
        ShowMessage(texto);
        EscribirLogOperaciones(fin);
        // The user has already seen the text and it is in the log, so the response is a default
        // one without the message. The sale in memory keeps its former state.
        return {};
    }
    // The lambda holds references to this function's locals, so the call has to finish running it
    // before Guardar returns.
    EjecutarEnHiloPrincipal([&] {
        enCurso.IdVentaActual = avance.idVenta;
        enCurso.IdPagoActual = avance.idPago;
        // When the flag is false the field keeps its value; it is not reset to 0.
        if (creditoPorPagar)
            enCurso.IdVentaCreditoPorPagar = avance.idVenta;
        enCurso.PromocionesContadasVenta.clear();
        enCurso.CantidadesPromocionVenta.clear();
        enCurso.VentaEjecutada = true;
    });
    EscribirLogOperaciones(fin);
    return { 0, QStringLiteral("Éxito"), QString::number(avance.idVenta) };
}

}

namespace CDPedidos {

TRespuesta GeneraVenta(const TVentaPorGuardar& Venta, TVentaEnCurso& EnCurso)
{
    const QString& folio = Venta.Folio;
    // An empty sale is refused, except when a stored credit sale is being paid, where only the
    // payments matter.
    if (Venta.IdVentaCreditoPorPagar == 0 && Venta.Detalles.empty()) {
        ShowMessage(QStringLiteral("No hay datos insertados"));
        return {};
    }
    const auto trabajo = [&](TAvance& avance) {
        if (Venta.IdVentaCreditoPorPagar != 0)
            return GuardarSoloPagos(avance, Venta.IdVentaCreditoPorPagar, Venta);
        // The header comes first because it yields both the sale id and the order number that the
        // charge and the payments carry.
        const EncabezadoVenta::TEncabezadoGuardado encabezado = EncabezadoVenta::GuardarEncabezado(
            Venta, QStringLiteral("PAGADO"), Venta.Credito ? 1 : 2);
        avance.idVenta = encabezado.IdPedido;
        GuardarCobro(avance, encabezado.NumeroOrden, Venta);
    };
    // True only for a new credit sale stored with a payment. Paying an existing one gives false,
    // even if it is credit and AplicarPago is set.
    const bool creditoPorPagar
        = Venta.IdVentaCreditoPorPagar == 0 && Venta.Credito && Venta.AplicarPago;
    return Guardar(QStringLiteral("Se inició el guardado de la venta: ") + folio,
        QStringLiteral("Se terminó el guardado de la venta: ") + folio, trabajo, creditoPorPagar,
        EnCurso);
}

TRespuesta ActualizarVentaEnEspera(int Tipo, const TVentaPorGuardar& Venta, TVentaEnCurso& EnCurso)
{
    // Types 1 and 3 save the lines and leave the sale on hold; only type 2 completes it. Any other
    // type gets a default response and touches nothing.
    if (Tipo == 1 || Tipo == 3)
        return ActualizarLineasEnEspera(Tipo, Venta, EnCurso);
    if (Tipo != 2)
        return {};
    const QString& folio = Venta.Folio;
    const auto trabajo = [&](TAvance& avance) {
        avance.idVenta = Venta.IdVentaEnEspera;
        // Goes first because it raises when the sale does not exist, before taxes or money are
        // written. This path stores no lines, so the completed sale keeps the ones saved earlier.
        CompletarEnEspera(avance.idVenta, Venta);
        CDImpuestosDetalles::ReemplazarImpuestosVenta(avance.idVenta, Venta.Impuestos);
        GuardarCobro(avance, NumeroOrdenDe(avance.idVenta), Venta);
    };
    return Guardar(QStringLiteral("Se inició la actualización de la venta en espera: ") + folio,
        QStringLiteral("Se terminó la actualización de la venta en espera: ") + folio, trabajo,
        Venta.Credito && Venta.AplicarPago, EnCurso);
}

void GuardaDetallePagoCompras(int IdVenta, int IdPago, const TVentaPorGuardar& Venta)
{
    const QString numeroOrden = NumeroOrdenDe(IdVenta);
    // A first pass collects the rate of every payment, because the change is shared out over all
    // the rows together. Rates and change stay parallel to Venta.Pagos, also for rows skipped
    // below.
    std::vector<double> tasas;
    for (const TPagoCapturado& fila : Venta.Pagos)
        tasas.push_back(TipoCambioFila(fila, Venta));
    const std::vector<double> cambios = RepartirCambio(
        Venta.Pagos, tasas, Venta.ClaveMonedaBase, CambioDeSaldo(Venta.SaldoPorPagar));
    for (std::size_t i = 0; i < Venta.Pagos.size(); ++i) {
        const TPagoCapturado& fila = Venta.Pagos[i];
        const std::optional<double> importe = ImporteFila(fila);
        // A row without an amount writes nothing, but its index still counts, so the rows after it
        // find their own rate and change.
        if (!importe)
            continue;
        const QString forma = fila.FormaPago.trimmed();
        // A form named after a currency is stored as cash; under that currency's name only when
        // the row is taken in a currency other than the base one, so that a row in the base
        // currency never reads as foreign cash.
        const bool moneda = !EsFormaEfectivo(forma) && CDMonedas::ExisteMonedaPorDescripcion(forma);
        // If the currency catalogue has "Dólares", a row with that form taken in USD against a
        // base of MXN is stored as "Efectivo" with "Dólares" as its foreign currency. The same
        // form taken in MXN is also "Efectivo", but with the foreign currency empty.
        const bool extranjera = moneda && fila.ClaveMoneda != Venta.ClaveMonedaBase;
        const bool efectivo
            = moneda || EsFilaEfectivo(forma, fila.ClaveMoneda, Venta.ClaveMonedaBase);
        // Each payment is written twice: here, under the payment header, with its change taken
        // out, and below as a sale movement that keeps the full amount and the change in separate
        // fields. Both use the same rate.
        CDMovtos::InsertarDetallePago(fila.FormaPago,
            RestaCantidadeDeCambio(*importe, cambios[i], tasas[i]), IdPago,
            QString::number(ReciboTarjeta(forma)), CDMovtos::IdMetodoPago(fila.FormaPago));
        CDMovtos::TPago pago;
        pago.Importe = *importe;
        pago.IdVenta = IdVenta;
        pago.TipoPago = efectivo ? QStringLiteral("Efectivo") : forma;
        pago.NumeroOrden = numeroOrden;
        // Cash carries no reference, so whatever was captured on the row is dropped.
        pago.ReferenciaFormaPago = efectivo ? QString() : fila.Referencia;
        pago.CambioVenta = cambios[i];
        pago.SinMarcaEnvio = !efectivo;
        pago.IdAlmacen = Venta.IdAlmacen;
        pago.ValorTipoCambio = tasas[i];
        pago.ClaveMoneda = fila.ClaveMoneda;
        pago.MonedaExtranjera = extranjera ? forma : QString();
        CDMovtos::InsertarPago(pago);
    }
}

TRespuesta AgregarPagoCredito(int IdVenta, const TVentaPorGuardar& Venta, TVentaEnCurso& EnCurso)
{
    const auto trabajo = [&](TAvance& avance) {
        GuardarSoloPagos(avance, IdVenta, Venta);
        // In the same transaction as the payments, so a later payment cannot be stored without its
        // sale being marked as pending. If the mark fails, the payments are undone too.
        MarcarPendiente(IdVenta);
    };
    return Guardar(QStringLiteral("Se inició el guardado de la venta: ") + Venta.Folio,
        QStringLiteral("Se terminó el guardado de la venta: ") + Venta.Folio, trabajo, false,
        EnCurso);
}

TRespuesta MarcarPedidoPendiente(int IdVenta)
{
    try {
        MarcarPendiente(IdVenta);
        // MarcarPendiente does not look at how many rows changed, so 0 says that the update ran,
        // not that a sale with this id was found.
        return { 0, QStringLiteral("Ëxito"), {} };
    } catch (const std::exception& e) {
        const QString texto = "Error al marcar como pendiente la venta con Id = "
            + QString::number(IdVenta) + " LNPedidos.MarcarPedidoPendiente: " + MensajeDe(e);
        EscribirLogExcepciones(texto);
        return { -1, texto, {} };
    }
}

QString ObtenerClaveMonedaBasePedido(int IdVenta)
{
    try {
        TConsulta c(
            DatosBrivalaVR(), "Select ClaveMonedaBase from IdsPedidos where ID = :PIdVenta");
        c.ParamByName("PIdVenta").SetAsInteger(IdVenta);
        c.Open();
        return c.FieldByName("ClaveMonedaBase").AsString();
    } catch (const std::exception& e) {
        EscribirLogExcepciones(
            "Error al obtener Moneda Base de la venta con Id = " + QString::number(IdVenta)
            + " LNPedidos.ObtenerClaveMonedaBasePedido: " + MensajeDe(e));
        // An empty key stands for a failed read, already logged, so callers must not take it for a
        // currency.
        return {};
    }
}

}
