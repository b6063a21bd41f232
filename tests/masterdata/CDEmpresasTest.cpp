/*
 * Checks what the station derives from the current company: number and currency masks, rounding,
 * base currency, company type, the legend on the main window and the extra price currencies. It
 * also covers listing companies by user and downloading a company's extras and taxes. Most tests
 * fill IdsEmpresa and IdsMonedas, call the company or currency logic and then look at the shared
 * session, which those calls change. The download tests queue a service answer and check which
 * local rows are replaced.
 */
#include "core/Sesion.h"
#include "masterdata/LNEmpresas.h"
#include "masterdata/LNMonedas.h"

#include "core/EstacionPrueba.h"
#include "masterdata/RedondeoEmpresa.h"
#include "sales/VentaEnCurso.h"
#include "services/wsEmpresas.h"

#include "platform/ui/Mensajes.h"
#include <QLabel>

#include "core/downloads/EstadoSincronizacion.h"
#include "support/Casos.h"
#include "support/SesionPrueba.h"

#include <gtest/gtest.h>

namespace {

struct CasoDecimales : CasoTabla {
    const char* insercion; // company 1, or nothing
    const char* numero;
    const char* moneda;
};

// The company's decimals set the zeros after the point, so 3 gives "#,##0.000". With 0 the point
// itself remains, as in "#,##0.". An empty value or a missing company falls back to two decimals.
const CasoDecimales casosDecimales[] = {
    { { "Dos" }, "INSERT INTO IdsEmpresa (IdEmpresa, NumeroDecimales) VALUES (1, 2)", "#,##0.00",
        "$ #,##0.00" },
    { { "Tres" }, "INSERT INTO IdsEmpresa (IdEmpresa, NumeroDecimales) VALUES (1, 3)", "#,##0.000",
        "$ #,##0.000" },
    { { "Cero" }, "INSERT INTO IdsEmpresa (IdEmpresa, NumeroDecimales) VALUES (1, 0)", "#,##0.",
        "$ #,##0." },
    { { "Vacio" }, "INSERT INTO IdsEmpresa (IdEmpresa, NumeroDecimales) VALUES (1, '')", "#,##0.00",
        "$ #,##0.00" },
    { { "SinEmpresa" }, "", "#,##0.00", "$ #,##0.00" },
};

class CantidadDecimalesTest : public EstacionPrueba,
                              public ::testing::WithParamInterface<CasoDecimales> { };

TEST_P(CantidadDecimalesTest, LasMascarasSiguenLosDecimalesDeLaEmpresa)
{
    if (*GetParam().insercion)
        bd.Ejecutar(GetParam().insercion);
    // Marker texts make sure both masks are really written, even when the company has no row.
    CambiarSesion().EstablecerMascaras("sin cambiar", "sin cambiar");
    LNEmpresas::ObtenerCantidadDecimales(1);
    EXPECT_EQ(Sesion().MascaraNumero(), GetParam().numero);
    EXPECT_EQ(Sesion().MascaraMoneda(), GetParam().moneda);
}

TEST(RedondeoEmpresaTest, RedondeaALosDecimalesDeLaEmpresa)
{
    const BaseDatosTemporal bd;
    bd.Ejecutar("INSERT INTO IdsEmpresa (IdEmpresa, NumeroDecimales) VALUES (1, 0), (2, 2), "
                "(3, 3)");
    const struct {
        int empresa;
        // Rounding 1234.5665 gives 1235, 1234.57 and 1234.567. The last digit is a 5, so three
        // decimals also test that a half goes up and does not stay at 1234.566.
        double esperado;
    } casos[] = { { 1, 1235 }, { 2, 1234.57 }, { 3, 1234.567 } };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.empresa);
        // The rounding function receives only the amount; the company comes from the session, so
        // it has to change on each turn.
        IniciarSesionPrueba(c.empresa);
        EXPECT_EQ(RedondearDecimalesEmpresa(1234.5665), c.esperado);
    }
}

INSTANTIATE_TEST_SUITE_P(
    Casos, CantidadDecimalesTest, ::testing::ValuesIn(casosDecimales), NombreCaso);

class EmpresaActualTest : public EstacionPrueba {
protected:
    void SetUp() override
    {
        EstacionPrueba::SetUp();
        // The companies cover the type rules: 1 has a NULL type, 2 has type 1, and 5 and 6 share
        // type 2 but differ in the global invoicing column.
        bd.Ejecutar("INSERT INTO IdsEmpresa (IdEmpresa, Nombre, IdMoneda, IdTipoLicencia, "
                    "FacturacionGlobal) VALUES (1, 'Uno', 3, NULL, 0), (2, 'Dos', 4, 1, 0), "
                    "(5, 'Cinco', 4, 2, -1), (6, 'Seis', 4, 2, 0)");
        bd.Ejecutar("INSERT INTO IdsMonedas (IdMoneda, Clave, DescripcionPlural, ParaCobro, "
                    "ParaCambio) VALUES (3, 'MXN', 'Pesos', '-1', '0'), (4, 'USD', 'Dólares', "
                    "'-1', '-1')");
        // Starts the session with currency 0 and type 9, which no company here has, so a test can
        // tell a value that was loaded from one left untouched.
        CambiarSesion().EmpresaCargada(0, 9, {});
    }

    ContestadorMensajes mensajes;
};

TEST_F(EmpresaActualTest, LaEmpresaActualDaLaMonedaBaseYElTipoUnoCuandoEstaVacio)
{
    CDConfiguracion::ElegirEmpresa(1);
    LNEmpresas::MostrarLeyendaEmpresa(1);
    EXPECT_EQ(Sesion().MonedaBase().IdMoneda, 3);
    // Company 1 has a NULL licence type, which is read as type 1.
    EXPECT_EQ(Sesion().TipoEmpresa(), 1);
    EXPECT_EQ(ventana.lblLeyendaEmpresa->text(), "Uno");
    EXPECT_EQ(ventana.lblLeyendaEmpresa->font().pointSize(), 22);
    EXPECT_EQ(LNEmpresas::ObtenerEmpresaPorIdEmpresa(1).TipoLicencia, Sesion().TipoEmpresa());

    // Until this call the test has only relied on the id of the base currency; the lookup fills in
    // its key and plural name in the session.
    LNMonedas::ObtenerDatosMonedaPorIdMoneda(Sesion().MonedaBase().IdMoneda);
    EXPECT_EQ(Sesion().MonedaBase().Clave, "MXN");
    EXPECT_EQ(Sesion().MonedaBase().DescripcionPlural, "Pesos");
    EXPECT_EQ(mensajes.Textos(), QStringList());
}

TEST_F(EmpresaActualTest, SinFilaNadaCambia)
{
    // Neither company 8 nor currencies 7 and 0 exist. The session must keep the starting values
    // from SetUp, currency 0 and type 9, instead of being reset.
    CDConfiguracion::ElegirEmpresa(8);
    LNEmpresas::MostrarLeyendaEmpresa(8);
    LNMonedas::ObtenerDatosMonedaPorIdMoneda(7);
    LNMonedas::ObtenerDatosMonedaPorIdMoneda(0);
    EXPECT_EQ(Sesion().MonedaBase().IdMoneda, 0);
    EXPECT_EQ(Sesion().MonedaBase().Clave, "");
    EXPECT_EQ(Sesion().TipoEmpresa(), 9);
}

struct CasoFacturacion : CasoTabla {
    int idEmpresa;
    int tipo;
    bool facturacionGlobal;
};

// Type 1 invoices globally whatever its column says: companies 1 and 2 store 0 and still give
// true. Other types follow the column, so 5 gives true and 6 gives false.
const CasoFacturacion casosFacturacion[] = {
    { { "TipoVacioEsTipoUno" }, 1, 1, true },
    { { "TipoUnoSiempreGlobal" }, 2, 1, true },
    { { "OtroTipoConColumnaActiva" }, 5, 2, true },
    { { "OtroTipoConColumnaInactiva" }, 6, 2, false },
    { { "SinFila" }, 7, 0, false },
};

class EmpresaPorIdTest : public EmpresaActualTest,
                         public ::testing::WithParamInterface<CasoFacturacion> { };

TEST_P(EmpresaPorIdTest, LaFacturacionGlobalSigueLaReglaDelTipo)
{
    const TEmpresa empresa = LNEmpresas::ObtenerEmpresaPorIdEmpresa(GetParam().idEmpresa);
    // Company 7 has no row, so the lookup returns an empty record with id 0 instead of the id
    // asked for.
    EXPECT_EQ(empresa.IdEmpresa, GetParam().idEmpresa == 7 ? 0 : GetParam().idEmpresa);
    EXPECT_EQ(empresa.TipoLicencia, GetParam().tipo);
    EXPECT_EQ(empresa.FacturacionGlobal, GetParam().facturacionGlobal);
}

INSTANTIATE_TEST_SUITE_P(
    Casos, EmpresaPorIdTest, ::testing::ValuesIn(casosFacturacion), NombreCaso);

TEST_F(EmpresaActualTest, UnNombreLargoSeMuestraMasChicoYLasMonedasDeLasListasSeLeen)
{
    // This name has 29 characters and drops the legend from 22 points to 18.
    bd.Ejecutar("INSERT INTO IdsEmpresa (IdEmpresa, Nombre, IdMoneda, IdTipoLicencia) VALUES (3, "
                "'Comercializadora del Norte SA', 3, 2)");
    bd.Ejecutar("INSERT INTO IdsMonedas (IdMoneda, IdEmpresa, Clave) VALUES (8, 3, 'MXN'), (9, 3, "
                "'USD')");
    // Currencies 8 and 9 exist, but 77 does not, so price list 10 ends up with an empty currency
    // of id 0 and the rest of the extras still load.
    bd.Ejecutar("INSERT INTO IdsEmpresasExtras (IdEmpresaExtra, IdEmpresa, "
                "IdMonedaPrecioProducto1, IdMonedaPrecioProducto2, IdMonedaPrecioProducto10, "
                "BuscarImpuestosEn) VALUES (4, 3, 8, 9, 77, 'Producto')");
    CDConfiguracion::ElegirEmpresa(3);

    LNEmpresas::MostrarLeyendaEmpresa(3);

    EXPECT_EQ(ventana.lblLeyendaEmpresa->font().pointSize(), 18);
    EXPECT_EQ(Sesion().TipoEmpresa(), 2);
    EXPECT_EQ(Sesion().EmpresaExtra().IdEmpresaExtra, 4);
    EXPECT_EQ(Sesion().EmpresaExtra().MonedaPrecioProducto1.Clave, "MXN");
    EXPECT_EQ(Sesion().EmpresaExtra().MonedaPrecioProducto2.Clave, "USD");
    EXPECT_EQ(Sesion().EmpresaExtra().MonedaPrecioProducto10.IdMoneda, 0);
    EXPECT_EQ(Sesion().EmpresaExtra().BuscarImpuestosEn, "Producto");
    // The second argument is the price list number: 2 gives currency 9, and 11 lies beyond the
    // last list and gives an empty currency.
    EXPECT_EQ(LNMonedas::ObtenerMonedaPrecioProducto(Sesion().EmpresaExtra(), 2).IdMoneda, 9);
    EXPECT_EQ(LNMonedas::ObtenerMonedaPrecioProducto(Sesion().EmpresaExtra(), 11).IdMoneda, 0);
}

TEST_F(EmpresaActualTest, LasEmpresasSeLeenTodasYPorLasCajasDelUsuario)
{
    // User 7 has boxes in companies 5 and 6, and user 8 has one in company 2. The default box
    // yields the first pair; once it is set to box 3 and user 8, only company 2 remains.
    bd.Ejecutar("INSERT INTO idsInformacionVendedor (IdCaja, IdUsuarioVendedor, IdEmpresa, "
                "Usuario) VALUES (1, '7', 5, 'juan'), (2, '7', 6, 'juan'), (3, '8', 2, 'ana')");
    EXPECT_EQ(LNEmpresas::ObtenerEmpresas().size(), 4u);
    const auto ids = [](const AEmpresa& empresas) {
        QList<int> lista;
        for (const TEmpresa& e : empresas)
            lista << e.IdEmpresa;
        // Sorted before comparing, so the test does not depend on the order in which the companies
        // are returned.
        std::sort(lista.begin(), lista.end());
        return lista;
    };
    TCaja caja;
    EXPECT_EQ(ids(LNEmpresas::ObtenerIdEmpresasPorCajasUsuario(caja)), QList<int>({ 5, 6 }));
    caja.IdCaja = 3;
    caja.IdUsuarioVendedor = 8;
    EXPECT_EQ(ids(LNEmpresas::ObtenerIdEmpresasPorCajasUsuario(caja)), QList<int>({ 2 }));
}

class DescargaEmpresaTest : public EmpresaActualTest { };

TEST_F(DescargaEmpresaTest, LasExtrasDeLaEmpresaSeReemplazan)
{
    // The old row of company 1 has id 1 and the new one id 7, so the replacement goes by company
    // and not by row id. The row of company 2 must stay.
    bd.Ejecutar("INSERT INTO IdsEmpresasExtras (IdEmpresaExtra, IdEmpresa) VALUES (1, 1), (2, 2)");
    wsEmpresas::clEmpresaExtra extra;
    extra.IdEmpresaExtra = 7;
    extra.IdEmpresa = 1;
    extra.IdMonedaPrecioProducto1 = 3;
    extra.IdMonedaPrecioProducto10 = 4;
    extra.BuscarImpuestosEn = "Empresa";
    central.Responder("wsEmpresas.asmx", "ObtenerEmpresasExtra",
        std::vector { wsEmpresas::clEmpresaExtra(), extra });

    LNEmpresas::ActualizarEmpresasExtras(1);

    EXPECT_EQ(bd.Filas("SELECT IdEmpresaExtra, IdEmpresa, IdMonedaPrecioProducto1, "
                       "IdMonedaPrecioProducto10, BuscarImpuestosEn FROM IdsEmpresasExtras "
                       "ORDER BY 1"),
        QStringList({ "2|2|||", "7|1|3|4|Empresa" }));
    EXPECT_EQ(central.Peticiones().back().Parametro("idEmpresa")->texto, "1");
    EXPECT_FALSE(EstadoSincronizacion().ErrorDescarga());
}

TEST_F(DescargaEmpresaTest, LosImpuestosSeGuardanConLaEmpresaPedidaAunDadosDeBaja)
{
    bd.Ejecutar("INSERT INTO IdsEmpresasImpuestos (IdEmpresaImpuesto, IdEmpresa) VALUES (1, 2)");
    wsEmpresas::clProductoImpuestoComercial iva;
    // This id ends up in IdEmpresaImpuesto. The record is given no company, so the 2 in the stored
    // row comes from the argument of the call.
    iva.IdProductoImpuesto = 30;
    iva.Tipo = "Traslado";
    iva.Impuesto = "IVA";
    iva.TipoFactor = "Tasa";
    iva.TasaOCuota = soap::Decimal::DesdeTexto(QStringLiteral("0.160000"));
    iva.Orden = 1;
    // A tax marked as withdrawn is stored like any other; this download does not filter on the
    // flag.
    iva.Baja = true;
    central.Responder("wsEmpresas.asmx", "ObtenerImpuestosEmpresaPorEmpresa",
        std::vector { wsEmpresas::clProductoImpuestoComercial(), iva });

    LNEmpresas::ActualizarEmpesasImpuestos(2);

    EXPECT_EQ(bd.Filas("SELECT IdEmpresaImpuesto, IdEmpresa, Impuesto, TasaOCuota, Orden FROM "
                       "IdsEmpresasImpuestos"),
        QStringList({ "30|2|IVA|0.16|1" }));
}

TEST_F(DescargaEmpresaTest, UnaRespuestaInutilizableNoBorraNada)
{
    bd.Ejecutar("INSERT INTO IdsEmpresasImpuestos (IdEmpresaImpuesto, IdEmpresa) VALUES (1, 2)");
    // With only the status record the answer counts as unusable. The existing tax must survive and
    // the error flag must be set, so nothing may be deleted before the answer is known to contain
    // taxes.
    central.Responder("wsEmpresas.asmx", "ObtenerImpuestosEmpresaPorEmpresa",
        std::vector { wsEmpresas::clProductoImpuestoComercial() });

    LNEmpresas::ActualizarEmpesasImpuestos(2);

    EXPECT_EQ(bd.Filas("SELECT IdEmpresaImpuesto FROM IdsEmpresasImpuestos"), QStringList({ "1" }));
    EXPECT_TRUE(EstadoSincronizacion().ErrorDescarga());
}

}
