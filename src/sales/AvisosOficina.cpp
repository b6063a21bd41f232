#include "sales/AvisosOficina.h"

#include "core/Logs.h"
#include "core/database/BaseDatosLocal.h"
#include "core/database/TransaccionBD.h"
#include "platform/db/Consulta.h"
#include "platform/rtl/Errores.h"
#include "platform/ui/Mensajes.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QStringList>

#include <mutex>

namespace {

// What a sale keeps to be told, a JSON object: "cancelada" (its settlement) and "ajenos" (the
// orders of its key that are not its own).
const QString Cancelada = QStringLiteral("cancelada");
const QString Ajenos = QStringLiteral("ajenos");

QJsonObject Leer(int idLocal)
{
    TConsulta c(DatosBrivalaVR(), "SELECT AvisoOficina FROM IdsPedidos WHERE ID = :PIdLocal");
    c.ParamByName("PIdLocal").SetAsInteger(idLocal);
    c.Open();
    return QJsonDocument::fromJson(c.FieldByName("AvisoOficina").AsString().toUtf8()).object();
}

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
    EnTransaccion([&] {
        QJsonObject aviso = Leer(idLocal);
        agregar(aviso);
        Guardar(idLocal, aviso);
    });
}

QJsonObject ComoJson(const TLiquidacionCancelada& l)
{
    QJsonArray devoluciones;
    for (const TDevolucionPrevia& d : l.Devoluciones)
        devoluciones.append(QJsonObject { { "folio", d.Folio }, { "importe", d.Importe } });
    QJsonArray porDevolver;
    for (auto it = l.PorDevolver.cbegin(); it != l.PorDevolver.cend(); ++it)
        porDevolver.append(QJsonObject { { "forma", it.key() }, { "importe", it.value() } });
    return { { "devoluciones", devoluciones }, { "porDevolver", porDevolver },
        { "facturada", l.Facturada } };
}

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

QString TextoAjenos(const QStringList& lineas)
{
    if (lineas.isEmpty())
        return {};
    return "Pedidos de la oficina central con la caja, serie y folio de una venta de esta caja "
           "que no son de ella (otra caja con los mismos folios):\n"
        + lineas.join(u'\n') + "\nAvise a la oficina central.";
}

}

namespace AvisosOficina {

void AnotarCancelacion(int IdLocal, const TLiquidacionCancelada& Liquidacion)
{
    Agregar(IdLocal, [&](QJsonObject& aviso) { aviso.insert(Cancelada, ComoJson(Liquidacion)); });
}

void AnotarPedidoAjeno(int IdLocal, const TPedidoAjeno& Pedido)
{
    Agregar(IdLocal, [&](QJsonObject& aviso) {
        QJsonArray ajenos = aviso.value(Ajenos).toArray();
        ajenos.append(QJsonObject { { "id", Pedido.IdWeb }, { "cancelado", Pedido.Cancelado } });
        aviso.insert(Ajenos, ajenos);
    });
}

TAvisoPendiente Pendiente()
{
    TConsulta c(DatosBrivalaVR(),
        "SELECT ID, NumeroOrden, AvisoOficina FROM IdsPedidos WHERE COALESCE(AvisoOficina, '') "
        "<> '' ORDER BY ID");
    TAvisoPendiente pendiente;
    std::vector<TLiquidacionCancelada> canceladas;
    QStringList ajenos;
    for (c.Open(); !c.Eof(); c.Next()) {
        const QString guardado = c.FieldByName("AvisoOficina").AsString();
        const QString orden = c.FieldByName("NumeroOrden").AsString();
        pendiente.Guardados.emplace_back(c.FieldByName("ID").AsInteger(), guardado);
        const QJsonObject aviso = QJsonDocument::fromJson(guardado.toUtf8()).object();
        if (aviso.contains(Cancelada))
            canceladas.push_back(Liquidacion(orden, aviso.value(Cancelada).toObject()));
        for (const QJsonValue& ajeno : aviso.value(Ajenos).toArray())
            ajenos.append(LineaAjeno(orden, ajeno.toObject()));
    }
    QStringList partes;
    for (const QString& parte : { LiquidacionCancelada::Aviso(canceladas), TextoAjenos(ajenos) })
        if (!parte.isEmpty())
            partes.append(parte);
    pendiente.Texto = partes.join(QStringLiteral("\n\n"));
    return pendiente;
}

void Mostrado(const TAvisoPendiente& Aviso)
{
    EnTransaccion([&] {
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
    const std::unique_lock<std::mutex> turno(mostrando, std::try_to_lock);
    if (!turno.owns_lock())
        return;
    try {
        const TAvisoPendiente aviso = Pendiente();
        if (!aviso.Texto.isEmpty()) {
            EscribirLogOperaciones(aviso.Texto);
            ShowMessage(aviso.Texto);
        }
        Mostrado(aviso);
    } catch (const std::exception& e) {
        EscribirLogExcepciones(
            "Error al mostrar los avisos de la oficina central: " + MensajeDe(e));
    }
}

}
