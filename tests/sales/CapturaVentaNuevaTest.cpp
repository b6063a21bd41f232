/*
 * Checks how a sale in progress is stored when a new one is started, and how the rows of the tax
 * panel are handed over for saving. The fixture adds the order statuses and the series and folio
 * of the register. NuevaVenta is then checked on both sides: the rows it wrote, and the sale, grid
 * and panel it left empty.
 */
#include "CapturaVentaPrueba.h"
#include "sales/VentaEnCurso.h"
#include "support/Casos.h"
#include "support/SesionPrueba.h"

namespace {

// Register 1 numbers the sales of company 1.
class CapturaVentaNuevaTest : public CapturaVentaPrueba {
protected:
    void SetUp() override
    {
        CapturaVentaPrueba::SetUp();
        bd.Ejecutar("INSERT INTO idsEstatusPedido VALUES ('1', 'ABIERTO'), ('2', 'PAGADO'), "
                    "('3', 'CANCELADO')");
        bd.Ejecutar("UPDATE idsInformacionVendedor SET SerieVenta = 'A', FolioVenta = '15'");
        // The session opened by the base SetUp began before the series and folio were written, so
        // it is opened again with them in place.
        IniciarSesionPrueba(1, "Caja 1");
    }
};

struct CasoNuevaVenta : CasoTabla {
    int enEspera;
    const char* ventas; // the stored open sales: lines
};

// Status 1 with its two lines is stored for a fresh sale. A sale that came from the waiting list,
// here number 5, must not be written a second time.
const CasoNuevaVenta CasosNuevaVenta[] = {
    { { "LasLineasQuedanComoVentaAbierta" }, 0, "1|2" },
    { { "UnaVentaEnEsperaNoSeDuplica" }, 5, "" },
};

class NuevaVentaTest : public CapturaVentaNuevaTest,
                       public ::testing::WithParamInterface<CasoNuevaVenta> { };

TEST_P(NuevaVentaTest, GuardaLaVentaAbiertaYEmpiezaOtra)
{
    Impuesto(11, "'Trasladado', 'IVA', 'Tasa', 0.16, 'Desglosar', 'Afecta SubTotal', 1");
    Captura().EntradaCodigo("7501", Entrada());
    Captura().EntradaCodigo("7502", Entrada());
    // "7502" is the code of product 12 and also the barcode of product 13; the choice settles on
    // product 12, the second line of the sale.
    Captura().ElegirProducto(12, Entrada(), false);
    venta.DescuentoGlobalActual = 3;
    venta.IdVentaEnEspera = GetParam().enEspera;

    Captura().NuevaVenta("sin bolsa");

    EXPECT_EQ(bd.Filas("SELECT p.IdEstatus || '|' || COUNT(d.ID) FROM IdsPedidos p JOIN "
                       "IdsPedidosDetalle d ON d.IDPEd = p.ID GROUP BY p.ID")
                  .join(','),
        GetParam().ventas);
    EXPECT_EQ(Captura().Modelo().rowCount(), 0);
    EXPECT_TRUE(venta.DetallesVentaActual.empty());
    EXPECT_EQ(Captura().ModeloImpuestos().rowCount(), 0);
    EXPECT_EQ(venta.DescuentoGlobalActual, 0);
    EXPECT_EQ(venta.IdVentaEnEspera, 0);
    EXPECT_EQ(Captura().Totales().TextoTotal, "$0");
}

INSTANTIATE_TEST_SUITE_P(Casos, NuevaVentaTest, ::testing::ValuesIn(CasosNuevaVenta), NombreCaso);

TEST_F(CapturaVentaNuevaTest, LasFilasDelPanelSeGuardanConSuTitulo)
{
    Impuesto(11, "'Trasladado', 'IVA', 'Tasa', 0.16, 'Desglosar', 'Afecta SubTotal', 1");
    Captura().EntradaCodigo("2*7501", Entrada());

    const AImpuestoDesglosado impuestos = Captura().ImpuestosDesglosados();

    // Two units at 90.00 give a base of 180.00, and 16 % of it is 28.80. The name handed over is
    // the title shown in the panel, not the component name.
    ASSERT_EQ(impuestos.size(), 1u);
    EXPECT_EQ(impuestos[0].Nombre, "IVA 16% $");
    EXPECT_DOUBLE_EQ(impuestos[0].Importe, 28.8);
    EXPECT_EQ(Captura().Totales().TextoIVA, "28.80");
}

}
