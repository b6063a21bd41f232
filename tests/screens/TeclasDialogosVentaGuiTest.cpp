#include "EstacionVentas.h"

#include "screens/CajaClienteVenta.h"
#include "screens/ModalBusquedaArticulo.h"
#include "screens/ModalSeleccionClientes.h"

#include <QApplication>
#include <QLabel>
#include <QPushButton>
#include <QTableWidget>

namespace {

// The general sale page's dialogs answered from the keyboard, with C7 "Ana Pérez" already the
// sale's customer (the box shows "C7"). A second customer C8 "Ana Luisa" is stored.
class TeclasDialogosVentaGuiTest : public EstacionVentas {
protected:
    void SetUp() override
    {
        EstacionVentas::SetUp();
        bd.Ejecutar("INSERT INTO IdsClientes (ID, CIDCliente, IdEmpresa, NumeroCliente, "
                    "RazonSocial, IdMoneda, PrecioProducto, IdEstatusCliente) VALUES (8, 8, 1, "
                    "'C8', 'Ana Luisa', 1, 1, 1)");
        bd.Ejecutar("UPDATE IdsClientes SET IdEstatusCliente = 1");
        ventana.activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(&ventana));
    }

    TModalSeleccionClientes* Clientes() const { return Pagina()->trectSeleccionClientes; }

    QStringList Filas() const
    {
        QStringList filas;
        const QTableWidget* grid = Clientes()->strgrdClientes;
        for (int r = 0; r < grid->rowCount(); ++r)
            filas.append(grid->item(r, 0)->text());
        return filas;
    }
};

// The "..." beside the box that already shows the sale's customer opens the customer list: it
// is the only way to choose another one.
TEST_F(TeclasDialogosVentaGuiTest, ElBotonDeBusquedaConElClienteEnLaCajaAbreLaLista)
{
    ASSERT_EQ(Pagina()->CajaClienteVenta->edtClienteSeleccionado->text(), "C7");
    ASSERT_EQ(Pagina()->Venta().ClienteActual.NumeroCliente, "C7");

    Pagina()->CajaClienteVenta->spdbtnBuscaClientesModal->click();

    EXPECT_TRUE(Clientes()->isVisible());
    EXPECT_EQ(QApplication::focusWidget(), Clientes()->edtNumeroCliente);
    EXPECT_EQ(Pagina()->Venta().ClienteActual.NumeroCliente, "C7");
}

// Enter in a filter holding text runs the query; in an empty filter it does nothing.
TEST_F(TeclasDialogosVentaGuiTest, EnterEnUnFiltroDeClientesConsulta)
{
    struct Caso {
        const char* nombre;
        QLineEdit* TModalSeleccionClientes::*filtro;
        const char* texto;
        QStringList filas;
    };
    const Caso casos[] = {
        { "NumeroC8", &TModalSeleccionClientes::edtNumeroCliente, "C8", { "C8/Ana Luisa" } },
        // By name, ordered by name: "Ana Luisa" before "Ana Pérez".
        { "NombreAna", &TModalSeleccionClientes::edtNombreClienteFiltro, "Ana",
            { "C8/Ana Luisa", "C7/Ana Pérez" } },
        { "FiltroVacio", &TModalSeleccionClientes::edtNumeroCliente, "", {} },
    };
    for (const Caso& caso : casos) {
        SCOPED_TRACE(caso.nombre);
        Pagina()->CajaClienteVenta->edtClienteSeleccionado->clear();
        Pagina()->CajaClienteVenta->spdbtnBuscaClientesModal->click();
        ASSERT_TRUE(Clientes()->isVisible());
        QLineEdit* filtro = Clientes()->*caso.filtro;
        filtro->setFocus();
        QTest::keyClicks(filtro, caso.texto);

        QTest::keyClick(filtro, Qt::Key_Return);

        EXPECT_EQ(Filas(), caso.filas);
        Clientes()->spdbtnCancelarClienteLista->click();
    }
}

// Escape closes the product search as its "Cancelar" does, from the filter or the results.
TEST_F(TeclasDialogosVentaGuiTest, EscapeCierraLaBusquedaDeProductos)
{
    TModalBusquedaArticulo* busqueda = Pagina()->trectBusquedaArticulo;
    Pagina()->spdbtnBuscarProducto->click();
    ASSERT_TRUE(busqueda->isVisible());
    busqueda->edtNoProductoBusqueda->setFocus();
    QTest::keyClicks(busqueda->edtNoProductoBusqueda, "P1");

    QTest::keyClick(busqueda->edtNoProductoBusqueda, Qt::Key_Escape);

    EXPECT_FALSE(busqueda->isVisible());
    EXPECT_TRUE(ventana.TabControl1->isEnabled());
    EXPECT_TRUE(Pagina()->Venta().DetallesVentaActual.empty());
}

}
