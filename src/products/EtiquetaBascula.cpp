/*
 * Reads a scale's barcode into a product code, weight, prices and unit by trying each scale
 * configuration in turn. Length, prefix and check digit are tested first, then the mask's letters
 * tell which characters hold the product (C), the weight (W) and the price ($). The weight is read
 * before the price, because the price step divides by it or works it out when it is 0. Database
 * access comes in through the look-ups of TConsultasEtiqueta, and a configuration that does not
 * fit simply yields no reading.
 */
#include "products/EtiquetaBascula.h"

#include "products/QuitarImpuestosPrecio.h"

#include <cmath>
#include <optional>
#include <stdexcept>

namespace {

// Products whose stock goes by layers or variants.
bool UsaCapasOCaracteristicas(int control)
{
    switch (control) {
    case 2:
    case 3:
    case 4:
    case 5:
    case 8:
    case 9:
    case 12:
    case 13:
    case 16:
    case 17:
    case 20:
    case 21:
    case 24:
    case 25:
    case 28:
    case 29:
        return true;
    default:
        return false;
    }
}

bool LargoCorresponde(const TConfiguracionBascula& c, qsizetype largo)
{
    if (c.TipoCodigoBarras == u"EAN-13")
        return largo == 13;
    if (c.TipoCodigoBarras == u"UPC-12")
        return largo == 12;
    // With no fixed standard, the mask itself sets the length. Any other type is refused below.
    if (c.TipoCodigoBarras == u"Desconocido")
        return largo == c.Mascara.size();
    return false;
}

bool Delimita(const TConfiguracionBascula& c, const QString& codigo)
{
    // A blank setting becomes an empty string, which matches any code, so the test is skipped in
    // effect. Other values are compared untrimmed.
    const QString prefijo = c.Prefijo.trimmed().isEmpty() ? QString() : c.Prefijo;
    const QString digito
        = c.DigitoVerificador.trimmed().isEmpty() ? QString() : c.DigitoVerificador;
    return codigo.startsWith(prefijo) && codigo.endsWith(digito);
}

// The code's characters from the first to the last position of `letra` in the mask; none when
// the mask lacks the letter or the span leaves the code.
std::optional<QString> Tramo(const QString& mascara, QChar letra, const QString& codigo)
{
    const qsizetype desde = mascara.indexOf(letra);
    const qsizetype hasta = mascara.lastIndexOf(letra);
    if (desde < 0 || hasta >= codigo.size())
        return std::nullopt;
    // With the mask PPCCCCCWWWWWV and the code 2012345012507, C gives "12345" and W gives "01250".
    // Other letters standing between two equal ones are taken along.
    return codigo.mid(desde, hasta - desde + 1);
}

// Digits whose last `decimales` are the fraction; none when not all ASCII digits or when the
// decimals do not fit.
std::optional<double> Cantidad(const std::optional<QString>& digitos, int decimales)
{
    if (!digitos || decimales < 0 || decimales > digitos->size())
        return std::nullopt;
    for (const QChar c : *digitos)
        if (c < u'0' || c > u'9')
            return std::nullopt;
    // "01250" with 3 decimals becomes "01.250", that is 1.25.
    const QString texto
        = digitos->left(digitos->size() - decimales) + u'.' + digitos->right(decimales);
    const double valor = texto.toDouble();
    if (!std::isfinite(valor))
        return std::nullopt;
    return valor;
}

bool Finito(const TCodigoAlterno& r)
{
    return std::isfinite(r.Peso) && std::isfinite(r.Precio) && std::isfinite(r.PrecioNeto)
        && std::isfinite(r.FactorConversionUnidad);
}

// Weight, prices and unit of a printed price (step after the weight); false refuses the label.
bool LeerPrecio(const TConfiguracionBascula& c, const QString& codigo, const TProducto& producto,
    const TConsultasEtiqueta& consultas, TCodigoAlterno& r)
{
    const std::optional<double> P
        = Cantidad(Tramo(c.Mascara, u'$', codigo), c.NumeroDecimalesPrecio);
    if (!P)
        return false;
    const double U = PrecioSinImpuestos(consultas.Impuestos(producto), *P, producto.CantidadFiscal);
    if (r.Peso == 0) {
        if (producto.PrecioUnitario <= 0)
            return false;
        // Works the weight back from the printed total, dividing like by like: the total with
        // taxes when the setting says the list prices carry them, else the total without. A total
        // of 58 that is 50 without taxes, at a unit price of 25, gives a weight of 2, and then a
        // Precio of 25 and a PrecioNeto of 29.
        r.Peso = (consultas.TodosConIVA ? *P : U) / producto.PrecioUnitario;
    }
    // Written as a negation so that NaN is refused too.
    if (!(r.Peso > 0))
        return false;
    r.Precio = U / r.Peso;
    r.PrecioNeto = *P / r.Peso;
    // Replaces the factor that the weight step took from the configuration; the product's own
    // unit, if it uses units, then sets it again.
    r.FactorConversionUnidad = 1;
    if (producto.UsaUnidades) {
        const TUnidadMedida unidad = consultas.UnidadConClave(producto.Unidad);
        r.IdUnidadMedida = unidad.IdUnidadMedida;
        r.ClaveUnidad = unidad.ClaveUnidad;
        r.DescripcionUnidad = unidad.Descripcion;
        r.FactorConversionUnidad = unidad.FactorConversion > 0 ? unidad.FactorConversion : 1;
    }
    return true;
}

TProducto BuscarProducto(const QString& parte, const TConsultasEtiqueta& consultas)
{
    const TProducto porNumero = consultas.ProductoPorNumero(parte);
    // The barcode is tried only when no product has that number, so a number wins over another
    // product's equal barcode.
    return porNumero.IdProducto > 0 ? porNumero : consultas.ProductoPorCodigo(parte);
}

// One configuration against the code: the reading, or none when it does not apply. A product
// with layers or variants leaves its message in `mensaje`.
std::optional<TCodigoAlterno> Leer(const TConfiguracionBascula& c, const QString& codigo,
    const TConsultasEtiqueta& consultas, QString& mensaje)
{
    // These tests need no look-up, so configurations that do not fit cost no query.
    if (!LargoCorresponde(c, codigo.size()) || !Delimita(c, codigo))
        return std::nullopt;
    const std::optional<QString> parte = Tramo(c.Mascara, u'C', codigo);
    if (!parte)
        return std::nullopt;
    const TProducto producto = BuscarProducto(*parte, consultas);
    if (producto.IdProducto <= 0)
        return std::nullopt;
    if (UsaCapasOCaracteristicas(producto.ControlExistencias)) {
        mensaje = MensajeCapasCaracteristicas;
        return std::nullopt;
    }
    TCodigoAlterno r;
    if (c.ImprimePeso) {
        const std::optional<double> peso
            = Cantidad(Tramo(c.Mascara, u'W', codigo), c.NumeroDecimalesPeso);
        // A weight of 0 is still a label: the sale takes one piece.
        if (!peso)
            return std::nullopt;
        r.Peso = *peso;
        r.IdUnidadMedida = c.IdUnidadMedida;
        r.ClaveUnidad = c.ClaveUnidad;
        r.DescripcionUnidad = c.DescripcionUnidad;
        r.FactorConversionUnidad = c.FactorConversionUnidad;
    }
    if (c.ImprimePrecio && !LeerPrecio(c, codigo, producto, consultas, r))
        return std::nullopt;
    r.CodigoProducto = *parte;
    // Checked last, over the finished reading, since the divisions may overflow and the
    // configuration's own factor has not been checked before.
    r.Valido = Finito(r);
    if (!r.Valido)
        return std::nullopt;
    return r;
}

}

TCodigoAlterno DecodificarEtiqueta(const QString& codigo,
    const AConfiguracionBascula& configuraciones, const TConsultasEtiqueta& consultas)
{
    TCodigoAlterno resultado = CodigoAlternoVacio();
    // Runs through all the configurations without stopping: a later reading replaces an earlier
    // one whole, message included, so their order decides. A later refusal only adds its message
    // to the result held so far.
    for (const TConfiguracionBascula& c : configuraciones) {
        QString mensaje;
        if (std::optional<TCodigoAlterno> lectura = Leer(c, codigo, consultas, mensaje))
            resultado = std::move(*lectura);
        else if (!mensaje.isEmpty())
            resultado.Mensaje = mensaje;
    }
    return resultado;
}

double PrecioSinImpuestos(const AProductoImpuesto& impuestos, double G, double q)
{
    try {
        const double p = QuitarImpuestosPrecio(impuestos, G, q);
        // A result of 0 does not refuse the label by itself; in LeerPrecio it does so only when
        // the weight has to be worked out from it. Exceptions other than domain_error go on to the
        // caller.
        return std::isfinite(p) && p > 0 ? p : 0;
    } catch (const std::domain_error&) {
        return 0;
    }
}
