/*
 * Adds a package to the general sale, found by its code or already loaded with its choices made.
 * The code path loads PaqueteActual and DetallesPaqueteActual, and stops there if a component
 * still needs a choice. The adding step then builds the lines in memory with their amounts, lowers
 * stock and finally updates the lines and totals of Venta. Callers tell success by a list of lines
 * that is not empty.
 */
#include "products/CDPaquetes.h"

#include "app/Logs.h"
#include "app/database/TransaccionBD.h"
#include "masterdata/CDTiposCambios.h"
#include "masterdata/RedondeoEmpresa.h"
#include "platform/rtl/Errores.h"
#include "platform/ui/Mensajes.h"
#include "products/CDExistenciaCapas.h"
#include "products/CDExistenciaCaracteristicas.h"
#include "products/CDPaqueteDetalles.h"
#include "products/CDProductos.h"
#include "products/CDProductosCapas.h"
#include "products/CDProductosCaracteristicas.h"
#include "products/EstadoPaquete.h"
#include "products/ImportesPaquete.h"
#include "sales/CDPedidosDetalle.h"
#include "sales/MonedaVenta.h"
#include "sales/VentaEnCurso.h"

namespace CDPaquetes {

namespace {

    using TImportes = std::function<TImportesPaquete(double, double, double, double)>;

    // The line L (before its amounts, from the rule both sale pages share) with its amounts.
    TLineaPaquete ConstruirLinea(const TPedidoDetalle& l, const QString& etiqueta,
        const QString& observaciones, bool usaUnidades, const TImportes& importes)
    {
        // The gross amount is rounded before discounts and taxes are worked out from it.
        const double g = RedondearDecimalesEmpresa(l.PrecioUnitarioOriginal * l.Cantidad);
        const TImportesPaquete a
            = importes(g, l.Cantidad, l.PrecioUnitarioOriginal, l.CantidadBase);
        // The shared routine works on an array, so it is given an empty one and the single line is
        // taken from the front. The total is gross less discount plus taxes: 200 - 20 + 28.8 =
        // 208.8.
        const APedidoDetalle una = CDPedidosDetalle::AgregarOActualizarDetalleArreglo(-1, {},
            l.IdProducto, l.Cantidad, a.PrecioUnitario, a.SubTotal,
            (g - a.ImporteDescuento) + a.Impuestos, a.ImporteDescuento, l.PorcentajeDescuento,
            observaciones, l.IdPaquete, etiqueta, l.PrecioUnitarioOriginal, l.ClaveUnidad,
            l.CantidadBase, l.ClaveUnidadBase, l.ValorTipoCambioPrecio, l.FactorConversion);
        return { una.front(), l.NumeroProducto, l.DescripcionProducto, etiqueta, usaUnidades };
    }

    // The separator is added only when there are notes, so a layer text does not end in a stray
    // "/".
    QString ConNotas(const QString& texto, const QString& separador, const QString& memo)
    {
        return memo.isEmpty() ? texto : texto + separador + memo;
    }

    // Makes one line for each layer or variant with a supplied quantity, or a single line with the
    // captured quantity when the component has neither. x is the exchange rate of the price list
    // and t that of the sale.
    std::vector<TLineaPaquete> LineasComponentes(
        TVentaEnCurso& Venta, const TContextoPaqueteGeneral& c, double x, double t)
    {
        std::vector<TLineaPaquete> lineas;
        for (size_t i = 0; i < DetallesPaqueteActual.size(); ++i) {
            const TPaqueteDetalle& d = DetallesPaqueteActual[i];
            const TProducto producto = CDProductos::ObtenerProductoPorIdProducto(d.IdProducto);
            const bool usaUnidades = ObtenerUnidadProductoPaqueteDetalle(d).UsaUnidades;
            // Captures the loop's variables by reference, which is sound because it is called
            // within the same pass. The index tells the calculation which component the amounts
            // belong to.
            const auto importes = [&](double g, double q, double p, double b) {
                return CDPaqueteDetalles::CalcularImportesPaqueteDetalle(Venta, int(i), g, q, p, b,
                    x, c.Empresa.ClaveRegimenFiscal, c.EmpresaExtra.BuscarImpuestosEn);
            };
            const auto agregar = [&](double cantidad, const QString& etiqueta, const QString& obs) {
                lineas.push_back(ConstruirLinea(LineaComponentePaquete(d, producto, cantidad, x, t),
                    etiqueta, obs, usaUnidades, importes));
            };
            if (!d.Capas.empty()) {
                for (const TCapa& capa : d.Capas)
                    if (capa.CantidadSurtida > 0)
                        agregar(capa.CantidadSurtida, "IdCapa: " + QString::number(capa.IdCapa),
                            ConNotas(CDProductosCapas::TextoCapa(capa), "/", c.Observaciones));
            } else if (!d.Caracteristicas.empty()) {
                for (const TCaracteristica& car : d.Caracteristicas)
                    if (car.CantidadSurtida > 0)
                        agregar(car.CantidadSurtida,
                            "IdCar: " + QString::number(car.IdCaracteristica),
                            ConNotas(CDProductosCaracteristicas::TextoCaracteristica(car), " ",
                                c.Observaciones));
            } else {
                agregar(d.CantidadCapturada, "0", c.Observaciones);
            }
        }
        return lineas;
    }

    std::vector<TLineaPaquete> ConstruirLineas(
        TVentaEnCurso& Venta, const TContextoPaqueteGeneral& c, double x)
    {
        // A missing sale rate counts as 1, so amounts are not divided by zero further on.
        const double t = c.TipoCambioVenta > 0 ? c.TipoCambioVenta : 1;
        // Without its own fields the package is sold through its components. Otherwise it becomes
        // the single line below.
        if (!PaqueteActual.DefinirCamposExtra)
            return LineasComponentes(Venta, c, x, t);
        return { ConstruirLinea(LineaPropiaPaquete(c.ListaPrecios, x, t), "0", c.Observaciones,
            ObtenerUnidadProductoPaquete(PaqueteActual).UsaUnidades,
            [&](double g, double q, double p, double b) {
                return CalcularImportesPaquete(
                    Venta, PaqueteActual.IdPaquete, c.Empresa, c.EmpresaExtra, g, q, p, b, x);
            }) };
    }

    // Lowers the stock of a layer or variant line by its base quantity.
    void DisminuirExistenciaLinea(const TPedidoDetalle& d)
    {
        // A line that carries neither id changes no stock here.
        if (d.IdProdCapa != 0)
            CDExistenciaCapas::DisminuirExistenciaCapa(d.IdProdCapa, d.CantidadBase);
        else if (d.IdProdCaracteristica != 0)
            CDExistenciaCaracteristicas::DisminuirExistenciaCaracteristica(
                d.IdProdCaracteristica, d.CantidadBase);
    }

    // Stock for all the lines goes first, in one transaction. The totals in memory come after it,
    // so an exception from the stock step finds the sale still without these lines.
    void Aplicar(TVentaEnCurso& Venta, const std::vector<TLineaPaquete>& lineas)
    {
        EnTransaccion([&] {
            for (const TLineaPaquete& l : lineas)
                DisminuirExistenciaLinea(l.Detalle);
        });
        for (const TLineaPaquete& l : lineas) {
            Venta.DetallesVentaActual.push_back(l.Detalle);
            Venta.DescuentoTotalVenta += l.Detalle.ImporteDescuento;
            Venta.SubTotalVenta += l.Detalle.SubTotal;
            Venta.TotalVenta += l.Detalle.Total;
        }
        // The amount to collect is replaced by the new total, not added to.
        Venta.ImporteCobrarVenta = Venta.TotalVenta;
    }

}

// Says whether the code is no package, was rejected, waits for a choice or was added.
TResultadoPaqueteCodigo AgregarPaquetePorCodigo(TVentaEnCurso& Venta, const QString& Codigo,
    int IdCliente, int Cantidad, const TContextoPaqueteGeneral& Contexto)
{
    // Cleared first because the text is tested after the components load, and a leftover message
    // would reject a good package.
    ErroresPaquete.clear();
    PaqueteActual = ObtenerPaquete(Codigo, IdCliente);
    // An id below 1 covers both an unknown code and a failed look-up. Nothing is shown, so the
    // caller can treat the code as something else.
    if (PaqueteActual.IdPaquete < 1)
        return TResultadoPaqueteCodigo::NoEsPaquete;
    // The quantity must be set before the components are loaded, because the package is passed to
    // that step.
    PaqueteActual.CantidadSurtido = Cantidad;
    DetallesPaqueteActual = CDPaqueteDetalles::ObtenerPaqueteDetalle(PaqueteActual, 0);
    if (DetallesPaqueteActual.empty() || !ErroresPaquete.isEmpty()) {
        ShowMessage(ErroresPaquete.isEmpty()
                ? QStringLiteral("Ocurrió un error al agregar el paquete")
                : "No se agregó el paquete por los siguientes errores:\r\n\r\n" + ErroresPaquete);
        ErroresPaquete.clear();
        OlvidarPaqueteActual();
        return TResultadoPaqueteCodigo::Rechazado;
    }
    // The package and its components stay loaded here, since AgregarPaqueteAVentaGeneral reads
    // them once the choices are made.
    if (CDPaqueteDetalles::SiguienteComponentePorElegir(DetallesPaqueteActual) >= 0)
        return TResultadoPaqueteCodigo::EsperaEleccion;
    return AgregarPaqueteAVentaGeneral(Venta, Contexto).empty() ? TResultadoPaqueteCodigo::Rechazado
                                                                : TResultadoPaqueteCodigo::Agregado;
}

std::vector<TLineaPaquete> AgregarPaqueteAVentaGeneral(
    TVentaEnCurso& Venta, const TContextoPaqueteGeneral& Contexto)
{
    std::vector<TLineaPaquete> lineas;
    try {
        // Reset before any amount is calculated, so a promotion price from an earlier product is
        // not still set.
        Venta.PrecioPromocionActual = 0;
        const TValorTipoCambio x
            = MonedaVenta::ObtenerValorTipoCambioProducto(Venta, Contexto.MonedaListaPrecios);
        // Without an exchange rate no line can be priced, so it leaves before stock or totals
        // change.
        if (!x.Encontrado)
            return {};
        lineas = ConstruirLineas(Venta, Contexto, x.Valor);
        Aplicar(Venta, lineas);
    } catch (const std::exception& e) {
        OlvidarPaqueteActual();
        const QString texto
            = "Error al agregar el paquete LNPaquetes.AgregarPaqueteAVentaGeneral: " + MensajeDe(e);
        EscribirLogExcepciones(texto);
        ShowMessage(texto);
        return {};
    }
    // The lines hold their own data, so the shared package can be dropped before they are
    // returned.
    OlvidarPaqueteActual();
    return lineas;
}

}
