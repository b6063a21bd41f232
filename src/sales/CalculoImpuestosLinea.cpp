#include "sales/CalculoImpuestosLinea.h"

#include "app/EstadoAplicacion.h"
#include "masterdata/RedondeoEmpresa.h"
#include "sales/EstadoVenta.h"

#include <QLocale>

#include <stdexcept>

namespace {

bool Procesada(const TProductoImpuesto& i)
{
    return i.TasaoCuota > 0 || (i.TipoFactor == u"Exento" && i.Impuesto.toUpper() == u"IVA");
}

QString ModoDesglose(const TProductoImpuesto& i, const TLineaImpuestos& linea)
{
    if (i.Desglosar != u"Peticion Cliente/Producto")
        return i.Desglosar;
    return linea.DesglosarCliente || linea.DesglosarProducto ? QStringLiteral("Desglosar")
                                                             : QStringLiteral("No Desglosar");
}

struct TMarcha {
    double Base; // B
    double Unitario; // U
    double Resultado = 0;
};

void AplicarLinea(const TProductoImpuesto& i, const TLineaImpuestos& linea, bool afecta, TMarcha& m,
    const TAcumularDesglosado& desglosar)
{
    if (!Procesada(i))
        return;
    const double r = i.TasaoCuota;
    double L;
    double V;
    double tasa = r;
    if (i.TipoFactor.toUpper() == u"TASA") {
        L = m.Base * r;
        V = m.Unitario * r;
    } else {
        const double D = linea.Cantidad * linea.CantidadBase;
        if (D == 0 || linea.TipoCambioVenta == 0)
            throw std::runtime_error(
                "División entre cero en la cuota del impuesto " + i.Impuesto.toStdString());
        tasa = r * linea.TipoCambioPrecio / linea.TipoCambioVenta;
        L = linea.CantidadBase * linea.CantidadFiscal * tasa;
        V = L / linea.Cantidad;
    }
    const bool trasladado = i.TIpo == u"Trasladado";
    if (ModoDesglose(i, linea) == u"No Desglosar")
        PrecioConImpuestosActual += trasladado ? V : -V;
    else
        desglosar(
            ClaveImpuesto(i), i.Impuesto, i.TipoFactor, i.TIpo, tasa, RedondearDecimalesEmpresa(L));
    m.Resultado += trasladado ? L : -L;
    if (afecta) {
        m.Base += trasladado ? L : -L;
        m.Unitario += trasladado ? V : -V;
    }
}

}

QString ClaveImpuesto(const TProductoImpuesto& linea)
{
    return linea.Impuesto + QString::number(linea.TasaoCuota, 'g', QLocale::FloatingPointShortest);
}

void AcumularImpuesto(const QString& Clave, const QString& Impuesto, const QString& TipoFactor,
    const QString& Tipo, double, double Importe)
{
    const QString llave = TipoFactor == u"Cuota" && Tipo == u"Trasladado" ? Impuesto : Tipo + Clave;
    TotalesImpuestosVenta[llave] += Importe;
}

double CalcularImpuestosLinea(const AProductoImpuesto& lineas, const TLineaImpuestos& linea,
    const TAcumularDesglosado& desglosar)
{
    const double P = RedondearDecimalesEmpresa(linea.PrecioUnitario);
    TMarcha m { linea.Importe, P - P * linea.Descuento / 100 };
    PrecioConImpuestosActual = P;
    for (const TProductoImpuesto& i : lineas)
        if (i.AplicarEn == u"Afecta SubTotal")
            AplicarLinea(i, linea, true, m, desglosar);
    for (const TProductoImpuesto& i : lineas)
        if (i.AplicarEn == u"No Afecta SubTotal")
            AplicarLinea(i, linea, false, m, desglosar);
    return m.Resultado;
}
