/*
 * Puts the package held in PaqueteActual on an agile sale, either as a single line for the package
 * itself or as lines for its components. The single line is built, priced and stored here, and
 * Venta changes only once it is stored. Component lines go through the function the caller passes
 * in, with layer or variant stock lowered alongside. Failures come back as text and are gathered,
 * so one refused component does not stop the next. PaqueteActual and DetallesPaqueteActual must be
 * loaded before the call.
 */
#include "products/CDPaquetes.h"

#include "app/Logs.h"
#include "app/database/TransaccionBD.h"
#include "masterdata/RedondeoEmpresa.h"
#include "platform/rtl/Errores.h"
#include "platform/rtl/Redondeo.h"
#include "products/CDExistenciaCapas.h"
#include "products/CDExistenciaCaracteristicas.h"
#include "products/CDProductos.h"
#include "products/CDProductosCapas.h"
#include "products/CDProductosCaracteristicas.h"
#include "products/EstadoPaquete.h"
#include "sales/CDPedidosDetalle.h"
#include "sales/DetalleVentaAgil.h"
#include "sales/VentaEnCurso.h"

namespace CDPaquetes {

namespace {

    // Returns an empty text on success and the message of the failed insert otherwise.
    QString LineaPaqueteAgil(TVentaEnCurso& Venta, const QString& ClaveRegimenFiscal,
        const QString& BuscarImpuestosEn, const QString& Observaciones)
    {
        const TUnidadProducto u = ObtenerUnidadProductoPaquete(PaqueteActual);
        // A factor of zero or less falls back to 1, because the price and the base quantity below
        // are both divided by it.
        const double f = u.FactorConversion > 0 ? u.FactorConversion : 1;
        const double t = Venta.MonedaClienteVentaAgil.ValorTipoCambio > 0
            ? Venta.MonedaClienteVentaAgil.ValorTipoCambio
            : 1;
        // The list price is brought down to one sale unit, rounded, and only then converted
        // between currencies. With a list price of 120, a factor of 12, a list currency at 20 and
        // a customer currency at 1, it gives 120 / 12 = 10, then 10 * 20 / 1 = 200.
        const double p
            = RedondearDecimalesEmpresa(ObtenerPrecioPaquetePorListaPrecios(
                                            Venta.ClienteVenta.PrecioProducto, PaqueteActual)
                  / f)
            * Venta.MonedaListaPreciosVentaAgil.ValorTipoCambio / t;
        TPedidoDetalle d;
        d.IdPedido = Venta.PedidoVentaAgil.IdPedido;
        d.Cantidad = RedondearDecimalesEmpresa(PaqueteActual.CantidadSurtido);
        d.PrecioUnitarioOriginal = p;
        d.IdPaquete = PaqueteActual.IdPaquete;
        d.NumeroProducto = PaqueteActual.Codigo;
        d.DescripcionProducto = PaqueteActual.Descripcion;
        d.PorcentajeDescuento
            = Redondear(PaqueteActual.PorcentajeDescuento, 2, ModoRedondeo::MitadAlejandoseDeCero);
        // Uses the rounded quantity, so both quantities of the line agree: 24 with a factor of 12
        // is 2 base units.
        d.CantidadBase = d.Cantidad / f;
        d.ClaveUnidad = u.UnidadVenta.ClaveUnidad;
        d.ClaveUnidadBase = u.UnidadBase.ClaveUnidad;
        d.FactorConversion = f;
        d.ValorTipoCambioPrecio = Venta.MonedaListaPreciosVentaAgil.ValorTipoCambio;
        d.Observaciones = Observaciones;
        // Priced as every agile line is, so that a later re-pricing gives the same figures.
        PreciarDetalleAgil(
            Venta, d, TProducto {}, p, d.Cantidad, ClaveRegimenFiscal, BuscarImpuestosEn);
        const TRespuesta r = CDPedidosDetalle::AgregarPedidoDetalleConRespuesta(d);
        // Any code other than 0 counts as a failure here, and returning now leaves the lines and
        // totals of the sale as they were.
        if (r.IdRespuesta != 0)
            return r.MensajeRespuesta;
        // The new row's id arrives as text and has to be set before the push_back, which stores a
        // copy of d.
        d.IdDetalleLocal = r.ValorRespuesta.toInt();
        Venta.DetallesVentaAgil.push_back(d);
        Venta.PedidoVentaAgil.ImporteTotal += d.Total;
        // The balance is set to the whole new total rather than increased by this line.
        Venta.PedidoVentaAgil.Saldo = Venta.PedidoVentaAgil.ImporteTotal;
        Venta.PedidoVentaAgil.DescuentoTotal += d.ImporteDescuento;
        return {};
    }

    // Adds one component line and lowers its layer or variant stock by its base quantity, both
    // or neither.
    QString LineaComponente(const TAgregarProductoAgil& agregar, const TProducto& producto,
        const TPaqueteDetalle& d, int capa, int caracteristica, double cantidad,
        const QString& memo)
    {
        // The same rounded quantity goes to the line and to the stock, so the two cannot drift
        // apart.
        const double q = RedondearDecimalesEmpresa(cantidad);
        const double f = ObtenerUnidadProductoPaqueteDetalle(d).FactorConversion > 0
            ? ObtenerUnidadProductoPaqueteDetalle(d).FactorConversion
            : 1;
        QString error;
        // The work runs inside a lambda that returns nothing, so the message leaves through the
        // captured error variable.
        EnTransaccion([&] {
            const TRespuesta r
                = agregar(producto, PaqueteActual.IdPaquete, capa, q, caracteristica, memo);
            // Only negative codes are failures for this function. Leaving here skips the stock
            // step.
            if (r.IdRespuesta < 0) {
                error = r.MensajeRespuesta;
                return;
            }
            // At most one of the two ids is set by the caller. With both at 0 the component is
            // plain and no stock is lowered at this point.
            if (capa != 0)
                CDExistenciaCapas::DisminuirExistenciaCapa(capa, q / f);
            else if (caracteristica != 0)
                CDExistenciaCaracteristicas::DisminuirExistenciaCaracteristica(
                    caracteristica, q / f);
        });
        return error;
    }

    // Layers win over variants, and the captured quantity of the component is used only when it
    // has neither. Layers and variants with nothing supplied are skipped.
    QStringList LineasComponentesAgil(const TAgregarProductoAgil& agregar, const QString& m)
    {
        QStringList errores;
        const auto anotar = [&](const QString& e) {
            if (!e.isEmpty())
                errores.append(e);
        };
        for (const TPaqueteDetalle& d : DetallesPaqueteActual) {
            const TProducto producto = CDProductos::ObtenerProductoPorIdProducto(d.IdProducto);
            // The notes of several layers or variants of one component build on each other.
            QString memo = m;
            if (!d.Capas.empty()) {
                for (const TCapa& capa : d.Capas) {
                    if (capa.CantidadSurtida <= 0)
                        continue;
                    // A layer with a serial number starts the note afresh with that number.
                    // Without one its text is appended to what the memo already holds, so notes
                    // "A" and layer text "B" become "A B".
                    memo = capa.NumeroSerie.isEmpty()
                        ? (memo.isEmpty() ? CDProductosCapas::TextoCapa(capa).trimmed()
                                          : memo + " " + CDProductosCapas::TextoCapa(capa))
                        : "Serie: " + capa.NumeroSerie;
                    anotar(LineaComponente(
                        agregar, producto, d, capa.IdCapa, 0, capa.CantidadSurtida, memo));
                }
            } else if (!d.Caracteristicas.empty()) {
                for (const TCaracteristica& car : d.Caracteristicas) {
                    if (car.CantidadSurtida <= 0)
                        continue;
                    memo += " " + CDProductosCaracteristicas::TextoCaracteristica(car);
                    anotar(LineaComponente(
                        agregar, producto, d, 0, car.IdCaracteristica, car.CantidadSurtida, memo));
                }
            } else {
                anotar(LineaComponente(agregar, producto, d, 0, 0, d.CantidadCapturada, memo));
            }
        }
        return errores;
    }

}

// Answers 0 when no error was gathered and -1 otherwise. The unnamed int is ignored, since the
// package comes from PaqueteActual.
TRespuesta AgregarPaqueteAVenta(TVentaEnCurso& Venta, int, const QString& ClaveRegimenFiscal,
    const QString& BuscarImpuestosEn, const QString& ObservacionesEncabezado,
    const QString& ObservacionesDetalle, const TAgregarProductoAgil& AgregarProducto)
{
    try {
        QStringList errores;
        // This flag decides whether the package is sold as a line of its own or through its
        // components.
        if (PaqueteActual.DefinirCamposExtra) {
            const QString e = LineaPaqueteAgil(
                Venta, ClaveRegimenFiscal, BuscarImpuestosEn, ObservacionesEncabezado);
            if (!e.isEmpty())
                errores.append(e);
        } else {
            errores = LineasComponentesAgil(AgregarProducto, ObservacionesDetalle);
        }
        // The selection is emptied even when some lines failed. Components that were added before
        // or after a failing one stay on the sale, so the -1 below does not mean that nothing was
        // added.
        PaqueteActual = PaqueteVacio();
        DetallesPaqueteActual.clear();
        if (errores.isEmpty())
            return { 0, "Éxito", {} };
        return { -1, "Error al agregar el paquete:\r\n" + errores.join("\r\n"), {} };
    } catch (const std::exception& e) {
        // The log keeps the detail of the exception, while the caller gets only a general message.
        EscribirLogExcepciones("Error al agregar los productos del paquete. "
                               "LNPaquetes.AgregarPaqueteAVenta: "
            + MensajeDe(e));
        return { -1, "Error al agregar los productos del paquete.", {} };
    }
}

}
