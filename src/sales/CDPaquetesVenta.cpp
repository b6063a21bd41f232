/*
 * Turns the package held in Venta.PaqueteEnCaptura into lines of the general sale.
 * AgregarPaquetePorCodigo fills that capture from a code and either refuses it, leaves it waiting
 * for a choice, or goes straight on to AgregarPaqueteAVentaGeneral. The latter works in two
 * phases: ConstruirLineas computes all the lines without touching stock, then Aplicar lowers the
 * stock and raises the sale's sums. Keeping the phases apart means an error while pricing the last
 * component leaves no earlier one half added.
 */
#include "sales/CDPaquetesVenta.h"

#include "core/Logs.h"
#include "core/database/TransaccionBD.h"
#include "masterdata/CDTiposCambios.h"
#include "masterdata/RedondeoEmpresa.h"
#include "platform/rtl/Errores.h"
#include "platform/ui/Mensajes.h"
#include "products/CDExistenciaCapas.h"
#include "products/CDExistenciaCaracteristicas.h"
#include "products/CDPaquetes.h"
#include "products/CDProductos.h"
#include "products/CDProductosCapas.h"
#include "products/CDProductosCaracteristicas.h"
#include "sales/CDPaqueteDetalles.h"
#include "sales/CDPaquetesImportes.h"
#include "sales/CDPedidosDetalle.h"
#include "sales/ImportesPaquete.h"
#include "sales/MonedaVenta.h"
#include "sales/VentaEnCurso.h"

namespace CDPaquetes {

namespace {

    using TImportes = std::function<TImportesPaquete(double, double, double, double)>;

    // The line L (before its amounts, from the rule both sale pages share) with its amounts.
    TLineaPaquete ConstruirLinea(const TPedidoDetalle& l, const QString& etiqueta,
        const QString& observaciones, bool usaUnidades, const TImportes& importes)
    {
        // Gross amount before discounts, rounded to the company's decimals: 3 units at 12.50 give
        // 37.50. The discounts and the total below both start from it.
        const double g = RedondearDecimalesEmpresa(l.PrecioUnitarioOriginal * l.Cantidad);
        const TImportesPaquete a
            = importes(g, l.Cantidad, l.PrecioUnitarioOriginal, l.CantidadBase);
        // Index -1 with an empty array asks for one new line, taken below with front(). The total
        // starts from the gross and not from a.SubTotal, which may already have taxes folded in:
        // gross 100, discount 10 and taxes 14.40 give 104.40.
        const APedidoDetalle una = CDPedidosDetalle::AgregarOActualizarDetalleArreglo(-1, {},
            l.IdProducto, l.Cantidad, a.PrecioUnitario, a.SubTotal,
            (g - a.ImporteDescuento) + a.Impuestos, a.ImporteDescuento, l.PorcentajeDescuento,
            observaciones, l.IdPaquete, etiqueta, l.PrecioUnitarioOriginal, l.ClaveUnidad,
            l.CantidadBase, l.ClaveUnidadBase, l.ValorTipoCambioPrecio, l.FactorConversion);
        return { una.front(), l.NumeroProducto, l.DescripcionProducto, etiqueta, usaUnidades };
    }

    QString ConNotas(const QString& texto, const QString& separador, const QString& memo)
    {
        // The separator goes in only with a memo, so a text without notes does not end in a stray
        // "/" or space.
        return memo.isEmpty() ? texto : texto + separador + memo;
    }

    std::vector<TLineaPaquete> LineasComponentes(
        TVentaEnCurso& Venta, const TContextoPaqueteGeneral& c, double x, double t)
    {
        const TPaqueteEnCaptura& paquete = Venta.PaqueteEnCaptura;
        std::vector<TLineaPaquete> lineas;
        for (size_t i = 0; i < paquete.Detalles.size(); ++i) {
            const TPaqueteDetalle& d = paquete.Detalles[i];
            const TProducto producto = CDProductos::ObtenerProductoPorIdProducto(d.IdProducto);
            const bool usaUnidades = ObtenerUnidadProductoPaqueteDetalle(d).UsaUnidades;
            // The amounts function finds the component by its position in the capture, hence the
            // index; the order of Detalles must not change while lines are being built.
            const auto importes = [&](double g, double q, double p, double b) {
                return CDPaqueteDetalles::CalcularImportesPaqueteDetalle(Venta, int(i), g, q, p, b,
                    x, c.Empresa.ClaveRegimenFiscal, c.EmpresaExtra.BuscarImpuestosEn);
            };
            const auto agregar = [&](double cantidad, const QString& etiqueta, const QString& obs) {
                lineas.push_back(ConstruirLinea(
                    LineaComponentePaquete(paquete.Paquete, d, producto, cantidad, x, t), etiqueta,
                    obs, usaUnidades, importes));
            };
            // Layers take precedence over variants. A component with layers yields one line for
            // each with a quantity above 0: quantities 2, 0 and 1 give two lines, labelled with
            // their IdCapa. If all are 0 it yields none, and its captured quantity is not used
            // instead.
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
                // With neither layers nor variants, the component is a single line at its captured
                // quantity, and the label "0" says that no layer or variant applies.
                agregar(d.CantidadCapturada, "0", c.Observaciones);
            }
        }
        return lineas;
    }

    std::vector<TLineaPaquete> ConstruirLineas(
        TVentaEnCurso& Venta, const TContextoPaqueteGeneral& c, double x)
    {
        // A sale rate of 0 or below is replaced by 1, so the line rules receive a positive rate.
        const double t = c.TipoCambioVenta > 0 ? c.TipoCambioVenta : 1;
        const TPaquete& paquete = Venta.PaqueteEnCaptura.Paquete;
        // This flag decides the shape of the sale: when set, the package is sold as one line of
        // its own; otherwise its components become the lines.
        if (!paquete.DefinirCamposExtra)
            return LineasComponentes(Venta, c, x, t);
        return { ConstruirLinea(LineaPropiaPaquete(paquete, c.ListaPrecios, x, t), "0",
            c.Observaciones, ObtenerUnidadProductoPaquete(paquete).UsaUnidades,
            [&](double g, double q, double p, double b) {
                return CalcularImportesPaquete(
                    Venta, paquete.IdPaquete, c.Empresa, c.EmpresaExtra, g, q, p, b, x);
            }) };
    }

    // Lowers the stock of a layer or variant line by its base quantity.
    void DisminuirExistenciaLinea(const TPedidoDetalle& d)
    {
        // A line with neither id passes through without any stock change here.
        if (d.IdProdCapa != 0)
            CDExistenciaCapas::DisminuirExistenciaCapa(d.IdProdCapa, d.CantidadBase);
        else if (d.IdProdCaracteristica != 0)
            CDExistenciaCaracteristicas::DisminuirExistenciaCaracteristica(
                d.IdProdCaracteristica, d.CantidadBase);
    }

    void Aplicar(TVentaEnCurso& Venta, const std::vector<TLineaPaquete>& lineas)
    {
        // The stock goes first because it is the step that can fail in the database: an exception
        // rolls back the earlier decreases and leaves this function before the sale in memory is
        // touched.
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
        // The amount to collect is set to the whole new total, replacing whatever value it had
        // before.
        Venta.ImporteCobrarVenta = Venta.TotalVenta;
    }

}

TResultadoPaqueteCodigo AgregarPaquetePorCodigo(TVentaEnCurso& Venta, const QString& Codigo,
    int IdCliente, int Cantidad, const TContextoPaqueteGeneral& Contexto)
{
    TPaqueteEnCaptura& paquete = Venta.PaqueteEnCaptura;
    paquete.Paquete = ObtenerPaquete(Codigo, IdCliente);
    if (paquete.Paquete.IdPaquete < 1)
        return TResultadoPaqueteCodigo::NoEsPaquete;
    // Set before the components are read, because the reader receives the package together with
    // its quantity.
    paquete.Paquete.CantidadSurtido = Cantidad;
    const CDPaqueteDetalles::TComponentesPaquete componentes
        = CDPaqueteDetalles::ObtenerPaqueteDetalle(paquete.Paquete, 0);
    paquete.Detalles = componentes.Detalles;
    // Errors are checked before pending choices, so the user is not asked to choose for a package
    // that will be refused anyway.
    const QString rechazo = CDPaqueteDetalles::RechazoPaquete(componentes);
    if (!rechazo.isEmpty()) {
        ShowMessage(rechazo);
        paquete.Olvidar();
        return TResultadoPaqueteCodigo::Rechazado;
    }
    // The result is a position in Detalles, so 0 is a valid answer and a negative one means
    // nothing is left to choose. The capture stays filled for whoever completes the choice.
    if (CDPaqueteDetalles::SiguienteComponentePorElegir(paquete.Detalles) >= 0)
        return TResultadoPaqueteCodigo::EsperaEleccion;
    // An empty result stands for a failure or a missing exchange rate, so both are reported as a
    // refusal.
    return AgregarPaqueteAVentaGeneral(Venta, Contexto).empty() ? TResultadoPaqueteCodigo::Rechazado
                                                                : TResultadoPaqueteCodigo::Agregado;
}

std::vector<TLineaPaquete> AgregarPaqueteAVentaGeneral(
    TVentaEnCurso& Venta, const TContextoPaqueteGeneral& Contexto)
{
    std::vector<TLineaPaquete> lineas;
    try {
        // Clears the promotional price left in the sale before any package line is priced.
        Venta.PrecioPromocionActual = 0;
        const TValorTipoCambio x
            = MonedaVenta::ObtenerValorTipoCambioProducto(Venta, Contexto.MonedaListaPrecios);
        if (!x.Encontrado)
            return {};
        lineas = ConstruirLineas(Venta, Contexto, x.Valor);
        Aplicar(Venta, lineas);
    } catch (const std::exception& e) {
        // A failed package is forgotten as well, so a new attempt has to load it again.
        Venta.PaqueteEnCaptura.Olvidar();
        const QString texto
            = "Error al agregar el paquete LNPaquetes.AgregarPaqueteAVentaGeneral: " + MensajeDe(e);
        EscribirLogExcepciones(texto);
        ShowMessage(texto);
        return {};
    }
    Venta.PaqueteEnCaptura.Olvidar();
    return lineas;
}

}
