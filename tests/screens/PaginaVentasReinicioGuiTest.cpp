#include "EstacionVentas.h"
#include "core/Sesion.h"

#include "screens/RejillaVenta.h"

#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>

namespace {

// The sale page of EstacionVentas with the company's sellers Ana (5) and Luis (6); register 1
// belongs to Luis, and Juan's own seller is 8; a shift is open.
class PaginaVentasReinicioGuiTest : public EstacionVentas {
protected:
    void SetUp() override
    {
        EstacionVentas::SetUp();
        bd.Ejecutar("UPDATE idsInformacionVendedor SET IdInfoVendedor = 6 WHERE Caja = 'Caja 1'");
        IniciarSesionPrueba(1, "Caja 1");
        bd.Ejecutar("UPDATE IdsConfiguracion SET IdVendedorAsociado = 8");
        bd.Ejecutar("INSERT INTO IdsVendedores (IdVendedorServidor, IdEmpresa, NombreUsuario) "
                    "VALUES (5, 1, 'Ana'), (6, 1, 'Luis')");
        // A shift is open: the cash modal stays closed after "Nueva Venta".
        bd.Ejecutar("INSERT INTO IdsTurnos (IdTurnoServidor, IdVendedor, FechaHoraAperturaCaja, "
                    "IdCorteCaja, IdCaja, IdCorteCajaServidor) VALUES (0, 7, '05/03/2024 "
                    "08:00:00', 0, 1, 0)");
    }

    QStringList Vendedores() const
    {
        QStringList nombres;
        for (int i = 0; i < Pagina()->cbVendedor->count(); ++i)
            nombres.append(Pagina()->cbVendedor->itemText(i));
        return nombres;
    }
};

// The cashier sold for Ana; a seller downloaded meanwhile (Marta) shows at the next sale, which
// goes back to the register's seller and to Juan's own seller id.
TEST_F(PaginaVentasReinicioGuiTest, NuevaVentaRecargaLosVendedoresYVuelveAlDeLaCaja)
{
    Pagina()->spdbtnNuevaVenta->click();
    ASSERT_EQ(Vendedores(), QStringList({ "Ana", "Luis" }));
    Pagina()->cbVendedor->setCurrentIndex(0);
    ASSERT_EQ(Sesion().IdVendedorActual(), 5);
    bd.Ejecutar("INSERT INTO IdsVendedores (IdVendedorServidor, IdEmpresa, NombreUsuario) VALUES "
                "(9, 1, 'Marta')");

    Pagina()->spdbtnNuevaVenta->click();

    EXPECT_EQ(Vendedores(), QStringList({ "Ana", "Luis", "Marta" }));
    EXPECT_EQ(Pagina()->cbVendedor->currentText(), "Luis");
    EXPECT_EQ(Sesion().IdVendedorActual(), 8);
    EXPECT_TRUE(Pagina()->cbVendedor->isEnabled());
}

// A discount typed in the grid recalculates the sale and empties what was typed in the manual
// entry.
TEST_F(PaginaVentasReinicioGuiTest, LaRecalculacionVaciaLaCapturaManual)
{
    Escanear("7501");
    Permiso("Aplicar Descuento Producto");
    Pagina()->edtElementoABuscar->setText("P12");
    Pagina()->edtCantidadProducto->setText("3");
    Pagina()->edtPrecioManual->setText("45");
    TRejillaVenta* rejilla = Pagina()->strgrdDatosVenta;
    rejilla->setFocus();
    rejilla->setCurrentIndex(rejilla->model()->index(0, 4));
    rejilla->edit(rejilla->currentIndex());
    auto* editor = rejilla->viewport()->findChild<QLineEdit*>();
    ASSERT_NE(editor, nullptr);
    editor->setText("10");
    emit rejilla->itemDelegate()->commitData(editor);

    // 100.00 less 10 % = 90.00.
    EXPECT_EQ(Pagina()->lblDatoSubTotal->text(), "90.00");
    EXPECT_EQ(Pagina()->edtElementoABuscar->text(), "");
    EXPECT_EQ(Pagina()->edtCantidadProducto->text(), "");
    EXPECT_EQ(Pagina()->edtPrecioManual->text(), "");
}

}
