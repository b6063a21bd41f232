#pragma once

#include <QDateTime>
#include <QList>
#include <QString>

// The life of one sale at the central office, and the one place that changes it. The sale's row
// (IdsPedidos) keeps what the office acknowledged: its current order id (IDPedido), whether all
// of it arrived (Enviado 1 with Pendiente "0"), whether its global discount arrived
// (DescuentoEnviado), a header call made whose answer was never read (EncabezadoEnEnvio), the
// orders it replaced by a resend, which the till cancelled itself (PedidosWebReemplazados), and
// the orders of its register, series and folio found not to be its own (PedidosWebAjenos).
// Uploads, resends and the reconciliation with the office's listing go through here; nothing is
// taken from a listing that these records do not confirm. The office holds no id of the till's
// own, but it keeps and gives back the completion time the header carried, to the second: an
// order the till has no id of is the sale's only with that time, its key and its total (Propia).
// Database errors reach the caller.
namespace VidaOficinaVenta {

enum class TEstado {
    SinEnviar, // the office acknowledged nothing of it
    EnviadaEnParte, // its header arrived, some part has not
    EnviadaCompleta, // header, discount, every line and every payment arrived
    Reemplazada, // its current order is one it replaced by a resend: it starts a new life
    CanceladaPorOficina, // the office cancelled its current order
};

struct TVida {
    int IdLocal = 0; // 0: no such sale
    int IdWeb = 0;
    bool Enviada = false;
    bool Pendiente = false;
    bool EncabezadoEnEnvio = false;
    bool DescuentoEnviado = false;
    QList<int> Reemplazados;
    QDateTime Termino; // its completion time as its header carries it; invalid when none
    int Estatus = 0;
    QString NumeroOrden;
    QString Serie;
    int Folio = 0;
    int IdCaja = 0;
    bool CorteCaja = false;
    bool CanceladaEnCaja = false; // the cashier cancelled it (idsPedidosCancelados)
};

TVida Leer(int IdLocal);
TEstado Estado(const TVida& Vida);

// Whether the office may hold some part of the sale: an order id kept, or a header call whose
// answer was never read.
bool EnLaOficina(const TVida& Vida);

// --- Uploads ---

// A header call is about to be made: from now until the office's answer is read, an order of
// the sale's register, series and folio may be this sale's.
void AntesDelEncabezado(int IdLocal);

// The office refused the header: no order of it was made.
void EncabezadoRechazado(int IdLocal);

// The office acknowledged the header as order `IdWeb`: the sale keeps that id and is pending
// until all of it arrived. Refused as an unclear answer (false, logged, nothing written) when
// the id is 0 or below, or another local sale holds it. An id the sale had replaced is its
// current order again (the office hands back only a live order).
bool EncabezadoAceptado(int IdLocal, int IdWeb, const QString& NumeroOrden);

// The office acknowledged the global discount of order `IdWeb`, the sale's current one.
void DescuentoAceptado(int IdLocal, int IdWeb);

// Every part of the sale is at the office (the caller checked its lines and payments): it is
// sent whole, unless its discount has not arrived. True when it was marked.
bool Completar(int IdLocal, int IdWeb);

// Whether a central id answered for a line (a payment) is clear: above 0 and held by no other
// line (payment) of the same sale.
bool IdLineaClaro(int IdLocal, int IdDetalleLocal, int IdWeb);
bool IdPagoClaro(const QString& NumeroOrden, int IdMovto, int IdWeb);

// A sale the cashier cancelled before any of it went up: nothing of it is to go up.
void QuitarPendiente(int IdLocal);

// --- Resend ---

// Before the office is asked to cancel `IdWeb` to send the sale again: the order is kept as
// replaced and the sale is pending, so that whatever the office did with the request, the
// reconciliation never takes that order's cancellation for the sale's and the next upload
// finishes the new life. False (nothing written) when `IdWeb` is not the sale's current order.
bool EmpezarReemplazo(int IdLocal, int IdWeb);

// The office refused to cancel `IdWeb`: the sale is as it was, sent whole.
void DeshacerReemplazo(int IdLocal, int IdWeb);

// Starts the sale's new life: no order, nothing of it marked as arrived; the replaced orders are
// kept. Called when the office cancelled the old order, or by an upload that finds
// the current order replaced.
void NuevaVida(int IdLocal);

// --- Reconciliation with the office's listing ---

// An order as the office lists it.
struct TOrden {
    int IdWeb = 0;
    int IdCaja = 0;
    QString Serie;
    int Folio = 0;
    bool Cancelada = false;
    double Total = 0; // ImporteTotal as listed
    QDateTime Alta; // FechaHora as listed
    QDateTime Termino; // FechaHoraTermino as listed
};

enum class TDictamen {
    Ignorar, // the order is not this till's current order of any sale
    Actualizar, // the sale's current order: its figures are the office's
    Vincular, // the live order of a sale whose header answer was never read, its own
    Cancelar, // the office cancelled the sale's current order and it is not settled yet
    Ajeno, // an order of the key of a sale whose header answer was never read, not its own
};

struct TDecision {
    TDictamen Dictamen = TDictamen::Ignorar;
    TVida Vida;
    QString Registro; // the exception-log line of an order left alone; empty: none
};

// What the listed order means for the till's records.
TDecision Dictaminar(const TOrden& Orden);

// The order carries what only the sale's own header carries: its register, series and folio,
// its charge to the cent and its completion time to the second.
bool Propia(const TVida& Vida, const TOrden& Orden);

// The order is of the sale's register, series and folio and none of its own: not its current
// order, none it replaced, and not carrying its time and total.
bool Ajena(const TVida& Vida, const TOrden& Orden);

// The log line of an order left alone, and why; of an order of the sale's key that is not its
// own.
QString Ignorada(const TOrden& Orden, const QString& Motivo);
QString RegistroAjena(const TVida& Vida, const TOrden& Orden);

// The order is the sale's own, cancelled by the office while the sale's header answer was never
// read: the office's cancellation of the sale.
bool CanceladaAntesDelId(const TVida& Vida, const TOrden& Orden);

// Keeps the orders as ones of the sale's key that are not its own (PedidosWebAjenos), and keeps
// for the cashier the notice of those not kept before, in one transaction and one pass over
// them; the number newly kept.
int AnotarAjenas(const TVida& Vida, const QList<TOrden>& Ordenes);

// Links the sale to the live order (pending: the next upload finds what arrived).
bool Vincular(const TVida& Vida, int IdWeb);

// Settles a sale whose order `IdWeb` the office cancelled, in one transaction: that order as its
// current one (when the sale never read its header answer), cancelled status and time, one
// countering movement per payment form, sent and not pending (nothing of it is to go up any
// more), and the notice for the cashier of what is left to undo (AvisosOficina). A second call
// finds it settled and writes nothing.
void AsentarCancelacion(const TVida& Vida, int IdWeb, const QString& FechaCancelacion);

}
