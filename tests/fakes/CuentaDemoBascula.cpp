/*
 * Supplies the demo data for goods sold by weight: a label configuration, one product with its tax
 * line, the kilogram unit and the scale's URL. CargarBascula registers only the configuration; the
 * other functions return values for their callers to serve. The pieces refer to each other by
 * shared ids and by the key "KG", so these must change together.
 */
#include "CuentaDemoBascula.h"
#include "CuentaDemo.h"

#include "ListaDemo.h"
#include "services/wsConfiguracionesBasculas.h"

namespace {

constexpr int IdEmpresa = 1;
constexpr int IdAlmacen = 1;
constexpr int IdProducto = 200012;
constexpr int IdKilogramo = 3;

wsConfiguracionesBasculas::EWConfiguracionBascula Configuracion()
{
    wsConfiguracionesBasculas::EWConfiguracionBascula c;
    c.IdConfiguracionBascula = 1;
    c.IdAlmacen = IdAlmacen;
    c.NombreAlmacen = QStringLiteral("Sucursal Centro");
    c.Prefijo = QStringLiteral("20");
    c.IdTipoCodigoBarras = 1;
    c.TipoCodigoBarras = QStringLiteral("EAN-13");
    c.ImprimePeso = true;
    // Thirteen characters, as many as an EAN-13 code has digits: six C, six W and one D. With
    // three decimals, a weight field of 001250 stands for 1.250 KG.
    c.Mascara = QStringLiteral("CCCCCCWWWWWWD");
    c.NumeroDecimalesPeso = 3;
    c.IdUnidadMedida = IdKilogramo;
    c.ClaveUnidad = QStringLiteral("KG");
    c.DescripcionUnidad = QStringLiteral("Kilogramo");
    // Factor 1, the same as in UnidadKilogramo, so a weight in KG needs no conversion.
    c.FactorConversionUnidad = soap::Decimal(1.0);
    c.IdEmpresa = IdEmpresa;
    c.NombreEmpresa = CuentaDemo::NombreCuenta;
    return c;
}

}

wsComercial::clProductoComercial CuentaDemo::ProductoBascula()
{
    wsComercial::clProductoComercial p;
    p.CIDProducto = IdProducto;
    p.Codigo = NumeroProductoBascula;
    p.Descripcion = QStringLiteral("Queso panela a granel");
    p.CodigoProducto = NumeroProductoBascula;
    p.UnidadMedida = QStringLiteral("KG");
    p.Precio1 = soap::Decimal(120.0);
    p.Precio2 = soap::Decimal(115.0);
    // Derived from the same 120 pesos as Precio1, so a change to one needs the same change in the
    // other.
    p.Precio10 = PrecioDolares(120.0);
    p.EstatusProducto = QStringLiteral("ACTIVO");
    p.IdEmpresa = IdEmpresa;
    p.CantidadFiscal = soap::Decimal(1.0);
    p.DesglosarImpuestos = true;
    p.UsaUnidades = true;
    p.ClaveUnidadVenta = QStringLiteral("KG");
    p.ClaveUnidadCompra = QStringLiteral("KG");
    p.ClaveProdServSAT = QStringLiteral("50131800");
    p.ClaveUnidadSAT = QStringLiteral("KGM");
    p.ControlExistencia = 1;
    return p;
}

wsComercial::clProductoImpuestoComercial CuentaDemo::ImpuestoBascula()
{
    wsComercial::clProductoImpuestoComercial iva;
    // The product's id serves as the id of its tax line too, which works while the product has a
    // single line.
    iva.IdProductoImpuesto = IdProducto;
    iva.IdProducto = IdProducto;
    iva.Tipo = QStringLiteral("Trasladado");
    iva.Impuesto = QStringLiteral("IVA");
    iva.TipoFactor = QStringLiteral("Tasa");
    // A rate of zero: the line is present, but a price of 120.00 stays 120.00.
    iva.TasaOCuota = soap::Decimal(0.0);
    iva.Desglosar = QStringLiteral("Desglosar");
    iva.AplicarEn = QStringLiteral("No Afecta SubTotal");
    iva.Orden = 1;
    return iva;
}

wsUnidadesDeMedida::clUnidadMedida CuentaDemo::UnidadKilogramo()
{
    wsUnidadesDeMedida::clUnidadMedida u;
    u.IdUnidadMedida = IdKilogramo;
    u.IdEmpresa = IdEmpresa;
    u.ClaveUnidad = QStringLiteral("KG");
    u.ClaveSAT = QStringLiteral("KGM");
    u.Descripcion = QStringLiteral("Kilogramo");
    u.UsaBascula = true;
    u.FactorConversion = soap::Decimal(1.0);
    return u;
}

// The host is the loopback address, so only a scale service on the same machine answers. The port
// is added as given, without a range check or a closing slash.
QString CuentaDemo::UrlBasculaDemo(int puerto)
{
    return QStringLiteral("https://127.0.0.1:%1").arg(puerto);
}

void CuentaDemo::CargarBascula(FakeCentral& central)
{
    Lista(central, "wsConfiguracionesBasculas.asmx", "ObtenerConfiguracionesBasculasPorIdEmpresa",
        std::vector { Configuracion() });
}
