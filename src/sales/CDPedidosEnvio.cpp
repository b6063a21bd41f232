#include "sales/CDPedidos.h"

#include "app/EstadoAplicacion.h"
#include "app/Logs.h"
#include "app/database/BaseDatosLocal.h"
#include "app/database/TransaccionBD.h"
#include "platform/db/Consulta.h"
#include "platform/rtl/Errores.h"
#include "sales/CDMovtos.h"
#include "sales/CDPedidosDetalle.h"
#include "sales/ConciliacionVenta.h"
#include "sales/EnvioVenta.h"

namespace {

// The three uploads of one sale differ in when the header goes, what a refusal does, the texts
// they log and the payments step.
enum class TModo { Generada, Pendiente, NoEnviada };

struct TEnvio {
    TEnvio(TModo modo, const QString& origen, const TPedido& pedido)
        : modo(modo)
        , origen(origen)
        , pedido(pedido)
    {
    }

    TModo modo;
    QString origen;
    TPedido pedido;
    bool lote = false; // part of the run over every pending sale
    int idWeb = 0;
    bool correcto = true;
    bool conciliar = false;
    TRespuesta resultado;
};

// A refusal or failure of a sale that is not being resent as pending marks it pending.
void Fallo(TEnvio& envio)
{
    envio.correcto = false;
    if (envio.modo != TModo::Pendiente)
        CDPedidos::MarcarPedidoPendiente(envio.pedido.IdPedido);
}

QString Entrecomillado(const QString& texto)
{
    return u'"' + texto + u'"';
}

void LogEncabezadoRechazado(const TEnvio& envio, const QString& mensaje)
{
    const QString& orden = envio.pedido.NumeroOrden;
    if (envio.modo == TModo::Generada)
        EscribirLogExcepciones(
            "No se pudo enviar la venta con Folio = " + Entrecomillado(orden) + ":" + mensaje);
    else if (envio.modo == TModo::NoEnviada)
        EscribirLogExcepciones("Error al enviar el encabezado de la venta " + orden + ": "
            + envio.origen + " " + mensaje);
}

// Sends the header; false when the sale goes no further.
bool EnviarEncabezado(TEnvio& envio)
{
    const TPedido& p = envio.pedido;
    respuesta r;
    try {
        r = EnvioVenta::EnviarEncabezado(p, CDMovtos::ObtenerCargoTotalVenta(p.IdPedido),
            CDMovtos::ObtenerTipoPagoMovtoVenta(p.IdPedido));
    } catch (const std::exception& e) {
        EscribirLogExcepciones("Error al enviar el encabezado de la venta: " + p.NumeroOrden + " "
            + (envio.modo == TModo::Pendiente ? QString() : envio.origen + " ") + MensajeDe(e));
        Fallo(envio);
        envio.resultado
            = { -1, "Ocurrió un error al enviar el encabezado de la venta: " + p.NumeroOrden, {} };
        return false;
    }
    if (!Exitosa(r)) {
        LogEncabezadoRechazado(envio, r.mensajeRespuesta);
        Fallo(envio);
        envio.resultado = { -1, r.mensajeRespuesta, {} };
        return false;
    }
    envio.idWeb = ValorComoId(r);
    envio.conciliar = envio.conciliar || r.mensajeRespuesta.contains(EnvioVenta::VentaDuplicada);
    CDPedidos::MarcarPedidoComoEnviado(envio.idWeb, p.IdPedido, p.NumeroOrden,
        envio.lote ? QStringLiteral("EnviarPedidosPendientes")
            : envio.modo == TModo::Pendiente
            ? QStringLiteral("EnviarVentaSeleccionadaPendienteAWeb")
            : QStringLiteral("EnviarVentaGenerada"));
    try {
        EnvioVenta::EnviarDescuento(envio.idWeb, p.PorcDescuentoGlobal);
    } catch (const std::exception& e) {
        EscribirLogExcepciones("Ocurrió un error al enviar el descuento global de la venta: "
            + p.NumeroOrden + ": " + MensajeDe(e));
    }
    return true;
}

void EnviarLineas(TEnvio& envio)
{
    const TPedido& p = envio.pedido;
    const std::optional<APedidoDetalle> lineas
        = CDPedidosDetalle::ObtenerDetallesPorIdPedido(p.IdPedido);
    if (!lineas) {
        Fallo(envio);
        return;
    }
    for (const TPedidoDetalle& d : *lineas) {
        if (d.Baja || d.EnviadoWeb || d.IdDetallePedido != 0)
            continue;
        const QString linea = " IdDetalle: " + QString::number(d.IdDetalleLocal);
        try {
            const respuesta r = EnvioVenta::EnviarDetalle(
                envio.idWeb, p, d, envio.lote || envio.modo != TModo::Pendiente);
            if (Exitosa(r)) {
                CDPedidosDetalle::MarcarDetalleComoEnviado(ValorComoId(r), d.IdDetalleLocal,
                    p.NumeroOrden,
                    envio.modo == TModo::Pendiente && !envio.lote
                        ? QStringLiteral("EnviarPedidosPendientes")
                        : QStringLiteral("EnviarVentaGenerada"));
                continue;
            }
            if (envio.modo != TModo::Pendiente)
                EscribirLogExcepciones("No se pudo enviar el detalle de la venta con Folio = "
                    + Entrecomillado(p.NumeroOrden) + "." + linea + ". " + r.mensajeRespuesta);
        } catch (const std::exception& e) {
            EscribirLogExcepciones(envio.lote
                    ? "Error al enviar Detalle Pedidos Pendientes: Venta: " + p.NumeroOrden + linea
                        + " " + MensajeDe(e)
                    : "Error al enviar el detalle de la venta con Folio : " + p.NumeroOrden + linea
                        + ". " + MensajeDe(e));
        }
        Fallo(envio);
    }
}

void EnviarPagos(TEnvio& envio)
{
    const TPedido& p = envio.pedido;
    const QString idWeb = QString::number(envio.idWeb);
    const QString cliente = QString::number(p.IdCliente);
    const QDateTime fecha = EnvioVenta::FechaTerminoEnvio(p);
    const bool terminado = envio.modo == TModo::Pendiente
        ? CDPedidos::EnviarPagosPedidoPendiente(
            idWeb, p.NumeroOrden, cliente, fecha, envio.correcto)
        : CDPedidos::EnviarPagosVenta(idWeb, p.NumeroOrden, cliente, fecha, envio.correcto);
    if (!terminado)
        Fallo(envio);
}

bool Contpaqi(int idEmpresa)
{
    TConsulta c(DatosBrivalaVR(),
        "SELECT Valor FROM Configuraciones WHERE Configuracion = :Configuracion and IdEmpresa = "
        ":PIdEmpresa");
    c.ParamByName("Configuracion").SetAsString(QStringLiteral("ConexionCONTPAQi"));
    c.ParamByName("PIdEmpresa").SetAsInteger(idEmpresa);
    c.Open();
    return c.FieldByName("Valor").AsString() == QStringLiteral("1");
}

// Header when due, then what the central service does not hold yet.
void Subir(TEnvio& envio)
{
    const TPedido& p = envio.pedido;
    envio.idWeb = p.IdPedidoWeb;
    envio.conciliar = p.Pendiente && envio.idWeb > 0;
    const bool encabezado = envio.modo == TModo::Pendiente ? envio.idWeb == 0 : !p.Enviado;
    if (encabezado && !EnviarEncabezado(envio))
        return;
    if (envio.idWeb <= 0)
        return;
    if (envio.conciliar)
        ConciliacionVenta::MarcarLoQueLlego(p, envio.idWeb);
    EnviarLineas(envio);
    EnviarPagos(envio);
}

const QString NoCompletado = QStringLiteral("No se pudo completar el envio de la venta a web. "
                                            "Para mas información favor de revisar el log de "
                                            "excepciones.");

void MarcarSinPendiente(int idVenta)
{
    TConsulta c(DatosBrivalaVR(), "Update IdsPedidos set Pendiente = :PPendiente Where ID = :PID");
    c.ParamByName("PPendiente").SetAsString(QStringLiteral("0"));
    c.ParamByName("PID").SetAsInteger(idVenta);
    c.ExecSQL();
}

TRespuesta Seleccionada(int idVenta, const QString& origen, TModo modo)
{
    TEnvio envio(modo, origen, CDPedidos::ObtenerPedidoPorIdPedidoLocal(idVenta));
    if (envio.pedido.IdPedido < 1)
        return { -1, QStringLiteral("No se encontró la venta seleccionada."), {} };
    try {
        Subir(envio);
        if (modo == TModo::NoEnviada && envio.idWeb <= 0)
            return envio.resultado;
        if (!envio.correcto)
            return { -1,
                envio.resultado.MensajeRespuesta.isEmpty() || modo == TModo::Pendiente
                    ? NoCompletado
                    : envio.resultado.MensajeRespuesta,
                {} };
        if (modo == TModo::Pendiente)
            MarcarSinPendiente(idVenta);
        return { 0, QStringLiteral("Éxito"), QString::number(envio.idWeb) };
    } catch (const std::exception& e) {
        EscribirLogExcepciones(
            "Error al enviar la venta pendiente LNPedidos.EnviarVentaSeleccionadaPendienteAWeb - "
            + origen + ": " + MensajeDe(e));
        return { -1, QStringLiteral("Ocurrio un error al enviar la venta pendiente."), {} };
    }
}

}

namespace CDPedidos {

void EnviarVentaGenerada(int IdVenta)
{
    TEnvio envio(TModo::Generada, QStringLiteral("EnviarVentaGenerada"),
        ObtenerPedidoPorIdPedidoLocal(IdVenta));
    const QString folio = envio.pedido.Folio;
    EscribirLogOperaciones("Se inició el envio de la venta generada: " + folio);
    if (envio.pedido.IdPedido < 1 || envio.pedido.IdEmpresa != IdEmpresaActual) {
        EscribirLogOperaciones("Se Terminó el envio de la venta generada: " + folio);
        return;
    }
    try {
        Subir(envio);
        if (envio.correcto && Contpaqi(IdEmpresaActual))
            EnviarPedidoCONTPAQiComercial(envio.idWeb);
    } catch (const std::exception& e) {
        EscribirLogExcepciones("Ocurrió una excepción en el proceso de envio de ventas: "
            + NombreClase(e) + " : " + MensajeDe(e));
        MarcarPedidoPendiente(IdVenta);
        return;
    }
    EscribirLogOperaciones("Se Terminó el envio de la venta generada: " + folio);
}

void EnviarPedidosPendientes()
{
    EscribirLogOperaciones(QStringLiteral("Se inició la sincronización de ventas pendietes"));
    try {
        for (const TPedido& pendiente : ObtenerPedidosPendientesDeSincronizar()) {
            TEnvio envio(TModo::Pendiente, QStringLiteral("EnviarPedidosPendientes"), pendiente);
            envio.lote = true;
            Subir(envio);
            if (!envio.correcto || envio.idWeb <= 0)
                continue;
            MarcarSinPendiente(pendiente.IdPedido);
            if (Contpaqi(IdEmpresaActual))
                EnviarPedidoCONTPAQiComercial(envio.idWeb);
        }
    } catch (const std::exception& e) {
        EscribirLogExcepciones("Ocurrio un error al enviar Pedidos Pendientes: " + MensajeDe(e));
    }
    EscribirLogOperaciones(QStringLiteral("Se terminó la sincronización de ventas pendietes"));
}

void EnviarVentasAPosDemanda()
{
    EscribirLogOperaciones(QStringLiteral("Se inició la sincronización de ventas"));
    TPedido actual;
    try {
        for (const TPedido& p : ObtenerPedidosNoSincronizados()) {
            actual = p;
            TEnvio envio(TModo::NoEnviada, QStringLiteral("EnviarVentasAPOSDemanda"), p);
            Subir(envio);
            if (envio.correcto && envio.idWeb > 0 && Contpaqi(IdEmpresaActual))
                EnviarPedidoCONTPAQiComercial(envio.idWeb);
        }
    } catch (const std::exception& e) {
        ContinuarSincronizacion = false;
        EscribirLogExcepciones("Ocurrió una excepción en el proceso de envio de ventas: "
            + NombreClase(e) + " : " + MensajeDe(e));
        if (actual.IdPedido > 0)
            MarcarPedidoPendiente(actual.IdPedido);
        return;
    }
    EscribirLogOperaciones(QStringLiteral("Se terminó la sincronización de ventas"));
}

TRespuesta EnviarVentaSeleccionadaPendienteAWeb(int IdVenta, const QString& Origen)
{
    return Seleccionada(IdVenta, Origen, TModo::Pendiente);
}

TRespuesta EnviarVentaSeleccionadaNoEnviadaAWeb(int IdVenta, const QString& Origen)
{
    return Seleccionada(IdVenta, Origen, TModo::NoEnviada);
}

void DesmarcarPedidoComoEnviado(int IdVenta, const QString& Origen)
{
    try {
        EnTransaccion([&] {
            TConsulta pedido(DatosBrivalaVR(),
                "Update IdsPedidos set Enviado = 0, IDPedido = :PIdPedidoWeb, FechaHoraEnvioWeb = "
                ":PFecha where ID = :PIdLocal");
            pedido.ParamByName("PIdPedidoWeb").SetAsInteger(0);
            pedido.ParamByName("PFecha").SetAsString(QString());
            pedido.ParamByName("PIdLocal").SetAsInteger(IdVenta);
            pedido.ExecSQL();
            TConsulta lineas(DatosBrivalaVR(),
                "Update IdsPedidosDetalle set EnviadoWeb = 0, IDPEdidoDetalle = 0, "
                "FechaHoraEnvioWeb = '' where IDPEd = :PIdLocal");
            lineas.ParamByName("PIdLocal").SetAsInteger(IdVenta);
            lineas.ExecSQL();
            TConsulta pagos(DatosBrivalaVR(),
                "Update idsMovtosVentas set EnviadoWeb = 0, IdPagoWeb = 0, FechaHoraEnvioWeb = '' "
                "where IdVenta = :PIdLocal and TipoMovimiento = 'A'");
            pagos.ParamByName("PIdLocal").SetAsInteger(IdVenta);
            pagos.ExecSQL();
        });
    } catch (const std::exception& e) {
        EscribirLogExcepciones(
            "Ocurrió un error al desmarcar la venta como enviada: IdPedidoLocal: "
            + QString::number(IdVenta) + " LNPedidos.DesmarcarPedidoComoEnviado, " + Origen
            + MensajeDe(e));
    }
}

}
