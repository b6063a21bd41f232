/*
 * Builds and prices one line of the agile sale. AgregarDetalleAgil takes the list price, checks it
 * against the cost, settles the units and quantity, converts the price to the sale currency, tries
 * a promotion and hands the line to PreciarDetalleAgil for discounts and taxes.
 * PrecioPromocionActual and PrecioConImpuestosActual on the sale carry results between these
 * steps, so their order matters. The finished line is returned and not added to the sale.
 */
#include "sales/DetalleVentaAgil.h"

#include "core/Logs.h"
#include "masterdata/CDConversionesUnidadesMedida.h"
#include "masterdata/CDUnidadesMedida.h"
#include "masterdata/RedondeoEmpresa.h"
#include "platform/rtl/Errores.h"
#include "products/CDProductos.h"
#include "sales/CDPaqueteDetalles.h"
#include "sales/CDPromociones.h"
#include "sales/DescuentosLinea.h"
#include "sales/ImpuestosLineaVenta.h"
#include "sales/PrecioCostoVenta.h"
#include "sales/VentaEnCurso.h"

namespace {

double R(double Valor)
{
    return RedondearDecimalesEmpresa(Valor);
}

// The agile sale as the promotion engine sees it.
class TPantallaAgil final : public IPantallaPromociones {
public:
    // Holds references only, so the sale and the notes must outlive it; PromocionDetalleAgil
    // creates one for the length of a single call.
    TPantallaAgil(TVentaEnCurso& Venta, QString& Notas)
        : venta_(Venta)
        , notas_(Notas)
    {
    }
    // Adds up the lines already in the sale, so a line still being built is not counted. Live
    // lines of 2 and 3 and a deleted one of 4 give 5.
    double CantidadProductoEnVenta(int IdProducto) const override
    {
        double cantidad = 0;
        for (const TPedidoDetalle& d : venta_.DetallesVentaAgil)
            if (!d.Baja && d.IdProducto == IdProducto)
                cantidad += d.Cantidad;
        return cantidad;
    }
    QString ListaPreciosActual() const override
    {
        return QString::number(venta_.ClienteVenta.PrecioProducto);
    }
    double TipoCambioVenta() const override
    {
        return venta_.MonedaClienteVentaAgil.ValorTipoCambio;
    }
    bool VentaAgilActiva() const override { return true; }
    QString Observaciones() const override { return notas_; }
    void EstablecerObservaciones(const QString& Texto) override { notas_ = Texto; }

private:
    TVentaEnCurso& venta_;
    QString& notas_;
};

// Keeps factors and rates usable as divisors: zero or a negative value becomes 1.
double Positivo(double Valor)
{
    return Valor > 0 ? Valor : 1;
}

// The price of the product's list (or of the scanned label) before conversions.
double PrecioListaAgil(const TVentaEnCurso& Venta, const TEntradaDetalleAgil& e)
{
    // A price carried by the scanned code wins over the customer's price list, but only when the
    // code is valid and its price is positive.
    if (e.CodigoAlterno.Valido && e.CodigoAlterno.Precio > 0)
        return e.CodigoAlterno.Precio;
    return CDProductos::ObtenerPrecioProductoPorListaDePrecio(
        e.Producto, Venta.ClienteVenta.PrecioProducto);
}

struct TUnidadesAgil {
    QString Clave;
    QString ClaveBase;
    double Factor = 1;
    bool UsaBascula = false;
    double FactorUnidad = 1; // the sale unit's own factor, for the scale reading
};

// Settles the sale unit in rising priority: the product's own unit, then the one chosen on screen,
// then the alternate code's. Factor counts sale units per base unit, so it must be looked up again
// whenever Clave changes.
TUnidadesAgil UnidadesAgil(const TEntradaDetalleAgil& e)
{
    const TUnidadProducto u = CDUnidadesMedida::ObtenerUnidadProducto(e.Producto);
    TUnidadMedida venta = u.UnidadVenta;
    TUnidadesAgil r { venta.ClaveUnidad, u.UnidadBase.ClaveUnidad, u.FactorConversion };
    if (!e.ClaveUnidadElegida.isEmpty()) {
        venta = CDUnidadesMedida::ObtenerUnidadMedidaConClave(e.ClaveUnidadElegida);
        r.Clave = venta.ClaveUnidad;
        r.Factor = CDConversionesUnidadesMedida::ObtenerFactorConversion(r.Clave, r.ClaveBase);
    }
    if (e.Producto.UsaUnidades && e.CodigoAlterno.IdUnidadMedida > 0) {
        r.Clave = e.CodigoAlterno.ClaveUnidad;
        r.Factor = CDConversionesUnidadesMedida::ObtenerFactorConversion(r.Clave, r.ClaveBase);
    }
    r.Factor = Positivo(r.Factor);
    // The scale settings follow the product's or chosen unit, not the alternate code's;
    // CantidadAgil does not read the scale for a valid alternate code.
    r.UsaBascula = venta.UsaBascula;
    r.FactorUnidad = Positivo(venta.FactorConversion);
    return r;
}

// Uses the scale only when the cashier gave no quantity, the product works with units, the unit is
// weighed, no valid code was read and a hook is installed. Otherwise the entered quantity stands.
double CantidadAgil(const TEntradaDetalleAgil& e, const TUnidadesAgil& u)
{
    if (!e.CantidadDeBascula || !e.Producto.UsaUnidades || !u.UsaBascula
        || e.CodigoAlterno.Valido || !LecturaBasculaVentaAgil())
        return e.Cantidad;
    // The first call fetches the hook and the second runs it. A reading of 3 with a unit factor of
    // 2 gives 1.5; no reading falls back to the entered quantity.
    const std::optional<double> peso = LecturaBasculaVentaAgil()();
    return peso ? *peso / u.FactorUnidad : e.Cantidad;
}

}

// One hook shared by the whole program, returned by reference so that it can be installed by
// assignment.
TLecturaBasculaAgil& LecturaBasculaVentaAgil()
{
    static TLecturaBasculaAgil lectura;
    return lectura;
}

PProductoPromocion PromocionDetalleAgil(TVentaEnCurso& Venta, const TProducto& Producto,
    double PrecioUnitario, double CantidadBase, double Factor, double TipoCambioPrecio,
    QString& Notas)
{
    TPantallaAgil pantalla(Venta, Notas);
    PProductoPromocion promocion;
    // Cleared first, so the caller's test for a promotion price cannot pick up the one left by an
    // earlier line.
    Venta.PrecioPromocionActual = 0;
    CDPromociones::CalcularPromocionProducto(Venta, Producto.IdLocal, Producto.IdCategoria,
        promocion, PrecioUnitario, CantidadBase, Factor, TipoCambioPrecio, pantalla);
    return promocion;
}

double PorcentajeClienteAgil(const TVentaEnCurso& Venta, const TPedidoDetalle& Detalle)
{
    // Only a line with both a package and a product is a component; a product sold alone or a
    // package sold as one line takes the customer's percentage.
    if (Detalle.IdPaquete <= 0 || Detalle.IdProducto <= 0)
        return Venta.ClienteVenta.DescuentoCliente;
    return CDPaqueteDetalles::DescuentoClienteComponente(Detalle.IdPaquete, Detalle.IdProducto)
        .value_or(Venta.ClienteVenta.DescuentoCliente);
}

void PreciarDetalleAgil(TVentaEnCurso& Venta, TPedidoDetalle& Detalle, const TProducto& Producto,
    double Precio, double Cantidad, const QString& ClaveRegimenFiscal,
    const QString& BuscarImpuestosEn)
{
    // Detalle must already carry its discount percentage, IdPaquete and IdProducto, because they
    // decide the discounts here.
    const TDescuentosLinea neto = AplicarDescuentosLinea(R(Precio * Cantidad),
        Detalle.PorcentajeDescuento, PorcentajeClienteAgil(Venta, Detalle),
        Venta.PedidoVentaAgil.PorcDescuentoGlobal);
    const double impuestos = CalcularImpuestosLineaAgil(Venta, Detalle, Producto, Cantidad,
        neto.Importe, Precio, ClaveRegimenFiscal, BuscarImpuestosEn);
    double subtotal = neto.Importe;
    if (Venta.PrecioConImpuestosActual > 0 && Venta.PrecioConImpuestosActual != Precio) {
        // The taxes that are not broken down are folded into the price.
        Precio = Venta.PrecioConImpuestosActual;
        // Only the unit price and subtotal shown take the folded price; Total is still built from
        // the discounted amount plus the taxes.
        subtotal = Precio * Cantidad;
    }
    Detalle.PrecioUnitario = Precio;
    Detalle.SubTotal = subtotal;
    // The amount the line shows, so that the sale's total adds no cent of the taxes' fractions.
    Detalle.Total = R(neto.Importe + impuestos);
    Detalle.ImporteDescuento = neto.Descuento;
}

namespace CDPedidosDetalle {

TPedidoDetalle AgregarDetalleAgil(TVentaEnCurso& Venta, const TEntradaDetalleAgil& Entrada)
{
    TPedidoDetalle d;
    const TProducto& p = Entrada.Producto;
    if (p.IdProducto <= 0)
        return d;
    try {
        const double tasaLista = Venta.MonedaListaPreciosVentaAgil.ValorTipoCambio;
        const double lista = PrecioListaAgil(Venta, Entrada);
        // The cost check uses the list price before any unit or currency conversion, with the
        // list's own rate beside it.
        if (!PrecioSobreCosto(p, lista, Venta.ClienteVenta.DescuentoCliente,
                Venta.PedidoVentaAgil.PorcDescuentoGlobal, Positivo(tasaLista)))
            return d;
        // The sale rate divides the price below, so zero or less is turned into a logged failure
        // and an empty line.
        if (Venta.MonedaClienteVentaAgil.ValorTipoCambio <= 0)
            throw EConvertError("La moneda de la venta no tiene tipo de cambio");
        const TUnidadesAgil u = UnidadesAgil(Entrada);
        const double cantidad = CantidadAgil(Entrada, u);
        // Rounding comes before the currency conversion, so the result can hold more decimals than
        // the company uses. A list price of 120 with factor 12, list rate 20 and sale rate 1 gives
        // 10 * 20 / 1 = 200.
        double precio
            = R(lista / u.Factor) * tasaLista / Venta.MonedaClienteVentaAgil.ValorTipoCambio;
        d.IdProducto = p.IdProducto;
        d.NumeroProducto = p.NumeroProducto;
        d.DescripcionProducto = p.Descripcion;
        d.Cantidad = R(cantidad);
        d.PrecioUnitarioOriginal = precio;
        d.IdPaquete = Entrada.IdPaquete;
        d.IdProdCapa = Entrada.IdProdCapa;
        d.IdProdCaracteristica = Entrada.IdProdCaracteristica;
        d.PorcentajeDescuento = PorcentajeMostrado(p.DescuentoProducto);
        // Taken from the unrounded quantity: 6 sale units at factor 12 are 0.5 base units.
        d.CantidadBase = cantidad / u.Factor;
        d.ClaveUnidad = u.Clave;
        d.ClaveUnidadBase = u.ClaveBase;
        d.ValorTipoCambioPrecio = tasaLista;
        d.FactorConversion = u.Factor;
        d.Observaciones = Entrada.ObservacionesVenta;
        QString notas = Entrada.ObservacionesDetalle;
        PProductoPromocion promocion;
        // A code that brings its own price keeps it, and no promotion is looked up.
        if (Entrada.CodigoAlterno.Precio == 0) {
            promocion = PromocionDetalleAgil(
                Venta, p, precio, d.CantidadBase, u.Factor, tasaLista, notas);
            if (Venta.PrecioPromocionActual > 0) {
                // The promotion price is per base unit, so 96 at factor 12 becomes 8. It also
                // replaces the original price stored on the line.
                precio = R(Venta.PrecioPromocionActual / u.Factor);
                d.PrecioUnitarioOriginal = precio;
            }
        }
        if (!notas.isEmpty())
            d.Observaciones = d.Observaciones.isEmpty() ? notas : d.Observaciones + " - " + notas;
        // A promotion's percentage replaces the product's own discount instead of adding to it,
        // and must be set before the line is priced.
        if (promocion.PorcDescuento > 0)
            d.PorcentajeDescuento = promocion.PorcDescuento;
        PreciarDetalleAgil(
            Venta, d, p, precio, cantidad, Entrada.ClaveRegimenFiscal, Entrada.BuscarImpuestosEn);
    } catch (const std::exception& e) {
        EscribirLogExcepciones(
            "Error al agregar el producto a la venta: . LNPedidosDetalle.AgregarDetalleAgil, "
            + MensajeDe(e));
        // A line whose amounts are not all set must not reach the sale.
        return {};
    }
    return d;
}

}
