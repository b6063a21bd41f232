#include "app/ConfiguracionEstacion.h"
#include "sales/CDPedidos.h"

#include "app/Logs.h"
#include "app/database/BaseDatosLocal.h"
#include "app/database/TransaccionBD.h"
#include "platform/db/Consulta.h"
#include "platform/rtl/Errores.h"
#include "platform/rtl/Fechas.h"
#include "platform/rtl/Mascaras.h"
#include "platform/ui/Mensajes.h"
#include "sales/CancelacionVenta.h"
#include "services/Credenciales.h"
#include "services/wsComercial.h"
#include "sync/EstadoSincronizacion.h"

#include <optional>
#include <vector>

namespace {

using wsComercial::clPedidoComercial;

constexpr int EstatusCancelado = 3;

struct TVentana {
    QDateTime inicio;
    QDateTime fin;
};

// The signed-in user's synchronisation window; both ends invalid when it has none.
TVentana VentanaUsuario()
{
    TConsulta c(DatosBrivalaVR(),
        "SELECT FechaInicioSinc, FechaFinSinc FROM IdsConfiguracion WHERE Usuario = :PUsuario");
    c.ParamByName("PUsuario").SetAsString(CredencialesServicioRecortadas().EditUsuario.toLower());
    c.Open();
    if (c.IsEmpty() || c.FieldByName("FechaInicioSinc").AsString().trimmed().isEmpty())
        return {};
    return { StrToDateTimeSqlLite(c.FieldByName("FechaInicioSinc").AsString()),
        StrToDateTimeSqlLite(c.FieldByName("FechaFinSinc").AsString()) };
}

void FechaCancelacion(const clPedidoComercial& orden, int idLocal)
{
    TConsulta c(DatosBrivalaVR(),
        "UPDATE IdsPedidos SET FechaHoraCancelacion = :PFecha WHERE ID = :PIdLocal");
    c.ParamByName("PFecha").SetAsString(DateTimeToTexto(orden.FechaHoraCambio.toLocalTime()));
    c.ParamByName("PIdLocal").SetAsInteger(idLocal);
    c.ExecSQL();
}

struct TVentaLocal {
    int id = 0;
    QString numeroOrden;
    int corteCaja = 0;
    QString estatus;
};

// What the cashier still has to undo for a sale the office cancelled.
struct TCancelada {
    QString numeroOrden;
    double tarjeta = 0; // paid by card: to be refunded
    bool facturada = false; // its invoice is to be cancelled
};

QString Clave(const QString& serie, int folio, int idCaja)
{
    return QStringLiteral("caja %1, serie %2, folio %3").arg(idCaja).arg(serie).arg(folio);
}

void RechazarOrden(const clPedidoComercial& orden, const QString& numeroOrden, const QString& clave)
{
    EscribirLogExcepciones("Se rechazó el pedido web " + QString::number(orden.IdPedido) + " ("
        + Clave(orden.Serie, orden.Folio, orden.IdCaja) + ") para la venta " + numeroOrden + " ("
        + clave + ")");
}

// The local sale of the order: the one that carries its web id and its own register, series and
// folio. A sale of that web id with another key is not the order's; it is logged and left as it
// is.
TVentaLocal VentaDeOrden(const clPedidoComercial& orden)
{
    TConsulta c(DatosBrivalaVR(),
        "SELECT NumeroOrden, CorteCajaRealizado, ID, IdEstatus, Serie, FolioVenta, IdCaja FROM "
        "IdsPedidos WHERE IDPedido = :PIdPedidoWeb ORDER BY ID");
    c.ParamByName("PIdPedidoWeb").SetAsInteger(orden.IdPedido);
    for (c.Open(); !c.Eof(); c.Next()) {
        const QString serie = c.FieldByName("Serie").AsString();
        const int folio = c.FieldByName("FolioVenta").AsString().trimmed().toInt();
        const int idCaja = c.FieldByName("IdCaja").AsInteger();
        if (serie == orden.Serie && folio == orden.Folio && idCaja == orden.IdCaja)
            return { c.FieldByName("ID").AsInteger(), c.FieldByName("NumeroOrden").AsString(),
                c.FieldByName("CorteCajaRealizado").AsInteger(),
                c.FieldByName("IdEstatus").AsString().trimmed() };
        RechazarOrden(orden, c.FieldByName("NumeroOrden").AsString(), Clave(serie, folio, idCaja));
    }
    return {};
}

// Links the local sale of the order's register, series and folio to the order; false when there
// is none, it carries another order's id or another local sale carries this one. A sale linked
// to a live order is pending until the upload finds what of it the central service holds; one
// linked to a cancelled order is done.
bool Vincular(const clPedidoComercial& orden)
{
    const TPedido p = CDPedidos::ObtenerPedidoPorSerieFolio(orden.Serie, orden.Folio);
    if (p.IdPedido < 1 || p.IdCaja != orden.IdCaja)
        return false;
    if (p.IdPedidoWeb != 0) {
        RechazarOrden(orden, p.NumeroOrden, "pedido web " + QString::number(p.IdPedidoWeb));
        return false;
    }
    if (!CDPedidos::MarcarEncabezadoEnviado(orden.IdPedido, p.IdPedido, p.NumeroOrden))
        return false;
    if (orden.IdEstatusPedido == EstatusCancelado)
        CDPedidos::MarcarVentaEnviadaCompleta(orden.IdPedido, p.IdPedido);
    return true;
}

// The amount the sale's payments took by card (a payment form that counts the voucher).
double PagadoConTarjeta(const QString& numeroOrden)
{
    TConsulta c(DatosBrivalaVR(),
        "SELECT SUM(m.ImporteMovimiento) AS Importe FROM idsMovtosVentas m JOIN IdsFormasPago f "
        "ON f.Descripcion = TRIM(m.TipoPago) WHERE m.NumeroOrdenPedido = :PNumeroOrden AND "
        "m.Referencia = :PReferencia AND CAST(f.ContabilizaDocumento AS INTEGER) = -1");
    c.ParamByName("PNumeroOrden").SetAsString(numeroOrden);
    c.ParamByName("PReferencia").SetAsString(QStringLiteral("PAGO"));
    c.Open();
    return c.FieldByName("Importe").AsFloat();
}

// Copies the order's status, cut mark and amounts onto the linked local sale; a cancellation
// on the web also writes the cancellation time and movements, once. The sale and what is left
// to undo when this call found it newly cancelled on the web.
std::optional<TCancelada> Actualizar(const clPedidoComercial& orden, const TVentaLocal& local)
{
    const int corte = local.corteCaja == 1 || orden.CorteCaja ? 1 : 0;
    const bool cancelada = orden.IdEstatusPedido == EstatusCancelado
        && QString::number(orden.IdEstatusPedido) != local.estatus;
    if (cancelada) {
        FechaCancelacion(orden, local.id);
        CDPedidos::InsertarMovimientosCancelacion(local.numeroOrden);
    }
    CDPedidos::MarcarPedidoComoEnviadoDatosWeb(orden.IdEstatusPedido, corte, orden.IdPedido,
        orden.ImporteTotal.ComoDouble(), orden.Saldo.ComoDouble(), orden.ImportePagado.ComoDouble(),
        orden.IdAlmacen, local.id);
    if (!cancelada)
        return std::nullopt;
    return TCancelada { local.numeroOrden, PagadoConTarjeta(local.numeroOrden),
        local.estatus == QStringLiteral("4") };
}

// The local sale the order cancelled on the web just now, if any.
std::optional<TCancelada> Conciliar(const clPedidoComercial& orden)
{
    TVentaLocal local = VentaDeOrden(orden);
    if (local.id == 0) {
        if (!Vincular(orden))
            return std::nullopt;
        local = VentaDeOrden(orden);
    }
    return Actualizar(orden, local);
}

// Tells the cashier which sales the central office cancelled (they leave the cash cut) and,
// for each, the card payment to refund and the invoice to cancel.
void AvisarCanceladas(const std::vector<TCancelada>& canceladas)
{
    if (canceladas.empty())
        return;
    QStringList ordenes;
    QStringList pendientes;
    for (const TCancelada& c : canceladas) {
        ordenes.append(c.numeroOrden);
        if (c.tarjeta > 0.005)
            pendientes.append(c.numeroOrden + ": devolver al cliente el cobro con tarjeta de $"
                + FormatFloat(QStringLiteral("###0.00"), c.tarjeta));
        if (c.facturada)
            pendientes.append(c.numeroOrden + ": cancelar su factura");
    }
    QString texto
        = "Ventas canceladas por la oficina central: " + ordenes.join(QStringLiteral(", "));
    if (!pendientes.isEmpty())
        texto += "\nQueda por deshacer:\n" + pendientes.join(u'\n');
    EscribirLogOperaciones(texto);
    ShowMessage(texto);
}

// Ids of the sales to purge: sent, not pending, older than `inicio`, with their cut done and no
// cut row left to send.
QList<int> VentasDepurables(const QDateTime& inicio)
{
    TConsulta c(DatosBrivalaVR(),
        "SELECT p.ID FROM IdsPedidos p WHERE p.Fecha < :PFecha AND p.Pendiente = '0' AND "
        "p.Enviado = 1 AND p.CorteCajaRealizado = 1 AND NOT EXISTS (SELECT 1 FROM "
        "IdsCortePagosCompras c WHERE c.IdPedido = p.ID AND COALESCE(c.Enviado, 0) <> 1) ORDER "
        "BY p.Fecha ASC");
    c.ParamByName("PFecha").SetAsString(inicio.toString(QStringLiteral("yyyy-MM-dd 00:00:00")));
    QList<int> ids;
    for (c.Open(); !c.Eof(); c.Next())
        ids.append(c.FieldByName("ID").AsInteger());
    return ids;
}

void BorrarVenta(int id)
{
    EnTransaccion([id] {
        TConsulta venta(DatosBrivalaVR(), "Delete FROM IdsPedidos WHERE ID = :PID");
        venta.ParamByName("PID").SetAsInteger(id);
        venta.ExecSQL();
        TConsulta lineas(DatosBrivalaVR(), "Delete FROM IdsPedidosDetalle WHERE IDPEd = :PID");
        lineas.ParamByName("PID").SetAsInteger(id);
        lineas.ExecSQL();
    });
}

}

namespace CDPedidos {

void DepurarVentasEnviadas(const QDateTime& Inicio)
{
    for (const int id : VentasDepurables(Inicio))
        BorrarVenta(id);
}

void ActualizarVentasDesconectado()
{
    EscribirLogOperaciones(QStringLiteral("Se inició la actualización de ventas"));
    try {
        const TVentana ventana = VentanaUsuario();
        if (Estacion().MotorBaseDatos() == 1)
            DepurarVentasEnviadas(ventana.inicio);
        const auto ordenes = wsComercial::GetwsComercialSoap().ObtenerPedidosPorFechas(
            ventana.inicio, ventana.fin);
        if (ordenes.empty())
            throw std::runtime_error("El servicio no devolvió ventas");
        std::vector<TCancelada> canceladas;
        if (ordenes.Correcta()) {
            for (const clPedidoComercial& orden : ordenes.Filas())
                if (const std::optional<TCancelada> cancelada = Conciliar(orden))
                    canceladas.push_back(*cancelada);
        }
        AvisarCanceladas(canceladas);
    } catch (const std::exception& e) {
        EscribirLogExcepciones("Ocurrió una excepción en el proceso de obtención de ventas: "
            + NombreClase(e) + " : " + MensajeDe(e));
        EstadoSincronizacion().DetenerSincronizacion();
        return;
    }
    EscribirLogOperaciones(QStringLiteral("Se terminó la actualización de ventas"));
}

}
