/*
 * Converts scale readings into a product's sale unit, reaching products and units only through the
 * look-ups it receives. One function yields just the divisor for a manual reading; the other
 * parses a weight text and returns the divided value as text.
 */
#include "products/PesoBascula.h"

#include "platform/rtl/Mascaras.h"

#include <cmath>

namespace {

// Keeps a zero or negative factor from reaching a division.
double Factor(const TUnidadMedida& unidad)
{
    return unidad.FactorConversion > 0 ? unidad.FactorConversion : 1;
}

}

std::optional<double> FactorLecturaManual(
    const QString& textoProducto, const QString& claveUnidad, const TConsultasEtiqueta& consultas)
{
    if (textoProducto.isEmpty())
        return std::nullopt;
    const TProducto producto = consultas.ProductoPorNumero(textoProducto);
    if (producto.IdLocal <= 0 || !producto.UsaUnidades)
        return std::nullopt;
    return Factor(consultas.UnidadConClave(claveUnidad));
}

std::optional<QString> ConvertirPesoUnidad(const QString& textoBasculaAgil,
    const QString& textoBascula, const QString& textoProducto, const TConsultasEtiqueta& consultas)
{
    if (textoBasculaAgil.isEmpty() || textoBascula.contains(u"Error"))
        return std::nullopt;
    bool numero = false;
    const double peso = textoBasculaAgil.trimmed().toDouble(&numero);
    if (!numero || !std::isfinite(peso) || peso <= 0)
        return std::nullopt;
    double factor = 1;
    const QString clave = textoProducto.trimmed();
    if (!clave.isEmpty()) {
        TProducto producto = consultas.ProductoPorNumero(clave);
        // The text may be a number or a barcode; the number is tried first.
        if (producto.IdProducto <= 0)
            producto = consultas.ProductoPorCodigo(clave);
        if (producto.IdProducto > 0 && producto.UsaUnidades)
            factor = Factor(consultas.UnidadConClave(
                producto.ClaveUnidadVenta.isEmpty() ? producto.Unidad : producto.ClaveUnidadVenta));
    }
    // A weight of 2.5 with a factor of 0.5 gives 5.0000; an unknown product keeps the weight as
    // read.
    return FormatFloat(QStringLiteral("###0.0000"), peso / factor);
}
