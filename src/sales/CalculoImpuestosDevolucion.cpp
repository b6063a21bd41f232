/*
 * Works out the taxes of a returned product line from its price, its quantity and three discounts.
 * CalcularImpuestosDevolucion chains the discounts into a tax base and runs the tax lines through
 * AplicarDevolucion in two passes, with one running state carried from line to line. The "Afecta
 * SubTotal" pass has to come first, because it moves the base and unit price that the second pass
 * only reads. Amounts, display mode and keys come from the same functions that a sale line uses.
 */
#include "sales/CalculoImpuestosDevolucion.h"

#include "masterdata/RedondeoEmpresa.h"
#include "products/CDProductosImpuestos.h"
#include "sales/CalculoImpuestosLinea.h"

namespace LNProductosImpuestos {

namespace {

    struct TMarchaDevolucion {
        double Base; // B
        double Unitario; // U
        TImpuestosDevolucion Resultado;
    };

    void AplicarDevolucion(
        const TProductoImpuesto& i, const TLineaImpuestos& linea, bool afecta, TMarchaDevolucion& m)
    {
        if (!ImpuestoProcesado(i))
            return;
        const TImportesImpuesto importes = ImportesImpuesto(i, linea, m.Base, m.Unitario);
        // L is rounded in both passes, V only in the first, so a folded-in "No Afecta SubTotal"
        // tax reaches the price unrounded.
        const double L = RedondearDecimalesEmpresa(importes.Linea);
        const double V = afecta ? RedondearDecimalesEmpresa(importes.Unitario) : importes.Unitario;
        const bool trasladado = i.TIpo == u"Trasladado";
        const bool desglosada = ModoDesglose(i, linea) != u"No Desglosar";
        if (desglosada)
            AcumularImpuesto(m.Resultado.Totales)(
                ClaveImpuesto(i), i.Impuesto, i.TipoFactor, i.TIpo, importes.Tasa, L);
        else
            m.Resultado.PrecioConImpuestos += trasladado ? V : -V;
        const bool cuenta = trasladado || linea.PrecioUnitario > 0;
        const double neto = trasladado ? L : -L;
        // A folded-in tax of the first pass is left out here because the price already carries it;
        // one of the second pass counts either way.
        if (cuenta && (desglosada || !afecta))
            m.Resultado.Impuestos += neto;
        if (cuenta && i.Impuesto.contains(u"IEPS", Qt::CaseInsensitive))
            m.Resultado.Especiales += neto;
        if (afecta) {
            // Later lines are taxed on top of this one: a charged 8% on a base of 100 leaves 108,
            // and 16% after it gives 17.28 instead of 16.
            m.Base += trasladado ? L : -L;
            m.Unitario += trasladado ? V : -V;
        }
    }

}

TImpuestosDevolucion CalcularImpuestosDevolucion(const TProducto& AProducto,
    const TCliente& ACliente, const QString& ClaveRegimenFiscal, double Cantidad,
    double CantidadBase, double PrecioUnitario, double PorcentajeDescuento,
    double PorcentajeCategoria, double PorcentajeGlobal, double TipoCambioDevolucion,
    double TipoCambioPrecio, const QString& BuscarImpuestosEn)
{
    // The customer paid the taxes of the discounted amount: the line's own discount counts too.
    const double descuentos = (1 - PorcentajeDescuento / 100) * (1 - PorcentajeCategoria / 100)
        * (1 - PorcentajeGlobal / 100);
    // The discounts chain rather than add up: 2 units at 100 with 10%, 5% and 0% give 200 x 0.9 x
    // 0.95 = 171.
    const double base = Cantidad * PrecioUnitario * descuentos;
    const double P = RedondearDecimalesEmpresa(PrecioUnitario);
    // Descuento is 0 because the discounts are already in the base, and with ConvertirCuota left
    // empty the quotas convert by the two exchange rates.
    TLineaImpuestos linea { ACliente.DesglosarImpuestos, AProducto.DesglosarImpuestos,
        AProducto.CantidadFiscal, 0, Cantidad, base, PrecioUnitario, CantidadBase, TipoCambioPrecio,
        TipoCambioDevolucion, {}, true };
    TMarchaDevolucion m { base == 0 ? 0.000001 : base, RedondearDecimalesEmpresa(P * descuentos),
        {} };
    m.Resultado.PrecioConImpuestos = P;
    const AProductoImpuesto lineas
        = CDProductosImpuestos::ObtenerProductosImpuestosGeneral(AProducto.IdProducto,
            AProducto.IdEmpresa, ClaveRegimenFiscal, ACliente.RFC, BuscarImpuestosEn);
    for (const TProductoImpuesto& i : lineas)
        if (i.AplicarEn == u"Afecta SubTotal")
            AplicarDevolucion(i, linea, true, m);
    for (const TProductoImpuesto& i : lineas)
        if (i.AplicarEn == u"No Afecta SubTotal")
            AplicarDevolucion(i, linea, false, m);
    return m.Resultado;
}

}
