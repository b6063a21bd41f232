#include "cashoffice/LNDevoluciones.h"

#include "cashoffice/DevolucionesEnEspera.h"
#include "cashoffice/DevolucionesPorCancelar.h"
#include "cashoffice/LNDetalleDevolucion.h"
#include "cashoffice/VentasDeDevolucion.h"
#include "core/AvanceDescarga.h"
#include "core/Logs.h"
#include "core/registers/LNCajas.h"
#include "masterdata/LNCategoriasProductos.h"
#include "masterdata/LNClientes.h"
#include "platform/rtl/Errores.h"
#include "platform/rtl/Reloj.h"
#include "platform/rtl/TextoRed.h"
#include "products/LNProductos.h"
#include "sales/LNPedidosDetalle.h"
#include "services/wsDetalleDevolucion.h"
#include "services/wsDevoluciones.h"

#include <QDate>

#include <algorithm>
#include <optional>
#include <set>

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
            + " : " + QString::number(r.idRespuesta) + u' ' + TextoRedParaLog(r.mensajeRespuesta));
    }

    // An id of 0 or below, or one that another part of the return already holds: the answer
    // does not say what the service stored, so nothing is marked and a later run asks again.
    void RegistrarIdDudoso(const QString& que, const TDevolucion& d, const QString& valor)
    {
        EscribirLogExcepciones("Respuesta no clara al sincronizar " + que
            + " devolucion no.: " + SerieFolio(d) + " : id " + TextoRedParaLog(valor, 40));
    }

    // A line's central id that no other line of the return holds.
    bool IdDetalleLibre(const TDevolucion& d, const TDetalleDevolucion& l, int idWeb)
    {
        if (idWeb <= 0)
            return false;
        const ADetalleDevolucion lineas
            = LNDetalleDevolucion::ObtenerDetallesDevolucionPorIdDevolucion(d.IdDevolucionLocal);
        return std::none_of(lineas.begin(), lineas.end(), [&](const TDetalleDevolucion& otra) {
            return otra.IdDetalleDevolucion != l.IdDetalleDevolucion
                && otra.IdDetalleDevolucionWeb == idWeb;
        });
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
            if (r.idRespuesta != 0) {
                RegistrarRechazo(QStringLiteral("encabezado"), d, r);
                return std::nullopt;
            }
            const int idWeb = ValorComoId(r);
            if (idWeb > 0)
                return idWeb;
            RegistrarIdDudoso(QStringLiteral("encabezado"), d, r.valorRespuesta);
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
            if (r.idRespuesta != 0)
                RegistrarRechazo(QStringLiteral("detalle"), d, r);
            else if (const int idWeb = ValorComoId(r); IdDetalleLibre(d, l, idWeb))
                LNDetalleDevolucion::MarcarDetalleComoEnviadoWeb(l.IdDetalleDevolucion, idWeb);
            else
                RegistrarIdDudoso(QStringLiteral("detalle"), d, r.valorRespuesta);
        } catch (const std::exception& ex) {
            EscribirLogExcepciones(NombreClase(ex)
                + " Error al sincronizar detalle devolucion no.: " + SerieFolio(d)
                + ", IdDetalle = " + QString::number(l.IdDetalleDevolucion) + " : "
                + MensajeDe(ex));
        }
    }

    bool TodasEnviadas(const ADetalleDevolucion& detalles)
    {
        return std::all_of(detalles.begin(), detalles.end(),
            [](const TDetalleDevolucion& l) { return l.EnviadoWeb; });
    }

    // Every central line under an id of its own.
    bool IdsCentralesClaros(std::span<const wsDetalleDevolucion::clDetalleDevolucion> centrales)
    {
        std::set<int> ids;
        return std::all_of(centrales.begin(), centrales.end(), [&](const auto& c) {
            return c.IdDetalleDevolucion > 0 && ids.insert(c.IdDetalleDevolucion).second;
        });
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
        if (TodasEnviadas(detalles))
            return;
        try {
            const auto centrales
                = wsDetalleDevolucion::GetwsDetalleDevolucionSoap().ObtenerDetalleDevolucion(
                    d.IdDevolucionWeb);
            if (!centrales.Correcta()) {
                EscribirLogExcepciones("Rechazo al consultar detalles devolucion no.: "
                    + SerieFolio(d) + " : " + centrales.Mensaje());
                return;
            }
            if (!IdsCentralesClaros(centrales.Filas())) {
                EscribirLogExcepciones("Respuesta no clara al consultar detalles devolucion no.: "
                    + SerieFolio(d) + " : ids repetidos o no validos");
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
            for (const auto& c : lista.Filas()) {
                if (c.IdCaja != d.IdCaja || c.Serie != d.Serie || c.Folio != d.Folio)
                    continue;
                if (c.IdDevolucion > 0)
                    return c.IdDevolucion;
                RegistrarIdDudoso(QStringLiteral("copia"), d, QString::number(c.IdDevolucion));
                return std::nullopt;
            }
            return 0;
        } catch (const std::exception& e) {
            EscribirLogExcepciones(NombreClase(e)
                + " Error al consultar devolucion no.: " + SerieFolio(d) + " :" + MensajeDe(e));
            return std::nullopt;
        }
    }

    // A return whose header has no central id yet: the central copy when the service holds one
    // (a reply lost after it stored the header), with its lines reconciled, or else the header
    // sent now with its lines. The central id is kept on the return; false when it is not known
    // this run.
    bool SubirEncabezado(
        TEnvioDevolucion& e, const ADetalleDevolucion& detalles, int idUsuarioEnUso)
    {
        const std::optional<int> copia = CopiaCentral(e.encabezado);
        if (!copia)
            return false;
        const std::optional<int> idWeb = *copia > 0 ? copia : EnviarEncabezado(e, idUsuarioEnUso);
        if (!idWeb)
            return false;
        GuardarIdDevolucionWeb(e.encabezado.IdDevolucionLocal, *idWeb);
        e.encabezado.IdDevolucionWeb = *idWeb;
        if (*copia > 0) {
            ConciliarDetalles(e, detalles);
            return true;
        }
        for (const TDetalleDevolucion& l : detalles)
            if (!l.EnviadoWeb)
                EnviarDetalle(e, l);
        return true;
    }

    // One return not marked sent: its header unless the central service holds it already, then
    // the lines not marked sent (reconciled first with the central lines when the header went
    // up before). It is marked sent only once all its lines are there.
    void SubirDevolucion(const TDevolucion& d, int idUsuarioEnUso)
    {
        TEnvioDevolucion envio = DatosEnvio(d);
        const ADetalleDevolucion detalles
            = LNDetalleDevolucion::ObtenerDetallesDevolucionPorIdDevolucion(d.IdDevolucionLocal);
        if (d.IdDevolucionWeb > 0)
            ConciliarDetalles(envio, detalles);
        else if (!SubirEncabezado(envio, detalles, idUsuarioEnUso))
            return;
        if (TodasEnviadas(
                LNDetalleDevolucion::ObtenerDetallesDevolucionPorIdDevolucion(d.IdDevolucionLocal)))
            MarcarDevolucionEnviadaWeb(d.IdDevolucionLocal, envio.encabezado.IdDevolucionWeb);
    }

    // Cancels the central copy of a return cancelled here; the return keeps the copy's id.
    bool CancelarEnCentral(const TDevolucion& d, int idWeb)
    {
        try {
            const respuesta r = wsDevoluciones::GetwsDevolucionesSoap().CancelarDevolucion(idWeb);
            if (r.idRespuesta == 0) {
                GuardarIdDevolucionWeb(d.IdDevolucionLocal, idWeb);
                return true;
            }
            RegistrarRechazo(QStringLiteral("cancelacion"), d, r);
        } catch (const std::exception& e) {
            EscribirLogExcepciones(NombreClase(e)
                + " Error al cancelar devolucion no.: " + SerieFolio(d) + " :" + MensajeDe(e));
        }
        return false;
    }

    // A return cancelled here before its header was acknowledged: a live central copy (the
    // header went up as confirmed) is cancelled there. The mark goes once the service clearly
    // holds no live copy; otherwise a later run asks again.
    void CancelarCopiaCentral(int idLocal)
    {
        TDevolucion d = CDDevoluciones::ObtenerDevolucionPorId(idLocal);
        if (d.IdDevolucionLocal != idLocal) {
            DevolucionesPorCancelar::Quitar(idLocal);
            return;
        }
        d.IdEstatusDevolucion = 2;
        const std::optional<int> copia = CopiaCentral(d);
        if (copia && (*copia == 0 || CancelarEnCentral(d, *copia)))
            DevolucionesPorCancelar::Quitar(idLocal);
    }

}

void SincronizarDevolucionesAWeb()
{
    const ADevolucion nuevas = ObtenerDevolucionesNoEnviadas();
    const ADevolucion incompletas = ObtenerDevolucionesConDetallesNoEnviados();
    const std::vector<int> canceladas = DevolucionesPorCancelar::Pendientes();
    IniciarAvanceDescarga(QStringLiteral("Sincronizando Devoluciones"),
        int(nuevas.size() + incompletas.size() + canceladas.size()));
    int contador = 0;
    std::optional<int> idUsuarioEnUso;
    for (const TDevolucion& d : nuevas) {
        MoverAvanceDescarga(contador++);
        if (DevolucionesEnEspera::Motivo(d, VentasDeDevolucion::Revisar(d.IdDevolucionLocal))
            != DevolucionesEnEspera::TMotivo::Ninguno)
            continue;
        if (!idUsuarioEnUso)
            idUsuarioEnUso = LNCajas::ObtenerCajaPorIdCaja(d.IdCaja, d.IdEmpresa).IdUsuarioVendedor;
        SubirDevolucion(d, *idUsuarioEnUso);
    }
    for (const TDevolucion& d : incompletas) {
        MoverAvanceDescarga(contador++);
        // A return already at the office is completed there even when its sale was cancelled
        // since, as it is in the loop above.
        if (DevolucionesEnEspera::Motivo(d, VentasDeDevolucion::Revisar(d.IdDevolucionLocal))
            == DevolucionesEnEspera::TMotivo::Ninguno)
            ConciliarDetalles(DatosEnvio(d),
                LNDetalleDevolucion::ObtenerDetallesDevolucionPorIdDevolucion(d.IdDevolucionLocal));
    }
    for (const int idLocal : canceladas) {
        MoverAvanceDescarga(contador++);
        CancelarCopiaCentral(idLocal);
    }
}

}
