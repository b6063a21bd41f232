#include "core/ConfiguracionEstacion.h"
#include "core/Sesion.h"
#include "sales/CDPedidos.h"

#include "core/AvanceDescarga.h"
#include "core/Logs.h"
#include "core/LogsRed.h"
#include "core/database/BaseDatosLocal.h"
#include "core/downloads/EstadoSincronizacion.h"
#include "platform/db/Consulta.h"
#include "platform/rtl/Errores.h"
#include "sales/CDMovtos.h"
#include "sales/CDPedidosDetalle.h"
#include "sales/ConciliacionVenta.h"
#include "sales/EnvioVenta.h"
#include "sales/VidaOficinaVenta.h"
#include "services/Credenciales.h"

namespace {

// The five uploads of one sale differ in when the header goes, what a refusal does, the texts
// they log, the device they send and the payments step.
enum class TModo {
    Generada, // right after the sale was stored
    Pendientes, // the run over every pending sale
    Pendiente, // one pending sale picked on a screen
    NoEnviada, // one unsent sale picked on a screen
    Demanda, // the run over every unsent sale
};

bool DeLaListaPendiente(TModo modo)
{
    return modo == TModo::Pendientes || modo == TModo::Pendiente;
}

// Notes how the current sale of that upload went, in the status's value for that upload.
void Anotar(TModo modo, bool correcto)
{
    if (DeLaListaPendiente(modo))
        EstadoSincronizacion().AnotarEnvioPendiente(correcto);
    else
        EstadoSincronizacion().AnotarEnvioVenta(correcto);
}

bool Anotado(TModo modo)
{
    return DeLaListaPendiente(modo) ? EstadoSincronizacion().EnvioPendienteCorrecto()
                                    : EstadoSincronizacion().EnvioVentaCorrecto();
}

struct TEnvio {
    TEnvio(TModo modo, const QString& origen, const TPedido& pedido)
        : modo(modo)
        , origen(origen)
        , pedido(pedido)
    {
        Anotar(modo, true);
    }

    bool correcto() const { return Anotado(modo); }
    void fallida() const { Anotar(modo, false); }

    TModo modo;
    QString origen;
    TPedido pedido;
    int idWeb = 0;
    bool conciliar = false;
    bool cortado = false; // the payments step broke off a generated sale's upload
    bool completa = false; // header, every line and every payment are on the central service
    TRespuesta resultado;
};

// A refusal or failure of a sale that is not being resent as pending marks it pending.
void Fallo(TEnvio& envio)
{
    envio.fallida();
    if (!DeLaListaPendiente(envio.modo))
        CDPedidos::MarcarPedidoPendiente(envio.pedido.IdPedido);
}

QString Entrecomillado(const QString& texto)
{
    return u'"' + texto + u'"';
}

const QString ADemanda = QStringLiteral("EnviarVentasAPOSDemanda");

// What follows the order number in the log line of a header that raised or was refused.
QString TrasOrdenEncabezado(const TEnvio& envio)
{
    if (envio.modo == TModo::Demanda)
        return " " + ADemanda + ". ";
    if (envio.modo == TModo::NoEnviada)
        return " " + envio.origen + " ";
    return QStringLiteral(" ");
}

void LogEncabezadoRechazado(const TEnvio& envio, const QString& mensaje)
{
    const QString& orden = envio.pedido.NumeroOrden;
    if (envio.modo == TModo::Generada)
        EscribirLogExcepciones("No se pudo enviar la venta con Folio = " + Entrecomillado(orden)
            + ":" + TextoRedParaLog(mensaje));
    else if (envio.modo == TModo::NoEnviada)
        EscribirLogExcepciones("Error al enviar el encabezado de la venta " + orden + ": "
            + envio.origen + " " + TextoRedParaLog(mensaje));
    else if (envio.modo == TModo::Demanda)
        EscribirLogExcepciones("Error al enviar el encabezado de la venta: " + orden
            + TrasOrdenEncabezado(envio) + TextoRedParaLog(mensaje));
}

QString OrigenMarcaEncabezado(TModo modo)
{
    switch (modo) {
    case TModo::Pendientes:
        return QStringLiteral("EnviarPedidosPendientes");
    case TModo::Pendiente:
        return QStringLiteral("EnviarVentaSeleccionadaPendienteAWeb");
    case TModo::NoEnviada:
        return QStringLiteral("EnviarVentaSeleccionada");
    case TModo::Demanda:
        return QStringLiteral("EnviarVentaAPosDemanda");
    case TModo::Generada:
        break;
    }
    return QStringLiteral("EnviarVentaGenerada");
}

// Keeps the web id of an accepted header on the sale, which stays pending until the rest went
// up. False when the id is unclear (0 or below) or another local sale holds it: the sale is left
// without it. A failure to write is logged and the upload goes on with the id in hand (a later
// run asks for it again).
bool GuardarIdWeb(TEnvio& envio)
{
    const TPedido& p = envio.pedido;
    try {
        if (VidaOficinaVenta::EncabezadoAceptado(p.IdPedido, envio.idWeb, p.NumeroOrden))
            return true;
    } catch (const std::exception& e) {
        EscribirLogExcepciones(
            "Ocurrió un error al actualizar el IdWeb: " + QString::number(envio.idWeb)
            + " de la venta: " + p.NumeroOrden + ". LNPedidos.MarcarPedidoComoEnviado, "
            + OrigenMarcaEncabezado(envio.modo) + TextoRedParaLog(MensajeDe(e)));
        return true;
    }
    envio.idWeb = 0;
    Fallo(envio);
    envio.resultado
        = { -1, "El servicio central respondió con el id de otra venta: " + p.NumeroOrden, {} };
    return false;
}

const QString NoCompletado = QStringLiteral("No se pudo completar el envio de la venta a web. "
                                            "Para mas información favor de revisar el log de "
                                            "excepciones.");

// The office's answer on what it holds of the sale is unclear: nothing of it goes up until it
// answers clearly, at a later upload.
void EsperarRespuestaClara(TEnvio& envio)
{
    EscribirLogExcepciones("La oficina central no respondió con claridad qué tiene de la venta "
        + envio.pedido.NumeroOrden + ": se enviará cuando responda");
    Fallo(envio);
    envio.resultado = { -1, NoCompletado, {} };
}

// The office answered the header "(Venta Duplicada)": the order it names is the sale's only
// when its look-up shows the sale's time and total on it. Another till's order of the sale's key
// is neither linked nor sent to: the office made no order of this header, and the cashier is
// told. False when the sale goes no further.
bool DuplicadaDeLaVenta(TEnvio& envio)
{
    const TPedido& p = envio.pedido;
    using ConciliacionVenta::TDuplicada;
    const TDuplicada duplicada
        = ConciliacionVenta::Duplicada(p, VidaOficinaVenta::Leer(p.IdPedido), envio.idWeb);
    if (duplicada == TDuplicada::Propia)
        return true;
    if (duplicada == TDuplicada::Dudosa) {
        EsperarRespuestaClara(envio);
    } else {
        VidaOficinaVenta::EncabezadoRechazado(p.IdPedido);
        EscribirLogExcepciones("La oficina central respondió al encabezado de la venta "
            + p.NumeroOrden + " con el pedido " + QString::number(envio.idWeb)
            + ", que no es de la venta: no se envía a ese pedido");
        Fallo(envio);
        envio.resultado = { -1, NoCompletado, {} };
    }
    envio.idWeb = 0;
    return false;
}

// Sends the header; false when the sale goes no further. A generated sale's failure ends its
// upload.
bool EnviarEncabezado(TEnvio& envio)
{
    const TPedido& p = envio.pedido;
    respuesta r;
    VidaOficinaVenta::AntesDelEncabezado(p.IdPedido);
    try {
        r = EnvioVenta::EnviarEncabezado(p, CDMovtos::ObtenerCargoTotalVenta(p.IdPedido),
            CDMovtos::ObtenerTipoPagoMovtoVenta(p.IdPedido),
            DeLaListaPendiente(envio.modo) ? IdDispositivoEncabezadoVenta
                                           : Estacion().IdDispositivo());
    } catch (const std::exception& e) {
        if (envio.modo == TModo::Generada)
            throw;
        EscribirLogExcepciones("Error al enviar el encabezado de la venta: " + p.NumeroOrden
            + TrasOrdenEncabezado(envio) + TextoRedParaLog(MensajeDe(e)));
        Fallo(envio);
        envio.resultado
            = { -1, "Ocurrió un error al enviar el encabezado de la venta: " + p.NumeroOrden, {} };
        return false;
    }
    if (!Exitosa(r)) {
        VidaOficinaVenta::EncabezadoRechazado(p.IdPedido);
        LogEncabezadoRechazado(envio, r.mensajeRespuesta);
        Fallo(envio);
        envio.resultado = { -1, r.mensajeRespuesta, {} };
        return false;
    }
    envio.idWeb = ValorComoId(r);
    const bool duplicada = r.mensajeRespuesta.contains(EnvioVenta::VentaDuplicada);
    envio.conciliar = envio.conciliar || duplicada;
    if (duplicada && envio.idWeb > 0 && !DuplicadaDeLaVenta(envio))
        return false;
    return GuardarIdWeb(envio);
}

// The global discount of the sale's order; the sale is whole only once the office took it.
void EnviarDescuento(TEnvio& envio)
{
    const TPedido& p = envio.pedido;
    const QString error
        = "Ocurrió un error al enviar el descuento global de la venta: " + p.NumeroOrden + ": ";
    try {
        const respuesta r = EnvioVenta::EnviarDescuento(envio.idWeb, p.PorcDescuentoGlobal);
        if (Exitosa(r)) {
            VidaOficinaVenta::DescuentoAceptado(p.IdPedido, envio.idWeb);
            return;
        }
        EscribirLogExcepciones(error + TextoRedParaLog(r.mensajeRespuesta));
    } catch (const std::exception& e) {
        if (envio.modo == TModo::Generada)
            throw;
        EscribirLogExcepciones(error + TextoRedParaLog(MensajeDe(e)));
    }
    Fallo(envio);
}

void LogLineaRechazada(const TEnvio& envio, int idDetalle, const QString& mensaje)
{
    const QString folio = "No se pudo enviar el detalle de la venta con Folio = "
        + Entrecomillado(envio.pedido.NumeroOrden);
    if (envio.modo == TModo::Generada)
        EscribirLogExcepciones(folio + ":" + TextoRedParaLog(mensaje));
    else if (!DeLaListaPendiente(envio.modo))
        EscribirLogExcepciones(folio + ". IdDetalle: " + QString::number(idDetalle) + ". "
            + ADemanda + TextoRedParaLog(mensaje));
}

void LogLineaFallida(const TEnvio& envio, int idDetalle, const QString& mensaje)
{
    const QString linea = " IdDetalle: " + QString::number(idDetalle);
    EscribirLogExcepciones(DeLaListaPendiente(envio.modo)
            ? "Error al enviar Detalle Pedidos Pendientes: Venta: " + envio.pedido.NumeroOrden
                + linea + " " + TextoRedParaLog(mensaje)
            : "Error al enviar el detalle de la venta con Folio : " + envio.pedido.NumeroOrden
                + linea + ". " + ADemanda + TextoRedParaLog(mensaje));
}

// An accepted line whose central id is unclear is not marked: the next upload asks the office
// what it holds.
bool IdLineaClaro(const TEnvio& envio, int idDetalle, int idWeb)
{
    if (VidaOficinaVenta::IdLineaClaro(envio.pedido.IdPedido, idDetalle, idWeb))
        return true;
    EscribirLogExcepciones(
        "Respuesta poco clara del detalle de la venta: " + envio.pedido.NumeroOrden
        + " IdDetalle: " + QString::number(idDetalle) + ", IdWeb " + QString::number(idWeb));
    return false;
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
        try {
            const respuesta r
                = EnvioVenta::EnviarDetalle(envio.idWeb, p, d, envio.modo != TModo::Pendiente);
            if (Exitosa(r) && IdLineaClaro(envio, d.IdDetalleLocal, ValorComoId(r))) {
                CDPedidosDetalle::MarcarDetalleComoEnviado(ValorComoId(r), d.IdDetalleLocal,
                    p.NumeroOrden,
                    envio.modo == TModo::Pendiente ? QStringLiteral("EnviarPedidosPendientes")
                                                   : QStringLiteral("EnviarVentaGenerada"));
                continue;
            }
            LogLineaRechazada(envio, d.IdDetalleLocal, r.mensajeRespuesta);
        } catch (const std::exception& e) {
            if (envio.modo == TModo::Generada)
                throw;
            LogLineaFallida(envio, d.IdDetalleLocal, MensajeDe(e));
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
    bool correcto = envio.correcto();
    const bool terminado = DeLaListaPendiente(envio.modo)
        ? CDPedidos::EnviarPagosPedidoPendiente(idWeb, p.NumeroOrden, cliente, fecha, correcto)
        : CDPedidos::EnviarPagosVenta(idWeb, p.NumeroOrden, cliente, fecha, correcto);
    if (!correcto)
        envio.fallida();
    if (terminado)
        return;
    Fallo(envio);
    envio.cortado = envio.modo == TModo::Generada;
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

bool LineasPorEnviar(int idVenta)
{
    TConsulta c(DatosBrivalaVR(),
        "SELECT COUNT(*) FROM IdsPedidosDetalle WHERE IDPEd = :PID AND COALESCE(Baja, 0) = 0 AND "
        "COALESCE(EnviadoWeb, 0) = 0");
    c.ParamByName("PID").SetAsInteger(idVenta);
    c.Open();
    return c.Fields(0).AsInteger() > 0;
}

// A sale the cashier cancelled goes up no further: the office never holds it live. One never
// sent leaves the pending list.
void NoSubirCancelada(TEnvio& envio, const VidaOficinaVenta::TVida& vida)
{
    EscribirLogExcepciones("La venta " + envio.pedido.NumeroOrden
        + " se canceló en la caja: no se envía a la oficina central");
    envio.resultado = { -1, "La venta se canceló en la caja: " + envio.pedido.NumeroOrden, {} };
    if (VidaOficinaVenta::EnLaOficina(vida))
        envio.fallida();
    else
        VidaOficinaVenta::QuitarPendiente(vida.IdLocal);
}

// A header call made before was never answered: the header goes again only when the office
// neither cancelled the order that call made nor answered unclearly. An order it cancelled is
// the office's cancellation of the sale, which its listing settles and tells the cashier.
bool EncabezadoRepetible(TEnvio& envio, const VidaOficinaVenta::TVida& vida)
{
    using ConciliacionVenta::TEncabezadoPrevio;
    switch (ConciliacionVenta::EncabezadoPrevio(envio.pedido, vida)) {
    case TEncabezadoPrevio::Ninguno:
        return true;
    case TEncabezadoPrevio::Dudoso:
        EsperarRespuestaClara(envio);
        return false;
    case TEncabezadoPrevio::Cancelado:
        break;
    }
    EscribirLogExcepciones("La oficina central canceló el pedido de la venta "
        + envio.pedido.NumeroOrden + " antes de que la caja supiera su id: no se envía de nuevo");
    envio.fallida();
    envio.resultado = { -1, NoCompletado, {} };
    return false;
}

// Header when due, then what the central service does not hold yet (its global discount
// included); the sale is marked sent only when all of it is there. A sale whose header went up
// earlier keeps its web id and is not sent or pending: what arrived of it is looked up first,
// since replies may have been lost. A sale whose current order it replaced by a resend starts
// its new life here.
void Subir(TEnvio& envio)
{
    TPedido& p = envio.pedido;
    VidaOficinaVenta::TVida vida = VidaOficinaVenta::Leer(p.IdPedido);
    if (vida.CanceladaEnCaja) {
        NoSubirCancelada(envio, vida);
        return;
    }
    if (VidaOficinaVenta::Estado(vida) == VidaOficinaVenta::TEstado::Reemplazada) {
        VidaOficinaVenta::NuevaVida(p.IdPedido);
        vida = VidaOficinaVenta::Leer(p.IdPedido);
        p.IdPedidoWeb = 0;
        p.Enviado = false;
    }
    envio.idWeb = p.IdPedidoWeb;
    envio.conciliar = envio.idWeb > 0 && (p.Pendiente || !p.Enviado);
    const bool encabezado = envio.idWeb == 0 && (DeLaListaPendiente(envio.modo) || !p.Enviado);
    if (encabezado && vida.EncabezadoEnEnvio && !EncabezadoRepetible(envio, vida))
        return;
    if (encabezado && !EnviarEncabezado(envio))
        return;
    if (envio.idWeb <= 0)
        return;
    if (envio.conciliar && !ConciliacionVenta::MarcarLoQueLlego(p, envio.idWeb)) {
        EsperarRespuestaClara(envio);
        return;
    }
    if (!VidaOficinaVenta::Leer(p.IdPedido).DescuentoEnviado)
        EnviarDescuento(envio);
    EnviarLineas(envio);
    EnviarPagos(envio);
    envio.completa = envio.correcto() && !envio.cortado && !LineasPorEnviar(p.IdPedido)
        && VidaOficinaVenta::Completar(p.IdPedido, envio.idWeb);
}

TRespuesta Seleccionada(int idVenta, const QString& origen, TModo modo)
{
    const TPedido pedido = CDPedidos::ObtenerPedidoPorIdPedidoLocal(idVenta);
    if (pedido.IdPedido < 1)
        return { -1, QStringLiteral("No se encontró la venta seleccionada."), {} };
    TEnvio envio(modo, origen, pedido);
    try {
        Subir(envio);
        if (modo == TModo::NoEnviada && envio.idWeb <= 0)
            return envio.resultado;
        if (!envio.correcto() || !envio.completa)
            return { -1,
                envio.resultado.MensajeRespuesta.isEmpty() || modo == TModo::Pendiente
                    ? NoCompletado
                    : envio.resultado.MensajeRespuesta,
                {} };
        if (Contpaqi(Sesion().IdEmpresaActual()))
            CDPedidos::EnviarPedidoCONTPAQiComercial(envio.idWeb);
        return { 0, QStringLiteral("Éxito"), QString::number(envio.idWeb) };
    } catch (const std::exception& e) {
        envio.fallida();
        EscribirLogExcepciones(
            "Error al enviar la venta pendiente LNPedidos.EnviarVentaSeleccionadaPendienteAWeb - "
            + origen + ": " + TextoRedParaLog(MensajeDe(e)));
        return { -1, QStringLiteral("Ocurrio un error al enviar la venta pendiente."), {} };
    }
}

}

namespace CDPedidos {

void EnviarVentaGenerada(int IdVenta)
{
    EstadoSincronizacion().AnotarEnvioVenta(true);
    const TPedido pedido = ObtenerPedidoPorIdPedidoLocal(IdVenta);
    const QString folio = pedido.Folio;
    EscribirLogOperaciones("Se inició el envio de la venta generada: " + folio);
    if (pedido.IdPedido < 1 || pedido.IdEmpresa != Sesion().IdEmpresaActual()) {
        EscribirLogOperaciones("Se Terminó el envio de la venta generada: " + folio);
        return;
    }
    TEnvio envio(TModo::Generada, QStringLiteral("EnviarVentaGenerada"), pedido);
    try {
        Subir(envio);
        if (envio.cortado)
            return;
        if (envio.completa && Contpaqi(Sesion().IdEmpresaActual()))
            EnviarPedidoCONTPAQiComercial(envio.idWeb);
    } catch (const std::exception& e) {
        envio.fallida();
        EscribirLogExcepciones("Ocurrió una excepción en el proceso de envio de ventas: "
            + NombreClase(e) + " : " + TextoRedParaLog(MensajeDe(e)));
        MarcarPedidoPendiente(IdVenta);
        EstadoSincronizacion().DetenerSincronizacion();
        EstadoSincronizacion().TerminarSincronizacion();
        return;
    }
    EscribirLogOperaciones("Se Terminó el envio de la venta generada: " + folio);
}

void EnviarPedidosPendientes()
{
    EscribirLogOperaciones(QStringLiteral("Se inició la sincronización de ventas pendietes"));
    try {
        const APedido pendientes = ObtenerPedidosPendientesDeSincronizar();
        if (!pendientes.empty())
            IniciarAvanceDescarga(
                QStringLiteral("Sincronizando Ventas Pendientes"), int(pendientes.size()));
        for (int i = 0; i < int(pendientes.size()); ++i) {
            MoverAvanceDescarga(i);
            TEnvio envio(
                TModo::Pendientes, QStringLiteral("EnviarPedidosPendientes"), pendientes[i]);
            Subir(envio);
            if (envio.completa && Contpaqi(Sesion().IdEmpresaActual()))
                EnviarPedidoCONTPAQiComercial(envio.idWeb);
        }
    } catch (const std::exception& e) {
        EstadoSincronizacion().AnotarEnvioPendiente(false);
        EscribirLogExcepciones(
            "Ocurrio un error al enviar Pedidos Pendientes: " + TextoRedParaLog(MensajeDe(e)));
    }
    EscribirLogOperaciones(QStringLiteral("Se terminó la sincronización de ventas pendietes"));
}

void EnviarVentasAPosDemanda()
{
    EscribirLogOperaciones(QStringLiteral("Se inició la sincronización de ventas"));
    EstadoSincronizacion().AnotarEnvioVenta(true);
    TPedido actual;
    try {
        const APedido ventas = ObtenerPedidosNoSincronizados();
        if (!ventas.empty())
            IniciarAvanceDescarga(QStringLiteral("Sincronizando Ventas"), int(ventas.size()) - 1);
        for (int i = 0; i < int(ventas.size()); ++i) {
            actual = ventas[i];
            TEnvio envio(TModo::Demanda, ADemanda, actual);
            MoverAvanceDescarga(i);
            Subir(envio);
            if (envio.completa && Contpaqi(Sesion().IdEmpresaActual()))
                EnviarPedidoCONTPAQiComercial(envio.idWeb);
        }
    } catch (const std::exception& e) {
        EstadoSincronizacion().AnotarEnvioVenta(false);
        EstadoSincronizacion().DetenerSincronizacion();
        EscribirLogExcepciones("Ocurrió una excepción en el proceso de envio de ventas: "
            + NombreClase(e) + " : " + TextoRedParaLog(MensajeDe(e)));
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
        VidaOficinaVenta::NuevaVida(IdVenta);
    } catch (const std::exception& e) {
        EscribirLogExcepciones(
            "Ocurrió un error al desmarcar la venta como enviada: IdPedidoLocal: "
            + QString::number(IdVenta) + " LNPedidos.DesmarcarPedidoComoEnviado, " + Origen
            + TextoRedParaLog(MensajeDe(e)));
    }
}

}
