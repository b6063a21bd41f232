// Every list the office sends that carries money or a conversion, each figure out of its range:
// the row is refused and logged with its table and key, the other row of the answer is stored,
// and the row keeps the figure it was stored with before.

#include "core/downloads/CifrasDescarga.h"

#include "core/BaseDatosTemporal.h"
#include "core/downloads/EstadoSincronizacion.h"
#include "fakes/FakeCentral.h"
#include "masterdata/CDCategoriaPrecios.h"
#include "masterdata/CDConversionesUnidadesMedida.h"
#include "masterdata/CDEmpresas.h"
#include "masterdata/LNTiposCambios.h"
#include "products/CDPaquetes.h"
#include "products/CDPaquetesImpuestos.h"
#include "products/CDProductos.h"
#include "products/CDProductosCaracteristicas.h"
#include "products/ProductosPrueba.h"
#include "sales/CDPromociones.h"
#include "sales/CDPromocionesAplica.h"
#include "services/Credenciales.h"
#include "services/wsCategoriasPrecios.h"
#include "services/wsConversionesUnidadesMedida.h"
#include "services/wsDetallePaquete.h"
#include "services/wsEmpresas.h"
#include "services/wsPaquetes.h"
#include "services/wsProductosCaracteristicas.h"
#include "services/wsPromociones.h"
#include "services/wsPromocionesAplica.h"
#include "services/wsTiposCambio.h"
#include "support/Casos.h"
#include "sync/RespuestasLista.h"

#include <gtest/gtest.h>

#include <map>
#include <string>

namespace {

// Takes the figure as text, so that a case such as 160.01 or -0.01 never passes through a double
// on its way into the row.
soap::Decimal Cifra(const char* texto)
{
    return soap::Decimal::DesdeTexto(std::string_view(texto));
}

// The members of a row class that hold a figure, by the column they are stored in.
template <class T> using Miembros = std::map<std::string, soap::Decimal T::*>;

// Writes one figure into the member that the map gives for a column. at() throws for a column
// missing from the map, so a misspelt `campo` fails its test instead of leaving the row with its
// figure unset.
template <class T>
void Poner(T& fila, const Miembros<T>& miembros, const char* campo, const char* valor)
{
    fila.*miembros.at(campo) = Cifra(valor);
}

// Picks the download a case runs. TablaDe and Descargar both switch on it, so a new list needs a
// branch in each: the first says where its rows are stored, the second how its answer is built.
enum class TLista {
    Productos,
    ImpuestosProductos,
    ImpuestosEmpresa,
    Paquetes,
    ImpuestosPaquetes,
    Componentes,
    Variantes,
    Promociones,
    PromocionesAplica,
    CategoriasPrecios,
    TiposCambio,
    Conversiones,
};

// The local table and key column of each list.
struct TTabla {
    // Both members point to string literals, which last as long as the program, so the struct can
    // be returned by value and kept.
    const char* Tabla;
    const char* Clave;
};

// Gives the place where Guardada looks for a row, and the table and key names the test expects to
// find in the log line of a refused row.
TTabla TablaDe(TLista lista)
{
    switch (lista) {
    case TLista::Productos:
        return { "IdsArticulos", "CIDProducto" };
    case TLista::ImpuestosProductos:
        return { "idsProductosImpuestos", "IDProductoImpuesto" };
    case TLista::ImpuestosEmpresa:
        return { "IdsEmpresasImpuestos", "IdEmpresaImpuesto" };
    case TLista::Paquetes:
        return { "IdsPaquetes", "IdPaqueteServidor" };
    case TLista::ImpuestosPaquetes:
        return { "IdsPaquetesImpuestos", "IdPaqueteImpuesto" };
    case TLista::Componentes:
        return { "IdsDetallePaquete", "IdDetallePaqueteServidor" };
    case TLista::Variantes:
        return { "IdsProductosCaracteristicas", "IdProductoCaracteristicaServidor" };
    case TLista::Promociones:
        return { "IdsPromociones", "IdPromocionServidor" };
    case TLista::PromocionesAplica:
        return { "IdsPromocionesAplica", "IdPromocionAplicaServidor" };
    case TLista::CategoriasPrecios:
        return { "idsCategoriaPrecios", "IdCategoriaPrecios" };
    case TLista::TiposCambio:
        return { "IdsTiposCambio", "IdTipoCambio" };
    case TLista::Conversiones:
        // Leaves the switch for the return below, so that the function ends in a return on every
        // path. A list added to the enum without a case here would also get the conversions table.
        break;
    }
    return { "IdsConversionesUnidadesMedida", "IdConversionUnidadMedida" };
}

// One figure of one list: the in-range value of the first download, another in-range value for
// row 12 in the second, and the out-of-range value row 11 brings in the second (after row 12 in
// the rates' answer, so that row 12 is the rate stored just before it).
struct CasoCifra : CasoTabla {
    TLista lista;
    // The column name in the local table, not always the member name of the downloaded row:
    // "Descuento" of a product is its member PorcentajeDescuento. It serves in the query, in the
    // expected log line and, for the lists with several figures, as the key of the member map.
    const char* campo;
    // Both rows get it in the first download, and row 11 must still hold it after the second.
    const char* buena;
    // Differs from `buena`, except in the exempt case where both are 0, so that finding it in row
    // 12 proves that the second download stored that row. It is often the limit itself: 160 for
    // the product's IEPS, 1.6 for an IEPS rate, 100 for a discount.
    const char* otra;
    // Expected in the log line exactly as written here, so its text has to match the way the log
    // prints the figure.
    const char* mala;
    const char* factor = "Tasa"; // tax lines: the line's factor and tax
    const char* impuesto = "IVA";
};

// Cases of one column work together to fix its range. The product's discount takes 0 and 100 and
// refuses -5 and 250; its margin takes 0 and 1000 and refuses -99999 and 1000.5. A case that
// leaves out the last two members gets an IVA line with factor "Tasa", which the lists without
// taxes ignore.
const CasoCifra casosCifra[] = {
    // Products: ten list prices, the cost, the discount, the IEPS and the fiscal quantity.
    { { "ProductoPrecio1Negativo" }, TLista::Productos, "Precio1", "12.5", "13", "-0.01" },
    { { "ProductoPrecio2EnElTope" }, TLista::Productos, "Precio2", "12.5", "13", "100000000" },
    { { "ProductoPrecio3" }, TLista::Productos, "Precio3", "12.5", "13", "-1" },
    { { "ProductoPrecio4" }, TLista::Productos, "Precio4", "12.5", "13", "-1" },
    { { "ProductoPrecio5" }, TLista::Productos, "Precio5", "12.5", "13", "-1" },
    { { "ProductoPrecio6" }, TLista::Productos, "Precio6", "12.5", "13", "-1" },
    { { "ProductoPrecio7" }, TLista::Productos, "Precio7", "12.5", "13", "-1" },
    { { "ProductoPrecio8" }, TLista::Productos, "Precio8", "12.5", "13", "-1" },
    { { "ProductoPrecio9" }, TLista::Productos, "Precio9", "12.5", "13", "-1" },
    { { "ProductoPrecio10SobreElTope" }, TLista::Productos, "Precio10", "12.5", "13",
        "123456789.5" },
    { { "ProductoCostoNegativo" }, TLista::Productos, "PrecioCosto", "8", "9", "-8" },
    // A discount of 250 % priced a line at -150.00.
    { { "ProductoDescuento250" }, TLista::Productos, "Descuento", "10", "0", "250" },
    { { "ProductoDescuentoNegativo" }, TLista::Productos, "Descuento", "10", "100", "-5" },
    { { "ProductoIEPSSobre160" }, TLista::Productos, "IEPS", "8", "160", "160.01" },
    { { "ProductoCantidadFiscalNegativa" }, TLista::Productos, "CantidadFiscal", "1", "0.5", "-1" },
    // A margin of -99,999 % let every sale under cost through the check on cost plus margin.
    { { "ProductoMargenNegativo" }, TLista::Productos, "MargenUtilidad", "30", "1000", "-99999" },
    { { "ProductoMargenSobreMil" }, TLista::Productos, "MargenUtilidad", "30", "0", "1000.5" },
    // Tax lines: a rate is a fraction (16 % is 0.16), IEPS reaches 1.6, a quota is an amount.
    // An IVA rate of 1000 made a total of 100,100.00 of a line of 100.00.
    { { "ImpuestoProductoIVA1000" }, TLista::ImpuestosProductos, "TasaOCuota", "0.16", "0.08",
        "1000" },
    { { "ImpuestoProductoIVASobreUno" }, TLista::ImpuestosProductos, "TasaOCuota", "0.16", "0",
        "1.01" },
    // The factor read as the tax calculation reads it: " Tasa" is a rate, and IVA stops at 0.16;
    // an exempt line carries no figure. Either at 0.9 passed as a rate and was charged as a quota.
    { { "ImpuestoProductoTasaConBlancos" }, TLista::ImpuestosProductos, "TasaOCuota", "0.16",
        "0.08", "0.9", " Tasa" },
    { { "ImpuestoProductoIVASobreDieciseis" }, TLista::ImpuestosProductos, "TasaOCuota", "0.16",
        "0.08", "0.17", "tasa" },
    { { "ImpuestoProductoExentoConCifra" }, TLista::ImpuestosProductos, "TasaOCuota", "0", "0",
        "0.9", "Exento" },
    { { "ImpuestoProductoIEPSSobre160" }, TLista::ImpuestosProductos, "TasaOCuota", "0.265", "1.6",
        "1.61", "Tasa", "IEPS" },
    { { "ImpuestoProductoCuotaNegativa" }, TLista::ImpuestosProductos, "TasaOCuota", "0.5911",
        "6.45", "-0.5", "Cuota", "IEPS" },
    { { "ImpuestoEmpresaIVA" }, TLista::ImpuestosEmpresa, "TasaOCuota", "0.16", "0", "16" },
    { { "ImpuestoEmpresaCuotaEnElTope" }, TLista::ImpuestosEmpresa, "TasaOCuota", "1", "2",
        "100000000", "Cuota", "IEPS" },
    // Packages: their price lists, cost, amounts, discount and fiscal quantity.
    { { "PaquetePrecioUnitario" }, TLista::Paquetes, "PrecioUnitario", "50", "55", "-50" },
    { { "PaquetePrecio2" }, TLista::Paquetes, "Precio2", "50", "55", "-1" },
    { { "PaquetePrecio3" }, TLista::Paquetes, "Precio3", "50", "55", "-1" },
    { { "PaquetePrecio4" }, TLista::Paquetes, "Precio4", "50", "55", "-1" },
    { { "PaquetePrecio5" }, TLista::Paquetes, "Precio5", "50", "55", "-1" },
    { { "PaquetePrecio6" }, TLista::Paquetes, "Precio6", "50", "55", "-1" },
    { { "PaquetePrecio7" }, TLista::Paquetes, "Precio7", "50", "55", "-1" },
    { { "PaquetePrecio8" }, TLista::Paquetes, "Precio8", "50", "55", "-1" },
    { { "PaquetePrecio9" }, TLista::Paquetes, "Precio9", "50", "55", "-1" },
    { { "PaquetePrecio10" }, TLista::Paquetes, "Precio10", "50", "55", "100000000" },
    { { "PaqueteCosto" }, TLista::Paquetes, "PrecioCosto", "30", "31", "-30" },
    { { "PaqueteImporteDesc" }, TLista::Paquetes, "ImporteDesc", "5", "6", "-5" },
    { { "PaqueteImporteImpuestos" }, TLista::Paquetes, "ImporteImpuestos", "8", "9", "-8" },
    { { "PaqueteImporteImpuestosEspeciales" }, TLista::Paquetes, "ImporteImpuestosEspeciales", "1",
        "2", "-1" },
    { { "PaqueteImporteTotal" }, TLista::Paquetes, "ImporteTotal", "58", "64", "-58" },
    { { "PaqueteSubTotal" }, TLista::Paquetes, "SubTotal", "50", "55", "-50" },
    { { "PaqueteDescuento" }, TLista::Paquetes, "PorcentajeDescuento", "10", "20", "100.5" },
    { { "PaqueteCantidadFiscal" }, TLista::Paquetes, "CantidadFiscal", "1", "2", "-2" },
    { { "ImpuestoPaqueteIVA" }, TLista::ImpuestosPaquetes, "TasaOCuota", "0.16", "0.08", "2" },
    { { "ImpuestoPaqueteCuota" }, TLista::ImpuestosPaquetes, "TasaOCuota", "3", "4", "-3", "Cuota",
        "IEPS" },
    // A package's components: price and both discounts.
    { { "ComponentePrecio" }, TLista::Componentes, "PrecioUnitario", "20", "25", "-20" },
    { { "ComponenteDescuento" }, TLista::Componentes, "PorcDescuento", "5", "10", "101" },
    { { "ComponenteDescuentoCliente" }, TLista::Componentes, "PorcDescuentoCliente", "5", "10",
        "-1" },
    { { "VariantePrecio" }, TLista::Variantes, "PrecioUnitarioCaracteristicaProducto", "120", "125",
        "-120" },
    { { "PromocionMontoPrecio" }, TLista::Promociones, "MontoPrecio", "99", "89", "-99" },
    { { "PromocionMontoPorcentaje" }, TLista::Promociones, "MontoPorcentaje", "15", "20", "150" },
    { { "PromocionAplicaDescuento" }, TLista::PromocionesAplica, "PorcDescuento", "15", "20",
        "-15" },
    { { "CategoriaPrecioDescuento" }, TLista::CategoriasPrecios, "PorcentajeDescuento", "5", "7",
        "500" },
    // A rate is above 0 and below 100,000 (both downloads fall on the currency's first day, which
    // has only these bounds; the band of the days after is tested with the rates' download).
    { { "TipoCambioNegativo" }, TLista::TiposCambio, "Valor", "17.5", "14", "-17.5" },
    { { "TipoCambioCasiUnMillon" }, TLista::TiposCambio, "Valor", "17.5", "21.875", "999999" },
    // A conversion factor from a gram in a tonne to a tonne in grams; 0 stands for none.
    { { "ConversionFactorEnorme" }, TLista::Conversiones, "FactorConversion", "12", "1000000",
        "5000000" },
    { { "ConversionFactorNegativo" }, TLista::Conversiones, "FactorConversion", "12", "0", "-12" },
};

// A station of company 1 without its window: the downloads need only the database and the
// fake office.
class EstacionCifras : public ::testing::Test {
protected:
    // Prepares the fake office, the credentials and the download state before any test asks for a
    // list. The company row goes in before the session starts, and its id 1 is the one the
    // company-wide downloads below are called with.
    void SetUp() override
    {
        central.Apuntar();
        EstablecerCredencialesServicio({ "Cuenta1", "Juan", "secreta" });
        EstadoSincronizacion().EmpezarDescarga();
        bd.Ejecutar("INSERT INTO IdsEmpresa (IdEmpresa, IdTipoLicencia) VALUES (1, 1)");
        IniciarSesionPrueba(1);
    }

    // Sends the list as given, without adding a leading row, so the callers put EstadoProductos()
    // first. The tests that run CDProductos::InsertarDatosProductos set this answer and the one
    // for the taxes before the call, even when one of them has no rows of its own.
    void ResponderProductos(const std::vector<wsComercial::clProductoComercial>& lista)
    {
        central.Responder("wsComercial.asmx",
            "ObtenerProductosPorVendedorPorFechaHoraModificacionPorEmpresa", lista);
    }

    // The counterpart for the tax lines of products: here too the callers put the state row,
    // EstadoImpuestos(), at the front.
    void ResponderImpuestos(const std::vector<wsComercial::clProductoImpuestoComercial>& lista)
    {
        central.Responder("wsComercial.asmx",
            "ObtenerProductosImpuestosPorEmpresaPorFechaHoraModificacion", lista);
    }

    // Declared before the fake office, so it is built first and closed last.
    BaseDatosTemporal bd;
    FakeCentral central;
};

// Runs each case of the table through the real download of its list. Descargar sets the fake
// office's answer and calls the download, and Guardada then reads the figure from the local table,
// so the check covers what was stored and not what was sent.
class CifraFueraDeRangoTest : public EstacionCifras,
                              public ::testing::WithParamInterface<CasoCifra> {
protected:
    // The list's download with rows 11 (figure `fila11`) and 12 (figure `fila12`).
    void Descargar(const char* fila11, const char* fila12)
    {
        const CasoCifra& c = GetParam();
        // The branches share one shape: build rows 11 and 12 alike but for their ids and the
        // figure, set them as the office's answer and call the download. A list without a branch
        // would download nothing, and the test would stop at its first check on row 11.
        switch (c.lista) {
        case TLista::Productos: {
            // Static because it holds only pointers to members, which belong to no row, so one map
            // serves both rows and both downloads of a case. The key is the local column, the
            // value the member that feeds it.
            static const Miembros<wsComercial::clProductoComercial> m {
                { "Precio1", &wsComercial::clProductoComercial::Precio1 },
                { "Precio2", &wsComercial::clProductoComercial::Precio2 },
                { "Precio3", &wsComercial::clProductoComercial::Precio3 },
                { "Precio4", &wsComercial::clProductoComercial::Precio4 },
                { "Precio5", &wsComercial::clProductoComercial::Precio5 },
                { "Precio6", &wsComercial::clProductoComercial::Precio6 },
                { "Precio7", &wsComercial::clProductoComercial::Precio7 },
                { "Precio8", &wsComercial::clProductoComercial::Precio8 },
                { "Precio9", &wsComercial::clProductoComercial::Precio9 },
                { "Precio10", &wsComercial::clProductoComercial::Precio10 },
                { "PrecioCosto", &wsComercial::clProductoComercial::PrecioCosto },
                { "Descuento", &wsComercial::clProductoComercial::PorcentajeDescuento },
                { "IEPS", &wsComercial::clProductoComercial::IEPS },
                { "CantidadFiscal", &wsComercial::clProductoComercial::CantidadFiscal },
                { "MargenUtilidad", &wsComercial::clProductoComercial::MargenUtilidad },
            };
            // Both products start from the same helper, so only the column under test can be the
            // reason for refusing row 11.
            auto a = Producto(11, "p-11");
            auto b = Producto(12, "p-12");
            Poner(a, m, c.campo, fila11);
            Poner(b, m, c.campo, fila12);
            // The stored copy is replaced by the incremental form, the daily one.
            ResponderProductos({ EstadoProductos(), a, b });
            // The state row alone: this case brings no tax lines, but the answer is set all the
            // same before the product download runs.
            ResponderImpuestos({ EstadoImpuestos() });
            CDProductos::InsertarDatosProductos(false, QDateTime::currentDateTime());
            return;
        }
        case TLista::ImpuestosProductos: {
            // The first id is the key of the line, the one Guardada looks up; each line also gets
            // a second id of its own, 21 and 22.
            auto a = Impuesto(11, 21, c.impuesto, fila11);
            auto b = Impuesto(12, 22, c.impuesto, fila12);
            // Set after both lines are built, because the helper takes the tax and the figure but
            // not the factor. The range depends on the factor: 0.9 is refused as an IVA rate,
            // while 6.45 is accepted as an IEPS quota.
            a.TipoFactor = b.TipoFactor = c.factor;
            // The tax lines arrive by the same download as the products, so the product answer
            // goes in with its state row only.
            ResponderProductos({ EstadoProductos() });
            ResponderImpuestos({ EstadoImpuestos(), a, b });
            CDProductos::InsertarDatosProductos(false, QDateTime::currentDateTime());
            return;
        }
        case TLista::ImpuestosEmpresa: {
            // Captures the case by reference to take its tax and factor. The id set as
            // IdProductoImpuesto is the one looked up in the column IdEmpresaImpuesto, as TablaDe
            // says.
            const auto linea = [&](int id, const char* tasa) {
                wsEmpresas::clProductoImpuestoComercial i;
                i.IdProductoImpuesto = id;
                i.Tipo = "Traslado";
                i.Impuesto = c.impuesto;
                i.TipoFactor = c.factor;
                i.TasaOCuota = Cifra(tasa);
                return i;
            };
            central.Responder("wsEmpresas.asmx", "ObtenerImpuestosEmpresaPorEmpresa",
                RespuestaCon(std::vector { linea(11, fila11), linea(12, fila12) }));
            CDEmpresas::ActualizarEmpesasImpuestos(1);
            return;
        }
        case TLista::Paquetes: {
            using P = wsPaquetes::clPaquetes;
            // Here the member names match the columns. The map covers the list prices, the cost,
            // the amounts, the discount and the fiscal quantity, so that one branch serves the
            // cases of the whole list.
            static const Miembros<P> m { { "PrecioUnitario", &P::PrecioUnitario },
                { "Precio2", &P::Precio2 }, { "Precio3", &P::Precio3 }, { "Precio4", &P::Precio4 },
                { "Precio5", &P::Precio5 }, { "Precio6", &P::Precio6 }, { "Precio7", &P::Precio7 },
                { "Precio8", &P::Precio8 }, { "Precio9", &P::Precio9 },
                { "Precio10", &P::Precio10 }, { "PrecioCosto", &P::PrecioCosto },
                { "ImporteDesc", &P::ImporteDesc }, { "ImporteImpuestos", &P::ImporteImpuestos },
                { "ImporteImpuestosEspeciales", &P::ImporteImpuestosEspeciales },
                { "ImporteTotal", &P::ImporteTotal }, { "SubTotal", &P::SubTotal },
                { "PorcentajeDescuento", &P::PorcentajeDescuento },
                { "CantidadFiscal", &P::CantidadFiscal } };
            // Each package gets its own code, KIT-11 or KIT-12, and belongs to company 1, the one
            // the download below asks for.
            const auto paquete = [&](int id, const char* valor) {
                P p;
                p.IdPaquete = id;
                p.Codigo = QStringLiteral("KIT-%1").arg(id);
                p.IdEmpresa = 1;
                Poner(p, m, c.campo, valor);
                return p;
            };
            central.Responder("wsPaquetes.asmx", "ObtenerPaquetesPorEmpresa",
                RespuestaCon(std::vector { paquete(11, fila11), paquete(12, fila12) }));
            CDPaquetes::ActualizarPaquetes(1);
            return;
        }
        case TLista::ImpuestosPaquetes: {
            const auto linea = [&](int id, const char* tasa) {
                wsPaquetes::clPaqueteImpuesto i;
                i.IdPaqueteImpuesto = id;
                // Package 9 is the one the test inserts before the first download, so both tax
                // lines belong to a package that is already stored.
                i.IdPaquete = 9;
                i.Tipo = "Traslado";
                i.Impuesto = c.impuesto;
                i.TipoFactor = c.factor;
                i.TasaOCuota = Cifra(tasa);
                return i;
            };
            central.Responder("wsPaquetes.asmx", "ObtenerPaquetesImpuestosPorEmpresa",
                RespuestaCon(std::vector { linea(11, fila11), linea(12, fila12) }));
            CDPaquetesImpuestos::ActualizarPaquetesImpuestos(1);
            return;
        }
        case TLista::Componentes: {
            using D = wsDetallePaquete::clDetallePaquete;
            static const Miembros<D> m { { "PrecioUnitario", &D::PrecioUnitario },
                { "PorcDescuento", &D::PorcDescuento },
                { "PorcDescuentoCliente", &D::PorcDescuentoCliente } };
            // Components 11 and 12 of package 9 hold products 21 and 22, one piece of each. The
            // quantity is the same in both rows, so the refusal can come only from the figure
            // under test.
            const auto componente = [&](int id, const char* valor) {
                D d;
                d.IdDetallePaquete = id;
                d.IdPaquete = 9;
                d.IdProducto = id + 10;
                d.Cantidad = Cifra("1");
                Poner(d, m, c.campo, valor);
                return d;
            };
            central.Responder("wsDetallePaquete.asmx", "ObtenerDetallesPaquete",
                RespuestaCon(std::vector { componente(11, fila11), componente(12, fila12) }));
            // Asks for the components of one package, so the argument is the package's id 9 and
            // not the company's.
            CDPaquetes::ActualizarDetallesPaquete(9);
            return;
        }
        case TLista::Variantes: {
            // Both variants belong to product 21 and are told apart by their own id. This list has
            // a single figure under test, so it is set directly and `campo` serves only for the
            // query and the log line.
            const auto variante = [&](int id, const char* precio) {
                wsProductosCaracteristicas::clProductoCaracteristica v;
                v.IdProductoCaracteristica = id;
                v.IdProducto = 21;
                v.PrecioUnitarioCaracteristica = Cifra(precio);
                return v;
            };
            central.Responder("wsProductosCaracteristicas.asmx",
                "ObtenerCaracteristicasProductosPorEmpresa",
                RespuestaCon(std::vector { variante(11, fila11), variante(12, fila12) }));
            CDProductosCaracteristicas::ActualizarProductosCaracteristicas(1);
            return;
        }
        case TLista::Promociones: {
            using P = wsPromociones::clPromociones;
            // A promotion carries either kind of amount, with different ranges: 99 is a valid
            // price and 15 a valid percentage, while the percentage of 150 is refused.
            static const Miembros<P> m { { "MontoPrecio", &P::MontoPrecio },
                { "MontoPorcentaje", &P::MontoPorcentaje } };
            const auto promocion = [&](int id, const char* valor) {
                P p;
                p.IdPromocion = id;
                p.Nombre = QStringLiteral("Promoción %1").arg(id);
                p.IdEmpresa = 1;
                Poner(p, m, c.campo, valor);
                return p;
            };
            central.Responder("wsPromociones.asmx", "ObtenerPromocionesPorEmpresa",
                RespuestaCon(std::vector { promocion(11, fila11), promocion(12, fila12) }));
            CDPromociones::ActualizarPromociones(1);
            return;
        }
        case TLista::PromocionesAplica: {
            // Both rows hang from promotion 1, which the test does not insert, and differ only in
            // their id and discount.
            const auto aplica = [&](int id, const char* descuento) {
                wsPromocionesAplica::clPromocionesAplica a;
                a.IdPromocionAplica = id;
                a.IdPromocion = 1;
                a.PorcDescuento = Cifra(descuento);
                return a;
            };
            central.Responder("wsPromocionesAplica.asmx", "ObtenerPromocionesAplicaPorEmpresa",
                RespuestaCon(std::vector { aplica(11, fila11), aplica(12, fila12) }));
            CDPromocionesAplica::ActualizarPromocionesAplica(1);
            return;
        }
        // The hardest list for keeping an earlier figure, since its reload replaces the whole
        // table: after 5 and then 500 for row 11, the row must still be there with its 5.
        case TLista::CategoriasPrecios: {
            const auto categoria = [&](int id, const char* descuento) {
                // This `c` hides the case of the same name outside the lambda, so the figure has
                // to come in as an argument.
                wsCategoriasPrecios::clCategoriaPrecio c;
                c.IdCategoriaPrecio = id;
                c.CategoriaPrecio = QStringLiteral("Lista %1").arg(id);
                c.PorcDescuento = Cifra(descuento);
                return c;
            };
            central.Responder("wsCategoriasPrecios.asmx", "ObtenerCategoriasPrecios",
                RespuestaCon(std::vector { categoria(11, fila11), categoria(12, fila12) }));
            // The reload replaces the whole table.
            CDCategoriaPrecios::ActualizarCategoriasPrecios();
            return;
        }
        case TLista::TiposCambio: {
            // Both rates are of USD for company 1 and apply from the current moment, so only the
            // id and the value tell them apart. The time is in UTC.
            const auto tasa = [](int id, const char* valor) {
                wsTiposCambio::EWTipoCambio t;
                t.IdTipoCambio = id;
                t.Valor = Cifra(valor);
                t.FechaAplica = QDateTime::currentDateTimeUtc();
                t.ClaveMoneda = QStringLiteral("USD");
                t.IdEmpresa = 1;
                return t;
            };
            central.Responder("wsTiposCambio.asmx", "ObtenerTiposCambio",
                RespuestaCon(std::vector { tasa(12, fila12), tasa(11, fila11) }));
            LNTiposCambios::ActualizarTiposCambio();
            return;
        }
        case TLista::Conversiones: {
            const auto conversion = [](int id, const char* factor) {
                wsConversionesUnidadesMedida::clConversionUnidadMedida v;
                v.IdConversionUnidadMedida = id;
                v.IdEmpresa = 1;
                // The units follow from the id, 11 to 21 and 12 to 22, so the two conversions
                // never describe the same pair of units.
                v.IdUnidadMedida1 = id;
                v.IdUnidadMedida2 = id + 10;
                v.FactorConversion = Cifra(factor);
                return v;
            };
            central.Responder("wsConversionesUnidadesMedida.asmx",
                "ObtenerConversionesUnidadesDeMedidaPorEmpresa",
                RespuestaCon(std::vector { conversion(11, fila11), conversion(12, fila12) }));
            CDConversionesUnidadesMedida::ActualizarConversionesUnidadesMedida(1);
            return;
        }
        }
    }

    // The figures stored for row `id`: none when the row is not stored.
    QList<double> Guardada(int id) const
    {
        // Builds, for the first product case, SELECT Precio1 FROM IdsArticulos WHERE CIDProducto =
        // 11. The names come from the case table and the literals of TablaDe, and the id goes in
        // with a second arg() because it is a number.
        const TTabla t = TablaDe(GetParam().lista);
        QList<double> cifras;
        for (const QString& texto : bd.Filas(QStringLiteral("SELECT %1 FROM %2 WHERE %3 = %4")
                                                 .arg(QLatin1String(GetParam().campo),
                                                     QLatin1String(t.Tabla), QLatin1String(t.Clave))
                                                 .arg(id)))
            cifras.append(texto.toDouble());
        // A list and not a single figure, so that a missing row (empty) and a row stored twice
        // (two figures) both differ from the one-element list the test expects.
        return cifras;
    }

    // Turns the expected text into a double by way of the same decimal type the row was built
    // with, so it can be compared with what Guardada reads.
    static double Valor(const char* decimal) { return Cifra(decimal).ComoDouble(); }
};

// Two downloads of the same list: the first stores both rows with a good figure, the second brings
// a bad one for row 11 and a new good one for row 12. Taking the package row in for the lists that
// do not need it lets one body serve the whole table.
TEST_P(CifraFueraDeRangoTest, SeRechazaLaFilaYQuedaSuUltimaCifraBuena)
{
    const CasoCifra& c = GetParam();
    // The package of the components and package taxes, in the company's scope.
    bd.Ejecutar("INSERT INTO IdsPaquetes (IdPaqueteServidor, Codigo, IdEmpresa) VALUES (9, "
                "'KIT-9', 1)");
    Descargar(c.buena, c.buena);
    // An ASSERT, because the rest proves nothing if the good figure was not stored: there would be
    // no earlier figure to keep. The exceptions log is printed to show why the row is missing.
    ASSERT_EQ(Guardada(11), QList { Valor(c.buena) }) << bd.LogExcepciones().toStdString();
    // The log must be free of refusals at this point, so that the one counted at the end comes
    // from the second download.
    ASSERT_FALSE(bd.LogExcepciones().contains("fuera de rango"));

    // Rows 11 and 12 travel in the same answer, which puts the refusal of one and the storing of
    // the other to the test together.
    Descargar(c.mala, c.otra);

    // Row 11 is neither deleted nor overwritten: a product priced 12.5 that then comes with -0.01
    // stays at 12.5.
    EXPECT_EQ(Guardada(11), QList { Valor(c.buena) });
    // Shows that the refusal stops at its own row and does not undo the rest of the answer.
    EXPECT_EQ(Guardada(12), QList { Valor(c.otra) });
    const TTabla t = TablaDe(c.lista);
    // Reads, for the first case, "Precio1 -0.01 fuera de rango en IdsArticulos CIDProducto 11":
    // the column and figure refused, then the table and key that identify the row.
    const QString rechazo = QStringLiteral("%1 %2 fuera de rango en %3 %4 11")
                                .arg(QLatin1String(c.campo), QLatin1String(c.mala),
                                    QLatin1String(t.Tabla), QLatin1String(t.Clave));
    EXPECT_TRUE(bd.LogExcepciones().contains(rechazo)) << rechazo.toStdString() << "\n"
                                                       << bd.LogExcepciones().toStdString();
    // Exactly one: row 12 is not reported, and row 11 is not logged twice for the same figure.
    EXPECT_EQ(bd.LogExcepciones().count("fuera de rango"), 1);
}

// NombreCaso supplies the name of each test; googletest requires those names to be unique and made
// of letters and digits, so a new case needs a name of its own.
INSTANTIATE_TEST_SUITE_P(Casos, CifraFueraDeRangoTest, ::testing::ValuesIn(casosCifra), NombreCaso);

// 2,000 products out of range whose codes carry forged log lines: the first ten are logged, each
// on one line, and one line counts them all.
TEST_F(EstacionCifras, UnaInundacionDeFilasRechazadasDejaUnLogAcotado)
{
    // The list starts with the state row, followed by the 2,000 products, so the count expected in
    // the log is that of the products alone.
    std::vector<wsComercial::clProductoComercial> lista { EstadoProductos() };
    for (int id = 1; id <= 2000; ++id) {
        // The code holds a real line break, followed by text shaped like a log entry with its
        // date. If the log wrote it raw, the second half would start a line of its own and pass
        // for an entry.
        auto p = Producto(id, "p\n16/12/2026 10:00:00-Venta enviada");
        // Below zero, so each of the 2,000 rows is refused for its price.
        p.Precio1 = Cifra("-1");
        lista.push_back(p);
    }
    ResponderProductos(lista);
    ResponderImpuestos({ EstadoImpuestos() });

    CDProductos::InsertarDatosProductos(false, QDateTime::currentDateTime());

    const QString log = bd.LogExcepciones();
    // Only the first ten refusals get a line of their own, however many rows fail; without that
    // limit this answer would write 2,000.
    EXPECT_EQ(log.count("fuera de rango"), 10);
    // Looks for a backslash and an n, not a line break: the code is still in the log, but with its
    // break written out as two characters.
    EXPECT_EQ(log.count("\\n16/12/2026 10:00:00-Venta enviada"), 10);
    EXPECT_TRUE(log.contains("Error al insertar IdsArticulos: 2000 filas no se guardaron; el "
                             "registro muestra las primeras 10"))
        << log.toStdString();
    // Ten lines for single rows and one for the total, 11 in all with the same beginning.
    EXPECT_EQ(log.count("Error al insertar IdsArticulos: "), 11) << log.toStdString();
    // Splits at the real line breaks, so the forged entry would appear here as a line starting
    // with its date if any break had gone through unescaped.
    for (const QString& linea : log.split(u'\n', Qt::SkipEmptyParts))
        EXPECT_FALSE(linea.startsWith("16/12/2026 10:00:00-Venta")) << linea.toStdString();
    // Each row's line holds at most two cut texts of 300 characters and their marks.
    EXPECT_LT(log.size(), 11 * 800);
}

}
