/*
 * Serves the company's currencies, its extra settings, its tax and the dollar rate. The local
 * Lista ties an operation to a credential check and to a function that makes the rows, which runs
 * when a request is accepted and not at registration. Currency ids 1 and 2 link the price lists to
 * the currencies, while the rate names its currency by the code USD.
 */
#include "CuentaDemoEmpresa.h"

#include "FakeCentral.h"
#include "platform/rtl/Reloj.h"
#include "services/wsEmpresas.h"
#include "services/wsMonedas.h"
#include "services/wsTiposCambio.h"

#include <vector>

namespace {

constexpr int IdEmpresa = 1;
constexpr int IdPeso = 1;
constexpr int IdDolar = 2;

// The status element and the rows for valid credentials, a refusing status otherwise.
template <class T>
void Lista(FakeCentral& central, const QString& endpoint, const QString& operacion,
    bool (*Validas)(const PeticionRecibida&), std::function<std::vector<T>()> filas)
{
    // Copies the check and the row function into the handler, which outlives this call. Wrong
    // credentials get a single element with IdRespuesta 1, and `filas` is not run.
    central.Manejar(endpoint, operacion, [=](const PeticionRecibida& p) {
        T estado;
        estado.IdRespuesta = Validas(p) ? 0 : 1;
        std::vector<T> lista { estado };
        if (Validas(p))
            for (const T& fila : filas())
                lista.push_back(fila);
        return RespuestaFake::Con(operacion, lista);
    });
}

wsMonedas::EWMoneda Moneda(
    int id, const char* clave, const QString& descripcion, const QString& plural)
{
    wsMonedas::EWMoneda moneda;
    moneda.IdMoneda = id;
    moneda.IdEmpresa = IdEmpresa;
    moneda.Clave = clave;
    moneda.Descripcion = descripcion;
    moneda.DescripcionPlural = plural;
    moneda.ParaCobro = true;
    // True for the peso and false for the dollar, while ParaCobro is true for both.
    moneda.ParaCambio = id == IdPeso;
    return moneda;
}

wsEmpresas::clEmpresaExtra Extra()
{
    wsEmpresas::clEmpresaExtra extra;
    extra.IdEmpresaExtra = 1;
    extra.IdEmpresa = IdEmpresa;
    // The price lists are ten separate fields, not an array, so the loop goes through the
    // addresses of the first nine to assign them the peso.
    for (int* lista : { &extra.IdMonedaPrecioProducto1, &extra.IdMonedaPrecioProducto2,
             &extra.IdMonedaPrecioProducto3, &extra.IdMonedaPrecioProducto4,
             &extra.IdMonedaPrecioProducto5, &extra.IdMonedaPrecioProducto6,
             &extra.IdMonedaPrecioProducto7, &extra.IdMonedaPrecioProducto8,
             &extra.IdMonedaPrecioProducto9 })
        *lista = IdPeso;
    extra.IdMonedaPrecioProducto10 = IdDolar; // the last list sells in dollars
    extra.BuscarImpuestosEn = QStringLiteral("Producto / Paquete");
    return extra;
}

// Carries the same rate, factor and placement as the package taxes in CuentaDemoCapas.cpp.
wsEmpresas::clProductoImpuestoComercial Iva()
{
    wsEmpresas::clProductoImpuestoComercial iva;
    iva.IdProductoImpuesto = 1;
    iva.Tipo = QStringLiteral("Trasladado");
    iva.Impuesto = QStringLiteral("IVA");
    iva.TipoFactor = QStringLiteral("Tasa");
    iva.TasaOCuota = soap::Decimal::DesdeTexto(QStringLiteral("0.160000"));
    iva.Desglosar = QStringLiteral("Desglosar");
    iva.AplicarEn = QStringLiteral("No Afecta SubTotal");
    iva.Orden = 1;
    return iva;
}

// Today's dollar rate, dated when it is asked for.
wsTiposCambio::EWTipoCambio TasaDolar()
{
    wsTiposCambio::EWTipoCambio tasa;
    tasa.IdTipoCambio = 1;
    tasa.Valor = soap::Decimal(CuentaDemo::TasaDolarDemo);
    // Hoy is read at the time of the request, so a demo left running past midnight answers with
    // the new day.
    tasa.FechaAplica = QDateTime(Hoy(), QTime(0, 0), Qt::UTC);
    tasa.ClaveMoneda = QStringLiteral("USD");
    tasa.IdEmpresa = IdEmpresa;
    return tasa;
}

}

void CuentaDemo::CargarEmpresaMonedas(
    FakeCentral& central, bool (*Validas)(const PeticionRecibida&))
{
    // The row type is named at the call because it cannot be deduced from a lambda passed as
    // std::function.
    Lista<wsMonedas::EWMoneda>(central, "wsMonedas.asmx", "ObtenerMonedas", Validas, [] {
        return std::vector { Moneda(IdPeso, "MXN", "Peso mexicano", "Pesos"),
            Moneda(IdDolar, "USD", "Dólar", "Dólares") };
    });
    Lista<wsEmpresas::clEmpresaExtra>(central, "wsEmpresas.asmx", "ObtenerEmpresasExtra", Validas,
        [] { return std::vector { Extra() }; });
    Lista<wsEmpresas::clProductoImpuestoComercial>(central, "wsEmpresas.asmx",
        "ObtenerImpuestosEmpresaPorEmpresa", Validas, [] { return std::vector { Iva() }; });
    Lista<wsTiposCambio::EWTipoCambio>(central, "wsTiposCambio.asmx", "ObtenerTiposCambio", Validas,
        [] { return std::vector { TasaDolar() }; });
}
