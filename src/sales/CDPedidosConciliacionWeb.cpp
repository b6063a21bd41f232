#include "sales/CDPedidos.h"

#include "app/EstadoAplicacion.h"
#include "app/Logs.h"
#include "app/database/BaseDatosLocal.h"
#include "app/database/TransaccionBD.h"
#include "platform/db/Consulta.h"
#include "platform/rtl/Errores.h"
#include "platform/rtl/Fechas.h"
#include "platform/ui/Mensajes.h"
#include "sales/CancelacionVenta.h"
#include "services/Credenciales.h"
#include "services/wsComercial.h"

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

void FechaCancelacion(const clPedidoComercial& orden)
{
    TConsulta c(DatosBrivalaVR(),
        "UPDATE IdsPedidos SET FechaHoraCancelacion = :PFecha WHERE IDPedido = :PIdPedidoWeb");
    c.ParamByName("PFecha").SetAsString(DateTimeToTexto(orden.FechaHoraCambio.toLocalTime()));
    c.ParamByName("PIdPedidoWeb").SetAsInteger(orden.IdPedido);
    c.ExecSQL();
}

struct TVentaLocal {
    int id = 0;
    QString numeroOrden;
    int corteCaja = 0;
    QString estatus;
};

TVentaLocal VentaDeIdWeb(int idPedidoWeb)
{
    TConsulta c(DatosBrivalaVR(),
        "SELECT NumeroOrden, CorteCajaRealizado, ID, IdEstatus FROM IdsPedidos WHERE IDPedido = "
        ":PIdPedidoWeb");
    c.ParamByName("PIdPedidoWeb").SetAsInteger(idPedidoWeb);
    c.Open();
    if (c.IsEmpty())
        return {};
    return { c.FieldByName("ID").AsInteger(), c.FieldByName("NumeroOrden").AsString(),
        c.FieldByName("CorteCajaRealizado").AsInteger(),
        c.FieldByName("IdEstatus").AsString().trimmed() };
}

// Links the local sale of the order's register, series and folio to the order; false when there
// is none.
bool Vincular(const clPedidoComercial& orden)
{
    const TPedido p = CDPedidos::ObtenerPedidoPorSerieFolio(orden.Serie, orden.Folio);
    if (p.IdPedido < 1 || p.IdCaja != orden.IdCaja)
        return false;
    CDPedidos::MarcarPedidoComoEnviado(orden.IdPedido, p.IdPedido, p.NumeroOrden,
        QStringLiteral("ObtenerProductosSincronizacion"));
    return true;
}

// Copies the order's status, cut mark and amounts onto the linked local sale; a cancellation
// on the web also writes the cancellation time and movements, once. True when this call found
// the sale newly cancelled on the web.
bool Actualizar(const clPedidoComercial& orden, const TVentaLocal& local)
{
    const int corte = local.corteCaja == 1 || orden.CorteCaja ? 1 : 0;
    const bool cancelada = orden.IdEstatusPedido == EstatusCancelado
        && QString::number(orden.IdEstatusPedido) != local.estatus;
    if (cancelada) {
        FechaCancelacion(orden);
        CDPedidos::InsertarMovimientosCancelacion(local.numeroOrden);
    }
    CDPedidos::MarcarPedidoComoEnviadoDatosWeb(orden.IdEstatusPedido, corte, orden.IdPedido,
        orden.ImporteTotal.ComoDouble(), orden.Saldo.ComoDouble(), orden.ImportePagado.ComoDouble(),
        orden.IdAlmacen, local.id);
    return cancelada;
}

// The order number of the local sale the order cancelled on the web just now; empty otherwise.
QString Conciliar(const clPedidoComercial& orden)
{
    TVentaLocal local = VentaDeIdWeb(orden.IdPedido);
    if (local.id == 0) {
        if (!Vincular(orden))
            return {};
        local = VentaDeIdWeb(orden.IdPedido);
    }
    return Actualizar(orden, local) ? local.numeroOrden : QString();
}

// Tells the cashier which sales the central office cancelled; they leave the cash cut.
void AvisarCanceladas(const QStringList& ordenes)
{
    if (ordenes.isEmpty())
        return;
    const QString texto
        = "Ventas canceladas por la oficina central: " + ordenes.join(QStringLiteral(", "));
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
        if (MotorBaseDatos == 1)
            DepurarVentasEnviadas(ventana.inicio);
        const auto ordenes = wsComercial::GetwsComercialSoap().ObtenerPedidosPorFechas(
            ventana.inicio, ventana.fin);
        if (ordenes.empty())
            throw std::runtime_error("El servicio no devolvió ventas");
        QStringList canceladas;
        if (ordenes.Correcta()) {
            for (const clPedidoComercial& orden : ordenes.Filas())
                if (const QString cancelada = Conciliar(orden); !cancelada.isEmpty())
                    canceladas.append(cancelada);
        }
        AvisarCanceladas(canceladas);
    } catch (const std::exception& e) {
        EscribirLogExcepciones("Ocurrió una excepción en el proceso de obtención de ventas: "
            + NombreClase(e) + " : " + MensajeDe(e));
        ContinuarSincronizacion = false;
        return;
    }
    EscribirLogOperaciones(QStringLiteral("Se terminó la actualización de ventas"));
}

}
