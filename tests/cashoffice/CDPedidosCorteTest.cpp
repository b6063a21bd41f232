/*
 * Checks the figures of a register cut and the guard that decides whether a cut may go on, over
 * the sales that VentasCorte seeds. Each total is called alone with the window from Ventana() and
 * compared with a value worked by hand, and then all are compared with ObtenerTotalesCorte, which
 * gives them together. Other tests move a sale or the last cut to show what enters the window.
 * Ventana() reads the last cut from the database, so rows that affect it must change before it is
 * called.
 */
#include "cashoffice/CDPedidosCorte.h"

#include "VentasCorte.h"
#include "support/Casos.h"

#include <functional>

namespace {

struct CasoTotal : CasoTabla {
    // Holds one CDPedidos function per case; counts are converted to double so that they share the
    // table with amounts.
    std::function<double(const TVentanaCorte&)> total;
    double esperado;
};

class CDPedidosCorteTotales : public VentasCorte,
                              public ::testing::WithParamInterface<CasoTotal> { };

// Expected values worked from the seeded rows (see VentasCorte.h).
const CasoTotal CasosTotales[] = {
    { { "VentasCompletadasYCanceladasConAmbosLimites" }, CDPedidos::ContarVentasCorte, 11 },
    { { "VentasCompletadas" }, CDPedidos::ContarVentasCompletadasCorte, 10 },
    { { "VentasCanceladas" }, CDPedidos::ContarVentasCanceladasCorte, 1 },
    { { "ImporteConLineasRedondeadasPorTipoDeCambio" }, CDPedidos::SumarImporteVentasCorte,
        100.00 + 50.00 + 5.71 * 17.5 + 200 + 160 + 777 + 10 + 20 + 300 + 400 + 100 },
    { { "ImporteCancelado" }, CDPedidos::SumarImporteVentasCanceladasCorte, 70 },
    { { "CambioConVentasAbiertasSinCanceladas" }, CDPedidos::SumarCambioEfectivoCorte,
        50 + 25 + 20 + 5 },
    // Every payment counts, on a charge marked "SI" or not: sale 15 owes 400 - 50. The nearest
    // conversion of sale 16's charge pays 5.88 x 17 = 99.96 of its 100: 0.04 owed.
    { { "CreditoPendienteRestaTodosLosPagos" }, CDPedidos::SumarVentasCreditoCorte,
        (300 - 100) + (400 - 50) + (100 - 99.96) },
};

TEST_P(CDPedidosCorteTotales, SumaLaVentanaDelCorte)
{
    // The tolerance absorbs binary rounding in sums such as 5.71 x 17.5 = 99.925, yet is far below
    // a cent, so a line rounded differently still fails.
    EXPECT_NEAR(GetParam().esperado, GetParam().total(Ventana()), 1e-9);
}

INSTANTIATE_TEST_SUITE_P(
    Tabla, CDPedidosCorteTotales, ::testing::ValuesIn(CasosTotales), NombreCaso);

class CDPedidosCorteTest : public VentasCorte { };

TEST_F(CDPedidosCorteTest, LosTotalesJuntosSonLosDeCadaProcedimiento)
{
    const TVentanaCorte ventana = Ventana();
    // Compared with exact equality, amounts included: the separate functions and the joint one
    // must give the very same double, or two places could show different figures for one cut.
    const TTotalesCorte totales = ObtenerTotalesCorte(ventana);
    EXPECT_EQ(CDPedidos::ContarVentasCompletadasCorte(ventana), totales.VentasCompletadas);
    EXPECT_EQ(CDPedidos::ContarVentasCanceladasCorte(ventana), totales.VentasCanceladas);
    EXPECT_EQ(CDPedidos::SumarImporteVentasCorte(ventana), totales.ImporteVentas);
    EXPECT_EQ(CDPedidos::SumarImporteVentasCanceladasCorte(ventana), totales.ImporteCancelado);
    EXPECT_EQ(CDPedidos::SumarCambioEfectivoCorte(ventana), totales.CambioEfectivo);
    EXPECT_EQ(CDPedidos::SumarVentasCreditoCorte(ventana), totales.CreditoPendiente);
}

TEST_F(CDPedidosCorteTest, UnaVentaGuardadaTrasElInstanteDelCorteNoEntra)
{
    const TVentanaCorte ventana = Ventana();
    const int antes = CDPedidos::ContarVentasCorte(ventana);
    // The same window is used before and after, so its upper limit stays fixed and a sale dated
    // past it must not change the count.
    Venta(40, "2024-03-05 12:00:02", 2, { 10 });
    EXPECT_EQ(antes, CDPedidos::ContarVentasCorte(ventana));
}

TEST_F(CDPedidosCorteTest, UnaCajaSinCorteCuentaDesde1900)
{
    // With no earlier cut there is no date to start from, and the lower limit falls back to the
    // first day of 1900. The count stays at 11, so the wider window brings in no other seeded
    // sale.
    bd.Ejecutar("DELETE FROM IdsCortesEncabezado WHERE IdCaja = 3");
    EXPECT_EQ(QDateTime(QDate(1900, 1, 1), QTime(0, 0)), Ventana().Desde);
    EXPECT_EQ(11, CDPedidos::ContarVentasCorte(Ventana()));
}

// Sale 10 was held (open) at the last cut, which neither counted nor marked it; paid since, it
// is counted by this cut, and once this cut marks it by no other.
TEST_F(CDPedidosCorteTest, UnaVentaEnEsperaAlUltimoCorteYPagadaDespuesEntraEnEsteCorte)
{
    bd.Ejecutar("UPDATE IdsPedidos SET IdEstatus = '1' WHERE ID = 10");
    // The sale is open here, so this is the count without it; paying it must add exactly one, and
    // marking it as cut must take that one away again.
    const int abierta = CDPedidos::ContarVentasCompletadasCorte(Ventana());
    bd.Ejecutar("UPDATE IdsPedidos SET IdEstatus = '2' WHERE ID = 10");

    EXPECT_EQ(abierta + 1, CDPedidos::ContarVentasCompletadasCorte(Ventana()));
    bd.Ejecutar("UPDATE IdsPedidos SET CorteCajaRealizado = 1 WHERE ID = 10");
    EXPECT_EQ(abierta, CDPedidos::ContarVentasCompletadasCorte(Ventana()));
}

struct CasoGuarda : CasoTabla {
    const char* valor; // nullptr: no setting row
    // Never null, as the test reads its first character to tell whether there is SQL to run.
    const char* cambio; // SQL run before the check, may be empty
    bool permitido;
};

class CDPedidosCorteGuarda : public VentasCorte,
                             public ::testing::WithParamInterface<CasoGuarda> { };

// A missing setting allows the cut, and so do "-1" and "True"; "0" and "False" block it only while
// an open sale falls in the window. Sale 5 is that sale: dated before the last cut, or moved to
// warehouse 6, it no longer blocks. The last case stores a "0" for company 2, which must not reach
// company 1.
const CasoGuarda CasosGuarda[] = {
    { { "SinAjustePermite" }, nullptr, "", true },
    { { "AjusteVerdaderoPermite" }, "-1", "", true },
    { { "AjusteTrueTextoPermite" }, "True", "", true },
    { { "AjusteFalsoConVentaAbiertaBloquea" }, "0", "", false },
    { { "AjusteFalseTextoConVentaAbiertaBloquea" }, "False", "", false },
    { { "AbiertaAntesDelUltimoCortePermite" }, "0",
        "UPDATE IdsPedidos SET Fecha = '2024-03-04 17:00:00' WHERE ID = 5", true },
    { { "AbiertaDeOtroAlmacenPermite" }, "0", "UPDATE IdsPedidos SET IdAlmacen = 6 WHERE ID = 5",
        true },
    { { "AjusteDeOtraEmpresaNoCuenta" }, nullptr,
        "INSERT INTO Configuraciones (Configuracion, Valor, IdEmpresa) VALUES "
        "('GenerarCorteCajaSiHayVentasAbiertas', '0', 2)",
        true },
};

TEST_P(CDPedidosCorteGuarda, DecideSiElCorteSigue)
{
    const CasoGuarda& caso = GetParam();
    if (caso.valor)
        bd.Ejecutar(QString("INSERT INTO Configuraciones (Configuracion, Valor, IdEmpresa) VALUES "
                            "('GenerarCorteCajaSiHayVentasAbiertas', '%1', 1)")
                        .arg(caso.valor));
    if (*caso.cambio)
        bd.Ejecutar(caso.cambio);
    // The window is built after the case's SQL so that it sees the changed rows.
    EXPECT_EQ(caso.permitido, CDPedidos::ValidarVentasAbiertasCorte(Ventana()));
}

INSTANTIATE_TEST_SUITE_P(Tabla, CDPedidosCorteGuarda, ::testing::ValuesIn(CasosGuarda), NombreCaso);

}
