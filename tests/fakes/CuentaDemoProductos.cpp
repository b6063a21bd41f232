/*
 * Builds the demo's product catalogue with its taxes, units and stock, and registers them with the
 * fake central. Products, taxes and unit conversions are lists prepared once at loading, while
 * stock is answered by a handler that checks the credentials. Taxes are derived from the product
 * list, so each product gets its rows by id. The scale product comes with its own tax row and
 * joins only after that step.
 */
#include "CuentaDemo.h"
#include "CuentaDemoBascula.h"
#include "CuentaDemoCapas.h"

#include "FakeCentral.h"
#include "ListaDemo.h"
#include "services/Respuesta.h"
#include "services/wsComercial.h"
#include "services/wsConversionesUnidadesMedida.h"
#include "services/wsUnidadesDeMedida.h"

#include <vector>

namespace {

constexpr int IdEmpresa = 1;
constexpr int Productos = 300;
constexpr int ProductoVino = 20; // in the category whose sale hours refuse it
constexpr int ProductoIeps = 22; // biscuits: IEPS 8 % under the IVA
const char* const Nombres[] = { "Refresco de cola 600 ml", "Agua natural 1 l", "Galletas surtidas",
    "Pan de caja blanco", "Leche entera 1 l", "Café soluble 200 g", "Azúcar estándar 1 kg",
    "Arroz súper extra 1 kg", "Frijol negro 1 kg", "Aceite vegetal 1 l" };

// Everything about a product follows from its number, so tests can work out the expected values.
// Product 1 is P0001, "Agua natural 1 l #1", at 10.50 pesos; the names repeat every 10 products
// and the prices every 50.
wsComercial::clProductoComercial Producto(int i)
{
    wsComercial::clProductoComercial p;
    p.CIDProducto = i;
    p.Codigo = QStringLiteral("P%1").arg(i, 4, 10, QLatin1Char('0'));
    p.Descripcion = QStringLiteral("%1 #%2").arg(QString::fromUtf8(Nombres[i % 10])).arg(i);
    p.CodigoProducto = QStringLiteral("7501000%1").arg(i, 6, 10, QLatin1Char('0'));
    p.UnidadMedida = QStringLiteral("PZA");
    // Prices run from 9.50 (product 50) to 58.50 (product 49), and list 2 is always half a peso
    // lower. List 10 is the first price in dollars: 10.50 pesos become 0.61.
    p.Precio1 = soap::Decimal(9.5 + i % 50);
    p.Precio2 = soap::Decimal(9.0 + i % 50);
    p.Precio10 = CuentaDemo::PrecioDolares(9.5 + i % 50);
    p.EstatusProducto = QStringLiteral("ACTIVO");
    p.IdEmpresa = IdEmpresa;
    p.CantidadFiscal = soap::Decimal(1.0);
    p.DesglosarImpuestos = true;
    // Every line carries its unit key.
    p.UsaUnidades = true;
    // Product 1 is sold by the box but bought by the piece, so it exercises the conversion set up
    // in Unidades().
    p.ClaveUnidadVenta = i == 1 ? QStringLiteral("CJA") : QStringLiteral("PZA");
    p.ClaveUnidadCompra = QStringLiteral("PZA");
    p.ClaveProdServSAT = QStringLiteral("50202306");
    p.ClaveUnidadSAT = QStringLiteral("H87");
    p.ControlExistencia = i == 2 ? 8 : 1;
    // Overrides the generated name and sets category 3, which must remain the wine category of the
    // product categories.
    if (i == ProductoVino) {
        p.Descripcion = QStringLiteral("Vino tinto 750 ml");
        p.IdCategoria = 3;
    }
    return p;
}

}

soap::Decimal CuentaDemo::PrecioDolares(double pesos)
{
    // Goes through text to round to cents, so the decimal does not carry the long tail of the
    // division: 9.50 / 17.25 = 0.5507... is stored as 0.55.
    return soap::Decimal::DesdeTexto(QString::number(pesos / TasaDolarDemo, 'f', 2));
}

// The 300 numbered products followed by those of ProductosCapas(). The scale product is not
// included; Catalogo() adds it to the served list.
std::vector<wsComercial::clProductoComercial> CuentaDemo::ProductosCatalogo()
{
    std::vector<wsComercial::clProductoComercial> productos;
    for (int i = 1; i <= Productos; ++i)
        productos.push_back(Producto(i));
    for (const wsComercial::clProductoComercial& p : CuentaDemo::ProductosCapas())
        productos.push_back(p);
    return productos;
}

namespace {

// Puts a default-constructed row in front of the data, in the place where list replies carry their
// status. An empty input still gives that one row.
template <class T> std::vector<T> ConEstado(const std::vector<T>& filas)
{
    std::vector<T> respuesta;
    respuesta.reserve(filas.size() + 1);
    respuesta.emplace_back();
    for (const T& fila : filas)
        respuesta.push_back(fila);
    return respuesta;
}

void Catalogo(FakeCentral& central)
{
    std::vector<wsComercial::clProductoComercial> productos = CuentaDemo::ProductosCatalogo();
    std::vector<wsComercial::clProductoImpuestoComercial> impuestos;
    for (const wsComercial::clProductoComercial& p : productos) {
        wsComercial::clProductoImpuestoComercial iva;
        iva.IdProductoImpuesto = p.CIDProducto;
        iva.IdProducto = p.CIDProducto;
        iva.Tipo = QStringLiteral("Trasladado");
        iva.Impuesto = QStringLiteral("IVA");
        iva.TipoFactor = QStringLiteral("Tasa");
        iva.TasaOCuota = soap::Decimal(0.16);
        iva.Desglosar = QStringLiteral("Desglosar");
        iva.AplicarEn = QStringLiteral("No Afecta SubTotal");
        iva.Orden = 1;
        // Two taxes for this product: IEPS first, affecting the subtotal, then IVA.
        if (p.CIDProducto == ProductoIeps) {
            // Copied while iva still has order 1, so IEPS takes that order and IVA moves to 2
            // below. Raising the order before the copy would give both the same one.
            wsComercial::clProductoImpuestoComercial ieps = iva;
            // IVA rows use the product id as their own id, so the offset keeps this one apart:
            // 100022 beside 22.
            ieps.IdProductoImpuesto = 100000 + p.CIDProducto;
            ieps.Impuesto = QStringLiteral("IEPS");
            ieps.TasaOCuota = soap::Decimal(0.08);
            ieps.AplicarEn = QStringLiteral("Afecta SubTotal");
            impuestos.push_back(ieps);
            iva.Orden = 2;
        }
        impuestos.push_back(iva);
    }
    // Added after the loop because it brings its own tax; inside the loop it would also receive
    // the standard 16 % row.
    productos.push_back(CuentaDemo::ProductoBascula());
    impuestos.push_back(CuentaDemo::ImpuestoBascula());
    central.Responder(
        "wsComercial.asmx", "ObtenerProductosPorVendedorPorEmpresa", ConEstado(productos));
    // Queries by modification date get the full lists too, for products and for taxes.
    central.Responder("wsComercial.asmx",
        "ObtenerProductosPorVendedorPorFechaHoraModificacionPorEmpresa", ConEstado(productos));
    central.Responder(
        "wsComercial.asmx", "ObtenerProductosImpuestosPorEmpresa", ConEstado(impuestos));
    central.Responder("wsComercial.asmx",
        "ObtenerProductosImpuestosPorEmpresaPorFechaHoraModificacion", ConEstado(impuestos));
}

void Unidades(FakeCentral& central)
{
    // Ids 1 and 2 are the ones the conversion below refers to, and the keys PZA and CJA are the
    // ones the products carry.
    const auto unidad = [](int id, const char* clave, const char* descripcion) {
        wsUnidadesDeMedida::clUnidadMedida u;
        u.IdUnidadMedida = id;
        u.IdEmpresa = IdEmpresa;
        u.ClaveUnidad = clave;
        u.ClaveSAT = id == 1 ? QStringLiteral("H87") : QStringLiteral("XBX");
        u.Descripcion = descripcion;
        u.FactorConversion = soap::Decimal(1.0);
        return u;
    };
    central.Responder("wsUnidadesDeMedida.asmx", "ObtenerUnidadesDeMedidaPorEmpresa",
        ConEstado(std::vector {
            unidad(1, "PZA", "Pieza"), unidad(2, "CJA", "Caja"), CuentaDemo::UnidadKilogramo() }));
    // Links piece (1) to box (2). With product 1 at 10.50 a piece, a box costs 10.50 / 0.0833... =
    // 126, and two boxes are 2 / 0.0833... = 24 pieces.
    wsConversionesUnidadesMedida::clConversionUnidadMedida caja;
    caja.IdConversionUnidadMedida = 1;
    caja.IdEmpresa = IdEmpresa;
    caja.IdUnidadMedida1 = 1;
    caja.IdUnidadMedida2 = 2;
    // A piece is a twelfth of a box: the factor takes a price per piece to a price per box
    // (price / factor) and boxes to pieces (quantity / factor). Written with every digit the
    // double needs, so that one box is exactly twelve pieces.
    caja.FactorConversion = soap::Decimal::DesdeTexto(QStringLiteral("0.083333333333333329"));
    central.Responder("wsConversionesUnidadesMedida.asmx",
        "ObtenerConversionesUnidadesDeMedidaPorEmpresa", ConEstado(std::vector { caja }));
}

// Stock asked online: 100 of every product in every warehouse.
void Existencias(FakeCentral& central)
{
    const QString operacion = QStringLiteral("ObtenerExistencia");
    // The name is captured by value because the handler runs after this function has returned. The
    // product and warehouse asked for are not read; rejected credentials get code 1 and no
    // quantity.
    central.Manejar("wsProductos.asmx", operacion, [operacion](const PeticionRecibida& p) {
        const respuesta r = CuentaDemo::CredencialesValidas(p)
            ? respuesta { 0, CuentaDemo::Exito, QStringLiteral("100") }
            : respuesta { 1, CuentaDemo::Rechazo, QString() };
        return RespuestaFake::Con(operacion, r);
    });
}

}

void CuentaDemo::CargarProductos(FakeCentral& central)
{
    Catalogo(central);
    Unidades(central);
    Existencias(central);
}
