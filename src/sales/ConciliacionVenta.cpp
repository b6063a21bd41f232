/*
 * Compares a local sale with the copies the central service holds of it, so that a retry does not
 * store things twice. The public checks start from CopiasDeLaVenta and turn its nullopt into their
 * own unclear answer. MarcarLoQueLlego then writes sent marks on the local lines and payments,
 * while EncabezadoPrevio and Duplicada sort the orders through VidaOficinaVenta and note the ones
 * that belong to others.
 */
#include "sales/ConciliacionVenta.h"

#include "core/Logs.h"
#include "core/RegistroAcotado.h"
#include "core/database/BaseDatosLocal.h"
#include "platform/db/Consulta.h"
#include "platform/rtl/Fechas.h"
#include "sales/CDPedidosDetalle.h"
#include "services/wsComercial.h"

#include <cmath>
#include <optional>
#include <set>

namespace {

const QString Origen = QStringLiteral("ConciliarVentaConWeb");

constexpr int EstatusCancelado = 3;

// Absorbs floating-point noise: 1.5 and 1.5000001 are the same quantity, 1.5 and 1.500001 are not.
bool MismaCantidad(double a, double b)
{
    return std::abs(a - b) < 0.0000005;
}

// Pairs central lines with local ones by product and quantity, one to one. With two unsent local
// lines of 2 units of the same product and one unknown central line, the first local line is
// marked and the second stays to be sent.
void MarcarLineas(const TPedido& pedido, const wsComercial::clPedidoReimpresion& central)
{
    const std::optional<APedidoDetalle> locales
        = CDPedidosDetalle::ObtenerDetallesPorIdPedido(pedido.IdPedido);
    if (!locales)
        return;
    // Ids are gathered without looking at Baja, so the central copy of a removed line is not taken
    // for a live line of the same product and quantity.
    std::set<int> conocidos;
    for (const TPedidoDetalle& d : *locales)
        if (d.IdDetallePedido > 0)
            conocidos.insert(d.IdDetallePedido);
    std::set<int> marcados;
    for (const wsComercial::clDetallePedidoComercial& web : central.lstDetalles) {
        if (conocidos.count(web.IdDetallePedido) != 0)
            continue;
        for (const TPedidoDetalle& d : *locales) {
            // The list is not read again after a mark, so a line just marked still looks unsent in
            // it; marcados keeps it from being taken by a second central line.
            const bool libre = !d.Baja && !d.EnviadoWeb && d.IdDetallePedido == 0
                && marcados.count(d.IdDetalleLocal) == 0;
            if (libre && d.IdProducto == web.IdProducto
                && MismaCantidad(d.Cantidad, web.Cantidad.ComoDouble())) {
                CDPedidosDetalle::MarcarDetalleComoEnviado(
                    web.IdDetallePedido, d.IdDetalleLocal, pedido.NumeroOrden, Origen);
                marcados.insert(d.IdDetalleLocal);
                break;
            }
        }
    }
}

// What a payment row paid in the sale's currency: its amount at its rate less its change (both
// in the base currency), at the sale's rate; a stored rate of 0 reads as 1.
double PagadoEnMonedaVenta(const TConsulta& pago, double tasaVenta)
{
    const double tasa = pago.FieldByName("ValorTipoCambio").AsFloat();
    // A payment of 20 at rate 18 with 60 of change is 300 in the base currency, which is 15 in a
    // sale at rate 20.
    const double base = pago.FieldByName("ImporteMovimiento").AsFloat() * (tasa == 0 ? 1 : tasa)
        - pago.FieldByName("CambioVenta").AsFloat();
    return base / (tasaVenta == 0 ? 1 : tasaVenta);
}

// Marks as sent, in order, the unsent payments that the office's amount paid (sale currency)
// already holds beyond the ones marked.
void MarcarPagos(const TPedido& pedido, double importePagado)
{
    // A null change or sent flag reads as 0, so such a payment counts as unsent and without
    // change.
    TConsulta pagos(DatosBrivalaVR(),
        "SELECT IdMovtoVenta, ImporteMovimiento, ValorTipoCambio, COALESCE(CambioVenta, 0) AS "
        "CambioVenta, COALESCE(EnviadoWeb, 0) AS Enviado FROM IdsMovtosVentas WHERE "
        "NumeroOrdenPedido = :PNumeroOrden AND Referencia = :PReferencia ORDER BY IdMovtoVenta");
    pagos.ParamByName("PNumeroOrden").SetAsString(pedido.NumeroOrden);
    pagos.ParamByName("PReferencia").SetAsString(QStringLiteral("PAGO"));
    pagos.Open();
    // The rows are read to the end before any is marked, because a sent payment may come after an
    // unsent one and its amount must count first.
    double llegado = 0;
    std::vector<std::pair<int, double>> sinEnviar;
    for (; !pagos.Eof(); pagos.Next()) {
        const double importe = PagadoEnMonedaVenta(pagos, pedido.ValorTipoCambio);
        if (pagos.FieldByName("Enviado").AsInteger() == 1)
            llegado += importe;
        else
            sinEnviar.emplace_back(pagos.FieldByName("IdMovtoVenta").AsInteger(), importe);
    }
    TConsulta marca(DatosBrivalaVR(),
        "UPDATE IdsMovtosVentas SET EnviadoWeb = 1, FechaHoraEnvioWeb = :PFecha WHERE "
        "IdMovtoVenta = :PId");
    for (const auto& [id, importe] : sinEnviar) {
        // Half a cent is allowed for rounding. With 150.00 at the office, 100.00 already marked
        // and 50.00 and 30.00 unsent, the 50.00 is marked and the 30.00 ends the loop. Later
        // payments are not tried even if they would fit, which keeps the marks in order.
        if (llegado + importe > importePagado + 0.005)
            return;
        llegado += importe;
        marca.ParamByName("PFecha").SetAsString(DateTimeToTexto(QDateTime::currentDateTime()));
        marca.ParamByName("PId").SetAsInteger(id);
        marca.ExecSQL();
    }
}

using Copias = std::vector<wsComercial::clPedidoReimpresion>;

// The office's copies of the sale's orders; nullopt when its answer is unclear.
std::optional<Copias> CopiasDeLaVenta(const TPedido& pedido)
{
    try {
        const soap::RespuestaLista<wsComercial::clPedidoReimpresion> copias
            = wsComercial::GetwsComercialSoap().ObtenerPedidosParaReimpresion(
                pedido.IdVendedor, pedido.IdCaja, pedido.Serie, pedido.Folio.trimmed().toInt());
        // A refusal is not the same as a correct but empty list. The empty list goes back as an
        // empty vector, which EncabezadoPrevio reads as Ninguno, whereas nullopt makes it Dudoso.
        if (!copias.Correcta())
            return std::nullopt;
        return Copias(copias.Filas().begin(), copias.Filas().end());
    } catch (const std::exception&) {
        return std::nullopt;
    }
}

}

namespace ConciliacionVenta {

VidaOficinaVenta::TOrden OrdenListada(const wsComercial::clPedidoComercial& Orden)
{
    return { Orden.IdPedido, Orden.IdCaja, Orden.Serie, Orden.Folio,
        Orden.IdEstatusPedido == EstatusCancelado, Orden.ImporteTotal.ComoDouble(), Orden.FechaHora,
        Orden.FechaHoraTermino };
}

// True means that the copy with that web id was found and gone through, not that something was
// marked.
bool MarcarLoQueLlego(const TPedido& Pedido, int IdPedidoWeb)
{
    const std::optional<Copias> copias = CopiasDeLaVenta(Pedido);
    if (!copias)
        return false;
    for (const wsComercial::clPedidoReimpresion& copia : *copias) {
        if (!copia.Pedido || copia.Pedido->IdPedido != IdPedidoWeb)
            continue;
        MarcarLineas(Pedido, copia);
        MarcarPagos(Pedido, copia.Pedido->ImportePagado.ComoDouble());
        return true;
    }
    return false;
}

// Goes through the whole list instead of stopping at a cancelled order, so that the foreign orders
// after it are noted too. Once found, Cancelado is not undone by later copies, and an order that
// is neither cancelled nor foreign leaves the result as it was.
TEncabezadoPrevio EncabezadoPrevio(const TPedido& Pedido, const VidaOficinaVenta::TVida& Vida)
{
    const std::optional<Copias> copias = CopiasDeLaVenta(Pedido);
    if (!copias)
        return TEncabezadoPrevio::Dudoso;
    // Limits what reaches the log, not what is kept: each foreign order still goes into deOtros.
    TRegistroAcotado ajenos("Se ignoraron %1 pedidos web de la consulta de la venta "
        + Pedido.NumeroOrden + "; el registro muestra los primeros %2");
    TEncabezadoPrevio previo = TEncabezadoPrevio::Ninguno;
    QList<VidaOficinaVenta::TOrden> deOtros;
    for (const wsComercial::clPedidoReimpresion& copia : *copias) {
        if (!copia.Pedido)
            continue;
        const VidaOficinaVenta::TOrden orden = OrdenListada(*copia.Pedido);
        if (VidaOficinaVenta::CanceladaAntesDelId(Vida, orden))
            previo = TEncabezadoPrevio::Cancelado;
        else if (VidaOficinaVenta::Ajena(Vida, orden)) {
            ajenos.Anotar([&] { return VidaOficinaVenta::RegistroAjena(Vida, orden); });
            deOtros.append(orden);
        }
    }
    VidaOficinaVenta::AnotarAjenas(Vida, deOtros);
    return previo;
}

// Judges just the order with the id the office gave. If the look-up does not list it, the result
// is Dudosa, the same as for a failed call.
TDuplicada Duplicada(const TPedido& Pedido, const VidaOficinaVenta::TVida& Vida, int IdWeb)
{
    const std::optional<Copias> copias = CopiasDeLaVenta(Pedido);
    if (!copias)
        return TDuplicada::Dudosa;
    for (const wsComercial::clPedidoReimpresion& copia : *copias) {
        if (!copia.Pedido || copia.Pedido->IdPedido != IdWeb)
            continue;
        const VidaOficinaVenta::TOrden orden = OrdenListada(*copia.Pedido);
        if (VidaOficinaVenta::Propia(Vida, orden))
            return TDuplicada::Propia;
        // A foreign order is both logged and noted before the answer, so the caller need not
        // record it again.
        EscribirLogExcepciones(VidaOficinaVenta::RegistroAjena(Vida, orden));
        VidaOficinaVenta::AnotarAjenas(Vida, { orden });
        return TDuplicada::Ajena;
    }
    return TDuplicada::Dudosa;
}

}
