#include "cashoffice/CDSkimsCorte.h"

#include "VentasCorte.h"
#include "cashoffice/Cajon.h"
#include "cashoffice/LNTurnos.h"

namespace {

class CDSkimsCorteTest : public VentasCorte { };

// Cash of the window's completed sales (see VentasCorte.h): 150 (200 less 50), 5.71 x 17.5 =
// 99.925 (the 5.71 dollars the drawer holds for the 99.93 charged), 50 + 10 x 17.5 - 25, 80
// (cash only), 777, 10, 100.
constexpr double EfectivoVentas = 150 + 99.925 + (50 + 175 - 25) + 80 + 777 + 10 + 100;

// Every skim of the open shift that no cut took counts, the 1000 dated before the last cut's date
// as well: a clock never drops a deposit.
TEST_F(CDSkimsCorteTest, EntregaVentasMasDepositosConvertidosMenosRetiros)
{
    CDSkims::CalcularEfectivoEnCaja(Ventana());
    EXPECT_NEAR(500 + 10 * 17.5 + 100 + 1000, Cajon().TotalDepositosCorte(), 1e-9);
    EXPECT_NEAR(200, Cajon().TotalRetirosCorte(), 1e-9);
    EXPECT_EQ(6, Cajon().CantidadSkimsCorte());
    EXPECT_NEAR(1775 + EfectivoVentas - 200, Cajon().EfectivoAEntregarCorte(), 1e-9);
}

// Once the shift is closed the gate finds none, and the skims counted before are dropped.
TEST_F(CDSkimsCorteTest, SinTurnoSoloCuentanLasVentas)
{
    CDSkims::CalcularEfectivoEnCaja(Ventana());
    ASSERT_EQ(6, Cajon().CantidadSkimsCorte());
    ASSERT_TRUE(LNTurnos::CerrarTurno(Cajon().TurnoActual()));
    ASSERT_FALSE(ValidarAbrirCaja());

    CDSkims::CalcularEfectivoEnCaja(Ventana());
    EXPECT_EQ(0, Cajon().CantidadSkimsCorte());
    EXPECT_EQ(0, Cajon().TotalDepositosCorte());
    EXPECT_EQ(0, Cajon().TotalRetirosCorte());
    EXPECT_NEAR(EfectivoVentas, Cajon().EfectivoAEntregarCorte(), 1e-9);
}

TEST_F(CDSkimsCorteTest, UnDepositoEnDolaresSeConvierteConSuTipoDeCambio)
{
    bd.Ejecutar("DELETE FROM IdsSkims WHERE NOT (ClaveMoneda = 'USD')");
    CDSkims::CalcularEfectivoEnCaja(Ventana());
    EXPECT_NEAR(175, Cajon().TotalDepositosCorte(), 1e-9);
    EXPECT_EQ(1, Cajon().CantidadSkimsCorte());
}

// The skims a cut takes are chosen by their mark, never by their date.
TEST_F(CDSkimsCorteTest, LaFechaDelSkimNoDecideSiCuenta)
{
    bd.Ejecutar("UPDATE IdsSkims SET Fecha = 'ayer' WHERE IdSkim = 1");
    CDSkims::CalcularEfectivoEnCaja(Ventana());
    EXPECT_NEAR(1775, Cajon().TotalDepositosCorte(), 1e-9);
}

}
