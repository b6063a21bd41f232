#pragma once

#include "entities/EPedido.h"
#include "entities/ERespuesta.h"
#include "sales/VentaPorGuardar.h"

#include <QDateTime>
#include <QString>

// The sale headers (IdsPedidos): storing a paid general sale, the readers of pending, unsent and
// single sales and the sent marks.
namespace CDPedidos {

// Stores the paid general sale of the snapshot in one transaction: the header ("PAGADO")
// numbered with the register's next folio of the sale's payment kind, the folio advance, the
// lines, the tax lines, the completion values, the payment header, the charge and, for a cash
// sale or a credit sale with "Aplicar Pago", the payments. A kill at any moment leaves the whole
// sale or nothing. With IdVentaCreditoPorPagar set it stores only the payments on that sale.
// On success: IdRespuesta 0 with the sale id as ValorRespuesta, and on the main thread the sale
// `EnCurso` the snapshot was taken from gets IdVentaActual, IdPagoActual (and
// IdVentaCreditoPorPagar for a credit sale with "Aplicar Pago"), VentaEjecutada true and its
// promotion state emptied; the caller shows the completed screen. A sale without lines shows
// "No hay datos insertados"; a failure is logged and shown; either way IdRespuesta -1 and
// nothing is written. Any thread.
TRespuesta GeneraVenta(const TVentaPorGuardar& Venta, TVentaEnCurso& EnCurso);

// Completes the held sale Venta.IdVentaEnEspera (kind 2) like GeneraVenta: status 2, discounts,
// seller and completion time, its own order number, no new header and no folio advance; then
// the payment header, the charge and the payments. Kind 1 stores the lines not stored yet, kind
// 3 the discounts, seller and stored lines; each in one transaction, after which the lines of
// `EnCurso` (DetallesVentaActual) carry the stored ids. A failure writes nothing and answers -1
// with its message. Other kinds do nothing.
TRespuesta ActualizarVentaEnEspera(int Tipo, const TVentaPorGuardar& Venta, TVentaEnCurso& EnCurso);

// A payment detail and a payment movement per payment row with an amount, for the sale and its
// payment header, inside the caller's transaction (database errors reach it). A cash row stores
// as detail its amount less the change it hands back and records that change once.
void GuardaDetallePagoCompras(int IdVenta, int IdPago, const TVentaPorGuardar& Venta);

// Payments taken on the stored credit sale IdVenta: the payments and the pending mark in one
// transaction. IdRespuesta 0 on success (IdVentaActual and IdPagoActual of `EnCurso` set on the
// main thread); -1 logged and shown, nothing written.
TRespuesta AgregarPagoCredito(int IdVenta, const TVentaPorGuardar& Venta, TVentaEnCurso& EnCurso);

// Sets Pendiente 1 on the sale: IdRespuesta 0 "Ëxito", or -1 with the failure (logged).
TRespuesta MarcarPedidoPendiente(int IdVenta);

// The sale's ClaveMonedaBase; empty when the sale does not exist or on an error (logged).
QString ObtenerClaveMonedaBasePedido(int IdVenta);

// The current company's sales left for a later upload (Pendiente 1). A row that cannot be read
// (an empty completion time) is left out and logged; empty when the query fails.
APedido ObtenerPedidosPendientesDeSincronizar();

// The current company's paid sales neither pending nor sent.
APedido ObtenerPedidosNoSincronizados();

// The sale of that local id; IdPedido 0 when missing or not readable (logged).
TPedido ObtenerPedidoPorIdPedidoLocal(int IdPedido);

// The sale of that ticket series and folio; IdPedido 0 when missing or not readable (logged).
TPedido ObtenerPedidoPorSerieFolio(const QString& Serie, int Folio);

// The sale the central service knows by that id, with its reference; IdPedido 0 when missing or
// not readable (logged).
TPedido ObtenerPedidoPorIdPedidoWeb(int IdPedidoWeb);

// The highest local id of the company's sales; 0 without sales or on failure (logged).
int ObtenerIdUltimoPedido(int IdEmpresa);

// The status of a sale stamped as an invoice.
inline constexpr int EstatusPedidoFacturado = 4;

// Every local sale of that web id gets the invoiced status (EstatusPedidoFacturado). Failures are
// logged.
void MarcarPedidoComoFacturado(int IdPedidoWeb);

// Paid or invoiced sales (status 2 or 4) of the current company and sale register dated from the
// start of `FechaInicial` up to the end of `FechaFinal`, of `IdCliente` (0: any customer). A row
// that cannot be read is left out (logged); empty when the query fails (logged).
APedido ObtenerPedidosPorFechaEstatusCliente(
    int IdCliente, const QDate& FechaInicial, const QDate& FechaFinal);

// Sales of one company, status and register dated from the start of `FechaInicial` to the end
// of `FechaFinal` (the agile screen's open sales and its reprint list). A row that cannot be
// read is left out (logged); empty when the query fails (logged).
APedido ObtenePedidosPorFechaHoraEstatus(
    int IdEmpresa, int Estatus, int IdCaja, const QDate& FechaInicial, const QDate& FechaFinal);

// True when the sale exists and is cancelled (status 3); false on error (logged).
bool ObtenerVentasEnviadas(int IdPedido);

// Marks the sale sent with its web id and the current time. The sale number and caller texts
// only go into the log line of a failure.
void MarcarPedidoComoEnviado(
    int IdPedidoWeb, int IdPedido, const QString& NumeroOrden, const QString& Origen);

// Takes the web's status, cut flag, amounts and warehouse for the local sale `IdPedido` that
// carries that web id and is sent (not pending), only when the status, an amount or the cut flag
// differs from the local sale's. An invoiced sale stays invoiced unless the web lists it
// cancelled: its invoice is not undone by a listing that still shows it paid; a sale the
// cashier cancelled keeps its status.
void MarcarPedidoComoEnviadoDatosWeb(int IdEstatus, int CorteCaja, int IdPedidoWeb,
    double ImporteTotal, double Saldo, double ImportePagado, int IdAlmacen, int IdPedido);

// Whether sales of the current company other than IdVentaActual (the sale just stored) wait to
// be uploaded: finished ones pending or unsent. Database errors reach the caller.
bool ValidarVentasPendientesEnviar(int IdVentaActual);

// Upload of one sale. The central service knows a sale by register, series and folio and answers
// a header it holds with the same id and "(Venta Duplicada)"; so a header whose reply was lost
// leaves the sale pending, and the next attempt takes the duplicate's id, first marks what the
// central copy already holds (ObtenerPedidosParaReimpresion) and then sends only the lines and
// payments not marked sent. Service failures are caught and logged. Any thread.

// EnvioVentaCorrecto (EnvioPendienteCorrecto for the pending sales) is set when an upload of a
// sale starts and cleared by each refusal or failure of it, so after a run it tells how the
// last sale went.

// Uploads the stored sale: its header when not sent yet, the global discount, the lines and
// payments not sent yet, and the CONTPAQi hand-off when all went through and the company has
// it. Any refusal or failure marks the sale pending; an exception, or a payments step that
// broke off, ends the upload without its closing log line.
void EnviarVentaGenerada(int IdVenta);

// Uploads every pending sale of the current company as above, showing its progress on the
// synchronisation panel; a sale that went up whole leaves the pending list and is handed to
// CONTPAQi when the company has it. Failures are logged; one outside a sale's own steps ends
// the run.
void EnviarPedidosPendientes();

// Uploads every paid sale of the current company never sent and not pending as EnviarVentaGenerada
// does (a refusal or failure marks it pending), showing its progress on the synchronisation
// panel. An exception outside a sale's steps clears ContinuarSincronizacion and ends the run.
void EnviarVentasAPosDemanda();

// Reconciles the local sales with the central orders of the signed-in user's synchronisation
// window: purges old uploaded sales (SQLite), links orders to the local sale of the same
// register, series and folio, copies status, amounts and cut mark and applies central
// cancellations (one cancellation movement per payment form, never twice), then names the sales
// it found newly cancelled in one message. An exception is logged and clears
// ContinuarSincronizacion.
void ActualizarVentasDesconectado();

// Deletes each sent, non-pending sale dated before `Inicio` whose cut is done and whose cut rows
// all went up, with its lines, one sale per transaction. Failures reach the caller.
void DepurarVentasEnviadas(const QDateTime& Inicio);

// Resends a pending sale: the header when it has no web id, then what is not sent yet. Clears
// Pendiente when everything went through. IdRespuesta 0 "Éxito" with the web id, or -1.
TRespuesta EnviarVentaSeleccionadaPendienteAWeb(int IdVenta, const QString& Origen);

// Sends a finished sale never marked sent: the header when not sent, then what is not sent yet;
// a refusal or failure marks it pending. IdRespuesta 0 "Éxito" with the web id, or -1.
TRespuesta EnviarVentaSeleccionadaNoEnviadaAWeb(int IdVenta, const QString& Origen);

// Takes the sent marks off the sale, its lines and its payments (its central order was
// cancelled), so that the next upload sends all of it as a new order. Failures are logged.
void DesmarcarPedidoComoEnviado(int IdVenta, const QString& Origen);

// Sets Pendiente 1 on the sale of that order number on the signed-in user's sale register and
// warehouse. Database errors reach the caller.
void MarcarPedidoPendientePorNumeroOrden(const QString& NumeroOrden);

// Sends the sale's payments not sent yet (a cash sale, or a credit sale with a payment at sale
// time) and marks each accepted one with its web id. A refused payment is logged, marks the sale
// pending and clears `EnvioCorrecto`; the others still go. False after an exception (logged, the
// sale marked pending, ContinuarSincronizacion cleared, the later payments not sent); true
// otherwise.
bool EnviarPagosVenta(const QString& IdPedidoWeb, const QString& NumeroOrden,
    const QString& IdCliente, const QDateTime& FechaPago, bool& EnvioCorrecto);

// The same for a pending sale: a refusal is logged and clears `EnvioCorrecto` without a pending
// mark; an accepted payment that cannot be marked is logged and clears `EnvioCorrecto` (the
// next run finds it in the central copy); false after an exception (logged; a failed call ends
// the payments).
bool EnviarPagosPedidoPendiente(const QString& IdPedidoWeb, const QString& NumeroOrden,
    const QString& IdCliente, const QDateTime& FechaPago, bool& EnvioCorrecto);

// Hands the uploaded sale to CONTPAQi; the reply is not examined, a failure is logged.
void EnviarPedidoCONTPAQiComercial(int IdPedidoWeb);

}
