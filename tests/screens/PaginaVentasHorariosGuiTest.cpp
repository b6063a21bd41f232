/*
 * Checks that the sale page applies a category's selling hours to the product that a capture
 * finds, whether it comes from a barcode, a product number, a weight label, the manual tab or a
 * pick from the same-code list. The parameterized cases share one schedule and vary the clock and
 * the input, while the last test stores its own for another product. Both write the rows,
 * invalidate the capture cache, fix the clock and enter the code before comparing lines, labels
 * and messages.
 */
#include "EstacionVentas.h"

#include "platform/rtl/Reloj.h"
#include "screens/ModalBusquedaArticulo.h"
#include "support/Casos.h"

#include <QLabel>
#include <QTableWidget>

#include <QLineEdit>

namespace {

// P11 (barcode 7501) is of category 4, sold every day only from 08:00:00 to 10:00:00. Warehouse 3
// reads labels of 10 characters: the product number, 6 weight digits (3 decimals) and one more,
// so "P110012505" is 1.25 of P11.
struct CasoHorario : CasoTabla {
    QTime hora;
    bool manual; // typed on the "Manual" tab, else scanned
    const char* codigo;
    // Also chooses the expected label text: a sold case must leave both labels empty.
    bool vendido;
};

// The schedule ends at 10:00, so 12:00 is refused and 9:00 is sold. 7501, the typed P11 and the
// weight label appear at both hours, which shows that the refusal comes from the hour and not from
// a code that finds nothing.
const CasoHorario casosHorario[] = {
    { { "CodigoDeBarrasFueraDeHorario" }, QTime(12, 0), false, "7501", false },
    { { "CantidadYCodigoDeBarrasFueraDeHorario" }, QTime(12, 0), false, "3*7501", false },
    { { "NumeroEscaneadoFueraDeHorario" }, QTime(12, 0), false, "P11", false },
    { { "NumeroTecleadoFueraDeHorario" }, QTime(12, 0), true, "P11", false },
    { { "CodigoDeBarrasEnHorario" }, QTime(9, 0), false, "7501", true },
    { { "NumeroTecleadoEnHorario" }, QTime(9, 0), true, "P11", true },
    { { "EtiquetaEscaneadaFueraDeHorario" }, QTime(12, 0), false, "P110012505", false },
    { { "EtiquetaEscaneadaEnHorario" }, QTime(9, 0), false, "P110012505", true },
};

class PaginaVentasHorariosTest : public EstacionVentas,
                                 public ::testing::WithParamInterface<CasoHorario> {
protected:
    void SetUp() override
    {
        EstacionVentas::SetUp();
        bd.Ejecutar("UPDATE IdsArticulos SET IdCategoria = 4 WHERE CIDProducto = 11");
        // All seven days are set, so the date fixed in the test does not matter, and only the
        // first of the three time ranges is on. Mensaje must stay equal to the text that the test
        // expects on the label.
        bd.Ejecutar("INSERT INTO IdsCategoriasHorarios (IdCategoria, Lun, Mar, Mie, Jue, Vie, "
                    "Sab, Dom, Horario1, Horario1HoraInicio, Horario1HoraFin, Horario2, "
                    "Horario3, Mensaje, Baja) VALUES (4, '-1', '-1', '-1', '-1', '-1', '-1', "
                    "'-1', 'True', '08:00:00', '10:00:00', 'False', 'False', 'Venta de alcohol "
                    "de 8 a 10', 0)");
        bd.Ejecutar("INSERT INTO IdsConfiguracionesBasculas (IdConfiguracionBascula, IdAlmacen, "
                    "Prefijo, TipoCodigoBarras, ImprimePrecio, ImprimePeso, Baja, "
                    "DigitoVerificador, Mascara, NumeroDecimalesPrecio, NumeroDecimalesPeso, "
                    "IdUnidadMedida, ClaveUnidad, FactorConversionUnidad, IdEmpresa) VALUES (1, 3, "
                    "'', 'Desconocido', 0, 1, 0, '', 'CCCWWWWWWD', 0, 3, 0, '', 1, 1)");
        // Comes after the writes, so that captures do not work from data cached before them.
        InvalidarCacheCaptura();
    }
};

TEST_P(PaginaVentasHorariosTest, ElHorarioSeRevisaConElProductoEncontrado)
{
    const CasoHorario& c = GetParam();
    // Has to be a named local: a temporary would be destroyed at the end of this statement, before
    // the capture.
    const TRelojFijo reloj(QDateTime(QDate(2024, 3, 5), c.hora));

    if (c.manual) {
        Pagina()->trectmanualClick();
        Pagina()->edtElementoABuscar->setText(c.codigo);
        Pagina()->edtCantidadProducto->setText("1");
        Pagina()->edtPrecioManual->setText("100");
        Pagina()->spdbtnAgregarProductoClick();
    } else {
        Escanear(c.codigo);
    }

    EXPECT_EQ(Columna(0), c.vendido ? QStringList({ "P11" }) : QStringList());
    // The refusal shows on the label of the tab it was entered on, never in a message box.
    const QString mensaje = c.vendido ? QString() : QStringLiteral("Venta de alcohol de 8 a 10");
    EXPECT_EQ(Pagina()->lblErrorCodigoCaptura->text(), c.manual ? QString() : mensaje);
    EXPECT_EQ(Pagina()->lblInfoProductoEncontrado->text(), c.manual ? mensaje : QString());
    EXPECT_EQ(mensajes.Textos(), QStringList());
}

INSTANTIATE_TEST_SUITE_P(
    Casos, PaginaVentasHorariosTest, ::testing::ValuesIn(casosHorario), NombreCaso);

class PaginaVentasHorariosGuiTest : public EstacionVentas { };

// P12 and P13 share the barcode 7502 and only P13 "Pinzas" is of the restricted category: picked
// from the same-code list at 12:00 it is refused, and nothing is added.
TEST_F(PaginaVentasHorariosGuiTest, ElHorarioSeRevisaConElProductoElegido)
{
    bd.Ejecutar("UPDATE IdsArticulos SET IdCategoria = 4 WHERE CIDProducto = 13");
    bd.Ejecutar("INSERT INTO IdsCategoriasHorarios (IdCategoria, Lun, Mar, Mie, Jue, Vie, Sab, "
                "Dom, Horario1, Horario1HoraInicio, Horario1HoraFin, Horario2, Horario3, Mensaje, "
                "Baja) VALUES (4, '-1', '-1', '-1', '-1', '-1', '-1', '-1', 'True', '08:00:00', "
                "'10:00:00', 'False', 'False', 'Día seco', 0)");
    InvalidarCacheCaptura();
    const TRelojFijo reloj(QDateTime(QDate(2024, 3, 5), QTime(12, 0)));

    Escanear("7502");
    TModalBusquedaArticulo* modal = Pagina()->trectBusquedaArticulo;
    // Stops here if the list did not open, since the next lines read its first cell.
    ASSERT_TRUE(modal->isVisible());
    // The order of the two matches is not assumed: if row 0 does not start with P13, row 1 is
    // taken.
    const int pinzas = modal->strgrdBusquedaArticulo->item(0, 0)->text().startsWith("P13") ? 0 : 1;
    modal->strgrdBusquedaArticulo->selectRow(pinzas);
    modal->spdbtnAgregarProductoEncontrado->click();

    EXPECT_EQ(Columna(0), QStringList());
    EXPECT_EQ(bd.Filas("SELECT ID FROM IdsPedidosDetalle"), QStringList());
    EXPECT_EQ(Pagina()->lblErrorCodigoCaptura->text(), QString::fromUtf8("Día seco"));
    EXPECT_EQ(mensajes.Textos(), QStringList());
}

}
