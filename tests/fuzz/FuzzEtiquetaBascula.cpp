// Any configuration and code: the decoder refuses or gives finite numbers and a weight >= 0.
// Input: lines type, prefix, check digit, mask, flags ("PW" letters), weight decimals, price
// decimals, product unit price, code.

#include "products/EtiquetaBascula.h"

#include <QStringList>

#include <cmath>
#include <cstdlib>

namespace {

// Builds catalogue callbacks whose answers depend only on the number text and the unit price, so
// one input always takes the same path.
TConsultasEtiqueta Catalogo(double precioUnitario)
{
    TConsultasEtiqueta c;
    c.ProductoPorNumero = [precioUnitario](const QString& numero) {
        TProducto p;
        // An empty number gives id 0, otherwise the first character's code modulo 7: '2' is 50, so
        // id 1.
        p.IdLocal = p.IdProducto = numero.isEmpty() ? 0 : int(numero.front().unicode()) % 7;
        p.PrecioUnitario = precioUnitario;
        p.ControlExistencias = numero.size() % 3;
        p.UsaUnidades = numero.size() % 2;
        p.CantidadFiscal = 1;
        return p;
    };
    c.ProductoPorCodigo = [](const QString&) { return TProducto(); };
    // The id picks the tax: id 3 gives "Tasa", 0.48 and "No Afecta SubTotal"; id 2 gives "Cuota",
    // 0.32 and "Afecta SubTotal".
    c.Impuestos = [](const TProducto& p) {
        TProductoImpuesto iva;
        iva.TIpo = "Trasladado";
        iva.TipoFactor = p.IdProducto % 2 ? "Tasa" : "Cuota";
        iva.TasaoCuota = 0.16 * p.IdProducto;
        iva.AplicarEn = p.IdProducto % 3 ? "Afecta SubTotal" : "No Afecta SubTotal";
        return AProductoImpuesto { iva };
    };
    c.UnidadConClave = [](const QString&) { return TUnidadMedida(); };
    // fmod: any double, huge or not finite, without an out-of-range conversion.
    c.TodosConIVA = std::fmod(std::abs(precioUnitario), 2) >= 1;
    return c;
}

}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* datos, size_t tamano)
{
    const QStringList campos
        = QString::fromUtf8(reinterpret_cast<const char*>(datos), qsizetype(tamano)).split(u'\n');
    // A missing line reads as empty text, so a short input still reaches the decoder, with zero
    // for its numbers.
    const auto campo = [&campos](int i) { return i < campos.size() ? campos[i] : QString(); };
    TConfiguracionBascula c;
    c.TipoCodigoBarras = campo(0);
    c.Prefijo = campo(1);
    c.DigitoVerificador = campo(2);
    c.Mascara = campo(3);
    c.ImprimePrecio = campo(4).contains(u'P');
    c.ImprimePeso = campo(4).contains(u'W');
    c.NumeroDecimalesPeso = campo(5).toInt();
    c.NumeroDecimalesPrecio = campo(6).toInt();
    c.FactorConversionUnidad = 1;
    const double precioUnitario = campo(7).toDouble();

    const TCodigoAlterno r = DecodificarEtiqueta(campo(8), { c, c }, Catalogo(precioUnitario));

    // Only an accepted label is checked. The weight needs isfinite as well as the sign test,
    // because NaN < 0 is false; prices may be negative.
    if (r.Valido
        && (!std::isfinite(r.Peso) || r.Peso < 0 || !std::isfinite(r.Precio)
            || !std::isfinite(r.PrecioNeto) || !std::isfinite(r.FactorConversionUnidad)))
        std::abort();
    return 0;
}
