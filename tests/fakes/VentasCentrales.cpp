/*
 * Plays the sales side of the central office with orders held in memory. A header request creates
 * an order, and later requests find it by id to add lines and payments, change it or cancel it;
 * the listings are built from the same records. Tests steer it through further methods that reject
 * products, forget lines, cancel or bill orders and alter listings. One mutex covers all that
 * state, and the helpers that issue ids and find orders count on the caller holding it.
 */
#include "VentasCentrales.h"

#include "platform/soap/Lexico.h"
#include "services/Respuesta.h"
#include "services/wsClientes.h"
#include "services/wsComercial.h"

#include <QFile>
#include <QSaveFile>

#include <algorithm>
#include <cmath>

namespace {

// Zero means success here: the value goes back as text just then, and any other status carries an
// empty one.
RespuestaFake Con(const PeticionRecibida& p, int id, const QString& mensaje, int valor)
{
    return RespuestaFake::Con(
        p.operacion, respuesta { id, mensaje, id == 0 ? QString::number(valor) : QString() });
}

// Rounds to two decimals, halves away from zero: 10.126 becomes 1012.6, then 1013, then 10.13.
double Centavos(double importe)
{
    return std::round(importe * 100) / 100;
}

// What the order's payments paid, in the order's currency.
double Pagado(const PedidoCentral& pedido)
{
    // Each payment is turned into the base currency by its own rate, but its change is subtracted
    // as it stands, so change is taken to be in the base currency already. A payment of 10 at rate
    // 20 with 50 of change leaves 150; an order at rate 20 is then paid 7.50.
    double base = 0;
    for (const PagoCentral& pago : pedido.pagos)
        base += pago.importe * pago.valorTipoCambio - pago.cambio;
    // An order without a usable rate counts as being in the base currency, which also avoids
    // dividing by zero.
    const double tasa = pedido.valorTipoCambio > 0 ? pedido.valorTipoCambio : 1;
    return Centavos(base / tasa);
}

// The order as the service's records carry it.
wsComercial::clPedidoComercial Comercial(const PedidoCentral& pedido)
{
    wsComercial::clPedidoComercial encabezado;
    encabezado.IdPedido = pedido.id;
    encabezado.Serie = pedido.serie;
    encabezado.Folio = pedido.folio;
    encabezado.IdCaja = pedido.idCaja;
    encabezado.IdAlmacen = pedido.idAlmacen;
    encabezado.Referencia = pedido.referencia;
    encabezado.IdCliente = pedido.idCliente;
    encabezado.ClaveMoneda = pedido.claveMoneda;
    encabezado.SubTotal = pedido.importe;
    encabezado.ImporteTotal = pedido.importe;
    // A payment a rounding cent above the total (no change given) pays the total.
    const double pagado = std::min(Pagado(pedido), pedido.importe);
    encabezado.ImportePagado = pagado;
    // With the paid amount capped at the total, the balance does not go below zero: a total of 100
    // paid with 100.01 reports 100 paid and 0 due.
    encabezado.Saldo = Centavos(pedido.importe - pagado);
    // Cancelled is tested first, so an order billed and then cancelled reports 3, not 4.
    encabezado.IdEstatusPedido = pedido.cancelado ? 3 : pedido.facturado ? 4 : 2;
    encabezado.FechaHoraCambio = pedido.cancelacion;
    encabezado.FechaHora = pedido.fechaHora;
    encabezado.FechaHoraTermino = pedido.fechaHoraTermino;
    return encabezado;
}

// The order stays in the list with its cancellation time in UTC, so listings and reprints still
// show it.
void Anular(PedidoCentral& pedido)
{
    pedido.cancelado = true;
    pedido.cancelacion = QDateTime::currentDateTimeUtc();
}

// An hour ago, to the second.
QDateTime HaceUnaHora()
{
    const QDateTime antes = QDateTime::currentDateTime().addSecs(-3600);
    const QTime hora = antes.time();
    return QDateTime(antes.date(), QTime(hora.hour(), hora.minute(), hora.second()));
}

// A date-time parameter as it arrived; invalid when absent or unreadable.
QDateTime FechaHora(const PeticionRecibida& p, const char* nombre)
{
    try {
        return soap::LeerFechaHora(p.Texto(nombre).toStdString());
    } catch (const std::exception&) {
        return {};
    }
}

}

std::shared_ptr<VentasCentrales> VentasCentrales::Instalar(FakeCentral& central, int primerId)
{
    auto ventas = std::make_shared<VentasCentrales>();
    ventas->siguienteId_ = primerId;
    // Each handler holds a shared pointer, so the state lives as long as the handlers do, even if
    // the caller drops the returned one.
    const auto enlazar = [&](const char* endpoint, const char* operacion, auto metodo) {
        central.Manejar(QString::fromLatin1(endpoint), QString::fromLatin1(operacion),
            [ventas, metodo](const PeticionRecibida& p) { return ((*ventas).*metodo)(p); });
    };
    enlazar("wsComercial.asmx", "AgregarPedidoIntegrado2", &VentasCentrales::Encabezado);
    enlazar("wsComercial.asmx", "AgregarDetallePedidoConDescuento", &VentasCentrales::Linea);
    enlazar("wsComercial.asmx", "AgregarPagoPorPedidoRetId", &VentasCentrales::Pago);
    enlazar("wsPedidos.asmx", "ActualizarPorcDescuento", &VentasCentrales::Descuento);
    enlazar("wsComercial.asmx", "CancelarPedido", &VentasCentrales::Cancelar);
    enlazar("wsComercial.asmx", "EnviarCONTPAQiComercial", &VentasCentrales::Contpaqi);
    enlazar("wsComercial.asmx", "ObtenerPedidosParaReimpresion", &VentasCentrales::Reimprimir);
    enlazar("wsComercial.asmx", "ObtenerPedidosPorFechas", &VentasCentrales::PorFechas);
    enlazar("wsComercial.asmx", "RecalcularDetallePedido", &VentasCentrales::Recalcular);
    enlazar(
        "wsClientes.asmx", "ObtenerDiasDeCreditoClienteDesdeComercial", &VentasCentrales::Credito);
    return ventas;
}

// Makes ids carry on across runs. The larger of the current counter and the saved one wins: with
// 1000 in memory and "1042" in the file the next id is 1042. A missing file or unreadable number
// leaves the counter alone.
void VentasCentrales::ContarIdsEn(const QString& archivo)
{
    const std::lock_guard<std::mutex> bloqueo(candado_);
    archivoIds_ = archivo;
    QFile guardado(archivo);
    if (guardado.open(QIODevice::ReadOnly))
        siguienteId_ = std::max(siguienteId_, guardado.read(16).trimmed().toInt());
}

// Orders, lines and payments draw from this one sequence, so an id is not shared between them.
// Call it with `candado_` held; it does not lock, and the mutex cannot be taken twice by one
// thread.
int VentasCentrales::NuevoId()
{
    const int id = siguienteId_++;
    if (archivoIds_.isEmpty())
        return id;
    // The file holds the next id to give, not the last one given. QSaveFile replaces it on commit,
    // so an interrupted write leaves the earlier number in place.
    QSaveFile archivo(archivoIds_);
    if (archivo.open(QIODevice::WriteOnly)) {
        archivo.write(QByteArray::number(siguienteId_) + '\n');
        archivo.commit();
    }
    return id;
}

std::vector<PedidoCentral> VentasCentrales::Pedidos() const
{
    const std::lock_guard<std::mutex> bloqueo(candado_);
    return pedidos_;
}

// A later call for the same client replaces the days; zero or less makes Credito answer that there
// is no credit.
void VentasCentrales::DiasCredito(int idCliente, int dias)
{
    const std::lock_guard<std::mutex> bloqueo(candado_);
    diasCredito_[idCliente] = dias;
}

// Affects lines sent from now on; those already recorded stay.
void VentasCentrales::RechazarProducto(int idProducto)
{
    const std::lock_guard<std::mutex> bloqueo(candado_);
    rechazados_.push_back(idProducto);
}

// The line stays in the order and in reprints, but Recalcular answers as if it did not exist.
void VentasCentrales::OlvidarLineasDeProducto(int idProducto)
{
    const std::lock_guard<std::mutex> bloqueo(candado_);
    olvidados_.push_back(idProducto);
}

// An unknown or already cancelled id is ignored, so the first cancellation time is kept.
void VentasCentrales::CancelarEnWeb(int id)
{
    const std::lock_guard<std::mutex> bloqueo(candado_);
    if (PedidoCentral* pedido = Vigente(id))
        Anular(*pedido);
}

void VentasCentrales::Facturado(int id)
{
    const std::lock_guard<std::mutex> bloqueo(candado_);
    if (PedidoCentral* pedido = Vigente(id))
        pedido->facturado = true;
}

// The position counts from 1 in order of arrival, cancelled orders included; zero turns it off.
// The cancellation happens inside the next listing that reaches that position.
void VentasCentrales::CancelarAlListar(int posicion)
{
    const std::lock_guard<std::mutex> bloqueo(candado_);
    cancelarAlListar_ = posicion;
}

// Adds an order without going through a request, and without the duplicate check of Encabezado.
// The reference is series plus folio: "A" and 12 give "A12".
int VentasCentrales::PedidoAjeno(int idCaja, const QString& serie, int folio, double importe,
    bool cancelado, const QDateTime& termino)
{
    const std::lock_guard<std::mutex> bloqueo(candado_);
    PedidoCentral ajeno;
    ajeno.id = NuevoId();
    ajeno.idCaja = idCaja;
    ajeno.serie = serie;
    ajeno.folio = folio;
    ajeno.referencia = serie + QString::number(folio);
    ajeno.importe = importe;
    ajeno.fechaHoraTermino = termino.isValid() ? termino : HaceUnaHora();
    ajeno.fechaHora = ajeno.fechaHoraTermino;
    if (cancelado)
        Anular(ajeno);
    pedidos_.push_back(ajeno);
    return ajeno.id;
}

// Finds an order that is not cancelled, or null. The pointer goes into `pedidos_`, so it holds
// just until an order is added, and the caller must keep the lock while using it.
PedidoCentral* VentasCentrales::Vigente(int id)
{
    for (PedidoCentral& pedido : pedidos_)
        if (pedido.id == id && !pedido.cancelado)
            return &pedido;
    return nullptr;
}

RespuestaFake VentasCentrales::Encabezado(const PeticionRecibida& p)
{
    const std::lock_guard<std::mutex> bloqueo(candado_);
    PedidoCentral nuevo;
    nuevo.idCaja = p.Entero("IdCaja");
    nuevo.serie = p.Texto("Serie");
    nuevo.folio = p.Entero("Folio");
    // A repeated header with the same till, series and folio succeeds with the id of the existing
    // order, so a resend makes no second sale. Cancelled orders are skipped, which frees their
    // folio for a new order.
    for (const PedidoCentral& pedido : pedidos_)
        if (!pedido.cancelado && pedido.idCaja == nuevo.idCaja && pedido.serie == nuevo.serie
            && pedido.folio == nuevo.folio)
            return Con(p, 0, QStringLiteral("(Venta Duplicada)"), pedido.id);
    // The id is taken after the duplicate check, so a repeat uses none up.
    nuevo.id = NuevoId();
    nuevo.referencia = p.Texto("Referencia");
    nuevo.idCliente = p.Entero("idCliente");
    nuevo.claveMoneda = p.Texto("ClaveMoneda");
    nuevo.idVendedor = p.Entero("IdVendedor");
    nuevo.idAlmacen = p.Entero("IdAlmacen");
    nuevo.importe = p.Numero("Importe");
    nuevo.valorTipoCambio = p.Numero("ValorTipoCambio");
    nuevo.fechaHora = FechaHora(p, "FechaHora");
    nuevo.fechaHoraTermino = FechaHora(p, "FechaHoraTermino");
    pedidos_.push_back(nuevo);
    return Con(p, 0, QStringLiteral("Exito"), nuevo.id);
}

RespuestaFake VentasCentrales::Linea(const PeticionRecibida& p)
{
    const std::lock_guard<std::mutex> bloqueo(candado_);
    PedidoCentral* pedido = Vigente(p.Entero("idPedido"));
    if (!pedido)
        return Con(p, 1, QStringLiteral("No existe el pedido"), 0);
    // Products rejected by the test are refused before an id is drawn, and the order is left
    // unchanged.
    if (std::find(rechazados_.begin(), rechazados_.end(), p.Entero("idProducto"))
        != rechazados_.end())
        return Con(p, 1, QStringLiteral("Producto no registrado"), 0);
    const LineaCentral linea { NuevoId(), p.Entero("idProducto"), p.Numero("cantidad"),
        p.Numero("precioUnitario") };
    pedido->lineas.push_back(linea);
    return Con(p, 0, QStringLiteral("Exito"), linea.id);
}

RespuestaFake VentasCentrales::Pago(const PeticionRecibida& p)
{
    const std::lock_guard<std::mutex> bloqueo(candado_);
    PedidoCentral* pedido = Vigente(p.Entero("idPedido"));
    if (!pedido)
        return Con(p, 1, QStringLiteral("No existe el pedido"), 0);
    const double tasa = p.Numero("ValorTipoCambio");
    // A missing or non-positive rate is stored as 1, so Pagado counts the amount at face value.
    const PagoCentral pago { NuevoId(), p.Numero("importe"), tasa > 0 ? tasa : 1,
        p.Numero("cambio") };
    pedido->pagos.push_back(pago);
    return Con(p, 0, QStringLiteral("Exito"), pago.id);
}

RespuestaFake VentasCentrales::Descuento(const PeticionRecibida& p)
{
    const std::lock_guard<std::mutex> bloqueo(candado_);
    PedidoCentral* pedido = Vigente(p.Entero("idPedido"));
    if (!pedido)
        return Con(p, 1, QStringLiteral("No existe el pedido"), 0);
    // Just the percentage is recorded; the amount, and with it the total and balance in the
    // listings, stays as the header sent it.
    pedido->porcDescuento = p.Numero("porcDescuento");
    return Con(p, 0, QStringLiteral("Exito"), pedido->id);
}

RespuestaFake VentasCentrales::Cancelar(const PeticionRecibida& p)
{
    const std::lock_guard<std::mutex> bloqueo(candado_);
    // A second cancellation of the same order is refused, since Vigente no longer finds it.
    PedidoCentral* pedido = Vigente(p.Entero("idPedido"));
    if (!pedido)
        return Con(p, 1, QStringLiteral("No existe el pedido"), 0);
    Anular(*pedido);
    return Con(p, 0, QStringLiteral("Exito"), pedido->id);
}

RespuestaFake VentasCentrales::Contpaqi(const PeticionRecibida& p)
{
    const std::lock_guard<std::mutex> bloqueo(candado_);
    PedidoCentral* pedido = Vigente(p.Entero("IdPedido"));
    if (!pedido)
        return Con(p, 1, QStringLiteral("No existe el pedido"), 0);
    // Sending twice is accepted and leaves the same mark.
    pedido->enviadoContpaqi = true;
    return Con(p, 0, QStringLiteral("Exito"), pedido->id);
}

RespuestaFake VentasCentrales::Reimprimir(const PeticionRecibida& p) const
{
    const std::lock_guard<std::mutex> bloqueo(candado_);
    // Element 0 carries the message and no order, so a search without matches still returns one
    // element.
    std::vector<wsComercial::clPedidoReimpresion> lista(1);
    lista[0].Mensaje = QStringLiteral("Exito");
    // Cancelled orders match too, so a folio used again after a cancellation returns both orders,
    // oldest first.
    for (const PedidoCentral& pedido : pedidos_) {
        if (pedido.idCaja != p.Entero("idCaja") || pedido.serie != p.Texto("serie")
            || pedido.folio != p.Entero("folio"))
            continue;
        wsComercial::clPedidoReimpresion copia;
        copia.Pedido = Comercial(pedido);
        for (const LineaCentral& linea : pedido.lineas) {
            wsComercial::clDetallePedidoComercial d;
            d.IdPedido = pedido.id;
            d.IdDetallePedido = linea.id;
            d.IdProducto = linea.idProducto;
            d.Cantidad = linea.cantidad;
            d.PrecioUnitario = linea.precioUnitario;
            copia.lstDetalles.push_back(d);
        }
        lista.push_back(copia);
    }
    return RespuestaFake::Con(p.operacion, lista);
}

RespuestaFake VentasCentrales::PorFechas(const PeticionRecibida& p)
{
    const std::lock_guard<std::mutex> bloqueo(candado_);
    // Cancels before the records are built, so this very listing already shows the order as
    // cancelled. The check on the flag keeps later listings from renewing the cancellation time.
    if (cancelarAlListar_ > 0 && std::size_t(cancelarAlListar_) <= pedidos_.size()
        && !pedidos_[cancelarAlListar_ - 1].cancelado)
        Anular(pedidos_[cancelarAlListar_ - 1]);
    // Index 0 is the status element, so the order at position n sits at index n. The dates of the
    // request are not applied: all orders are listed.
    std::vector<wsComercial::clPedidoComercial> lista(1);
    for (const PedidoCentral& pedido : pedidos_)
        lista.push_back(Comercial(pedido));
    // The hook changes the outgoing list, not the stored orders. It runs with `candado_` held, so
    // it must not call methods of this object that lock, or it would block forever.
    if (retoque_)
        retoque_(lista);
    return RespuestaFake::Con(p.operacion, lista);
}

void VentasCentrales::RetocarListado(
    std::function<void(std::vector<wsComercial::clPedidoComercial>&)> retoque)
{
    // The hook stays for every later listing until replaced; an empty function removes it.
    const std::lock_guard<std::mutex> bloqueo(candado_);
    retoque_ = std::move(retoque);
}

RespuestaFake VentasCentrales::Recalcular(const PeticionRecibida& p)
{
    const std::lock_guard<std::mutex> bloqueo(candado_);
    PedidoCentral* pedido = Vigente(p.Entero("idPedido"));
    if (!pedido)
        return Con(p, -7, QStringLiteral("La venta no existe en web"), 0);
    // The line must belong to the order named in the request, and its product must not be among
    // the forgotten ones; otherwise the answer is -6, apart from the -7 of an order that is gone.
    for (LineaCentral& linea : pedido->lineas)
        if (linea.id == p.Entero("idDetallePedido")
            && std::find(olvidados_.begin(), olvidados_.end(), linea.idProducto)
                == olvidados_.end()) {
            linea.precioUnitario = p.Numero("precioUnitario");
            return Con(p, 0, QStringLiteral("Exito"), linea.id);
        }
    return Con(p, -6, QStringLiteral("No existe el detalle"), 0);
}

RespuestaFake VentasCentrales::Credito(const PeticionRecibida& p) const
{
    const std::lock_guard<std::mutex> bloqueo(candado_);
    wsClientes::clDiasCreditoCliente credito;
    const auto dias = diasCredito_.find(p.Entero("IdCliente"));
    // A client never set up and one with zero days get the same answer. The text before the colon
    // tells the outcomes apart: "1:" with credit, "0:" and a reason without.
    if (dias != diasCredito_.end() && dias->second > 0) {
        credito.MensajeRespuesta = QStringLiteral("Exito");
        credito.DiasCredito = dias->second;
        credito.Mensaje = QStringLiteral("1:");
    } else {
        credito.MensajeRespuesta = QStringLiteral("0:Sin crédito");
        credito.Mensaje = QStringLiteral("0:El cliente no tiene crédito autorizado");
    }
    return RespuestaFake::Con(p.operacion, credito);
}
