#include "cashoffice/LNDevoluciones.h"

#include "app/AvanceDescarga.h"
#include "app/Logs.h"
#include "app/registers/LNCajas.h"
#include "cashoffice/LNDetalleDevolucion.h"
#include "masterdata/LNCategoriasProductos.h"
#include "masterdata/LNClientes.h"
#include "platform/rtl/Errores.h"
#include "platform/rtl/Reloj.h"
#include "products/LNProductos.h"
#include "sales/LNPedidosDetalle.h"
#include "services/wsDetalleDevolucion.h"
#include "services/wsDevoluciones.h"

#include <QDate>

#include <algorithm>
#include <optional>

namespace LNDevoluciones {

namespace {

    // What every line of one return sends besides its own values.
    struct TEnvioDevolucion {
        TDevolucion encabezado;
        TCliente cliente;
        double porcDescuentoCliente = 0;
    };

    QString SerieFolio(const TDevolucion& d)
    {
        return d.Serie + QString::number(d.Folio);
    }

    void RegistrarRechazo(const QString& que, const TDevolucion& d, const respuesta& r)
    {
        EscribirLogExcepciones("Rechazo al sincronizar " + que + " devolucion no.: " + SerieFolio(d)
            + " : " + QString::number(r.idRespuesta) + u' ' + r.mensajeRespuesta);
    }

    TEnvioDevolucion DatosEnvio(const TDevolucion& d)
    {
        return { d, LNClientes::ObtenerClientePorIdCliente(d.IdCliente),
            LNClientes::ObtenerPorcDescuentoCategoriaPrecio(d.IdCliente) };
    }

    // The web id the header got.
    std::optional<int> EnviarEncabezado(const TEnvioDevolucion& e, int idUsuarioEnUso)
    {
        const TDevolucion& d = e.encabezado;
        try {
            const respuesta r
                = wsDevoluciones::GetwsDevolucionesSoap().AgregarDevolucionRetornaIdIntegrada(
                    d.IdAlmacen, d.IdCliente, d.IdVendedor, d.IdEstatusDevolucion, d.SubTotal,
                    d.ImporteTotal, 0.0, 0.0, d.CantidadProductos, d.Referencia, false,
                    idUsuarioEnUso, 0, false, QDate(1900, 1, 1).startOfDay(), 0, d.PorcDescuento,
                    d.ImporteDescuento, d.Observaciones, d.ClaveMonedaExtranjera, d.ValorTipocambio,
                    d.IdRazonDevolucion, d.Serie, d.Folio, d.IdCaja, d.CorteCaja);
            if (r.idRespuesta == 0)
                return ValorComoId(r);
            RegistrarRechazo(QStringLiteral("encabezado"), d, r);
        } catch (const std::exception& e) {
            EscribirLogExcepciones(NombreClase(e)
                + " Error al sincronizar encabezado devolucion no.: " + SerieFolio(d) + " :"
                + MensajeDe(e));
        }
        return std::nullopt;
    }

    void EnviarDetalle(const TEnvioDevolucion& e, const TDetalleDevolucion& l)
    {
        const TDevolucion& d = e.encabezado;
        try {
            const TProducto producto = LNProductos::ObtenerProductoPorIdProducto(l.IdProducto);
            const TPedidoDetalle venta
                = LNPedidosDetalle::ObtenerDetallePedidoPorIdDetalle(l.IdDetallePedido);
            const respuesta r
                = wsDetalleDevolucion::GetwsDetalleDevolucionSoap()
                      .AgregarDetalleDevolucionIntegradoRetornaId(d.IdDevolucionWeb, l.IdAlmacen,
                          l.IdProducto, l.Cantidad, l.PrecioUnitarioOriginal, l.PorcDescuento,
                          e.porcDescuentoCliente, d.PorcDescuento, l.ImporteDescuento, l.SubTotal,
                          l.Importe, l.Observaciones, 0, 0, Ahora(), l.IdRazonDevolucion,
                          venta.IdDetallePedido, true, e.cliente.DesglosarImpuestos,
                          producto.DesglosarImpuestos, producto.CantidadFiscal,
                          LNCategoriasProductos::ObtenerValorProductoInventariable(
                              producto.IdCategoria),
                          l.CantidadBase, venta.FactorConversion, l.ClaveUnidad, l.ClaveUnidadBase,
                          venta.ValorTipoCambioPrecio, d.ValorTipocambio, e.cliente.RFC);
            if (r.idRespuesta == 0)
                LNDetalleDevolucion::MarcarDetalleComoEnviadoWeb(
                    l.IdDetalleDevolucion, ValorComoId(r));
            else
                RegistrarRechazo(QStringLiteral("detalle"), d, r);
        } catch (const std::exception& ex) {
            EscribirLogExcepciones(NombreClase(ex)
                + " Error al sincronizar detalle devolucion no.: " + SerieFolio(d)
                + ", IdDetalle = " + QString::number(l.IdDetalleDevolucion) + " : "
                + MensajeDe(ex));
        }
    }

    // The central line that matches a local one (same sale line web id, product and quantity),
    // not yet taken by another local line.
    const wsDetalleDevolucion::clDetalleDevolucion* LineaCentral(
        std::span<const wsDetalleDevolucion::clDetalleDevolucion> centrales,
        std::vector<bool>& tomadas, const TDetalleDevolucion& l)
    {
        const int idVenta
            = LNPedidosDetalle::ObtenerDetallePedidoPorIdDetalle(l.IdDetallePedido).IdDetallePedido;
        for (std::size_t i = 0; i < centrales.size(); ++i) {
            const auto& c = centrales[i];
            if (!tomadas[i] && c.IdDetallePedido == idVenta && c.IdProducto == l.IdProducto
                && qFuzzyCompare(1 + c.Cantidad.ComoDouble(), 1 + l.Cantidad)) {
                tomadas[i] = true;
                return &c;
            }
        }
        return nullptr;
    }

    // The unsent lines of an uploaded return: those the central service already holds (a reply
    // lost after it stored them) are marked, the rest sent. Without a usable answer nothing is
    // sent, so no line goes up twice.
    void ConciliarDetalles(const TEnvioDevolucion& e, const ADetalleDevolucion& detalles)
    {
        const TDevolucion& d = e.encabezado;
        try {
            const auto centrales
                = wsDetalleDevolucion::GetwsDetalleDevolucionSoap().ObtenerDetalleDevolucion(
                    d.IdDevolucionWeb);
            if (!centrales.Correcta()) {
                EscribirLogExcepciones("Rechazo al consultar detalles devolucion no.: "
                    + SerieFolio(d) + " : " + centrales.Mensaje());
                return;
            }
            // Central lines already marked on a local line belong to it.
            std::vector<bool> tomadas;
            for (const auto& c : centrales.Filas())
                tomadas.push_back(
                    std::any_of(detalles.begin(), detalles.end(), [&](const TDetalleDevolucion& l) {
                        return l.EnviadoWeb && l.IdDetalleDevolucionWeb == c.IdDetalleDevolucion;
                    }));
            for (const TDetalleDevolucion& l : detalles) {
                if (l.EnviadoWeb)
                    continue;
                if (const auto* c = LineaCentral(centrales.Filas(), tomadas, l))
                    LNDetalleDevolucion::MarcarDetalleComoEnviadoWeb(
                        l.IdDetalleDevolucion, c->IdDetalleDevolucion);
                else
                    EnviarDetalle(e, l);
            }
        } catch (const std::exception& ex) {
            EscribirLogExcepciones(NombreClase(ex) + " Error al consultar detalles devolucion no.: "
                + SerieFolio(d) + " :" + MensajeDe(ex));
        }
    }

    // The web id of the central copy of a return (same register, series and folio among the
    // warehouse's returns of its status since the return's day, in a cash cut or not), 0 when
    // the answer clearly holds none: a header whose reply was lost is not sent again. None when
    // the answer is not clear (a failure status, no status element, an exception); then nothing
    // of the return is sent this run and a later run asks again.
    std::optional<int> CopiaCentral(const TDevolucion& d)
    {
        try {
            const auto lista
                = wsDevoluciones::GetwsDevolucionesSoap().ObtenerDevolucionesPorFechasPorIdAlmacen(
                    d.FechaHoraAlta.date().startOfDay(), Ahora().addDays(1), d.IdEstatusDevolucion,
                    d.IdAlmacen);
            if (!lista.Correcta()) {
                EscribirLogExcepciones("Rechazo al consultar devolucion no.: " + SerieFolio(d)
                    + " : " + QString::number(lista.Estado()) + u' ' + lista.Mensaje());
                return std::nullopt;
            }
            for (const auto& c : lista.Filas())
                if (c.IdCaja == d.IdCaja && c.Serie == d.Serie && c.Folio == d.Folio)
                    return c.IdDevolucion;
            return 0;
        } catch (const std::exception& e) {
            EscribirLogExcepciones(NombreClase(e)
                + " Error al consultar devolucion no.: " + SerieFolio(d) + " :" + MensajeDe(e));
            return std::nullopt;
        }
    }

    // One unsent return: its header unless the central service holds it already, then the
    // lines not marked sent (those of a held copy reconciled with its central lines).
    void SubirDevolucion(const TDevolucion& d, int idUsuarioEnUso)
    {
        const std::optional<int> copia = CopiaCentral(d);
        if (!copia)
            return;
        TEnvioDevolucion envio = DatosEnvio(d);
        const std::optional<int> idWeb
            = *copia > 0 ? copia : EnviarEncabezado(envio, idUsuarioEnUso);
        if (!idWeb)
            return;
        MarcarDevolucionEnviadaWeb(d.IdDevolucionLocal, *idWeb);
        envio.encabezado.IdDevolucionWeb = *idWeb;
        const ADetalleDevolucion detalles
            = LNDetalleDevolucion::ObtenerDetallesDevolucionPorIdDevolucion(d.IdDevolucionLocal);
        if (*copia > 0) {
            ConciliarDetalles(envio, detalles);
            return;
        }
        for (const TDetalleDevolucion& l : detalles)
            if (!l.EnviadoWeb)
                EnviarDetalle(envio, l);
    }

}

void SincronizarDevolucionesAWeb()
{
    const ADevolucion nuevas = ObtenerDevolucionesNoEnviadas();
    const ADevolucion incompletas = ObtenerDevolucionesConDetallesNoEnviados();
    IniciarAvanceDescarga(
        QStringLiteral("Sincronizando Devoluciones"), int(nuevas.size() + incompletas.size()));
    int contador = 0;
    std::optional<int> idUsuarioEnUso;
    for (const TDevolucion& d : nuevas) {
        MoverAvanceDescarga(contador);
        if (!idUsuarioEnUso)
            idUsuarioEnUso = LNCajas::ObtenerCajaPorIdCaja(d.IdCaja, d.IdEmpresa).IdUsuarioVendedor;
        SubirDevolucion(d, *idUsuarioEnUso);
        ++contador;
    }
    for (const TDevolucion& d : incompletas) {
        MoverAvanceDescarga(contador);
        ConciliarDetalles(DatosEnvio(d),
            LNDetalleDevolucion::ObtenerDetallesDevolucionPorIdDevolucion(d.IdDevolucionLocal));
        ++contador;
    }
}

}
