/*
 * Keeps, as JSON text in the row of each sale, what the cashier has yet to be told, and turns it
 * into the messages shown. The two Anotar functions go through Agregar, which reads the stored
 * object, changes one key and writes it back whole. Pendiente only reads: it splits the waiting
 * rows between the given register and the others and builds the texts. MostrarPendientes shows
 * them and hands the same result to Mostrado, which uses the text as it was read to decide which
 * rows it may clear.
 */
#include "sales/AvisosOficina.h"

#include "core/Logs.h"
#include "core/Sesion.h"
#include "core/database/BaseDatosLocal.h"
#include "core/database/TransaccionBD.h"
#include "platform/db/Consulta.h"
#include "platform/rtl/Errores.h"
#include "platform/ui/Mensajes.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QSet>
#include <QStringList>

#include <algorithm>
#include <mutex>

namespace {

// What a sale keeps to be told, a JSON object: "cancelada" (its settlement) and "ajenos" (the
// orders of its key that are not its own).
const QString Cancelada = QStringLiteral("cancelada");
// Both names are part of the stored rows, so renaming one would hide the notices already written
// under the old name.
const QString Ajenos = QStringLiteral("ajenos");

// A text that is empty or is not a JSON object gives an empty object, so the first notice of a
// sale starts from nothing without a special case.
QJsonObject Leer(int idLocal)
{
    TConsulta c(DatosBrivalaVR(), "SELECT AvisoOficina FROM IdsPedidos WHERE ID = :PIdLocal");
    c.ParamByName("PIdLocal").SetAsInteger(idLocal);
    c.Open();
    return QJsonDocument::fromJson(c.FieldByName("AvisoOficina").AsString().toUtf8()).object();
}

// Replaces the whole column, so the object passed must also hold the keys that are to stay.
void Guardar(int idLocal, const QJsonObject& aviso)
{
    TConsulta c(
        DatosBrivalaVR(), "UPDATE IdsPedidos SET AvisoOficina = :PAviso WHERE ID = :PIdLocal");
    c.ParamByName("PAviso").SetAsString(
        QString::fromUtf8(QJsonDocument(aviso).toJson(QJsonDocument::Compact)));
    c.ParamByName("PIdLocal").SetAsInteger(idLocal);
    c.ExecSQL();
}

// Adds to what the sale keeps, in a transaction of its own or the caller's.
template <class F> void Agregar(int idLocal, F&& agregar)
{
    // Read, change and write share one transaction. A sale that already keeps "ajenos" and then
    // gets "cancelada" ends up with both, because the change is made on the object just read.
    EnTransaccion([&] {
        QJsonObject aviso = Leer(idLocal);
        agregar(aviso);
        Guardar(idLocal, aviso);
    });
}

// The order number is left out because the row already has it; Pendiente passes it to Liquidacion.
// The key names here must match those read there.
QJsonObject ComoJson(const TLiquidacionCancelada& l)
{
    QJsonArray devoluciones;
    for (const TDevolucionPrevia& d : l.Devoluciones)
        devoluciones.append(QJsonObject { { "folio", d.Folio }, { "importe", d.Importe } });
    QJsonArray porDevolver;
    for (auto it = l.PorDevolver.cbegin(); it != l.PorDevolver.cend(); ++it)
        porDevolver.append(QJsonObject { { "forma", it.key() }, { "importe", it.value() } });
    QJsonArray monedas;
    for (auto it = l.EfectivoPorMoneda.cbegin(); it != l.EfectivoPorMoneda.cend(); ++it)
        monedas.append(QJsonObject { { "clave", it.key() }, { "importe", it.value() } });
    return { { "devoluciones", devoluciones }, { "porDevolver", porDevolver },
        { "facturada", l.Facturada }, { "efectivoPorMoneda", monedas } };
}

// The reverse of ComoJson. A missing key does not fail: it gives an empty list, 0 or false.
TLiquidacionCancelada Liquidacion(const QString& numeroOrden, const QJsonObject& o)
{
    TLiquidacionCancelada l;
    l.NumeroOrden = numeroOrden;
    for (const QJsonValue& d : o.value("devoluciones").toArray())
        l.Devoluciones.push_back(
            { d.toObject().value("folio").toString(), d.toObject().value("importe").toDouble() });
    for (const QJsonValue& p : o.value("porDevolver").toArray())
        l.PorDevolver[p.toObject().value("forma").toString()]
            = p.toObject().value("importe").toDouble();
    for (const QJsonValue& m : o.value("efectivoPorMoneda").toArray())
        l.EfectivoPorMoneda[m.toObject().value("clave").toString()]
            = m.toObject().value("importe").toDouble();
    l.Facturada = o.value("facturada").toBool();
    return l;
}

// "A9: pedido 7003 (cancelado), ..." for an order of the sale's key that is not the sale's.
QString LineaAjeno(const QString& numeroOrden, const QJsonObject& ajeno)
{
    const QString pedido = numeroOrden + ": pedido " + QString::number(ajeno.value("id").toInt());
    if (ajeno.value("cancelado").toBool())
        return pedido + " (cancelado), no es el de la venta";
    return pedido
        + " (vigente), no es el de la venta; la venta no se envía mientras la oficina lo conserve";
}

// The orders told by name; the rest are counted.
constexpr int AjenosNombrados = 10;

QString TextoAjenos(const QStringList& lineas, int total)
{
    // No orders gives an empty text, which Pendiente leaves out of the notice.
    if (total == 0)
        return {};
    QString texto = "Pedidos de la oficina central con la caja, serie y folio de una venta de esta "
                    "caja que no son de ella (otra caja con los mismos folios):\n"
        + lineas.join(u'\n');
    // The total counts the orders that got no line too: 13 orders with 10 lines end in "y 3
    // pedidos más", and 11 in "y 1 pedido más".
    if (const int resto = total - int(lineas.size()); resto > 0)
        texto += resto == 1 ? QStringLiteral("\ny 1 pedido más")
                            : QStringLiteral("\ny %1 pedidos más").arg(resto);
    return texto + "\nAvise a la oficina central.";
}

// The register's name as the station keeps it; "caja N" when it keeps none.
QString NombreCaja(int idCaja)
{
    // A NULL or blank name is filtered out by the query itself, so it ends like a missing row:
    // register 4 becomes "caja 4".
    TConsulta c(DatosBrivalaVR(),
        "SELECT Caja FROM idsInformacionVendedor WHERE IdCaja = :PIdCaja AND COALESCE(Caja, '') "
        "<> ''");
    c.ParamByName("PIdCaja").SetAsInteger(idCaja);
    c.Open();
    return c.IsEmpty() ? "caja " + QString::number(idCaja) : c.FieldByName("Caja").AsString();
}

// No registers gives an empty text, which MostrarPendientes takes as nothing to say.
QString TextoEspera(const QList<int>& cajas)
{
    QStringList lineas;
    for (const int caja : cajas)
        lineas.append("Hay un aviso de la oficina central para " + NombreCaja(caja)
            + ": se mostrará a quien inicie sesión en esa caja.");
    return lineas.join(u'\n');
}

}

namespace AvisosOficina {

void AnotarCancelacion(int IdLocal, const TLiquidacionCancelada& Liquidacion)
{
    // Inserting under an existing key replaces its value, so a sale keeps one settlement, the last
    // one noted.
    Agregar(IdLocal, [&](QJsonObject& aviso) { aviso.insert(Cancelada, ComoJson(Liquidacion)); });
}

void AnotarPedidosAjenos(int IdLocal, const std::vector<TPedidoAjeno>& Pedidos)
{
    Agregar(IdLocal, [&](QJsonObject& aviso) {
        // New orders go after those still waiting to be told; an id noted twice is kept twice.
        QJsonArray ajenos = aviso.value(Ajenos).toArray();
        for (const TPedidoAjeno& pedido : Pedidos)
            ajenos.append(
                QJsonObject { { "id", pedido.IdWeb }, { "cancelado", pedido.Cancelado } });
        aviso.insert(Ajenos, ajenos);
    });
}

TAvisoPendiente Pendiente(int IdCaja)
{
    // Reads the waiting sales of every register at once, since the notice and the wait text both
    // come from this pass. The order by ID puts the older ids first in the notice.
    TConsulta c(DatosBrivalaVR(),
        "SELECT ID, NumeroOrden, IdCaja, AvisoOficina FROM IdsPedidos WHERE "
        "COALESCE(AvisoOficina, '') <> '' ORDER BY ID");
    TAvisoPendiente pendiente;
    std::vector<TLiquidacionCancelada> canceladas;
    QStringList ajenos;
    int totalAjenos = 0;
    QList<int> otrasCajas;
    for (c.Open(); !c.Eof(); c.Next()) {
        const QString guardado = c.FieldByName("AvisoOficina").AsString();
        // A sale of another register goes into Esperan and not into Guardados, so Mostrado cannot
        // clear a notice that its own cashier has not seen.
        if (const int caja = c.FieldByName("IdCaja").AsInteger(); caja != IdCaja) {
            if (!otrasCajas.contains(caja))
                otrasCajas.append(caja);
            pendiente.Esperan.emplace_back(c.FieldByName("ID").AsInteger(), guardado);
            continue;
        }
        const QString orden = c.FieldByName("NumeroOrden").AsString();
        // The text is kept exactly as read, not rebuilt from the JSON, because Mostrado compares
        // it with the column.
        pendiente.Guardados.emplace_back(c.FieldByName("ID").AsInteger(), guardado);
        const QJsonObject aviso = QJsonDocument::fromJson(guardado.toUtf8()).object();
        if (aviso.contains(Cancelada))
            canceladas.push_back(Liquidacion(orden, aviso.value(Cancelada).toObject()));
        const QJsonArray deLaVenta = aviso.value(Ajenos).toArray();
        // The limit of named orders is shared by all the sales of the register, while the total
        // goes on counting. Two sales with 8 and 5 orders give 8 + 2 lines and a total of 13, so 3
        // are only counted.
        for (qsizetype i = 0; i < deLaVenta.size() && ajenos.size() < AjenosNombrados; ++i)
            ajenos.append(LineaAjeno(orden, deLaVenta[i].toObject()));
        totalAjenos += int(deLaVenta.size());
    }
    QStringList partes;
    // Settlements come first, and an empty part is dropped so that it leaves no blank lines around
    // the other.
    for (const QString& parte :
        { LiquidacionCancelada::Aviso(canceladas), TextoAjenos(ajenos, totalAjenos) })
        if (!parte.isEmpty())
            partes.append(parte);
    pendiente.Texto = partes.join(QStringLiteral("\n\n"));
    // The registers were collected in the order of their sales; sorting makes the wait lines go by
    // register number.
    std::sort(otrasCajas.begin(), otrasCajas.end());
    pendiente.Espera = TextoEspera(otrasCajas);
    return pendiente;
}

void Mostrado(const TAvisoPendiente& Aviso)
{
    EnTransaccion([&] {
        // Comparing the text protects what was added while the notice was open: such a row no
        // longer matches, stays whole and is told again in full next time.
        TConsulta c(DatosBrivalaVR(),
            "UPDATE IdsPedidos SET AvisoOficina = NULL WHERE ID = :PIdLocal AND AvisoOficina = "
            ":PAviso");
        for (const auto& [idLocal, guardado] : Aviso.Guardados) {
            c.ParamByName("PIdLocal").SetAsInteger(idLocal);
            c.ParamByName("PAviso").SetAsString(guardado);
            c.ExecSQL();
        }
    });
}

void MostrarPendientes()
{
    static std::mutex mostrando;
    // What each user was told waits for another register, so that it is said once per notice.
    static QSet<QString> esperasDichas;
    // The lock is held while the messages are open, so a second caller gives up instead of waiting
    // to show the same notice again. It also guards the set of waits already told.
    const std::unique_lock<std::mutex> turno(mostrando, std::try_to_lock);
    if (!turno.owns_lock())
        return;
    try {
        const TAvisoPendiente aviso = Pendiente(Sesion().IdCajaActual());
        if (!aviso.Texto.isEmpty()) {
            // Logged before it is shown, so the text is on record even if the program ends with
            // the message open.
            EscribirLogOperaciones(aviso.Texto);
            ShowMessage(aviso.Texto);
        }
        // Must come after ShowMessage has returned: an exception before this point leaves the
        // notices stored. It also runs with an empty text, which clears rows that have nothing to
        // tell, such as one with an empty "ajenos" list.
        Mostrado(aviso);
        // The key joins the user with the id and text hash of each waiting sale, as in
        // "ana|12:hash|15:hash|". A new sale, a changed text or another user gives a different
        // key, so the wait is told again. The set lives in memory, so a restart also tells it
        // again.
        QString espera = Sesion().UsuarioSesion() + u'|';
        for (const auto& [idLocal, guardado] : aviso.Esperan)
            espera += QString::number(idLocal) + u':' + QString::number(qHash(guardado)) + u'|';
        if (!aviso.Espera.isEmpty() && !esperasDichas.contains(espera)) {
            esperasDichas.insert(espera);
            EscribirLogOperaciones(aviso.Espera);
            ShowMessage(aviso.Espera);
        }
    } catch (const std::exception& e) {
        EscribirLogExcepciones(
            "Error al mostrar los avisos de la oficina central: " + MensajeDe(e));
    }
}

}
