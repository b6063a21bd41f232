/*
 * Checks the modal that lists the promotions in force for a product, both through
 * MostrarPromocionesDetalleVenta and with rows handed straight to MostrarFilas. The fixture stores
 * the product, a test inserts the promotions it needs with Promocion, and the outcome is read from
 * the grid and from the messages gathered in mensajes. The return value goes with what the user
 * sees: true with a filled grid and no message, false with one notice that says why nothing is
 * listed.
 */
#include "screens/ModalPromociones.h"

#include "core/EstacionPrueba.h"
#include "platform/ui/Mensajes.h"
#include "support/SesionPrueba.h"

#include <gtest/gtest.h>

#include <QHeaderView>
#include <QImage>
#include <QLabel>
#include <QPushButton>
#include <QTableWidget>

namespace {

// Product 11 of company 1 and promotions open to every product and customer.
class ModalPromocionesTest : public EstacionPrueba {
protected:
    void SetUp() override
    {
        // The session and the product belong to company 1, as do the rows that Promocion inserts.
        EstacionPrueba::SetUp();
        IniciarSesionPrueba(1);
        bd.Ejecutar("INSERT INTO IdsArticulos (ID, CIDProducto, Codigo, IdEmpresa, Precio1) "
                    "VALUES (11, 11, 'A', 1, 50)");
    }

    // A "FECHA ESPECIAL" promotion is for 1 January 2020 only: never valid now.
    void Promocion(int id, const char* nombre, const char* tipoDescuento,
        const char* periodo = "ABIERTO") const
    {
        // Both dates are the same for each row, so periodo alone separates a promotion in force
        // from an expired one. The three texts go in with a single arg call, so a % inside one of
        // them is not taken for a marker. They are placed between quotes as they come and must
        // hold no single quote.
        bd.Ejecutar(QStringLiteral(
            "INSERT INTO IdsPromociones (IdPromocionServidor, Nombre, Descripcion, "
            "IdTipoPromocion, TipoPromocion, MontoPorcentaje, IdEstatusPromocion, "
            "AplicaTodosProductos, AplicaTodosClientes, TipoDescuento, PeriodoPromocion, "
            "FechaInicial, FechaFinal, Horario1, Horario1HoraInicio, Horario1HoraFin, Horario2, "
            "Horario2HoraInicio, Horario2HoraFin, Horario3, Horario3HoraInicio, Horario3HoraFin, "
            "IdEmpresa) VALUES (%1, '%2', 'Descuento de temporada', 1, 'Porcentaje', 10, 1, '-1', "
            "'-1', '%3', '%4', '2020-01-01T06:00:00Z', '2020-01-01T06:00:00Z', 'False', "
            "'00:00:00', '00:00:00', 'False', '00:00:00', '00:00:00', 'False', '00:00:00', "
            "'00:00:00', 1)")
                        .arg(id)
                        .arg(nombre, tipoDescuento, periodo));
    }

    // Reads the hidden column too. The row must exist, since item returns null for a missing cell;
    // check rowCount with an ASSERT first.
    QStringList Fila(int fila) const
    {
        QStringList celdas;
        for (int c = 0; c < modal.strgrdPromocionesActivas->columnCount(); ++c)
            celdas << modal.strgrdPromocionesActivas->item(fila, c)->text();
        return celdas;
    }

    // Built together with the fixture, so before SetUp has opened the session and stored the
    // product.
    TModalPromociones modal;
    ContestadorMensajes mensajes;
    const int cliente = 0; // the sale's customer, none
};

// A promotion in force is stored, so the empty grid comes from the missing sale detail and not
// from a lack of promotions.
TEST_F(ModalPromocionesTest, SinDetalleSeleccionadoSoloAvisa)
{
    Promocion(1, "Verano", "A");

    EXPECT_FALSE(MostrarPromocionesDetalleVenta(modal, false, cliente, 11, ""));

    EXPECT_EQ(mensajes.Textos(), QStringList({ "Seleccione un detalle de la venta" }));
    EXPECT_EQ(modal.strgrdPromocionesActivas->rowCount(), 0);
}

// Three promotions go in and two rows come out: "Vencida" is dropped by its period. The codes are
// shown as words, "S" as "Sustitutiva" and "A" as "Acumulativa".
TEST_F(ModalPromocionesTest, LlenaLaRejillaConLasVigentes)
{
    Promocion(1, "Verano", "S");
    Promocion(2, "Mayoreo", "A");
    Promocion(3, "Vencida", "A", "FECHA ESPECIAL");

    ASSERT_TRUE(MostrarPromocionesDetalleVenta(modal, true, cliente, 11, "Sin azúcar Promoción"));

    EXPECT_TRUE(mensajes.Textos().isEmpty());
    ASSERT_EQ(modal.strgrdPromocionesActivas->rowCount(), 2);
    EXPECT_EQ(Fila(0),
        QStringList({ "Verano", "Porcentaje", "Sustitutiva", "Descuento de temporada", "1" }));
    EXPECT_EQ(Fila(1).at(2), "Acumulativa");
    EXPECT_TRUE(modal.strgrdPromocionesActivas->isColumnHidden(4));
    // Qt keeps the current cell and the selection apart, so both are checked.
    EXPECT_EQ(modal.strgrdPromocionesActivas->currentRow(), -1);
    EXPECT_TRUE(modal.strgrdPromocionesActivas->selectedItems().isEmpty());
}

TEST_F(ModalPromocionesTest, SinPromocionesVigentesAvisaYNoSeMuestra)
{
    Promocion(3, "Vencida", "A", "FECHA ESPECIAL");

    EXPECT_FALSE(MostrarPromocionesDetalleVenta(modal, true, cliente, 11, ""));

    EXPECT_EQ(mensajes.Textos(),
        QStringList({ "El producto seleccionado no cuenta con promociones activas" }));
}

// The rows are given by hand with "1" and "0" in the hidden fifth column, so no database row plays
// a part in the colour.
TEST_F(ModalPromocionesTest, LaFilaAplicadaSePintaVerde)
{
    QTableWidget* grid = modal.strgrdPromocionesActivas;
    modal.MostrarFilas({ { "Verano", "Porcentaje", "Sustitutiva", "x", "1" },
        { "Mayoreo", "Porcentaje", "Acumulativa", "x", "0" } });
    // The modal has to be shown for its cells to be laid out and drawn as the user sees them.
    modal.show();

    const QImage imagen = grid->viewport()->grab().toImage();
    const auto color = [&](int fila) {
        // visualRect answers in viewport coordinates, which is why the viewport is grabbed and not
        // the whole grid. The point lies 4 pixels in from the right edge, clear of the grid line.
        // The two coordinate systems agree at a device pixel ratio of 1.
        const QRect celda = grid->visualRect(grid->model()->index(fila, 3));
        return imagen.pixelColor(celda.right() - 4, celda.center().y());
    };

    EXPECT_EQ(color(0).name(), QColor(0xFF90EE90).name());
    EXPECT_NE(color(1).name(), QColor(0xFF90EE90).name());
}

TEST_F(ModalPromocionesTest, TieneTituloYBotonAceptar)
{
    // The widgets are looked up by object name, so renaming one makes findChild return null.
    EXPECT_EQ(modal.objectName(), "recMostrarPromociones");
    EXPECT_EQ(modal.findChild<QLabel*>("lblTituloPromociones")->text(),
        "Promociones activas del producto");
    EXPECT_EQ(modal.findChild<QPushButton*>("spdbtnAceptarPromocionActiva")->text(), "Aceptar");
    EXPECT_EQ(modal.strgrdPromocionesActivas->horizontalHeaderItem(3)->text(), "Descripción");
}

}
