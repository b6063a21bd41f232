/*
 * Records in the local database how far each sale has got with the central office, and judges the
 * orders the office lists against those records. A sale is marked before its header call, and the
 * answer clears the mark by accepting or refusing; once the discount is accepted too, Completar
 * can close the sale. A mark left standing means the answer is unknown, and only then may
 * Dictaminar tie a listed order to the sale by key, time and total. Replacements keep the former
 * central ids in a list so that their orders are not taken for the current one.
 */
#include "sales/VidaOficinaVenta.h"

#include "core/Logs.h"
#include "core/database/BaseDatosLocal.h"
#include "core/database/TransaccionBD.h"
#include "platform/db/Consulta.h"
#include "platform/rtl/Fechas.h"
#include "platform/rtl/TextoRed.h"
#include "sales/AvisosOficina.h"
#include "sales/CDMovtos.h"
#include "sales/CancelacionVenta.h"
#include "sales/LiquidacionCancelada.h"

#include <QDateTime>
#include <QSet>

#include <cmath>

namespace {

constexpr int EstatusCanceladoOficina = 3;
constexpr int EstatusFacturado = 4;

QList<int> LeerIds(const QString& texto)
{
    // Text that is no number converts to 0 and is dropped along with ids below 1: "12, x,0,7"
    // reads as 12 and 7.
    QList<int> ids;
    for (const QString& parte : texto.split(u',', Qt::SkipEmptyParts))
        if (const int id = parte.trimmed().toInt(); id > 0)
            ids.append(id);
    return ids;
}

QString TextoIds(const QList<int>& ids)
{
    QStringList partes;
    for (const int id : ids)
        partes.append(QString::number(id));
    return partes.join(u',');
}

// Callers append their WHERE straight after the trailing space. LeerFila reads by these aliases,
// so both must change together; COALESCE gives null columns the value of a sale not sent.
const char* const ColumnasVida
    = "SELECT ID, COALESCE(IDPedido, 0) AS IdWeb, COALESCE(Enviado, 0) AS Enviado, "
      "COALESCE(Pendiente, '0') AS Pendiente, COALESCE(EncabezadoEnEnvio, 0) AS EnEnvio, "
      "COALESCE(DescuentoEnviado, 0) AS Descuento, COALESCE(PedidosWebReemplazados, '') AS "
      "Reemplazados, FechaTermino, IdEstatus, "
      "NumeroOrden, Serie, FolioVenta, IdCaja, "
      "COALESCE(CorteCajaRealizado, 0) AS Corte, (SELECT COUNT(*) FROM idsPedidosCancelados x "
      "WHERE x.IdPedido = IdsPedidos.ID) AS EnCaja FROM IdsPedidos ";

// The completion time a header carries: the stored text read to the second; invalid when there
// is none that reads.
QDateTime TerminoEnviado(const QString& texto)
{
    if (texto.trimmed().isEmpty())
        return {};
    // Text that cannot be read becomes an invalid time, which MismoMomento never matches, so a bad
    // row cannot stop the reading of the others.
    try {
        const QDateTime t = StrToDateTimeSqlLite(texto);
        // Milliseconds are dropped because MismoMomento compares whole seconds.
        return QDateTime(t.date(), QTime(t.time().hour(), t.time().minute(), t.time().second()));
    } catch (const std::exception&) {
        return {};
    }
}

VidaOficinaVenta::TVida LeerFila(const TConsulta& c)
{
    VidaOficinaVenta::TVida v;
    v.IdLocal = c.FieldByName("ID").AsInteger();
    v.IdWeb = c.FieldByName("IdWeb").AsInteger();
    v.Enviada = c.FieldByName("Enviado").AsInteger() != 0;
    v.Pendiente = c.FieldByName("Pendiente").AsString().trimmed() == QStringLiteral("1");
    v.EncabezadoEnEnvio = c.FieldByName("EnEnvio").AsInteger() != 0;
    v.DescuentoEnviado = c.FieldByName("Descuento").AsInteger() != 0;
    v.Reemplazados = LeerIds(c.FieldByName("Reemplazados").AsString());
    v.Termino = TerminoEnviado(c.FieldByName("FechaTermino").AsString());
    v.Estatus = c.FieldByName("IdEstatus").AsString().trimmed().toInt();
    v.NumeroOrden = c.FieldByName("NumeroOrden").AsString();
    v.Serie = c.FieldByName("Serie").AsString();
    // The folio is stored as text; one that is no number reads as 0.
    v.Folio = c.FieldByName("FolioVenta").AsString().trimmed().toInt();
    v.IdCaja = c.FieldByName("IdCaja").AsInteger();
    v.CorteCaja = c.FieldByName("Corte").AsInteger() != 0;
    v.CanceladaEnCaja = c.FieldByName("EnCaja").AsInteger() != 0;
    return v;
}

// The local sales that carry that central id, first the oldest.
QList<VidaOficinaVenta::TVida> ConIdWeb(int idWeb)
{
    TConsulta c(DatosBrivalaVR(),
        QString::fromLatin1(ColumnasVida) + "WHERE IDPedido = :PIdWeb ORDER BY ID");
    c.ParamByName("PIdWeb").SetAsInteger(idWeb);
    QList<VidaOficinaVenta::TVida> vidas;
    for (c.Open(); !c.Eof(); c.Next())
        vidas.append(LeerFila(c));
    return vidas;
}

// The local sale of that register, series and folio; IdLocal 0 when none.
VidaOficinaVenta::TVida ConClave(int idCaja, const QString& serie, int folio)
{
    TConsulta c(DatosBrivalaVR(),
        QString::fromLatin1(ColumnasVida)
            + "WHERE IdCaja = :PIdCaja AND Serie = :PSerie AND FolioVenta = :PFolio ORDER BY ID");
    c.ParamByName("PIdCaja").SetAsInteger(idCaja);
    c.ParamByName("PSerie").SetAsString(serie);
    c.ParamByName("PFolio").SetAsString(QString::number(folio));
    c.Open();
    // If several sales share the key, the one with the lowest ID is taken.
    return c.Eof() ? VidaOficinaVenta::TVida() : LeerFila(c);
}

// Runs one update on a sale. The statement must name :PIdLocal, which is bound unconditionally;
// the id and the text are bound only when the statement names them.
void Escribir(const QString& sql, int idLocal, int idWeb = 0, const QString& texto = {})
{
    TConsulta c(DatosBrivalaVR(), sql);
    c.ParamByName("PIdLocal").SetAsInteger(idLocal);
    if (sql.contains(QLatin1String(":PIdWeb")))
        c.ParamByName("PIdWeb").SetAsInteger(idWeb);
    if (sql.contains(QLatin1String(":PTexto")))
        c.ParamByName("PTexto").SetAsString(texto);
    c.ExecSQL();
}

void GuardarReemplazados(int idLocal, const QList<int>& ids)
{
    Escribir(QStringLiteral(
                 "UPDATE IdsPedidos SET PedidosWebReemplazados = :PTexto WHERE ID = :PIdLocal"),
        idLocal, 0, TextoIds(ids));
}

QString Clave(int idCaja, const QString& serie, int folio)
{
    return QStringLiteral("caja %1, serie %2, folio %3").arg(idCaja).arg(serie).arg(folio);
}

bool MismaClave(const VidaOficinaVenta::TVida& v, const VidaOficinaVenta::TOrden& o)
{
    return v.IdCaja == o.IdCaja && v.Serie == o.Serie && v.Folio == o.Folio;
}

// The order's listed total is the charge the sale's header carries, to the cent.
bool MismoTotal(const VidaOficinaVenta::TVida& v, const VidaOficinaVenta::TOrden& o)
{
    // Comparing whole cents hides binary residue: 150.004 and 149.996 both become 15000.
    return std::llround(o.Total * 100)
        == std::llround(CDMovtos::ObtenerCargoTotalVenta(v.IdLocal) * 100);
}

// The office gives back the completion time the header carried, to the second, with or without
// its zone: the same wall-clock time, or the same instant.
bool MismoMomento(const QDateTime& venta, const QDateTime& oficina)
{
    if (!venta.isValid() || !oficina.isValid())
        return false;
    // For a sale ended at 10:00 in a zone six hours behind UTC, an answer of 10:00 without a zone
    // passes the first test and one of 16:00 UTC passes the second.
    const QTime t = oficina.time();
    return (oficina.date() == venta.date()
               && QTime(t.hour(), t.minute(), t.second()) == venta.time())
        || oficina.toSecsSinceEpoch() == venta.toSecsSinceEpoch();
}

// A header call of the sale was made and its answer never read: an order of its key may be its.
bool SinRespuestaDelEncabezado(const VidaOficinaVenta::TVida& v)
{
    // A sale that already has a central id, or was cancelled at the register, is not waiting for
    // an answer even if the mark is still set.
    return v.IdLocal > 0 && v.IdWeb <= 0 && v.EncabezadoEnEnvio && !v.CanceladaEnCaja;
}

VidaOficinaVenta::TDecision Ignorar(const QString& registro)
{
    return { VidaOficinaVenta::TDictamen::Ignorar, {}, registro };
}

// Rows the query counts: another part of the same record holding the id.
bool Repetido(TConsulta& c, int idWeb, int propia)
{
    // The query is opened here, so the caller must have bound its other parameters first.
    c.ParamByName("PIdWeb").SetAsInteger(idWeb);
    c.ParamByName("PPropia").SetAsInteger(propia);
    c.Open();
    return c.Fields(0).AsInteger() > 0;
}

}

namespace VidaOficinaVenta {

TVida Leer(int IdLocal)
{
    TConsulta c(DatosBrivalaVR(), QString::fromLatin1(ColumnasVida) + "WHERE ID = :PIdLocal");
    c.ParamByName("PIdLocal").SetAsInteger(IdLocal);
    c.Open();
    // A missing sale comes back with IdLocal 0, which callers test instead of catching an error.
    return c.Eof() ? TVida() : LeerFila(c);
}

TEstado Estado(const TVida& Vida)
{
    // This comes first because a replacement leaves the old id in IDPedido until a new one
    // arrives; the sale would otherwise pass for one that is sent.
    if (Vida.IdWeb > 0 && Vida.Reemplazados.contains(Vida.IdWeb))
        return TEstado::Reemplazada;
    // The cancelled status counts as the office's only on a record that is sent and not pending,
    // the combination AsentarCancelacion writes.
    if (Vida.IdWeb > 0 && Vida.Estatus == EstatusCanceladoOficina && Vida.Enviada
        && !Vida.Pendiente)
        return TEstado::CanceladaPorOficina;
    if (Vida.IdWeb <= 0)
        return TEstado::SinEnviar;
    return Vida.Enviada && !Vida.Pendiente ? TEstado::EnviadaCompleta : TEstado::EnviadaEnParte;
}

bool EnLaOficina(const TVida& Vida)
{
    // An unanswered header call counts as well, since the office may have created the order.
    return Vida.IdWeb > 0 || Vida.EncabezadoEnEnvio;
}

// Must be called before the header goes out: if the answer is then lost, the mark is what lets
// Dictaminar recognise the order later.
void AntesDelEncabezado(int IdLocal)
{
    Escribir(QStringLiteral("UPDATE IdsPedidos SET EncabezadoEnEnvio = 1 WHERE ID = :PIdLocal"),
        IdLocal);
}

void EncabezadoRechazado(int IdLocal)
{
    // Once the mark is cleared, an order listed with this sale's key is no longer taken as its
    // own.
    Escribir(QStringLiteral("UPDATE IdsPedidos SET EncabezadoEnEnvio = 0 WHERE ID = :PIdLocal"),
        IdLocal);
}

bool EncabezadoAceptado(int IdLocal, int IdWeb, const QString& NumeroOrden)
{
    // Returns without touching the row, so the mark stays and the order can still be matched from
    // the office's list.
    if (IdWeb <= 0) {
        EscribirLogExcepciones("Respuesta poco clara del encabezado de la venta: " + NumeroOrden
            + ", IdWeb " + QString::number(IdWeb));
        return false;
    }
    bool libre = false;
    EnTransaccion([&] {
        for (const TVida& otra : ConIdWeb(IdWeb)) {
            // A central id belongs to one local sale. Finding it on this same sale is a repeated
            // answer and is fine; on another sale it is refused and nothing is written.
            if (otra.IdLocal == IdLocal)
                continue;
            EscribirLogExcepciones("Se rechazó el IdWeb: " + QString::number(IdWeb)
                + " para la venta: " + NumeroOrden + ", ya es el de la venta: " + otra.NumeroOrden);
            return;
        }
        TVida vida = Leer(IdLocal);
        // An id accepted again must leave the replaced list, or Estado would go on reporting the
        // sale as replaced.
        if (vida.Reemplazados.removeAll(IdWeb) > 0)
            GuardarReemplazados(IdLocal, vida.Reemplazados);
        // A repeated answer for the same order keeps the discount mark. A different id clears it,
        // because that order has not received the discount yet and Completar requires it.
        const bool mismaOrden = vida.IdWeb == IdWeb;
        Escribir(QStringLiteral("UPDATE IdsPedidos SET IDPedido = :PIdWeb, Pendiente = '1', "
                                "EncabezadoEnEnvio = 0, DescuentoEnviado = %1 WHERE ID = "
                                ":PIdLocal")
                     .arg(mismaOrden ? QStringLiteral("COALESCE(DescuentoEnviado, 0)")
                                     : QStringLiteral("0")),
            IdLocal, IdWeb);
        libre = true;
    });
    return libre;
}

void DescuentoAceptado(int IdLocal, int IdWeb)
{
    // Matching the central id as well makes a late answer about a former order change nothing.
    Escribir(QStringLiteral("UPDATE IdsPedidos SET DescuentoEnviado = 1 WHERE ID = :PIdLocal AND "
                            "IDPedido = :PIdWeb"),
        IdLocal, IdWeb);
}

bool Completar(int IdLocal, int IdWeb)
{
    // The conditions sit in the update itself: if the sale now holds another id or the discount
    // was not accepted, no row changes, the result is false and the pending mark stays as it was.
    TConsulta c(DatosBrivalaVR(),
        "UPDATE IdsPedidos SET Enviado = 1, FechaHoraEnvioWeb = :PFecha, Pendiente = '0', "
        "EncabezadoEnEnvio = 0 WHERE ID = :PIdLocal AND IDPedido = :PIdWeb AND "
        "COALESCE(DescuentoEnviado, 0) = 1");
    c.ParamByName("PFecha").SetAsString(DateTimeToTexto(QDateTime::currentDateTime()));
    c.ParamByName("PIdLocal").SetAsInteger(IdLocal);
    c.ParamByName("PIdWeb").SetAsInteger(IdWeb);
    return c.ExecSQL() > 0;
}

bool IdLineaClaro(int IdLocal, int IdDetalleLocal, int IdWeb)
{
    TConsulta c(DatosBrivalaVR(),
        "SELECT COUNT(*) FROM IdsPedidosDetalle WHERE IDPEdidoDetalle = :PIdWeb AND IDPEd = "
        ":PIdLocal AND ID <> :PPropia");
    // The line's own row is left out of the count, so receiving the same id twice for it is
    // accepted; an id held by another line of the sale is not.
    c.ParamByName("PIdLocal").SetAsInteger(IdLocal);
    return IdWeb > 0 && !Repetido(c, IdWeb, IdDetalleLocal);
}

bool IdPagoClaro(const QString& NumeroOrden, int IdMovto, int IdWeb)
{
    TConsulta c(DatosBrivalaVR(),
        "SELECT COUNT(*) FROM IdsMovtosVentas WHERE IdPagoWeb = :PIdWeb AND NumeroOrdenPedido = "
        ":POrden AND IdMovtoVenta <> :PPropia");
    // Payments are compared only within the same order number, again leaving out the payment's own
    // row.
    c.ParamByName("POrden").SetAsString(NumeroOrden);
    return IdWeb > 0 && !Repetido(c, IdWeb, IdMovto);
}

void QuitarPendiente(int IdLocal)
{
    // Enviado keeps its value, so a sale with a central id that was never completed still reads as
    // EnviadaEnParte.
    Escribir(QStringLiteral("UPDATE IdsPedidos SET Pendiente = '0' WHERE ID = :PIdLocal"), IdLocal);
}

bool EmpezarReemplazo(int IdLocal, int IdWeb)
{
    bool empezado = false;
    EnTransaccion([&] {
        TVida vida = Leer(IdLocal);
        // Only the id the sale holds now can be replaced; a stale one leaves the record as it is
        // and returns false.
        if (vida.IdLocal == 0 || IdWeb <= 0 || vida.IdWeb != IdWeb)
            return;
        // Starting the same replacement twice must not list the id twice.
        if (!vida.Reemplazados.contains(IdWeb))
            vida.Reemplazados.append(IdWeb);
        GuardarReemplazados(IdLocal, vida.Reemplazados);
        Escribir(
            QStringLiteral("UPDATE IdsPedidos SET Pendiente = '1' WHERE ID = :PIdLocal"), IdLocal);
        empezado = true;
    });
    return empezado;
}

void DeshacerReemplazo(int IdLocal, int IdWeb)
{
    EnTransaccion([&] {
        TVida vida = Leer(IdLocal);
        // If the id was not on the list, no replacement was under way and the pending mark must
        // not be cleared.
        if (vida.IdWeb != IdWeb || vida.Reemplazados.removeAll(IdWeb) == 0)
            return;
        GuardarReemplazados(IdLocal, vida.Reemplazados);
        Escribir(
            QStringLiteral("UPDATE IdsPedidos SET Pendiente = '0' WHERE ID = :PIdLocal"), IdLocal);
    });
}

// Forgets the central ids and sent marks of the header, lines and payments in one transaction, so
// that no part keeps an id of the former order. PedidosWebReemplazados is left alone, which lets
// Dictaminar go on passing over the replaced orders.
void NuevaVida(int IdLocal)
{
    EnTransaccion([&] {
        Escribir(
            QStringLiteral("UPDATE IdsPedidos SET Enviado = 0, IDPedido = 0, "
                           "FechaHoraEnvioWeb = '', EncabezadoEnEnvio = 0, DescuentoEnviado = 0 "
                           "WHERE ID = :PIdLocal"),
            IdLocal);
        Escribir(QStringLiteral("UPDATE IdsPedidosDetalle SET EnviadoWeb = 0, IDPEdidoDetalle = 0, "
                                "FechaHoraEnvioWeb = '' WHERE IDPEd = :PIdLocal"),
            IdLocal);
        // Only the movements of type 'A' with the reference 'PAGO' are reset; other movements of
        // the sale keep their marks.
        Escribir(QStringLiteral("UPDATE idsMovtosVentas SET EnviadoWeb = 0, IdPagoWeb = 0, "
                                "FechaHoraEnvioWeb = '' WHERE IdVenta = :PIdLocal AND "
                                "TipoMovimiento = 'A' AND Referencia = 'PAGO'"),
            IdLocal);
    });
}

// Looks for the sale by central id first and falls back to register, series and folio only when no
// local sale holds that id. The fallback needs stronger proof, because a key alone can match an
// order that is not the sale's.
TDecision Dictaminar(const TOrden& Orden)
{
    if (Orden.IdWeb <= 0)
        return Ignorar(Ignorada(Orden, QStringLiteral("id no válido")));
    const QList<TVida> conId = ConIdWeb(Orden.IdWeb);
    for (const TVida& vida : conId) {
        if (!MismaClave(vida, Orden))
            continue;
        // An order the sale has replaced gets the default decision, even if the office reports it
        // cancelled.
        if (vida.Reemplazados.contains(Orden.IdWeb))
            return {};
        // A cancellation is acted on once: when the register or the office has already cancelled
        // the sale, the order only updates it.
        if (Orden.Cancelada && !vida.CanceladaEnCaja
            && Estado(vida) != TEstado::CanceladaPorOficina)
            return { TDictamen::Cancelar, vida, {} };
        return { TDictamen::Actualizar, vida, {} };
    }
    // The id is held only by sales with another key, so it must not be linked to the sale this key
    // would find.
    if (!conId.isEmpty())
        return Ignorar(Ignorada(Orden,
            "es el id de la venta " + conId.front().NumeroOrden + " ("
                + Clave(conId.front().IdCaja, conId.front().Serie, conId.front().Folio) + ")"));
    const TVida vida = ConClave(Orden.IdCaja, Orden.Serie, Orden.Folio);
    if (vida.IdLocal == 0)
        return {};
    // An order of the key of a sale whose header calls were all answered (it holds its id, was
    // refused or never went up), or one it replaced, is not the sale's: the office holds no order
    // of the sale whose id it did not tell.
    if (!SinRespuestaDelEncabezado(vida) || vida.Reemplazados.contains(Orden.IdWeb))
        return Ignorar(Ignorada(
            Orden, "no es el pedido que la oficina reconoció para la venta " + vida.NumeroOrden));
    // The key agrees and the answer was lost, but a different completion time or total shows that
    // the order is another one.
    if (!Propia(vida, Orden))
        return { TDictamen::Ajeno, vida, RegistroAjena(vida, Orden) };
    return { Orden.Cancelada ? TDictamen::Cancelar : TDictamen::Vincular, vida, {} };
}

bool Propia(const TVida& Vida, const TOrden& Orden)
{
    // Either of the order's two times may match. The total comes last, so the charge is looked up
    // only once key and time agree.
    return Vida.IdLocal > 0 && MismaClave(Vida, Orden)
        && (MismoMomento(Vida.Termino, Orden.Termino) || MismoMomento(Vida.Termino, Orden.Alta))
        && MismoTotal(Vida, Orden);
}

bool Ajena(const TVida& Vida, const TOrden& Orden)
{
    // Unlike Dictaminar, this does not require an unanswered header call, so it also applies to a
    // sale that already has its own id.
    return Orden.IdWeb > 0 && Vida.IdLocal > 0 && MismaClave(Vida, Orden)
        && Orden.IdWeb != Vida.IdWeb && !Vida.Reemplazados.contains(Orden.IdWeb)
        && !Propia(Vida, Orden);
}

QString Ignorada(const TOrden& Orden, const QString& Motivo)
{
    return "Se ignoró el pedido web " + QString::number(Orden.IdWeb) + " ("
        + TextoRedParaLog(Clave(Orden.IdCaja, Orden.Serie, Orden.Folio), 120) + "): " + Motivo;
}

QString RegistroAjena(const TVida& Vida, const TOrden& Orden)
{
    return Ignorada(
        Orden, "no lleva la hora de término ni el total de la venta " + Vida.NumeroOrden);
}

bool CanceladaAntesDelId(const TVida& Vida, const TOrden& Orden)
{
    // These are the tests an order must pass in Dictaminar to cancel a sale found by key, applied
    // to a sale already read.
    return Orden.Cancelada && Orden.IdWeb > 0 && SinRespuestaDelEncabezado(Vida)
        && !Vida.Reemplazados.contains(Orden.IdWeb) && Propia(Vida, Orden);
}

int AnotarAjenas(const TVida& Vida, const QList<TOrden>& Ordenes)
{
    int anotadas = 0;
    EnTransaccion([&] {
        TConsulta c(DatosBrivalaVR(),
            "SELECT COALESCE(PedidosWebAjenos, '') AS Ajenos FROM IdsPedidos WHERE ID = "
            ":PIdLocal");
        c.ParamByName("PIdLocal").SetAsInteger(Vida.IdLocal);
        c.Open();
        if (Vida.IdLocal == 0 || c.IsEmpty())
            return;
        QList<int> ajenos = LeerIds(c.FieldByName("Ajenos").AsString());
        // The set starts with the stored ids and grows in the loop. With 5 stored and orders 5, 8
        // and 8 listed, the text becomes "5,8" and the result is 1.
        QSet<int> conocidos(ajenos.cbegin(), ajenos.cend());
        std::vector<AvisosOficina::TPedidoAjeno> nuevos;
        for (const TOrden& orden : Ordenes) {
            if (conocidos.contains(orden.IdWeb))
                continue;
            conocidos.insert(orden.IdWeb);
            ajenos.append(orden.IdWeb);
            nuevos.push_back({ orden.IdWeb, orden.Cancelada });
        }
        if (nuevos.empty())
            return;
        // The ids and their notices are written in the same transaction, so an id is not
        // remembered without its notice, nor announced again on the next listing.
        Escribir(
            QStringLiteral("UPDATE IdsPedidos SET PedidosWebAjenos = :PTexto WHERE ID = :PIdLocal"),
            Vida.IdLocal, 0, TextoIds(ajenos));
        AvisosOficina::AnotarPedidosAjenos(Vida.IdLocal, nuevos);
        anotadas = int(nuevos.size());
    });
    return anotadas;
}

bool Vincular(const TVida& Vida, int IdWeb)
{
    // Linking takes the same path as an answered header: the id must be free, and the sale becomes
    // pending until Completar closes it.
    return EncabezadoAceptado(Vida.IdLocal, IdWeb, Vida.NumeroOrden);
}

void AsentarCancelacion(const TVida& Vida, int IdWeb, const QString& FechaCancelacion)
{
    EnTransaccion([&] {
        // The sale is read again inside the transaction because Vida may be old. A repeated call
        // stops here, so the payments are not reversed twice.
        if (Estado(Leer(Vida.IdLocal)) == TEstado::CanceladaPorOficina)
            return;
        // The row must hold this central id, or hold none with its header unanswered, in which
        // case the id is filled in now. If neither is true, no row changes and the payments stay
        // as they are.
        TConsulta c(DatosBrivalaVR(),
            "UPDATE IdsPedidos SET IDPedido = :PIdWeb, IdEstatus = :PEstatus, "
            "FechaHoraCancelacion = :PFecha, Enviado = 1, Pendiente = '0', EncabezadoEnEnvio = 0 "
            "WHERE ID = :PIdLocal AND (IDPedido = :PIdWeb OR (COALESCE(IDPedido, 0) = 0 AND "
            "COALESCE(EncabezadoEnEnvio, 0) = 1))");
        c.ParamByName("PEstatus").SetAsString(QString::number(EstatusCanceladoOficina));
        c.ParamByName("PFecha").SetAsString(FechaCancelacion);
        c.ParamByName("PIdLocal").SetAsInteger(Vida.IdLocal);
        c.ParamByName("PIdWeb").SetAsInteger(IdWeb);
        if (c.ExecSQL() == 0)
            return;
        CDPedidos::ContrarrestarPagosVenta(Vida.NumeroOrden);
        // Vida still holds the status from before the update, which is needed here: the row itself
        // now says cancelled and no longer tells whether the sale was invoiced.
        AvisosOficina::AnotarCancelacion(Vida.IdLocal,
            LiquidacionCancelada::Liquidar(
                Vida.IdLocal, Vida.NumeroOrden, Vida.Estatus == EstatusFacturado));
    });
}

}
