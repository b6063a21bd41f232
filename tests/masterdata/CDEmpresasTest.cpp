#include "masterdata/LNEmpresas.h"
#include "masterdata/LNMonedas.h"

#include "app/BaseDatosTemporal.h"
#include "platform/ui/Mensajes.h"

#include "support/Casos.h"

#include <gtest/gtest.h>

namespace {

struct CasoDecimales : CasoTabla {
    const char* insercion; // company 1, or nothing
    const char* numero;
    const char* moneda;
};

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

class CantidadDecimalesTest : public ::testing::TestWithParam<CasoDecimales> {
protected:
    BaseDatosTemporal bd;
};

TEST_P(CantidadDecimalesTest, LasMascarasSiguenLosDecimalesDeLaEmpresa)
{
    if (*GetParam().insercion)
        bd.Ejecutar(GetParam().insercion);
    MascaraNumero = MascaraMoneda = "sin cambiar";
    LNEmpresas::ObtenerCantidadDecimales(1);
    EXPECT_EQ(MascaraNumero, GetParam().numero);
    EXPECT_EQ(MascaraMoneda, GetParam().moneda);
}

INSTANTIATE_TEST_SUITE_P(
    Casos, CantidadDecimalesTest, ::testing::ValuesIn(casosDecimales), NombreCaso);

class EmpresaActualTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        bd.Ejecutar("INSERT INTO IdsEmpresa (IdEmpresa, Nombre, IdMoneda, IdTipoLicencia, "
                    "FacturacionGlobal) VALUES (1, 'Uno', 3, NULL, 0), (2, 'Dos', 4, 1, 0), "
                    "(5, 'Cinco', 4, 2, -1), (6, 'Seis', 4, 2, 0)");
        bd.Ejecutar("INSERT INTO IdsMonedas (IdMoneda, Clave, DescripcionPlural, ParaCobro, "
                    "ParaCambio) VALUES (3, 'MXN', 'Pesos', '-1', '0'), (4, 'USD', 'Dólares', "
                    "'-1', '-1')");
        MonedaBase = {};
        MonedaVenta = {};
        TipoEmpresa = 9;
        ValorTipoCambioVenta = 0;
    }

    BaseDatosTemporal bd;
    ContestadorMensajes mensajes;
};

TEST_F(EmpresaActualTest, LaEmpresaActualDaLaMonedaBaseYElTipoUnoCuandoEstaVacio)
{
    IdEmpresaActual = 1;
    LNEmpresas::MostrarLeyendaEmpresa(1);
    EXPECT_EQ(MonedaBase.IdMoneda, 3);
    EXPECT_EQ(TipoEmpresa, 1);

    LNMonedas::ObtenerDatosMonedaPorIdMoneda(MonedaBase.IdMoneda);
    EXPECT_EQ(MonedaBase.Clave, "MXN");
    EXPECT_EQ(MonedaBase.DescripcionPlural, "Pesos");
    EXPECT_EQ(ValorTipoCambioVenta, 1.0);
    EXPECT_EQ(mensajes.Textos(), QStringList());
}

TEST_F(EmpresaActualTest, SinFilaNadaCambia)
{
    IdEmpresaActual = 8;
    LNEmpresas::MostrarLeyendaEmpresa(8);
    LNMonedas::ObtenerDatosMonedaPorIdMoneda(7);
    LNMonedas::ObtenerDatosMonedaPorIdMoneda(0);
    EXPECT_EQ(MonedaBase.IdMoneda, 0);
    EXPECT_EQ(MonedaBase.Clave, "");
    EXPECT_EQ(TipoEmpresa, 9);
    EXPECT_EQ(ValorTipoCambioVenta, 0.0);
}

TEST_F(EmpresaActualTest, LaMonedaDelClienteCambiaLaMonedaDeVenta)
{
    MonedaBase.IdMoneda = 3;
    LNMonedas::ObtenerDatosMonedaCliente(4);
    EXPECT_EQ(MonedaVenta.IdMoneda, 4);
    EXPECT_EQ(MonedaVenta.Clave, "USD");
    EXPECT_TRUE(MonedaVenta.ParaCobro);
    EXPECT_TRUE(MonedaVenta.ParaCambio);
    EXPECT_EQ(ValorTipoCambioVenta, 0.0);

    LNMonedas::ObtenerDatosMonedaCliente(3);
    EXPECT_EQ(MonedaVenta.Clave, "MXN");
    EXPECT_FALSE(MonedaVenta.ParaCambio);
    EXPECT_EQ(ValorTipoCambioVenta, 1.0);
}

struct CasoFacturacion : CasoTabla {
    int idEmpresa;
    int tipo;
    bool facturacionGlobal;
};

const CasoFacturacion casosFacturacion[] = {
    { { "TipoVacioTomaSuColumna" }, 1, 0, false },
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
    EXPECT_EQ(empresa.IdEmpresa, GetParam().idEmpresa == 7 ? 0 : GetParam().idEmpresa);
    EXPECT_EQ(empresa.TipoLicencia, GetParam().tipo);
    EXPECT_EQ(empresa.FacturacionGlobal, GetParam().facturacionGlobal);
}

INSTANTIATE_TEST_SUITE_P(
    Casos, EmpresaPorIdTest, ::testing::ValuesIn(casosFacturacion), NombreCaso);

}
