#include "sales/CambioVenta.h"

#include "app/EstadoAplicacion.h"

#include "support/Casos.h"
#include "support/ImpresionQt.h"

#include <gtest/gtest.h>

namespace {

struct CasoCambio : CasoTabla {
    APagoCapturado pagos;
    double saldo;
    std::vector<double> cambios;
};

const CasoCambio casosCambio[] = {
    { { "UnaFilaDeEfectivo" }, { { "Efectivo", "MXN", "500", "" } }, -67.9, { 67.9 } },
    { { "DosFilasElCambioSaleDeLaUltima" },
        { { "Efectivo", "MXN", "300", "" }, { "Efectivo", "MXN", "200", "" } }, -67.9,
        { 0, 67.9 } },
    { { "CambioMayorQueLaUltimaFila" },
        { { "Efectivo", "MXN", "100", "" }, { "EFECTIVO", "MXN", "20", "" } }, -70, { 50, 20 } },
    { { "TarjetaNoDaCambio" },
        { { "Efectivo", "MXN", "200", "" }, { "Tarjeta", "MXN", "200", "" } }, -50, { 50, 0 } },
    { { "SinCambio" }, { { "Efectivo", "MXN", "350.50", "" } }, 0, { 0 } },
    { { "SaldoPendiente" }, { { "Efectivo", "MXN", "100", "" } }, 250.5, { 0 } },
    { { "FilasVaciasONegativas" },
        { { "Efectivo", "MXN", " ", "" }, { "Efectivo", "MXN", "-5", "" },
            { "Efectivo", "MXN", "10", "" } },
        -3, { 0, 0, 3 } },
};

class RepartirCambioTest : public ::testing::TestWithParam<CasoCambio> {
protected:
    void SetUp() override { MascaraNumero = "#,##0.00"; }
};

TEST_P(RepartirCambioTest, ElCambioSeDaUnaSolaVez)
{
    const CasoCambio& caso = GetParam();
    EXPECT_EQ(RepartirCambio(caso.pagos, CambioDeSaldo(caso.saldo)), caso.cambios);
}

INSTANTIATE_TEST_SUITE_P(Casos, RepartirCambioTest, ::testing::ValuesIn(casosCambio), NombreCaso);

TEST(ImporteFilaTest, SoloImportesPositivos)
{
    EXPECT_EQ(ImporteFila({ "Efectivo", "MXN", " 12.5 ", "" }), 12.5);
    EXPECT_EQ(ImporteFila({ "Efectivo", "MXN", "  ", "" }), std::nullopt);
    EXPECT_EQ(ImporteFila({ "Efectivo", "MXN", "0", "" }), std::nullopt);
    EXPECT_EQ(ImporteFila({ "Efectivo", "MXN", "-5", "" }), std::nullopt);
    EXPECT_THROW(ImporteFila({ "Efectivo", "MXN", "doce", "" }), std::exception);
}

TEST(RestaCantidadeDeCambioTest, ElImporteMenosSuCambio)
{
    MascaraNumero = "#,##0.00";
    EXPECT_EQ(RestaCantidadeDeCambio(500, 67.9), 432.1);
    EXPECT_EQ(RestaCantidadeDeCambio(300, 0), 300);
}

}
