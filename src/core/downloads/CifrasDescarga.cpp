/*
 * Checks the figures of rows received from the web services against fixed ranges and answers with
 * nothing when a row is acceptable, or with the Spanish text of the refusal. Each Revisar overload
 * pairs its row's figures with a TRango and hands them to RevisarTodas, which stops at the first
 * one that EnRango rejects. Exchange rates go further: after the fixed range they are compared
 * with the base currency's rate of 1 or with earlier rates, inside a band that widens with the
 * days elapsed. Nothing here stores data or keeps state between calls.
 */
#include "core/downloads/CifrasDescarga.h"

#include "entities/TipoFactor.h"
#include "services/wsCategoriasPrecios.h"
#include "services/wsComercial.h"
#include "services/wsConversionesUnidadesMedida.h"
#include "services/wsDetallePaquete.h"
#include "services/wsEmpresas.h"
#include "services/wsPaquetes.h"
#include "services/wsProductosCaracteristicas.h"
#include "services/wsPromociones.h"
#include "services/wsPromocionesAplica.h"
#include "services/wsTiposCambio.h"
#include "services/wsUnidadesDeMedida.h"

#include <QLocale>

#include <algorithm>
#include <cmath>
#include <span>
#include <utility>
#include <vector>

namespace CifrasDescarga {

namespace {

    // The figure in its shortest form: as written (1.61, 100000000), or with its exponent when
    // it is huge or tiny (1e+20).
    QString Numero(double Valor)
    {
        const double magnitud = std::abs(Valor);
        // Zero is kept out of the tiny case, so it prints as 0. An infinity takes the exponent
        // branch and NaN the plain one; both print as text, so a refusal can name them.
        const bool exponente = magnitud >= 1e17 || (magnitud > 0 && magnitud < 1e-5);
        return QString::number(Valor, exponente ? 'g' : 'f', QLocale::FloatingPointShortest);
    }

    // A row's key as the log names it ("CIDProducto 11"); its text is written only for a
    // refusal, not for every row that passes.
    struct TClave {
        const char* Columna;
        int Valor;

        // Being callable lets RevisarTodas take a TClave and a lambda alike as its `clave`.
        QString operator()() const
        {
            return QLatin1String(Columna) + u' ' + QString::number(Valor);
        }
    };

    // The most figures a row has (a package's: its ten prices and eight more).
    constexpr std::size_t CifrasPorFila = 18;

    // The lists' prices after the first, Precio2 to Precio10, of a product or a package.
    template <class T> void AgregarListasDePrecio(std::vector<TCifra>& Cifras, const T& Fila)
    {
        // Pointers to members let one table serve any row type whose Precio2 to Precio10 are
        // soap::Decimal. The order here is the order of checking, so the lowest-numbered bad list
        // is the one named.
        const std::pair<const char*, soap::Decimal T::*> listas[] = { { "Precio2", &T::Precio2 },
            { "Precio3", &T::Precio3 }, { "Precio4", &T::Precio4 }, { "Precio5", &T::Precio5 },
            { "Precio6", &T::Precio6 }, { "Precio7", &T::Precio7 }, { "Precio8", &T::Precio8 },
            { "Precio9", &T::Precio9 }, { "Precio10", &T::Precio10 } };
        for (const auto& [campo, miembro] : listas)
            Cifras.push_back({ campo, (Fila.*miembro).ComoDouble(), TRango::Importe });
    }

    // `clave()` gives the row's key for the refusal's text.
    template <class FClave>
    std::optional<QString> RevisarTodas(
        const QString& Tabla, const FClave& clave, std::span<const TCifra> Cifras)
    {
        // Only the first bad figure is reported, and an empty span passes. A Precio2 of -5 on
        // product 11 gives "Precio2 -5 fuera de rango en IdsArticulos CIDProducto 11". The single
        // arg call fills all four places at once, so a percent sign inside one of the texts is not
        // taken for a place marker.
        for (const TCifra& c : Cifras)
            if (!EnRango(c.Valor, c.Rango))
                return QStringLiteral("%1 %2 fuera de rango en %3 %4")
                    .arg(QLatin1String(c.Campo), Numero(c.Valor), Tabla, clave());
        return std::nullopt;
    }

    std::optional<QString> RevisarFila(
        const QString& Tabla, const TClave& Clave, std::initializer_list<TCifra> Cifras)
    {
        // The span only views the list's elements, which live until the caller's full expression
        // ends; it must not be kept beyond this call.
        return RevisarTodas(Tabla, Clave, Cifras);
    }

    // A tax line's figure, read as the tax calculation reads its factor: a quota is an amount per
    // fiscal unit, an exempt line carries none, a rate reaches as far as its tax does.
    TRango RangoTasaOCuota(const QString& TipoFactor, const QString& Impuesto)
    {
        // The factor type decides first: for a quota or an exempt line the tax name is not looked
        // at. Only a rate goes on to the comparison below.
        switch (TipoFactorDe(TipoFactor)) {
        case TTipoFactor::Cuota:
            return TRango::Importe;
        case TTipoFactor::Exento:
            return TRango::Exento;
        case TTipoFactor::Tasa:
            break;
        }
        // Blanks around the name and its case are ignored, so " ieps " gets the IEPS limit. A name
        // that is neither IEPS nor IVA falls back to the general Tasa limit.
        const QStringView impuesto = QStringView(Impuesto).trimmed();
        if (impuesto.compare(u"IEPS", Qt::CaseInsensitive) == 0)
            return TRango::TasaIEPS;
        return impuesto.compare(u"IVA", Qt::CaseInsensitive) == 0 ? TRango::TasaIVA : TRango::Tasa;
    }

    // Works for any tax line type with TasaOCuota, TipoFactor and Impuesto. The identifier comes
    // as a separate argument because its member has a different name in each type.
    template <class Impuesto>
    std::optional<QString> RevisarImpuesto(
        const QString& Tabla, const char* Columna, int IdImpuesto, const Impuesto& i)
    {
        return RevisarFila(Tabla, { Columna, IdImpuesto },
            { { "TasaOCuota", i.TasaOCuota.ComoDouble(),
                RangoTasaOCuota(i.TipoFactor, i.Impuesto) } });
    }

}

bool EnRango(double Valor, TRango Rango)
{
    // NaN and both infinities are refused here for every range, before any limit is compared.
    if (!std::isfinite(Valor))
        return false;
    switch (Rango) {
    case TRango::Importe:
    case TRango::Cantidad:
        return Valor >= 0 && Valor < ImporteMaximo;
    case TRango::Porcentaje:
        return Valor >= 0 && Valor <= PorcentajeMaximo;
    case TRango::Tasa:
        return Valor >= 0 && Valor <= TasaMaxima;
    case TRango::TasaIEPS:
        return Valor >= 0 && Valor <= TasaMaximaIEPS;
    case TRango::TasaIVA:
        return Valor >= 0 && Valor <= TasaMaximaIVA;
    case TRango::Exento:
        // An exempt line may carry only 0, so even a tiny positive rate is refused.
        return Valor == 0;
    case TRango::Margen:
        return Valor >= 0 && Valor <= MargenMaximo;
    case TRango::Factor:
        // Zero is accepted apart from the interval; any other factor must lie between the two
        // limits, both included.
        return Valor == 0 || (Valor >= FactorMinimo && Valor <= FactorMaximo);
    case TRango::PorcentajeIEPS:
        // The same ceiling as TasaIEPS, expressed as a percentage: a rate of 0.08 there
        // corresponds to 8 here.
        return Valor >= 0 && Valor <= 100 * TasaMaximaIEPS;
    case TRango::TipoCambio:
        // TipoCambio leaves the switch for the last return, which excludes both ends: an exchange
        // rate of 0 is refused, unlike an amount of 0.
        break;
    }
    return Valor > 0 && Valor < TipoCambioMaximo;
}

std::optional<QString> Revisar(
    const QString& Tabla, const QString& Clave, std::initializer_list<TCifra> Cifras)
{
    // The key arrives as finished text, so the lambda merely returns it. It captures by reference,
    // which is enough because RevisarTodas calls it before returning.
    return RevisarTodas(
        Tabla, [&Clave] { return Clave; }, Cifras);
}

std::optional<QString> Revisar(const wsComercial::clProductoComercial& p)
{
    using enum TRango;
    std::vector<TCifra> cifras;
    // A product fills 15 of the reserved places: Precio1, the nine other lists and the five
    // figures below.
    cifras.reserve(CifrasPorFila);
    cifras.push_back({ "Precio1", p.Precio1.ComoDouble(), Importe });
    AgregarListasDePrecio(cifras, p);
    cifras.insert(cifras.end(),
        { { "PrecioCosto", p.PrecioCosto.ComoDouble(), Importe },
            { "Descuento", p.PorcentajeDescuento.ComoDouble(), Porcentaje },
            { "IEPS", p.IEPS.ComoDouble(), PorcentajeIEPS },
            { "MargenUtilidad", p.MargenUtilidad.ComoDouble(), Margen },
            { "CantidadFiscal", p.CantidadFiscal.ComoDouble(), Cantidad } });
    return RevisarTodas(
        QStringLiteral("IdsArticulos"), TClave { "CIDProducto", p.CIDProducto }, cifras);
}

std::optional<QString> Revisar(const wsComercial::clProductoImpuestoComercial& i)
{
    return RevisarImpuesto(
        QStringLiteral("idsProductosImpuestos"), "IDProductoImpuesto", i.IdProductoImpuesto, i);
}

std::optional<QString> Revisar(const wsEmpresas::clProductoImpuestoComercial& i)
{
    // The service's type calls the identifier IdProductoImpuesto, but the refusal names it
    // IdEmpresaImpuesto, next to the table it belongs to.
    return RevisarImpuesto(
        QStringLiteral("IdsEmpresasImpuestos"), "IdEmpresaImpuesto", i.IdProductoImpuesto, i);
}

std::optional<QString> Revisar(const wsPaquetes::clPaquetes& p)
{
    using enum TRango;
    std::vector<TCifra> cifras;
    cifras.reserve(CifrasPorFila);
    cifras.push_back({ "PrecioUnitario", p.PrecioUnitario.ComoDouble(), Importe });
    AgregarListasDePrecio(cifras, p);
    cifras.insert(cifras.end(),
        { { "PrecioCosto", p.PrecioCosto.ComoDouble(), Importe },
            { "ImporteDesc", p.ImporteDesc.ComoDouble(), Importe },
            { "ImporteImpuestos", p.ImporteImpuestos.ComoDouble(), Importe },
            { "ImporteImpuestosEspeciales", p.ImporteImpuestosEspeciales.ComoDouble(), Importe },
            { "ImporteTotal", p.ImporteTotal.ComoDouble(), Importe },
            { "SubTotal", p.SubTotal.ComoDouble(), Importe },
            { "PorcentajeDescuento", p.PorcentajeDescuento.ComoDouble(), Porcentaje },
            { "CantidadFiscal", p.CantidadFiscal.ComoDouble(), Cantidad } });
    // Precio1 does not appear in a package's refusals: its first price is checked as
    // PrecioUnitario.
    return RevisarTodas(
        QStringLiteral("IdsPaquetes"), TClave { "IdPaqueteServidor", p.IdPaquete }, cifras);
}

std::optional<QString> Revisar(const wsPaquetes::clPaqueteImpuesto& i)
{
    return RevisarImpuesto(
        QStringLiteral("IdsPaquetesImpuestos"), "IdPaqueteImpuesto", i.IdPaqueteImpuesto, i);
}

std::optional<QString> Revisar(const wsDetallePaquete::clDetallePaquete& d)
{
    using enum TRango;
    return RevisarFila(QStringLiteral("IdsDetallePaquete"),
        { "IdDetallePaqueteServidor", d.IdDetallePaquete },
        { { "PrecioUnitario", d.PrecioUnitario.ComoDouble(), Importe },
            { "PorcDescuento", d.PorcDescuento.ComoDouble(), Porcentaje },
            { "PorcDescuentoCliente", d.PorcDescuentoCliente.ComoDouble(), Porcentaje } });
}

std::optional<QString> Revisar(const wsProductosCaracteristicas::clProductoCaracteristica& v)
{
    return RevisarFila(QStringLiteral("IdsProductosCaracteristicas"),
        { "IdProductoCaracteristicaServidor", v.IdProductoCaracteristica },
        { { "PrecioUnitarioCaracteristicaProducto", v.PrecioUnitarioCaracteristica.ComoDouble(),
            TRango::Importe } });
}

std::optional<QString> Revisar(const wsPromociones::clPromociones& p)
{
    // Both figures are checked on every row, whichever of them the promotion uses, so the other
    // one must also be within range; 0 is.
    return RevisarFila(QStringLiteral("IdsPromociones"), { "IdPromocionServidor", p.IdPromocion },
        { { "MontoPrecio", p.MontoPrecio.ComoDouble(), TRango::Importe },
            { "MontoPorcentaje", p.MontoPorcentaje.ComoDouble(), TRango::Porcentaje } });
}

std::optional<QString> Revisar(const wsPromocionesAplica::clPromocionesAplica& a)
{
    return RevisarFila(QStringLiteral("IdsPromocionesAplica"),
        { "IdPromocionAplicaServidor", a.IdPromocionAplica },
        { { "PorcDescuento", a.PorcDescuento.ComoDouble(), TRango::Porcentaje } });
}

std::optional<QString> Revisar(const wsCategoriasPrecios::clCategoriaPrecio& c)
{
    // The member is PorcDescuento, while the refusal calls it PorcentajeDescuento.
    return RevisarFila(QStringLiteral("idsCategoriaPrecios"),
        { "IdCategoriaPrecios", c.IdCategoriaPrecio },
        { { "PorcentajeDescuento", c.PorcDescuento.ComoDouble(), TRango::Porcentaje } });
}

std::optional<QString> Revisar(const wsUnidadesDeMedida::clUnidadMedida& u)
{
    // A FactorConversion of 0 passes, as TRango::Factor admits it.
    return RevisarFila(QStringLiteral("IdsUnidadesMedida"), { "IdUnidadMedida", u.IdUnidadMedida },
        { { "FactorConversion", u.FactorConversion.ComoDouble(), TRango::Factor } });
}

std::optional<QString> Revisar(const wsConversionesUnidadesMedida::clConversionUnidadMedida& c)
{
    return RevisarFila(QStringLiteral("IdsConversionesUnidadesMedida"),
        { "IdConversionUnidadMedida", c.IdConversionUnidadMedida },
        { { "FactorConversion", c.FactorConversion.ComoDouble(), TRango::Factor } });
}

double FactorTipoCambioEn(int Dias)
{
    // The daily factor is the starting point, so Dias of 1, 0 or less all give one day's margin.
    // Each further day multiplies it again: 3 days give its cube, unless the ceiling comes first.
    double factor = FactorTipoCambioDiario;
    for (int dia = 1; dia < Dias && factor < FactorTipoCambio; ++dia)
        factor *= FactorTipoCambioDiario;
    // The last multiplication may overshoot FactorTipoCambio, so the result is cut back to it.
    return std::min(factor, FactorTipoCambio);
}

namespace {

    bool EnBanda(double Valor, const TReferenciaTipoCambio& Referencia)
    {
        const double factor = FactorTipoCambioEn(Referencia.Dias);
        // The lower limit is tested by multiplying Valor instead of dividing the reference. With a
        // reference of 17.5 and a factor of 1.25, 14 passes because 14 * 1.25 = 17.5, and 21.875
        // is the highest value accepted.
        return Valor * factor >= Referencia.Valor && Valor <= Referencia.Valor * factor;
    }

    // "17.5 (del 04/03/2024); se admite de 14 a 21.875"
    QString Banda(const TReferenciaTipoCambio& Referencia)
    {
        const double factor = FactorTipoCambioEn(Referencia.Dias);
        return QStringLiteral("%1 (del %2); se admite de %3 a %4")
            .arg(Numero(Referencia.Valor), Referencia.Dia.toString(QStringLiteral("dd/MM/yyyy")),
                Numero(Referencia.Valor / factor), Numero(Referencia.Valor * factor));
    }

}

// The checks run from the absolute to the relative: the fixed range, then the base currency, then
// the bands around earlier rates. A row that fails the fixed range gets the general refusal,
// without a band in its text.
std::optional<QString> Revisar(const wsTiposCambio::EWTipoCambio& t,
    const TReferenciasTipoCambio& Referencias, const QString& ClaveMonedaBase)
{
    const QString tabla = QStringLiteral("IdsTiposCambio");
    const QString clave = TClave { "IdTipoCambio", t.IdTipoCambio }();
    const double valor = t.Valor.ComoDouble();
    if (std::optional<QString> rechazo
        = Revisar(tabla, clave, { { "Valor", valor, TRango::TipoCambio } }))
        return rechazo;
    const QString fueraDeRango
        = QStringLiteral("Valor %1 fuera de rango en %2 %3: ").arg(Numero(valor), tabla, clave);
    // The base currency is settled here and never reaches the bands: its rate must be exactly 1.
    // With an empty ClaveMonedaBase this test is skipped and the row is judged by the bands alone.
    if (!ClaveMonedaBase.isEmpty() && t.ClaveMoneda == ClaveMonedaBase)
        return valor == 1 ? std::nullopt
                          : std::optional(fueraDeRango
                              + QStringLiteral("%1 es la moneda base de la empresa %2, su tipo "
                                               "de cambio es 1")
                                    .arg(t.ClaveMoneda)
                                    .arg(t.IdEmpresa));
    // Without a rate from before today there is nothing to compare with and the row passes, even
    // if Capturada is set. Otherwise fitting either band is enough: 22 lies outside 14 to 21.875,
    // yet passes if the band around Capturada contains it.
    if (!Referencias.AntesDeHoy || EnBanda(valor, *Referencias.AntesDeHoy)
        || (Referencias.Capturada && EnBanda(valor, *Referencias.Capturada)))
        return std::nullopt;
    // AntesDeHoy is certain to hold a value here, since the condition above returns when it is
    // empty.
    QString rechazo = fueraDeRango
        + QStringLiteral("el tipo de cambio de %1 tomado antes de hoy es %2")
              .arg(t.ClaveMoneda, Banda(*Referencias.AntesDeHoy));
    if (Referencias.Capturada)
        rechazo
            += QStringLiteral("; el capturado en caja es %1").arg(Banda(*Referencias.Capturada));
    return rechazo;
}

}
