#include "core/ConfiguracionEstacion.h"
#include "sales/CDPedidos.h"

#include "core/Logs.h"
#include "core/database/BaseDatosLocal.h"
#include "core/database/TransaccionBD.h"
#include "core/downloads/EstadoSincronizacion.h"
#include "platform/db/Consulta.h"
#include "platform/rtl/Errores.h"
#include "platform/rtl/Fechas.h"
#include "platform/rtl/Mascaras.h"
#include "platform/ui/Mensajes.h"
#include "sales/ConciliacionVenta.h"
#include "sales/VidaOficinaVenta.h"
#include "services/Credenciales.h"
#include "services/wsComercial.h"

#include <optional>
#include <vector>

namespace {

using wsComercial::clPedidoComercial;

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

// What the cashier still has to undo for a sale the office cancelled.
struct TCancelada {
    QString numeroOrden;
    double tarjeta = 0; // paid by card: to be refunded
    bool facturada = false; // its invoice is to be cancelled
};

// The names of the payment forms that count the voucher (cards), as the download stores them.
QStringList FormasConComprobante()
{
    TConsulta c(DatosBrivalaVR(), "SELECT Descripcion, ContabilizaDocumento FROM IdsFormasPago");
    QStringList formas;
    for (c.Open(); !c.Eof(); c.Next())
        if (c.FieldByName("ContabilizaDocumento").AsBoolean())
            formas.append(c.FieldByName("Descripcion").AsString().trimmed().toUpper());
    return formas;
}

// The amount the sale's payments took by card. The downloaded form names and the register's
// differ in letter case ("TARJETA", "Tarjeta").
double PagadoConTarjeta(const QString& numeroOrden)
{
    const QStringList tarjetas = FormasConComprobante();
    TConsulta c(DatosBrivalaVR(),
        "SELECT TipoPago, ImporteMovimiento FROM idsMovtosVentas WHERE NumeroOrdenPedido = "
        ":PNumeroOrden AND Referencia = :PReferencia");
    c.ParamByName("PNumeroOrden").SetAsString(numeroOrden);
    c.ParamByName("PReferencia").SetAsString(QStringLiteral("PAGO"));
    double importe = 0;
    for (c.Open(); !c.Eof(); c.Next())
        if (tarjetas.contains(c.FieldByName("TipoPago").AsString().trimmed().toUpper()))
            importe += c.FieldByName("ImporteMovimiento").AsFloat();
    return importe;
}

// Copies the order's status, cut mark and amounts onto the sale whose current order it is.
void Actualizar(const clPedidoComercial& orden, const VidaOficinaVenta::TVida& local)
{
    const int corte = local.CorteCaja || orden.CorteCaja ? 1 : 0;
    CDPedidos::MarcarPedidoComoEnviadoDatosWeb(orden.IdEstatusPedido, corte, orden.IdPedido,
        orden.ImporteTotal.ComoDouble(), orden.Saldo.ComoDouble(), orden.ImportePagado.ComoDouble(),
        orden.IdAlmacen, local.IdLocal);
}

// The local sale the order cancelled on the web just now, if any. The listing changes only the
// sale whose current order it names (VidaOficinaVenta::Dictaminar).
std::optional<TCancelada> Conciliar(const clPedidoComercial& orden)
{
    using VidaOficinaVenta::TDictamen;
    const VidaOficinaVenta::TDecision decision
        = VidaOficinaVenta::Dictaminar(ConciliacionVenta::OrdenListada(orden));
    const VidaOficinaVenta::TVida& local = decision.Vida;
    switch (decision.Dictamen) {
    case TDictamen::Ignorar:
        break;
    case TDictamen::Vincular:
        VidaOficinaVenta::Vincular(local, orden.IdPedido);
        break;
    case TDictamen::Actualizar:
        Actualizar(orden, local);
        break;
    case TDictamen::Cancelar:
        VidaOficinaVenta::AsentarCancelacion(
            local, orden.IdPedido, DateTimeToTexto(orden.FechaHoraCambio.toLocalTime()));
        Actualizar(orden, local);
        return TCancelada { local.NumeroOrden, PagadoConTarjeta(local.NumeroOrden),
            local.Estatus == 4 };
    }
    return std::nullopt;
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
