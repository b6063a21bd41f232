#pragma once

#include <QString>

#include <initializer_list>
#include <optional>
#include <stdexcept>

namespace wsCategoriasPrecios {
struct clCategoriaPrecio;
}
namespace wsConversionesUnidadesMedida {
struct clConversionUnidadMedida;
}
namespace wsComercial {
struct clProductoComercial;
struct clProductoImpuestoComercial;
}
namespace wsDetallePaquete {
struct clDetallePaquete;
}
namespace wsEmpresas {
struct clProductoImpuestoComercial;
}
namespace wsPaquetes {
struct clPaquetes;
struct clPaqueteImpuesto;
}
namespace wsProductosCaracteristicas {
struct clProductoCaracteristica;
}
namespace wsPromociones {
struct clPromociones;
}
namespace wsPromocionesAplica {
struct clPromocionesAplica;
}
namespace wsTiposCambio {
struct EWTipoCambio;
}
namespace wsUnidadesDeMedida {
struct clUnidadMedida;
}

// Every downloaded figure that reaches money, checked before its row is stored: each list that
// carries money names its figures here, each with the range a shop can have. A row with a
// figure out of its range is refused whole (its download logs it with its table and key and
// goes on) and the stored copy of that row, the last good one, stays as it was.
namespace CifrasDescarga {

// The ranges, each named once.
enum class TRango {
    Importe, // prices, costs, amounts and tax quotas: 0 or more and below ImporteMaximo
    Cantidad, // fiscal quantities that a tax quota multiplies: as Importe
    Porcentaje, // discounts in percent: 0 to 100
    Tasa, // a tax rate as a fraction (0.16 is 16 %): 0 to 1
    TasaIVA, // an IVA rate: 0 to TasaMaximaIVA (the general rate; the border zone pays 0.08)
    Exento, // the figure of an exempt tax line: 0
    Margen, // a profit margin in percent: 0 to MargenMaximo
    Factor, // a unit conversion factor: FactorMinimo to FactorMaximo, or 0 (none: 1 applies)
    TasaIEPS, // an IEPS rate as a fraction: 0 to TasaMaximaIEPS (tobacco pays 160 %)
    PorcentajeIEPS, // a product's IEPS in percent: 0 to 100 x TasaMaximaIEPS
    TipoCambio, // an exchange rate: above 0 and below TipoCambioMaximo
};

constexpr double ImporteMaximo = 100'000'000;
constexpr double PorcentajeMaximo = 100;
constexpr double TasaMaxima = 1;
constexpr double TasaMaximaIEPS = 1.6;
constexpr double TasaMaximaIVA = 0.16;
// A sale is priced above cost plus this margin; below 0 the check would let a sale under cost
// through, and ten times the cost is past any shop's price.
constexpr double MargenMaximo = 1000;
// A gram in a tonne, and a tonne in grams.
constexpr double FactorMinimo = 0.000001;
constexpr double FactorMaximo = 1'000'000;
constexpr double TipoCambioMaximo = 1'000'000;
// A downloaded rate moves at most this factor a day from the last good rate of its currency, up
// or down (a quarter up, a fifth down): the peso's worst days since 1995 moved it 10 to 15 %
// against the dollar, its best days less.
constexpr double FactorTipoCambioDiario = 1.25;
// However many days have passed since the last good rate, never more than this factor: 0.004
// where the dollar was worth 17.50 is a typing error, not a rate.
constexpr double FactorTipoCambio = 10;

// The factor a rate may move in `Dias` days (at least one): FactorTipoCambioDiario a day, up to
// FactorTipoCambio.
double FactorTipoCambioEn(int Dias);

// The last good rate of a downloaded rate's company and currency: the newest rate the office sent
// that is stored and in range.
struct TUltimoTipoCambio {
    double Valor = 0;
    int IdTipoCambio = 0;
    QString FechaAplica; // as stored, for the log
    int Dias = 1; // from its day to the new rate's, at least 1
};

bool EnRango(double Valor, TRango Rango);

// One figure of a row: its column, its value and its range.
struct TCifra {
    const char* Campo;
    double Valor;
    TRango Rango;
};

// The refusal of the first figure out of its range, as the log shows it ("Precio1 -50 fuera de
// rango en IdsArticulos CIDProducto 11"); nothing when every figure is in range.
std::optional<QString> Revisar(
    const QString& Tabla, const QString& Clave, std::initializer_list<TCifra> Cifras);

// The figures of each list that carries money, as its table stores them.
std::optional<QString> Revisar(const wsComercial::clProductoComercial& Producto);
std::optional<QString> Revisar(const wsComercial::clProductoImpuestoComercial& Impuesto);
std::optional<QString> Revisar(const wsEmpresas::clProductoImpuestoComercial& Impuesto);
std::optional<QString> Revisar(const wsPaquetes::clPaquetes& Paquete);
std::optional<QString> Revisar(const wsPaquetes::clPaqueteImpuesto& Impuesto);
std::optional<QString> Revisar(const wsDetallePaquete::clDetallePaquete& Componente);
std::optional<QString> Revisar(
    const wsProductosCaracteristicas::clProductoCaracteristica& Variante);
std::optional<QString> Revisar(const wsPromociones::clPromociones& Promocion);
std::optional<QString> Revisar(const wsPromocionesAplica::clPromocionesAplica& Aplica);
std::optional<QString> Revisar(const wsCategoriasPrecios::clCategoriaPrecio& Categoria);
std::optional<QString> Revisar(const wsUnidadesDeMedida::clUnidadMedida& Unidad);
std::optional<QString> Revisar(
    const wsConversionesUnidadesMedida::clConversionUnidadMedida& Conversion);
// A rate, with the last good rate of its company and currency when there is one and the key of
// the company's base currency, whose rate is 1 (empty when unknown).
std::optional<QString> Revisar(const wsTiposCambio::EWTipoCambio& TipoCambio,
    const std::optional<TUltimoTipoCambio>& UltimoValido, const QString& ClaveMonedaBase);

// A downloaded figure out of its range; the text names the figure, the table and the row's key.
class EFueraDeRango : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// Throws EFueraDeRango when the row is refused.
template <class... Fila> void Exigir(const Fila&... fila)
{
    if (const std::optional<QString> rechazo = Revisar(fila...))
        throw EFueraDeRango(rechazo->toStdString());
}

// Whether the rows of T carry money (Revisar takes them alone).
template <class T>
concept ConCifras = requires(const T& fila)
{
    Revisar(fila);
};

}
