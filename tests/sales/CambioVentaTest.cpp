/*
 * Checks how the change of a sale is shared out among its payment rows and taken off their
 * amounts. Each table row gives the payments, the balance left after them and the change expected
 * from each payment; one parameterized test turns the balance into change and shares it out. The
 * plain tests below cover the pieces around it: reading a row's amount, telling cash from card,
 * and what a row keeps once its change is given.
 */
#include "sales/CambioVenta.h"

#include "core/BaseDatosTemporal.h"

#include "support/Casos.h"
#include "support/ImpresionQt.h"
#include "support/SesionPrueba.h"

#include <gtest/gtest.h>

namespace {

// Rows in pesos unless `tasas` gives each row's rate.
struct CasoCambio : CasoTabla {
    APagoCapturado pagos;
    // Negative when the customer paid too much: 500 paid for 432.10 leaves -67.9, so 67.9 goes
    // back. Zero or a positive balance gives no change.
    double saldo;
    // Expected change in the order of `pagos`, one value per payment. It is in pesos even for a
    // dollar row.
    std::vector<double> cambios;
    std::vector<double> tasas = {};
};

// Change leaves the peso cash rows from the last to the first, each giving at most its own amount,
// and only then the dollars; cards give none. With 100 and 20 paid and 70 to return, the last row
// gives its whole 20 and the first the other 50.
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
    // 30 x 17.50 = 525.00 for 432.10: 92.90 back in pesos from the dollars.
    { { "DolaresDanElCambioEnPesos" }, { { "Dólar", "USD", "30", "" } }, -92.9, { 92.9 },
        { 17.5 } },
    // 20 x 17.50 = 350.00 + 100 for 432.10: the 17.90 comes from the last cash row.
    { { "DolaresYEfectivoElCambioSaleDelUltimo" },
        { { "Dólar", "USD", "20", "" }, { "Efectivo", "MXN", "100", "" } }, -17.9, { 0, 17.9 },
        { 17.5, 1 } },
    // 10 x 17.50 = 175.00 + 20 for 95.00: 20 from the cash, the other 80 from the dollars.
    { { "CambioMayorQueElEfectivoSigueEnDolares" },
        { { "Dólar", "USD", "10", "" }, { "Efectivo", "MXN", "20", "" } }, -100, { 80, 20 },
        { 17.5, 1 } },
    // 100 pesos + 5 x 17.50 = 187.50 for 100.00: the 87.50 back in pesos comes out of the
    // pesos, though the dollars were typed after them.
    { { "PesosAntesQueDolaresDanElCambio" },
        { { "Efectivo", "MXN", "100", "" }, { "Dólar", "USD", "5", "" } }, -87.5, { 87.5, 0 },
        { 1, 17.5 } },
    // 50 pesos + 5 x 17.50 = 137.50 for 30.00: 107.50 back, 50 of it from the pesos and the
    // other 57.50 from the dollars.
    { { "PesosNoAlcanzanElRestoDeLosDolares" },
        { { "Efectivo", "MXN", "50", "" }, { "Dólar", "USD", "5", "" } }, -107.5, { 50, 57.5 },
        { 1, 17.5 } },
    { { "TarjetaEnPesosNoDaCambio" },
        { { "Dólar", "USD", "10", "" }, { "Tarjeta", "MXN", "200", "" } }, -30, { 30, 0 },
        { 17.5, 1 } },
};

class RepartirCambioTest : public ::testing::TestWithParam<CasoCambio> {
protected:
    void SetUp() override { IniciarSesionPrueba(1); }

    BaseDatosTemporal bd;
};

TEST_P(RepartirCambioTest, ElCambioSeDaUnaSolaVez)
{
    const CasoCambio& caso = GetParam();
    // Without rates each payment counts at 1. The parentheses ask for `size()` copies of 1; braces
    // would ask for a list of those values instead.
    const std::vector<double> tasas
        = caso.tasas.empty() ? std::vector<double>(caso.pagos.size(), 1) : caso.tasas;
    // Vector equality checks the length and compares each double exactly, so a rounding residue in
    // the change fails the case.
    EXPECT_EQ(RepartirCambio(caso.pagos, tasas, "MXN", CambioDeSaldo(caso.saldo)), caso.cambios);
}

INSTANTIATE_TEST_SUITE_P(Casos, RepartirCambioTest, ::testing::ValuesIn(casosCambio), NombreCaso);

TEST(ImporteFilaTest, SoloImportesPositivos)
{
    EXPECT_EQ(ImporteFila({ "Efectivo", "MXN", " 12.5 ", "" }), 12.5);
    // A blank amount is a row not filled in and gives no value, as zero and negatives do; text
    // that is not a number throws instead.
    EXPECT_EQ(ImporteFila({ "Efectivo", "MXN", "  ", "" }), std::nullopt);
    EXPECT_EQ(ImporteFila({ "Efectivo", "MXN", "0", "" }), std::nullopt);
    EXPECT_EQ(ImporteFila({ "Efectivo", "MXN", "-5", "" }), std::nullopt);
    EXPECT_THROW(ImporteFila({ "Efectivo", "MXN", "doce", "" }), std::exception);
}

TEST(RestaCantidadeDeCambioTest, ElImporteMenosSuCambio)
{
    const BaseDatosTemporal bd;
    IniciarSesionPrueba(1);
    // With no third argument the change comes off in the row's own currency: 500 - 67.9 = 432.1.
    EXPECT_EQ(RestaCantidadeDeCambio(500, 67.9), 432.1);
    EXPECT_EQ(RestaCantidadeDeCambio(300, 0), 300);
    // 92.90 pesos at 17.50 are 5.308... dollars: 30 - 5.31 kept.
    EXPECT_EQ(RestaCantidadeDeCambio(30, 92.9, 17.5), 24.69);
}

TEST(EsFilaEfectivoTest, EfectivoPorNombreOMonedaExtranjera)
{
    // The arguments are the payment's name, its currency and the local currency. The name matches
    // in any case and with more text after it; a row named otherwise still counts when its
    // currency is not the local one, as the dollars do.
    EXPECT_TRUE(EsFilaEfectivo("Efectivo", "MXN", "MXN"));
    EXPECT_TRUE(EsFilaEfectivo("EFECTIVO caja", "MXN", "MXN"));
    EXPECT_TRUE(EsFilaEfectivo("Dólar", "USD", "MXN"));
    EXPECT_FALSE(EsFilaEfectivo("Tarjeta", "MXN", "MXN"));
}

}
