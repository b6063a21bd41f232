#pragma once

#include <QDate>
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
// A rate is above 0 and below this: the dearest currency, the Kuwaiti dinar, is worth about 60
// pesos, so a first rate of 999,999 is a typing error whatever currency it names.
constexpr double TipoCambioMaximo = 100'000;
// A downloaded rate moves at most this factor a day from the last rate the station took from the
// office before its own today, up or down (a quarter up, a fifth down): the peso's worst days
// since 1995 moved it 10 to 15 % against the dollar, its best days less.
constexpr double FactorTipoCambioDiario = 1.25;
// However many days have passed since that rate, never more than this factor: 0.004 where the
// dollar was worth 17.50 is a typing error, not a rate.
constexpr double FactorTipoCambio = 10;

// The factor a rate may move in `Dias` days (at least one): FactorTipoCambioDiario a day, up to
// FactorTipoCambio.
double FactorTipoCambioEn(int Dias);

// A rate a downloaded rate is compared with: its value and the station's day it was taken on.
struct TReferenciaTipoCambio {
    double Valor = 0;
    QDate Dia;
    int Dias = 1; // from Dia to the station's today, at least 1
};

// What a downloaded rate of a company and currency is compared with, all by the station's own
// clock. Without `AntesDeHoy` (the currency's first day) only the bounds apply; with it, the rate
// must be within the band of the days since, or within that of `Capturada`, the last rate a
// cashier typed since that day (a wrong rate of the office held for days is undone so).
struct TReferenciasTipoCambio {
    std::optional<TReferenciaTipoCambio> AntesDeHoy; // the last rate taken before today
    std::optional<TReferenciaTipoCambio> Capturada;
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
// A rate, with what it is compared with and the key of the company's base currency, whose rate
// is 1 (empty when unknown).
std::optional<QString> Revisar(const wsTiposCambio::EWTipoCambio& TipoCambio,
    const TReferenciasTipoCambio& Referencias, const QString& ClaveMonedaBase);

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
