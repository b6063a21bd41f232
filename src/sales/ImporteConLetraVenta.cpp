#include "sales/ImporteConLetraVenta.h"

#include "core/Sesion.h"
#include "printing/NumeroALetra.h"

#include <bit>
#include <cstdint>

namespace {

// The last amount put in words: the totals ask on every scan, the words change only with the
// amount or the currency.
struct TUltimaLetra {
    std::uint64_t Importe = 0;
    QString DescripcionPlural;
    QString Clave;
    QString Texto;
    bool Valida = false;
};

}

QString NumeroALetraVenta(const TMonedaVenta& Moneda, double Importe)
{
    thread_local TUltimaLetra ultima;
    const auto& moneda = Moneda;
    const std::uint64_t bits = std::bit_cast<std::uint64_t>(Importe);
    if (!ultima.Valida || ultima.Importe != bits
        || ultima.DescripcionPlural != moneda.DescripcionPlural || ultima.Clave != moneda.Clave)
        ultima = { bits, moneda.DescripcionPlural, moneda.Clave,
            NumeroALetra(Importe, moneda.DescripcionPlural, moneda.Clave), true };
    return ultima.Texto;
}
