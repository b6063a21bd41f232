/*
 * Drives the reference box of the agile sale page through its own buttons and checks what reaches
 * the order table. One test accepts a reference before or after the sale opens and also compares
 * the sale in memory; the other cancels a second edit over a reference already stored.
 */
#include "EstacionVentaAgil.h"

#include "sales/VentaEnCurso.h"
#include "screens/ReferenciaVentaAgil.h"
#include "support/Casos.h"

#include <gtest/gtest.h>

namespace {

// "Referencia" typed before the first product or once the sale is open.
struct CasoReferencia : CasoTabla {
    bool ventaAbierta; // the first product goes on before the reference is typed
};

const CasoReferencia CasosReferencia[] = {
    { { "AntesDeLaVenta" }, false },
    { { "ConLaVentaAbierta" }, true },
};

class ReferenciaVentaAgilTest : public EstacionVentaAgil,
                                public ::testing::WithParamInterface<CasoReferencia> { };

TEST_P(ReferenciaVentaAgilTest, LaReferenciaAceptadaQuedaEnLaVenta)
{
    if (GetParam().ventaAbierta)
        Capturar("P11");
    TReferenciaVentaAgil* referencia = Pagina()->RecFondoReferenciaVentaAgil;

    Pagina()->spdbtnReferenciaVentaAgilClick();
    // The surrounding blanks are deliberate: the row and the sale in memory must both hold "OC-77"
    // without them.
    referencia->edtReferenciaVentaAgil->setText("  OC-77 ");
    referencia->Aceptar->click();
    // With no sale open yet, this is the first product, so the accepted reference must survive
    // until the order row exists; with P11 already in, it must survive a further line.
    Capturar("P12");

    EXPECT_TRUE(referencia->isHidden());
    EXPECT_EQ(bd.Filas("SELECT Referencia FROM IdsPedidos"), QStringList({ "OC-77" }));
    EXPECT_EQ(Pagina()->Venta().PedidoVentaAgil.Referencia, "OC-77");
}

INSTANTIATE_TEST_SUITE_P(
    Casos, ReferenciaVentaAgilTest, ::testing::ValuesIn(CasosReferencia), NombreCaso);

// "Cancelar" leaves the stored reference of an open sale as it was.
class ReferenciaGuardadaTest : public EstacionVentaAgil { };

TEST_F(ReferenciaGuardadaTest, CancelarNoCambiaLaReferenciaGuardada)
{
    TReferenciaVentaAgil* referencia = Pagina()->RecFondoReferenciaVentaAgil;
    Pagina()->spdbtnReferenciaVentaAgilClick();
    referencia->edtReferenciaVentaAgil->setText("OC-77");
    referencia->Aceptar->click();
    Capturar("P11");

    Pagina()->spdbtnReferenciaVentaAgilClick();
    referencia->edtReferenciaVentaAgil->setText("OC-99");
    referencia->Cancelar->click();

    EXPECT_EQ(bd.Filas("SELECT Referencia FROM IdsPedidos"), QStringList({ "OC-77" }));
}

}
