/*
 * Adds the package being captured to the agile sale, either as one line of its own or as a line
 * per component. AgregarPaqueteAVenta chooses by DefinirCamposExtra: LineaPaqueteAgil prices and
 * stores the single line and updates the sale in memory, while LineasComponentesAgil builds a line
 * for each plain component, chosen layer or chosen variant and hands it to the caller's function.
 * Both read Venta.PaqueteEnCaptura, which is forgotten after they return. Refusals are gathered as
 * texts; exceptions are logged and become a general error answer.
 */
#include "sales/CDPaquetesAgil.h"

#include "core/Logs.h"
#include "core/database/TransaccionBD.h"
#include "platform/rtl/Errores.h"
#include "products/CDExistenciaCapas.h"
#include "products/CDExistenciaCaracteristicas.h"
#include "products/CDProductos.h"
#include "products/CDProductosCapas.h"
#include "products/CDProductosCaracteristicas.h"
#include "sales/CDPedidosDetalle.h"
#include "sales/DetalleVentaAgil.h"
#include "sales/ImportesPaquete.h"
#include "sales/VentaEnCurso.h"

namespace CDPaquetes {

namespace {

    double TipoCambioVentaAgil(const TVentaEnCurso& Venta)
    {
        return Venta.MonedaClienteVentaAgil.ValorTipoCambio;
    }

    QString LineaPaqueteAgil(TVentaEnCurso& Venta, const QString& ClaveRegimenFiscal,
        const QString& BuscarImpuestosEn, const QString& Observaciones)
    {
        TPedidoDetalle d
            = LineaPropiaPaquete(Venta.PaqueteEnCaptura.Paquete, Venta.ClienteVenta.PrecioProducto,
                Venta.MonedaListaPreciosVentaAgil.ValorTipoCambio, TipoCambioVentaAgil(Venta));
        // The stored row needs the sale's id, so the agile sale must already have its own when a
        // package is added.
        d.IdPedido = Venta.PedidoVentaAgil.IdPedido;
        d.Observaciones = Observaciones;
        // Priced as every agile line is, so that a later re-pricing gives the same figures.
        PreciarDetalleAgil(Venta, d, TProducto {}, d.PrecioUnitarioOriginal, d.Cantidad,
            ClaveRegimenFiscal, BuscarImpuestosEn);
        const TRespuesta r = CDPedidosDetalle::AgregarPedidoDetalleConRespuesta(d);
        // The sale in memory changes only after the row is stored, so a refused line leaves its
        // lines and totals as they were.
        if (r.IdRespuesta != 0)
            return r.MensajeRespuesta;
        // The answer's value is the id of the new row; it is set before the copy into the sale, so
        // that the line in memory can be matched to its row.
        d.IdDetalleLocal = r.ValorRespuesta.toInt();
        Venta.DetallesVentaAgil.push_back(d);
        Venta.PedidoVentaAgil.ImporteTotal += d.Total;
        // The balance is set to the total, not increased by the line: a sale of 100 that gains a
        // line of 50 has both at 150.
        Venta.PedidoVentaAgil.Saldo = Venta.PedidoVentaAgil.ImporteTotal;
        Venta.PedidoVentaAgil.DescuentoTotal += d.ImporteDescuento;
        return {};
    }

    // Adds one component line and lowers its layer or variant stock by its base quantity, both
    // or neither.
    QString LineaComponente(
        const TAgregarComponenteAgil& agregar, const TPedidoDetalle& linea, const QString& memo)
    {
        QString error;
        EnTransaccion([&] {
            const TRespuesta r = agregar(linea, memo);
            if (r.IdRespuesta < 0) {
                error = r.MensajeRespuesta;
                // Leaves only the lambda, before any stock is lowered. As it is no exception, the
                // caller gets the text and goes on with the next component.
                return;
            }
            // A line with neither id lowers no stock here.
            if (linea.IdProdCapa != 0)
                CDExistenciaCapas::DisminuirExistenciaCapa(linea.IdProdCapa, linea.CantidadBase);
            else if (linea.IdProdCaracteristica != 0)
                CDExistenciaCaracteristicas::DisminuirExistenciaCaracteristica(
                    linea.IdProdCaracteristica, linea.CantidadBase);
        });
        return error;
    }

    QStringList LineasComponentesAgil(
        TVentaEnCurso& Venta, const TAgregarComponenteAgil& agregar, const QString& m)
    {
        QStringList errores;
        const double x = Venta.MonedaListaPreciosVentaAgil.ValorTipoCambio;
        const double t = TipoCambioVentaAgil(Venta);
        const TPaqueteEnCaptura& paquete = Venta.PaqueteEnCaptura;
        for (const TPaqueteDetalle& d : paquete.Detalles) {
            const TProducto producto = CDProductos::ObtenerProductoPorIdProducto(d.IdProducto);
            // Builds and stores the line for one quantity of the current component, with 0
            // standing for no layer or no variant. A refusal is added to the list and the loop
            // continues.
            const auto anotar
                = [&](double cantidad, int capa, int caracteristica, const QString& memo) {
                      TPedidoDetalle linea
                          = LineaComponentePaquete(paquete.Paquete, d, producto, cantidad, x, t);
                      linea.IdProdCapa = capa;
                      linea.IdProdCaracteristica = caracteristica;
                      const QString e = LineaComponente(agregar, linea, memo);
                      if (!e.isEmpty())
                          errores.append(e);
                  };
            // The notes of several layers or variants of one component build on each other.
            QString memo = m;
            if (!d.Capas.empty()) {
                for (const TCapa& capa : d.Capas) {
                    // Layers offered but not chosen have no supplied quantity and get no line. A
                    // component of 5 taken as 3 from one layer and 2 from another gives two lines.
                    if (capa.CantidadSurtida <= 0)
                        continue;
                    // A serial number replaces the note gathered so far, while other layers are
                    // appended to it; the trim applies when the layer's text opens the note.
                    memo = capa.NumeroSerie.isEmpty()
                        ? (memo.isEmpty() ? CDProductosCapas::TextoCapa(capa).trimmed()
                                          : memo + " " + CDProductosCapas::TextoCapa(capa))
                        : "Serie: " + capa.NumeroSerie;
                    anotar(capa.CantidadSurtida, capa.IdCapa, 0, memo);
                }
            } else if (!d.Caracteristicas.empty()) {
                for (const TCaracteristica& car : d.Caracteristicas) {
                    if (car.CantidadSurtida <= 0)
                        continue;
                    memo += " " + CDProductosCaracteristicas::TextoCaracteristica(car);
                    anotar(car.CantidadSurtida, 0, car.IdCaracteristica, memo);
                }
            } else {
                // A plain component goes in as one line with its full quantity, packages already
                // multiplied in.
                anotar(d.CantidadCapturada, 0, 0, memo);
            }
        }
        return errores;
    }

}

TRespuesta AgregarPaqueteAVenta(TVentaEnCurso& Venta, int, const QString& ClaveRegimenFiscal,
    const QString& BuscarImpuestosEn, const QString& ObservacionesEncabezado,
    const QString& ObservacionesDetalle, const TAgregarComponenteAgil& AgregarComponente)
{
    try {
        QStringList errores;
        if (Venta.PaqueteEnCaptura.Paquete.DefinirCamposExtra) {
            const QString e = LineaPaqueteAgil(
                Venta, ClaveRegimenFiscal, BuscarImpuestosEn, ObservacionesEncabezado);
            if (!e.isEmpty())
                errores.append(e);
        } else {
            errores = LineasComponentesAgil(Venta, AgregarComponente, ObservacionesDetalle);
        }
        // Has to come after the lines, which read the capture, and runs even when some were
        // refused, so a new attempt starts from a new capture.
        Venta.PaqueteEnCaptura.Olvidar();
        if (errores.isEmpty())
            return { 0, "Éxito", {} };
        // Each component line has its own transaction, so the refusals listed here do not undo the
        // component lines that were accepted.
        return { -1, "Error al agregar el paquete:\r\n" + errores.join("\r\n"), {} };
    } catch (const std::exception& e) {
        EscribirLogExcepciones("Error al agregar los productos del paquete. "
                               "LNPaquetes.AgregarPaqueteAVenta: "
            + MensajeDe(e));
        return { -1, "Error al agregar los productos del paquete.", {} };
    }
}

}
