#include "EstacionVentas.h"
#include "PromocionPrueba.h"

#include "platform/rtl/Reloj.h"
#include "platform/ui/Trabajadores.h"
#include "sales/ModeloDatosVenta.h"
#include "sales/VentaEnCurso.h"
#include "support/Casos.h"

#include <QLabel>

namespace {

// A promotion for product `producto` only, for customer 7, accumulative, open all of 2026.
struct CasoPromocion : CasoTabla {
    int tipo; // 1 amount off each unit, 6 units for a price
    double monto;
    double cantidad1;
    double precio; // the product's list price
    const char* escaneo;
    const char* descuento; // column 4
    const char* subTotal; // column 5
    const char* total; // lblDatoTotal
    const char* guardada; // the paid line: PorcDescuento|ImporteDescuento|SubTotal
};

// "3 for 100" at 40: 100 is 16.666...% off 3 x 40; on 6 units 240 x 16.666...% = 40.00, so 200.00
// (16.67% would give 40.008 -> 40.01 and 199.99).
// 5 off each of 9 units at 30: 45 x 100 / 270 = 16.666...%; 270 x that = 45.00 off, so 225.00
// (16.67% would give 45.009 -> 45.01 and 224.99).
const CasoPromocion casosPromocion[] = {
    { { "TresPorCienSeisALos40" }, 6, 100, 3, 40, "6*7520", "16.67", "$200.00", "200.00",
        "16.67|40|200" },
    { { "CincoMenosNueveALos30" }, 1, 5, 0, 30, "9*7520", "16.67", "$225.00", "225.00",
        "16.67|45|225" },
};

class PaginaVentasPromocionesTest : public EstacionVentas,
                                    public ::testing::WithParamInterface<CasoPromocion> {
protected:
    void SetUp() override
    {
        EstacionVentas::SetUp();
        const CasoPromocion& c = GetParam();
        bd.Ejecutar(QStringLiteral("INSERT INTO IdsArticulos (ID, CIDProducto, Codigo, Barcode, "
                                   "Descripcion, UnidadMedida, Precio1, Descuento, IdEmpresa, "
                                   "CantidadFiscal) VALUES (20, 20, 'P20', '7520', 'Refresco', "
                                   "'PZA', %1, 0, 1, 1)")
                        .arg(c.precio));
        PromocionDeClienteYProducto(bd, c.tipo, c.monto, c.cantidad1, 20, 7, 2026);
        CajaAbiertaConEfectivo();
    }

    void TearDown() override
    {
        EsperarTrabajadores(10000);
        EstacionVentas::TearDown();
    }

    TRelojFijo reloj { QDateTime(QDate(2026, 6, 15), QTime(10, 0)) };
};

TEST_P(PaginaVentasPromocionesTest, ElPrecioDeLaPromocionSeCobraAlCentavo)
{
    const CasoPromocion& c = GetParam();

    Escanear(c.escaneo);

    EXPECT_EQ(Columna(TModeloDatosVenta::ColDescuento), QStringList({ c.descuento }));
    EXPECT_EQ(Columna(TModeloDatosVenta::ColSubTotal), QStringList({ c.subTotal }));
    EXPECT_EQ(Pagina()->lblDatoTotal->text(), c.total);

    // Paid, the line keeps the percentage as shown and the exact amounts.
    CajeroVentas::PagarEnEfectivo(Pagina(), "300");
    EXPECT_EQ(bd.Filas("SELECT PorcDescuento, ImporteDescuento, SubTotal FROM IdsPedidosDetalle"),
        QStringList({ c.guardada }));
}

INSTANTIATE_TEST_SUITE_P(
    Casos, PaginaVentasPromocionesTest, ::testing::ValuesIn(casosPromocion), NombreCaso);

}
