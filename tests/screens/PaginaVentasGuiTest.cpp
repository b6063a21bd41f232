#include "EstacionVentas.h"

#include "screens/PanelImpuestosVenta.h"
#include "screens/RejillaVenta.h"

#include <QLabel>
#include <QTest>

namespace {

class PaginaVentasGuiTest : public EstacionVentas { };

TEST_F(PaginaVentasGuiTest, EscanearUnCodigoMuestraLaFilaLosTotalesYLaLetra)
{
    Escanear("3*7501");

    EXPECT_EQ(Columna(0), QStringList({ "P11" }));
    EXPECT_EQ(Columna(2), QStringList({ "3.00" }));
    EXPECT_EQ(Pagina()->lblDatoSubTotal->text(), "300.00");
    EXPECT_EQ(Pagina()->lblDatoIva->text(), "48.00");
    EXPECT_EQ(Pagina()->lblDatoTotal->text(), "348.00");
    EXPECT_EQ(
        Pagina()->lblDatoimporteConLetra->text(), "TRESCIENTOS CUARENTA Y OCHO PESOS 00/100 MXN");
    EXPECT_EQ(Pagina()->lblEstatusVenta->text(), "ABIERTO");
    EXPECT_EQ(Pagina()->edtCodigoEscaner->text(), "");
    EXPECT_TRUE(Pagina()->spdbtnConfirmarVenta->isEnabled());
    const auto* importe
        = Pagina()->PanelImpuestos->findChild<QLabel*>("lblImporteTrasladadoIVA016");
    ASSERT_NE(importe, nullptr);
    EXPECT_EQ(importe->text(), "48.00");
    Pagina()->grab().save(QStringLiteral("/tmp/f3b-pagina.png"));
}

}
