#include "OficinaDia.h"

#include "FallasDia.h"
#include "platform/soap/Lexico.h"
#include "services/wsComercial.h"

#include <algorithm>

namespace {

const QString Encabezado = QStringLiteral("AgregarPedidoIntegrado2");
const QString Linea = QStringLiteral("AgregarDetallePedidoConDescuento");
const QString Pago = QStringLiteral("AgregarPagoPorPedidoRetId");
const QString LineaDevolucion = QStringLiteral("AgregarDetalleDevolucionIntegradoRetornaId");

QString Clave(int idCaja, const QString& serie, int folio)
{
    return QStringLiteral("%1|%2|%3").arg(idCaja).arg(serie).arg(folio);
}

QString Clave(const PedidoCentral& p)
{
    return Clave(p.idCaja, p.serie, p.folio);
}

// The order as the office's listing carries it.
wsComercial::clPedidoComercial Listado(const PedidoCentral& p)
{
    wsComercial::clPedidoComercial o;
    o.IdPedido = p.id;
    o.Serie = p.serie;
    o.Folio = p.folio;
    o.IdCaja = p.idCaja;
    o.IdAlmacen = p.idAlmacen;
    o.Referencia = p.referencia;
    o.IdCliente = p.idCliente;
    o.ClaveMoneda = p.claveMoneda;
    o.SubTotal = p.importe;
    o.ImporteTotal = p.importe;
    double pagado = 0;
    for (const PagoCentral& pago : p.pagos)
        pagado += pago.importe;
    o.ImportePagado = pagado;
    o.Saldo = p.importe - pagado;
    o.IdEstatusPedido = p.cancelado ? 3 : 2;
    o.FechaHoraCambio = p.cancelacion;
    o.FechaHora = p.fechaHora;
    o.FechaHoraTermino = p.fechaHoraTermino;
    return o;
}

}

OficinaDia::OficinaDia(FakeCentral& Central, std::shared_ptr<VentasCentrales> Ventas,
    std::shared_ptr<CortesCentrales> Cortes, FallasDia& Fallas, quint32 Semilla, Opciones Que)
    : ventas_(std::move(Ventas))
    , cortes_(std::move(Cortes))
    , opciones_(Que)
    , azar_(Semilla ^ 0x0f1c1a1u)
    , azarSinAviso_(Semilla ^ 0x5a1a71u)
    , azarDevoluciones_(Semilla ^ 0x0de7017u)
    , azarMismaClave_(Semilla ^ 0x0c1a7e5u)
    , azarCortes_(Semilla ^ 0x0c07e0du)
{
    Fallas.AlLlegar([this](const PeticionRecibida& p) { Llega(p); });
    Fallas.AlEntregar([this](const PeticionRecibida& p) { Entregada(p); });
    Central.Manejar(QStringLiteral("wsComercial.asmx"), QStringLiteral("ObtenerPedidosPorFechas"),
        [this](const PeticionRecibida& p) { return Listar(p); });
    if (opciones_.ConsultasDudosas)
        Central.Manejar(QStringLiteral("wsComercial.asmx"),
            QStringLiteral("ObtenerPedidosParaReimpresion"),
            [this](const PeticionRecibida& p) { return Consultar(p); });
}

QSet<QString> OficinaDia::Canceladas() const
{
    const std::lock_guard<std::mutex> bloqueo(candado_);
    return canceladas_;
}

QString OficinaDia::Resumen() const
{
    const std::lock_guard<std::mutex> bloqueo(candado_);
    return QStringLiteral("%1 cancelaciones de la oficina (%2 sin que la caja supiera el id), %3 "
                          "pedidos ajenos listados, %4 consultas rechazadas, %5 pedidos de otra "
                          "caja con la clave y el total de una venta (%6 vigentes), %7 "
                          "cancelaciones de ventas ya en un corte")
        .arg(canceladas_.size())
        .arg(sinAviso_.size())
        .arg(ajenos_.size())
        .arg(consultasRechazadas_)
        .arg(mismaClave_.size())
        .arg(mismaClaveVivos_)
        .arg(enCorte_.size());
}

void OficinaDia::Llega(const PeticionRecibida& Peticion)
{
    if (!activa_)
        return;
    const std::lock_guard<std::mutex> bloqueo(candado_);
    if (Peticion.operacion == Encabezado) {
        const int tirada = std::uniform_int_distribution<int>(1, 10)(azar_);
        if (tirada == 1 && opciones_.Cancelaciones)
            Cancelar(0);
        else if (tirada <= 3)
            Inventar(Peticion);
        if (opciones_.SinAviso && std::uniform_int_distribution<int>(1, 8)(azarSinAviso_) == 1)
            CancelarSinAviso();
        if (opciones_.AjenosMismaClave
            && std::uniform_int_distribution<int>(1, 8)(azarMismaClave_) == 1)
            OtraCajaMismaClave(Peticion);
        if (opciones_.CanceladasEnCorte
            && std::uniform_int_distribution<int>(1, 6)(azarCortes_) == 1)
            CancelarEnCorte();
    } else if (Peticion.operacion == Linea || Peticion.operacion == Pago) {
        // Now and then the office cancels the order whose lines or payments are arriving.
        if (std::uniform_int_distribution<int>(1, 15)(azar_) == 1 && opciones_.Cancelaciones)
            Cancelar(Peticion.Entero("idPedido"));
    } else if (Peticion.operacion == LineaDevolucion && opciones_.Cancelaciones) {
        CancelarVentaDevuelta(Peticion.Entero("idDetallePedido"));
    }
}

// Now and then the office cancels the order whose line a return arriving takes back, on a draw
// of its own so that the office's other moves of a seed stay the ones they were.
void OficinaDia::CancelarVentaDevuelta(int IdLinea)
{
    if (std::uniform_int_distribution<int>(1, 4)(azarDevoluciones_) != 1)
        return;
    for (const PedidoCentral& p : ventas_->Pedidos())
        for (const LineaCentral& l : p.lineas)
            if (l.id == IdLinea && !p.cancelado) {
                Cancelar(p.id);
                return;
            }
}

void OficinaDia::Entregada(const PeticionRecibida& Peticion)
{
    if (Peticion.operacion != Encabezado)
        return;
    const QString clave
        = Clave(Peticion.Entero("IdCaja"), Peticion.Texto("Serie"), Peticion.Entero("Folio"));
    const std::lock_guard<std::mutex> bloqueo(candado_);
    for (const PedidoCentral& p : ventas_->Pedidos())
        if (!p.cancelado && Clave(p) == clave && !DeOtraCaja(p.id)
            && std::find(conocidos_.begin(), conocidos_.end(), p.id) == conocidos_.end()) {
            conocidos_.push_back(p.id);
            // A new order of the key after the office cancelled its earlier one (a resend the
            // till made before it heard of the cancellation) is the sale's current order now;
            // not after an order cancelled before the till heard of it.
            if (!sinAviso_.contains(clave))
                canceladas_.remove(clave);
        }
}

// A live order the till knows (`id`, or one drawn when 0), cancelled as the office would.
void OficinaDia::Cancelar(int id)
{
    std::vector<PedidoCentral> vivos;
    for (const PedidoCentral& p : ventas_->Pedidos())
        if (!p.cancelado && (id == 0 || p.id == id)
            && std::find(conocidos_.begin(), conocidos_.end(), p.id) != conocidos_.end())
            vivos.push_back(p);
    if (vivos.empty())
        return;
    const PedidoCentral& elegido
        = vivos[std::size_t(std::uniform_int_distribution<int>(0, int(vivos.size()) - 1)(azar_))];
    ventas_->CancelarEnWeb(elegido.id);
    canceladas_.insert(Clave(elegido));
}

// A live order the till knows that a cut of the office holds as paid, cancelled as the office
// would.
void OficinaDia::CancelarEnCorte()
{
    QSet<int> cortados;
    for (const CorteCentral& c : cortes_->Cortes())
        for (const DetalleCorteCentral& d : c.detalles)
            if (d.idEstatus != 3)
                cortados.insert(d.idPedido);
    std::vector<PedidoCentral> vivos;
    for (const PedidoCentral& p : ventas_->Pedidos())
        if (!p.cancelado && cortados.contains(p.id)
            && std::find(conocidos_.begin(), conocidos_.end(), p.id) != conocidos_.end())
            vivos.push_back(p);
    if (vivos.empty())
        return;
    const PedidoCentral& elegido = vivos[std::size_t(
        std::uniform_int_distribution<int>(0, int(vivos.size()) - 1)(azarCortes_))];
    ventas_->CancelarEnWeb(elegido.id);
    canceladas_.insert(Clave(elegido));
    enCorte_.insert(Clave(elegido));
}

// A live order of the till whose header reply never reached it, cancelled as the office would:
// the sale's cancellation, which the till must take as such.
void OficinaDia::CancelarSinAviso()
{
    std::vector<PedidoCentral> vivos;
    for (const PedidoCentral& p : ventas_->Pedidos())
        if (!p.cancelado && !DeOtraCaja(p.id)
            && std::find(conocidos_.begin(), conocidos_.end(), p.id) == conocidos_.end())
            vivos.push_back(p);
    if (vivos.empty())
        return;
    const PedidoCentral& elegido = vivos[std::size_t(
        std::uniform_int_distribution<int>(0, int(vivos.size()) - 1)(azarSinAviso_))];
    ventas_->CancelarEnWeb(elegido.id);
    canceladas_.insert(Clave(elegido));
    sinAviso_.insert(Clave(elegido));
}

// One look-up in four while the day runs is refused, and at a quiet point the first look-up
// of one sale in two (the quiet point's second pass asks again); the others answer what the
// office holds.
RespuestaFake OficinaDia::Consultar(const PeticionRecibida& Peticion)
{
    {
        const std::lock_guard<std::mutex> bloqueo(candado_);
        const QString clave = QStringLiteral("%1|%2|%3")
                                  .arg(Peticion.Entero("idCaja"))
                                  .arg(Peticion.Texto("serie"))
                                  .arg(Peticion.Entero("folio"));
        const bool rechazada = activa_
            ? std::uniform_int_distribution<int>(1, 4)(azarSinAviso_) == 1
            : !consultadas_.contains(clave)
                && std::uniform_int_distribution<int>(0, 1)(azarSinAviso_) == 1;
        consultadas_.insert(clave);
        if (rechazada) {
            ++consultasRechazadas_;
            std::vector<wsComercial::clPedidoReimpresion> rechazo(1);
            rechazo[0].Respuesta = 1;
            rechazo[0].Mensaje = QStringLiteral("Servicio no disponible");
            return RespuestaFake::Con(Peticion.operacion, rechazo);
        }
    }
    return ventas_->Reimprimir(Peticion);
}

// An order the office lists but never kept for this till.
void OficinaDia::Inventar(const PeticionRecibida& p)
{
    PedidoCentral ajeno;
    ajeno.id = siguienteAjeno_++;
    ajeno.serie = p.Texto("Serie");
    const bool mismaCaja
        = opciones_.MismaCaja && std::uniform_int_distribution<int>(0, 1)(azar_) == 1;
    // The till's own register names the folio arriving or the next one.
    ajeno.idCaja = mismaCaja ? p.Entero("IdCaja") : p.Entero("IdCaja") + 1;
    ajeno.folio
        = p.Entero("Folio") + (mismaCaja ? std::uniform_int_distribution<int>(0, 1)(azar_) : 0);
    ajeno.idCliente = p.Entero("idCliente");
    ajeno.claveMoneda = p.Texto("ClaveMoneda");
    ajeno.idAlmacen = p.Entero("IdAlmacen");
    ajeno.importe = 432.10;
    if (std::uniform_int_distribution<int>(0, 1)(azar_) == 1) {
        ajeno.cancelado = true;
        ajeno.cancelacion = QDateTime::currentDateTimeUtc();
    }
    ajenos_.push_back(ajeno);
}

// Another till's order of the key and total of the header arriving, completed between a second
// and an hour before the till's sale, reaches the office first: cancelled or live, and only when
// the office holds no live order of that key (it would answer the other till "(Venta
// Duplicada)").
void OficinaDia::OtraCajaMismaClave(const PeticionRecibida& p)
{
    const QString clave = Clave(p.Entero("IdCaja"), p.Texto("Serie"), p.Entero("Folio"));
    for (const PedidoCentral& c : ventas_->Pedidos())
        if (!c.cancelado && Clave(c) == clave)
            return;
    QDateTime termino;
    try {
        termino = soap::LeerFechaHora(p.Texto("FechaHoraTermino").toStdString());
    } catch (const std::exception&) {
        termino = QDateTime::currentDateTime();
    }
    termino = termino.addSecs(-std::uniform_int_distribution<int>(1, 3600)(azarMismaClave_));
    const bool cancelado = std::uniform_int_distribution<int>(0, 1)(azarMismaClave_) == 1;
    mismaClave_.push_back(ventas_->PedidoAjeno(p.Entero("IdCaja"), p.Texto("Serie"),
        p.Entero("Folio"), p.Numero("Importe"), cancelado, termino));
    mismaClaveVivos_ += cancelado ? 0 : 1;
}

bool OficinaDia::DeOtraCaja(int Id) const
{
    return std::find(mismaClave_.begin(), mismaClave_.end(), Id) != mismaClave_.end();
}

void OficinaDia::AtenderAvisos()
{
    const std::lock_guard<std::mutex> bloqueo(candado_);
    for (const int id : mismaClave_)
        ventas_->CancelarEnWeb(id);
}

RespuestaFake OficinaDia::Listar(const PeticionRecibida& Peticion) const
{
    std::vector<wsComercial::clPedidoComercial> lista(1);
    for (const PedidoCentral& p : ventas_->Pedidos())
        lista.push_back(Listado(p));
    const std::lock_guard<std::mutex> bloqueo(candado_);
    for (const PedidoCentral& p : ajenos_)
        lista.push_back(Listado(p));
    return RespuestaFake::Con(Peticion.operacion, lista);
}
