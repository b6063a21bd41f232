/*
 * Computes the taxes of one sale line and supplies the per-tax rules that returns share.
 * CalcularImpuestosLinea sets up a running state and sends the tax lines through AplicarLinea in
 * two passes; each accepted line gets its amounts from ImportesImpuesto and is either folded into
 * the unit price or handed to the caller's accumulator. AcumularImpuesto builds such an
 * accumulator over a map of totals.
 */
#include "sales/CalculoImpuestosLinea.h"

#include "entities/TipoFactor.h"
#include "masterdata/RedondeoEmpresa.h"

#include <QLocale>

#include <stdexcept>

namespace {

struct TMarcha {
    // A reference to the caller's variable, so each folded-in tax changes the caller's price
    // directly.
    double& PrecioConImpuestos;
    double Base; // B
    double Unitario; // U
    double Resultado = 0;
};

void AplicarLinea(const TProductoImpuesto& i, const TLineaImpuestos& linea, bool afecta, TMarcha& m,
    const TAcumularDesglosado& desglosar)
{
    if (!ImpuestoProcesado(i))
        return;
    const auto [L, V, tasa] = ImportesImpuesto(i, linea, m.Base, m.Unitario);
    const bool trasladado = i.TIpo == u"Trasladado";
    // A broken-down tax counts in the line at the amount its label shows, so that the line's
    // amount is its base plus those labels to the cent.
    double cobrado = L;
    if (ModoDesglose(i, linea) == u"No Desglosar") {
        m.PrecioConImpuestos += trasladado ? V : -V;
    } else {
        cobrado = RedondearDecimalesEmpresa(L);
        desglosar(ClaveImpuesto(i), i.Impuesto, i.TipoFactor, i.TIpo, tasa, cobrado);
    }
    m.Resultado += trasladado ? cobrado : -cobrado;
    if (afecta) {
        // The base grows by the unrounded L, not by cobrado: with two decimals, 17.284 shows and
        // counts as 17.28 but raises the base by 17.284.
        m.Base += trasladado ? L : -L;
        m.Unitario += trasladado ? V : -V;
    }
}

}

bool ImpuestoProcesado(const TProductoImpuesto& i)
{
    return i.TasaoCuota > 0
        || (TipoFactorDe(i.TipoFactor) == TTipoFactor::Exento && i.Impuesto.toUpper() == u"IVA");
}

QString ModoDesglose(const TProductoImpuesto& i, const TLineaImpuestos& linea)
{
    if (i.Desglosar != u"Peticion Cliente/Producto")
        return i.Desglosar;
    return linea.DesglosarCliente || linea.DesglosarProducto ? QStringLiteral("Desglosar")
                                                             : QStringLiteral("No Desglosar");
}

TImportesImpuesto ImportesImpuesto(
    const TProductoImpuesto& i, const TLineaImpuestos& linea, double base, double unitario)
{
    const double r = i.TasaoCuota;
    if (TipoFactorDe(i.TipoFactor) == TTipoFactor::Tasa)
        return { base * r, unitario * r, r };
    // Whatever is not a rate takes this path, an exempt IVA included: with a quota of 0 its amount
    // is 0, but the checks below still apply to it.
    const double D = linea.Cantidad * linea.CantidadBase;
    const bool sinTipoCambio = !linea.ConvertirCuota && linea.TipoCambioVenta == 0;
    if ((D == 0 && !linea.CantidadCeroComoUna) || sinTipoCambio)
        throw std::runtime_error(
            "División entre cero en la cuota del impuesto " + i.Impuesto.toStdString());
    const double tasa = linea.ConvertirCuota ? linea.ConvertirCuota(r)
                                             : r * linea.TipoCambioPrecio / linea.TipoCambioVenta;
    const double L = linea.CantidadBase * linea.CantidadFiscal * tasa;
    // With a quota of 0.5 at equal rates, CantidadBase 10 and CantidadFiscal 2, L is 10, and V is
    // 2 for 5 units sold. A D other than 0 means Cantidad is not 0 either, so the division has a
    // divisor.
    return { L, D == 0 ? tasa * linea.CantidadFiscal : L / linea.Cantidad, tasa };
}

QString ClaveImpuesto(const TProductoImpuesto& linea)
{
    return linea.Impuesto + QString::number(linea.TasaoCuota, 'g', QLocale::FloatingPointShortest);
}

TAcumularDesglosado AcumularImpuesto(QMap<QString, double>& Totales)
{
    // The function keeps a reference to the map, so Totales must outlive it.
    return [&Totales](const QString& Clave, const QString& Impuesto, const QString& TipoFactor,
               const QString& Tipo, double, double Importe) {
        // A charged IVA rate of 0.16 goes under "TrasladadoIVA0.16", while charged quotas of one
        // tax share a single total whatever their amount.
        const QString llave
            = TipoFactorDe(TipoFactor) == TTipoFactor::Cuota && Tipo == u"Trasladado"
            ? Impuesto
            : Tipo + Clave;
        Totales[llave] += Importe;
    };
}

double CalcularImpuestosLinea(const AProductoImpuesto& lineas, const TLineaImpuestos& linea,
    const TAcumularDesglosado& desglosar, double& PrecioConImpuestos)
{
    const double P = RedondearDecimalesEmpresa(linea.PrecioUnitario);
    // The unit price starts after the line's own discount, 50 less 10% being 45, while
    // PrecioConImpuestos starts from the undiscounted P.
    TMarcha m { PrecioConImpuestos, linea.Importe, P - P * linea.Descuento / 100 };
    PrecioConImpuestos = P;
    // A line whose AplicarEn is neither of the two texts takes part in neither pass.
    for (const TProductoImpuesto& i : lineas)
        if (i.AplicarEn == u"Afecta SubTotal")
            AplicarLinea(i, linea, true, m, desglosar);
    for (const TProductoImpuesto& i : lineas)
        if (i.AplicarEn == u"No Afecta SubTotal")
            AplicarLinea(i, linea, false, m, desglosar);
    return m.Resultado;
}
