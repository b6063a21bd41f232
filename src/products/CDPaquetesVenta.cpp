#include "products/CDPaquetes.h"

#include "app/Logs.h"
#include "app/database/TransaccionBD.h"
#include "masterdata/CDTiposCambios.h"
#include "masterdata/RedondeoEmpresa.h"
#include "platform/rtl/Errores.h"
#include "platform/rtl/Redondeo.h"
#include "platform/ui/Mensajes.h"
#include "products/CDExistenciaCapas.h"
#include "products/CDExistenciaCaracteristicas.h"
#include "products/CDPaqueteDetalles.h"
#include "products/CDProductos.h"
#include "products/CDProductosCapas.h"
#include "products/CDProductosCaracteristicas.h"
#include "products/EstadoPaquete.h"
#include "sales/CDPedidosDetalle.h"
#include "sales/VentaEnCurso.h"

namespace CDPaquetes {

namespace {

    double R2(double valor)
    {
        return Redondear(valor, 2, ModoRedondeo::MitadAlejandoseDeCero);
    }

    // What a general-sale line is priced from.
    struct TOrigenLinea {
        int IdProducto = 0;
        QString Codigo;
        QString Descripcion;
        double PrecioLista = 0;
        double PorcDescuento = 0;
        double Cantidad = 0;
        QString Etiqueta = "0";
        QString Observaciones;
    };

    TLineaPaquete ConstruirLinea(const TOrigenLinea& o, const TUnidadProducto& u, double x,
        double t, const std::function<TImportesPaquete(double, double, double, double)>& importes)
    {
        const double f = u.FactorConversion > 0 ? u.FactorConversion : 1;
        const double p = RedondearDecimalesEmpresa(o.PrecioLista / f) * x / t;
        const double q = RedondearDecimalesEmpresa(o.Cantidad);
        const double g = RedondearDecimalesEmpresa(p * q);
        const double b = q / f;
        const TImportesPaquete a = importes(g, q, p, b);
        const APedidoDetalle una = CDPedidosDetalle::AgregarOActualizarDetalleArreglo(-1, {},
            o.IdProducto, q, a.PrecioUnitario, a.SubTotal, (g - a.ImporteDescuento) + a.Impuestos,
            a.ImporteDescuento, R2(o.PorcDescuento), o.Observaciones, PaqueteActual.IdPaquete,
            o.Etiqueta, p, u.UnidadVenta.ClaveUnidad, b, u.UnidadBase.ClaveUnidad, x, f);
        return { una.front(), o.Codigo, o.Descripcion, o.Etiqueta, u.UsaUnidades };
    }

    QString ConNotas(const QString& texto, const QString& separador, const QString& memo)
    {
        return memo.isEmpty() ? texto : texto + separador + memo;
    }

    std::vector<TLineaPaquete> LineasComponentes(
        TVentaEnCurso& Venta, const TContextoPaqueteGeneral& c, double x, double t)
    {
        std::vector<TLineaPaquete> lineas;
        for (size_t i = 0; i < DetallesPaqueteActual.size(); ++i) {
            const TPaqueteDetalle& d = DetallesPaqueteActual[i];
            const TProducto producto = CDProductos::ObtenerProductoPorIdProducto(d.IdProducto);
            const TUnidadProducto u = ObtenerUnidadProductoPaqueteDetalle(d);
            TOrigenLinea o { d.IdProducto, producto.NumeroProducto, producto.Descripcion,
                d.PrecioUnitario, d.PorcDescuento, 0, "0", {} };
            const auto importes = [&](double g, double q, double p, double b) {
                return CDPaqueteDetalles::CalcularImportesPaqueteDetalle(Venta, int(i), g, q, p, b,
                    x, c.Empresa.ClaveRegimenFiscal, c.EmpresaExtra.BuscarImpuestosEn);
            };
            const auto agregar = [&](double cantidad, const QString& etiqueta, const QString& obs) {
                o.Cantidad = cantidad;
                o.Etiqueta = etiqueta;
                o.Observaciones = obs;
                lineas.push_back(ConstruirLinea(o, u, x, t, importes));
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
        const double t = c.TipoCambioVenta > 0 ? c.TipoCambioVenta : 1;
        if (!PaqueteActual.DefinirCamposExtra)
            return LineasComponentes(Venta, c, x, t);
        const TOrigenLinea o { 0, PaqueteActual.Codigo, PaqueteActual.Descripcion,
            ObtenerPrecioPaquetePorListaPrecios(c.ListaPrecios, PaqueteActual),
            PaqueteActual.PorcentajeDescuento, PaqueteActual.CantidadSurtido, "0",
            c.Observaciones };
        return { ConstruirLinea(o, ObtenerUnidadProductoPaquete(PaqueteActual), x, t,
            [&](double g, double q, double p, double b) {
                return CalcularImportesPaquete(
                    Venta, PaqueteActual.IdPaquete, c.Empresa, c.EmpresaExtra, g, q, p, b, x);
            }) };
    }

    // Lowers the stock of a layer or variant line by its base quantity.
    void DisminuirExistenciaLinea(const TPedidoDetalle& d)
    {
        if (d.IdProdCapa != 0)
            CDExistenciaCapas::DisminuirExistenciaCapa(d.IdProdCapa, d.CantidadBase);
        else if (d.IdProdCaracteristica != 0)
            CDExistenciaCaracteristicas::DisminuirExistenciaCaracteristica(
                d.IdProdCaracteristica, d.CantidadBase);
    }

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
        Venta.ImporteCobrarVenta = Venta.TotalVenta;
    }

}

TResultadoPaqueteCodigo AgregarPaquetePorCodigo(TVentaEnCurso& Venta, const QString& Codigo,
    int IdCliente, int Cantidad, const TContextoPaqueteGeneral& Contexto)
{
    ErroresPaquete.clear();
    PaqueteActual = ObtenerPaquete(Codigo, IdCliente);
    if (PaqueteActual.IdPaquete < 1)
        return TResultadoPaqueteCodigo::NoEsPaquete;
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
        Venta.PrecioPromocionActual = 0;
        const TValorTipoCambio x
            = CDTiposCambios::ObtenerValorTipoCambioProducto(Venta, Contexto.MonedaListaPrecios);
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
    OlvidarPaqueteActual();
    return lineas;
}

}
