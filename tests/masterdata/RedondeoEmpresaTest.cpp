/*
 * Checks that RedondearDecimalesEmpresa gives, bit for bit, the double obtained by writing a value
 * with the session's numeric mask and reading the text back. One list of edge cases, ties and
 * pseudo-random amounts runs under four companies, whose decimals the fixture stores before a test
 * starts its session. A second test changes company midway, so a number of decimals kept from the
 * earlier session would show.
 */
#include "masterdata/RedondeoEmpresa.h"
#include "core/Sesion.h"

#include "core/BaseDatosTemporal.h"
#include "platform/rtl/Mascaras.h"
#include "platform/rtl/Numeros.h"
#include "support/SesionPrueba.h"

#include <gtest/gtest.h>

#include <bit>
#include <cstdint>
#include <random>
#include <vector>

namespace {

// The rounding as the text round trip gives it: the mask without "," and the text read back.
double PorTexto(double valor)
{
    return StrToFloat(FormatFloat(QString(Sesion().MascaraNumero()).remove(u','), valor));
}

std::vector<double> Valores()
{
    std::vector<double> valores { 0.0, -0.0, 0.5, 1.5, 2.5, -0.5, -2.5, 1.005, 2.675, -2.675,
        1.0049999999999999, 0.1 + 0.2, 1.45, 8.345, 1e-20, -1e-20, 0.0049999, -0.0049999,
        123456789012.345, 99999999999999.995, 1e17, -1e17, 9.99999999999999e17, 1e18, 2e20 };
    // every thousandth around zero: the x.xx5 halves and their neighbours
    for (int n = -30000; n <= 30000; ++n)
        valores.push_back(n / 1000.0);
    for (int n = 0; n < 20000; ++n) {
        const double centavos = n * 7919.0 / 100;
        // For n = 1, centavos is 79.19 and this adds 79.195, a tie at two decimals; the last n
        // reaches 1583720.81.
        valores.push_back(centavos + 0.005);
        valores.push_back(-centavos - 0.005);
        valores.push_back(centavos * 1.16);
        valores.push_back(centavos / 3);
    }
    // The fixed seed repeats the engine's sequence, so a value reported by one run can be found
    // again in the next.
    std::mt19937_64 azar(49);
    std::uniform_real_distribution<double> importe(-1e7, 1e7);
    for (int n = 0; n < 20000; ++n)
        valores.push_back(importe(azar));
    return valores;
}

// Companies 1 to 4 round to 0, 2, 3 and 4 decimals.
class RedondeoPorEmpresaTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        bd.Ejecutar("INSERT INTO IdsEmpresa (IdEmpresa, NumeroDecimales) VALUES (1, 0), (2, 2), "
                    "(3, 3), (4, 4)");
    }

    // Every value rounded as the text of the current mask gives it.
    static void CompararConElTexto(const std::vector<double>& valores)
    {
        int distintos = 0;
        for (const double v : valores) {
            // The bits are compared because == holds 0.0 and -0.0 equal, and a lost sign would
            // pass unseen.
            const bool igual = std::bit_cast<std::uint64_t>(RedondearDecimalesEmpresa(v))
                == std::bit_cast<std::uint64_t>(PorTexto(v));
            // Each difference is counted but only the first five are printed; the check after the
            // loop gives the total.
            if (!igual && ++distintos <= 5)
                ADD_FAILURE() << "valor " << QString::number(v, 'g', 17).toStdString();
        }
        EXPECT_EQ(distintos, 0);
    }

    BaseDatosTemporal bd;
};

TEST_F(RedondeoPorEmpresaTest, DaLoMismoQueLeerElTextoDeLaMascara)
{
    const std::vector<double> valores = Valores();
    for (const int empresa : { 1, 2, 3, 4 }) {
        SCOPED_TRACE(empresa);
        IniciarSesionPrueba(empresa);
        CompararConElTexto(valores);
    }
}

TEST_F(RedondeoPorEmpresaTest, SigueElCambioDeEmpresa)
{
    IniciarSesionPrueba(2);
    EXPECT_EQ(RedondearDecimalesEmpresa(8.345), 8.35);
    IniciarSesionPrueba(1);
    // With 0 decimals a tie goes away from zero: 8.5 gives 9, where rounding half to even would
    // give 8.
    EXPECT_EQ(RedondearDecimalesEmpresa(8.5), 9);
    EXPECT_EQ(RedondearDecimalesEmpresa(-8.5), -9);
}

}
