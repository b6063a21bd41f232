#include "EstacionVentaAgil.h"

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
        bd.Ejecutar(
            "INSERT INTO IdsPromociones (IdPromocionServidor, Nombre, IdTipoPromocion, "
            "MontoPrecio, MontoPorcentaje, Cantidad1, Cantidad2, IdEstatusPromocion, "
            "AplicaTodosProductos, AplicaTodosClientes, TipoDescuento, PeriodoPromocion, "
            "FechaInicial, FechaFinal, Horario1, Horario1HoraInicio, Horario1HoraFin, Horario2, "
            "Horario2HoraInicio, Horario2HoraFin, Horario3, Horario3HoraInicio, Horario3HoraFin, "
            "IdEmpresa) VALUES (4, 'Promo', 1, 5, 0, 0, 0, 1, '0', '0', 'A', 'ABIERTO', "
            "'2024-01-01T06:00:00Z', '2024-12-31T06:00:00Z', 'False', '00:00:00', '00:00:00', "
            "'False', '00:00:00', '00:00:00', 'False', '00:00:00', '00:00:00', 1)");
        bd.Ejecutar(QStringLiteral("INSERT INTO IdsPromocionesAplica (IdPromocion, IdProducto, "
                                   "IdCategoria, IdCliente, IdCategoriaCliente, NombrePromocion, "
                                   "EstatusPromocion, TipoPromocion, TipoDescuento, "
                                   "IdTipoPromocion, Cantidad1, Baja) VALUES (4, 11, -1, %1, -1, "
                                   "'Promo', 'ACTIVA', 'Promo', 'A', 1, 0, 0)")
                        .arg(GetParam().cliente));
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

}
