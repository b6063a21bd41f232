#include "EstacionVentaAgil.h"
#include "PromocionPrueba.h"

#include "support/Casos.h"

#include <QLabel>

namespace {

// A promotion of 5.00 off each unit of P11 (100.00, no tax) for one customer only, open all of
// 2024. The agile sale's customer is C7.
struct CasoPromocionAgil : CasoTabla {
    int cliente; // the customer the promotion is for
    const char* linea; // the line as the list shows it
    const char* total; // lblTotalVentaAgil
    const char* detalle; // stored line: product, quantity, discount, total
};

// 2 x 100.00 = 200.00; 5.00 off each of the 2 units is 10.00 off: 190.00.
const CasoPromocionAgil CasosPromocionAgil[] = {
    { { "DelClienteDeLaVenta" }, 7, "recContainer1 $190.00", "$190.00 MXN", "11|2|10|190" },
    { { "DeOtroCliente" }, 8, "recContainer1 $200.00", "$200.00 MXN", "11|2|0|200" },
};

class PaginaVentaAgilPromocionesGuiTest : public EstacionVentaAgil,
                                          public ::testing::WithParamInterface<CasoPromocionAgil> {
protected:
    void SetUp() override
    {
        EstacionVentaAgil::SetUp();
        PromocionDeClienteYProducto(bd, 1, 5, 0, 11, GetParam().cliente, 2024);
    }
};

TEST_P(PaginaVentaAgilPromocionesGuiTest, LaPromocionDeUnClienteEsLaDelClienteDeLaVentaAgil)
{
    const CasoPromocionAgil& caso = GetParam();

    Capturar("2*P11");

    EXPECT_EQ(TextosLineas(), QStringList { caso.linea });
    EXPECT_EQ(Pagina()->lblTotalVentaAgil->text(), caso.total);
    EXPECT_EQ(bd.Filas("SELECT IDPRoducto, Cantidad, ImporteDescuento, Total FROM "
                       "IdsPedidosDetalle"),
        QStringList { caso.detalle });
}

INSTANTIATE_TEST_SUITE_P(
    Casos, PaginaVentaAgilPromocionesGuiTest, ::testing::ValuesIn(CasosPromocionAgil), NombreCaso);

// "3 for 200.00" on P11 (100.00, no tax) for C7: 100.00 off 300.00 is 33.333...%. The line shows
// and stores 33.33 and charges 200.00 to the cent (33.33 % would leave 300 x 0.6667 = 200.01).
class PromocionTercioAgilGuiTest : public EstacionVentaAgil {
protected:
    void SetUp() override
    {
        EstacionVentaAgil::SetUp();
        PromocionDeClienteYProducto(bd, 6, 200, 3, 11, 7, 2024);
    }
};

TEST_F(PromocionTercioAgilGuiTest, ElPorcentajeSeMuestraYGuardaConDosDecimales)
{
    Capturar("3*P11");

    TListaVentaAgil& lista = Pagina()->Lineas();
    ASSERT_EQ(lista.Cantidad(), 1);
    EXPECT_EQ(lista.EtiquetasDescuentoAgil[0]->text(), "33.33% de descuento");
    EXPECT_EQ(Pagina()->lblTotalVentaAgil->text(), "$200.00 MXN");
    EXPECT_EQ(bd.Filas("SELECT Cantidad, PorcDescuento, ImporteDescuento, Total FROM "
                       "IdsPedidosDetalle"),
        QStringList { "3|33.33|100|200" });
}

}
