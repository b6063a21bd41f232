/*
 * Loads a stored sale into the sale page and checks what the page then shows, holds in memory and
 * writes back. SetUp stores sale 50 through the Cliente, Venta and Linea helpers, and the tests
 * alter those rows before calling CargarVentaSeleccionada. An open sale comes back as a held sale
 * that can be edited, while a paid one is shown with its controls disabled. The last tests cover a
 * call with no sale chosen, a capture already in progress and the rows stored after each edit.
 */
#include "EstacionVentas.h"

#include "sales/CargaVenta.h"

#include "sales/VentaEnCurso.h"
#include "support/Casos.h"

#include <QComboBox>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>

namespace {

// Stored sales of the EstacionVentas page loaded back from the sales list: sale 50 of customer
// 900 (row 9) with two lines of product 11 (3 x 100.00, 30.00 off, 16 % IVA), one removed line
// and one line of package 70.
class CargaVentaPantallaGuiTest : public EstacionVentas {
protected:
    void SetUp() override
    {
        EstacionVentas::SetUp();
        bd.Ejecutar("INSERT INTO IdsVendedores (IdVendedorServidor, NombreUsuario, IdEmpresa) "
                    "VALUES (4, 'Luis', 1)");
        bd.Ejecutar("INSERT INTO IdsPaquetes (IdPaqueteServidor, Codigo, Descripcion, IdEmpresa) "
                    "VALUES (70, 'KIT1', 'Kit de jardín', 1)");
        Cliente(9, 0);
        Venta(12.5);
        Linea(11, 0, 3, 100, 30, 0);
        Linea(12, 0, 1, 50, 0, 1);
        Linea(0, 70, 1, 80, 0, 0);
    }

    // Replaces the whole customer table with customer 900 alone, so the customers set up by the
    // base fixture are gone afterwards.
    void Cliente(int precioProducto) const
    {
        bd.Ejecutar("DELETE FROM IdsClientes");
        Cliente(9, precioProducto);
    }

    // The row number and the customer number differ on purpose of the checks: sales refer to 900
    // (CIDCliente), so a lookup by the row's ID, 9, would not find the customer.
    void Cliente(int id, int precioProducto) const
    {
        bd.Ejecutar(
            QStringLiteral("INSERT INTO IdsClientes (ID, CIDCliente, NumeroCliente, "
                           "RazonSocial, PrecioProducto, CategoriaPrecio, IdMoneda, "
                           "IdEmpresa) VALUES (%1, 900, 'C9', 'Ferretería Sol', %2, '', 0, 1)")
                .arg(id)
                .arg(precioProducto));
    }

    void Venta(double descuentoGlobal) const
    {
        bd.Ejecutar(QStringLiteral(
            "INSERT INTO IdsPedidos (ID, IdEstatus, IDCliente, Serie, "
            "FolioVenta, NumeroOrden, ObservacionesPedido, "
            "PorcDescuentoGlobal, IdEmpresa, DescuentoTotal, IdVendedor, "
            "ClaveMoneda, ValorTipoCambio, FechaTermino, Pendiente) VALUES (50, '1', 900, "
            "'A', '8', 'A8', 'Entregar en bodega', %1, 1, 30, 4, 'MXN', 1, '', "
            "'0')")
                        .arg(descuentoGlobal));
    }

    // Exactly one of producto and paquete is nonzero in the lines stored here. The discount is an
    // amount for the whole line, not per unit, and its percentage is stored as 0.
    void Linea(
        int producto, int paquete, double cantidad, double precio, double descuento, int baja) const
    {
        const double subTotal = cantidad * precio - descuento;
        bd.Ejecutar(QStringLiteral("INSERT INTO IdsPedidosDetalle (IDPEd, IDPRoducto, Cantidad, "
                                   "PrecioUnitario, SubTotal, Total, ImporteDescuento, "
                                   "PorcDescuento, IdPaquete, PrecioUnitarioOriginal, ClaveUnidad, "
                                   "CantidadBase, ValorTipoCambioPrecio, Baja) VALUES (50, %1, %2, "
                                   "%3, %4, %5, %6, 0, %7, %3, 'PZA', 1, 1, %8)")
                        .arg(producto)
                        .arg(cantidad)
                        .arg(precio)
                        .arg(subTotal)
                        .arg(subTotal * (producto == 11 ? 1.16 : 1))
                        .arg(descuento)
                        .arg(paquete)
                        .arg(baja));
    }

    // Gives one "title=amount" text per row of the tax breakdown; the "$" before the "=" in the
    // expected values belongs to the title.
    QStringList Impuestos() const
    {
        QStringList filas;
        for (const TFilaDesglose& f : Pagina()->Venta().FilasDesgloseImpuestos)
            filas.append(f.Titulo + "=" + f.TextoImporte());
        return filas;
    }
};

TEST_F(CargaVentaPantallaGuiTest, VentaAbiertaSeRecargaComoVentaEnEspera)
{
    Pagina()->CargarVentaSeleccionada(50, "ABIERTO");

    // The sale's id goes to one of two fields: IdVentaEnEspera for a sale that can go on,
    // IdVentaMostrada for one that is only shown. The other field stays 0.
    EXPECT_EQ(Pagina()->Venta().IdVentaEnEspera, 50);
    EXPECT_EQ(Pagina()->Venta().IdVentaMostrada, 0);
    EXPECT_FALSE(Pagina()->Venta().VentaCargada);
    EXPECT_EQ(Pagina()->Venta().IdClienteVenta, 900);
    EXPECT_EQ(Pagina()->CajaClienteVenta->edtClienteSeleccionado->text(), "C9");
    EXPECT_EQ(Pagina()->lblNombreVendedor->text(), "Luis");
    EXPECT_EQ(Pagina()->lblEstatusVenta->text(), "ABIERTO");
    EXPECT_EQ(Pagina()->memObservacionesVentaEncabezado->toPlainText(), "Entregar en bodega");
    EXPECT_EQ(Pagina()->edtDescGlobal->text(), "12.50");
    EXPECT_DOUBLE_EQ(Pagina()->Venta().DescuentoGlobalActual, 12.5);
    EXPECT_EQ(Columna(0), QStringList({ "P11", "KIT1" }));
    EXPECT_EQ(Columna(1), QStringList({ "Martillo", "Kit de jardín" }));
    // The package column is a check mark: only the kit's row is checked.
    const QAbstractItemModel* modelo = Pagina()->strgrdDatosVenta->model();
    EXPECT_EQ(modelo->index(0, 19).data(Qt::CheckStateRole), Qt::Unchecked);
    EXPECT_EQ(modelo->index(1, 19).data(Qt::CheckStateRole), Qt::Checked);
    EXPECT_EQ(Columna(21), QStringList({ "0", "70" }));
    // Taxed on 3 x 100.00 - 30.00, not on (100.00 - 30.00) x 3.
    EXPECT_EQ(Impuestos(), QStringList { "IVA 16% $=43.20" });
    // Counts the two lines that remain, not their 3 + 1 units; the removed line of product 12 is
    // left out here and in the totals.
    EXPECT_EQ(Pagina()->lblCantidadProductos->text(), "2.00");
    // The subtotal is 270 + 80 = 350, and the 43.20 of tax brings the total to 393.20.
    EXPECT_EQ(Pagina()->lblDatoSubTotal->text(), "350.00");
    EXPECT_EQ(Pagina()->lblDatoTotal->text(), "393.20");
    EXPECT_DOUBLE_EQ(Pagina()->Venta().ImporteCobrarVenta, 393.2);
    EXPECT_FALSE(Pagina()->layDescuento->isHidden());
    EXPECT_EQ(Pagina()->lblTotalDescuento->text(), "30.00");
    EXPECT_TRUE(Pagina()->spdbtnConfirmarVenta->isEnabled());
    EXPECT_TRUE(Pagina()->edtCodigoEscaner->isEnabled());
}

TEST_F(CargaVentaPantallaGuiTest, VentaPagadaSeMuestraSoloParaConsulta)
{
    // Keeps the stored status in step with the "PAGADO" passed to the load below.
    bd.Ejecutar("UPDATE IdsPedidos SET IdEstatus = '2'");

    Pagina()->CargarVentaSeleccionada(50, "PAGADO");

    EXPECT_EQ(Pagina()->Venta().IdVentaMostrada, 50);
    EXPECT_EQ(Pagina()->Venta().IdVentaEnEspera, 0);
    EXPECT_TRUE(Pagina()->Venta().VentaCargada);
    EXPECT_EQ(Pagina()->Venta().IdClienteVenta, 900);
    // In a paid sale the discount and the line count appear without the number mask: "12.5" and
    // "2", against "12.50" and "2.00" in an open one.
    EXPECT_EQ(Pagina()->edtDescGlobal->text(), "12.5");
    EXPECT_EQ(Pagina()->lblCantidadProductos->text(), "2");
    EXPECT_EQ(Impuestos(), QStringList { "IVA 16% $=43.20" });
    EXPECT_EQ(Pagina()->lblTotalDescuento->text(), "30.00");
    EXPECT_FALSE(Pagina()->spdbtnConfirmarVenta->isEnabled());
    EXPECT_FALSE(Pagina()->edtCodigoEscaner->isEnabled());
    EXPECT_FALSE(Pagina()->edtDescGlobal->isEnabled());
    EXPECT_FALSE(Pagina()->CajaClienteVenta->edtClienteSeleccionado->isEnabled());
}

TEST_F(CargaVentaPantallaGuiTest, ClienteBorradoConservaLineasYTotales)
{
    // The sale still refers to customer 900, which no longer has a row. The customer box must end
    // up empty instead of keeping the previous "C7", and the lines must load all the same.
    bd.Ejecutar("DELETE FROM IdsClientes");

    Pagina()->CargarVentaSeleccionada(50, "ABIERTO");

    EXPECT_EQ(Pagina()->Venta().IdVentaEnEspera, 50);
    EXPECT_EQ(Pagina()->CajaClienteVenta->edtClienteSeleccionado->text(), "");
    EXPECT_EQ(Columna(0), QStringList({ "P11", "KIT1" }));
    EXPECT_EQ(Pagina()->lblDatoTotal->text(), "393.20");
}

TEST_F(CargaVentaPantallaGuiTest, ListaDePreciosFueraDeRangoTomaLaPrimera)
{
    // PrecioProducto counts price lists from 1 and the combo box from 0, so 3 selects index 2.
    // Both 0 and 11 fall outside the lists and select index 0.
    struct Caso {
        const char* nombre;
        int precioProducto;
        int indice;
    };
    for (const Caso& caso :
        { Caso { "cero", 0, 0 }, Caso { "once", 11, 0 }, Caso { "tres", 3, 2 } }) {
        SCOPED_TRACE(caso.nombre);
        Cliente(caso.precioProducto);
        Pagina()->CargarVentaSeleccionada(50, "ABIERTO");
        EXPECT_EQ(Pagina()->CajaClienteVenta->cbListaPrecios->currentIndex(), caso.indice);
    }
}

TEST_F(CargaVentaPantallaGuiTest, SinVentaElegidaNoCambiaNada)
{
    // An id of 0 means that no row was chosen: the message appears and the sale in progress, with
    // its customer C7, stays as it was.
    Pagina()->CargarVentaSeleccionada(0, "");

    EXPECT_EQ(mensajes.Textos(), QStringList { "Favor de seleccionar una venta" });
    EXPECT_EQ(Pagina()->Venta().IdVentaEnEspera, 0);
    EXPECT_EQ(Pagina()->CajaClienteVenta->edtClienteSeleccionado->text(), "C7");
}

TEST_F(CargaVentaPantallaGuiTest, CapturaEnCursoSeGuardaComoVentaAbiertaAntesDeCargar)
{
    // Leaves an unsaved line on the page, which the load below would otherwise replace.
    Escanear("7501");
    ASSERT_EQ(Columna(0), QStringList { "P11" });

    Pagina()->CargarVentaSeleccionada(50, "ABIERTO");

    // Leaving out sale 50 isolates the row created by the load: status 1 (open) and customer 7,
    // who was on the page, not 900.
    EXPECT_EQ(bd.Filas("SELECT IdEstatus, IDCliente FROM IdsPedidos WHERE ID <> 50"),
        QStringList { "1|7" });
    EXPECT_EQ(Columna(0), QStringList({ "P11", "KIT1" }));
}

// The held sale is written back at each change from the sale's one set of lines: a line added
// and grouped, another deleted and a discount typed in the grid leave each line stored once with
// its last quantity and discount, and the deleted line's row gone.
TEST_F(CargaVentaPantallaGuiTest, VentaEnEsperaGuardaCadaLineaUnaVezTrasCadaCambio)
{
    const char* const consulta = "SELECT IDPRoducto, IdPaquete, Cantidad, PorcDescuento, Baja "
                                 "FROM IdsPedidosDetalle WHERE IDPEd = 50 ORDER BY ID";
    Pagina()->CargarVentaSeleccionada(50, "ABIERTO");

    // The second scan raises the new line to 2 instead of adding a row. The stored line of product
    // 12 that was already removed takes no part in this grouping.
    Escanear("P12");
    Escanear("P12");
    ASSERT_EQ(Columna(0), QStringList({ "P11", "KIT1", "P12" }));
    EXPECT_EQ(Columna(2), QStringList({ "3.00", "1.00", "2.00" }));
    // Deletes P11, so P12 moves up to row 1, the row whose discount is edited below.
    Pagina()->strgrdDatosVenta->selectRow(0);
    Pagina()->spdbtnEliminarRegGridVentasClick();

    Permiso("Aplicar Descuento Producto");
    TRejillaVenta* rejilla = Pagina()->strgrdDatosVenta;
    rejilla->setFocus();
    rejilla->setCurrentIndex(rejilla->model()->index(1, 4));
    rejilla->edit(rejilla->currentIndex());
    // The open cell editor is a child of the viewport, not of the grid itself.
    auto* editor = rejilla->viewport()->findChild<QLineEdit*>();
    ASSERT_NE(editor, nullptr);
    editor->setText("10");
    // Emitting commitData by hand passes the text to the model without depending on a key press or
    // a change of focus.
    emit rejilla->itemDelegate()->commitData(editor);
    EXPECT_EQ(mensajes.Textos(), QStringList());
    EXPECT_EQ(Columna(0), QStringList({ "KIT1", "P12" }));
    EXPECT_EQ(Columna(2), QStringList({ "1.00", "2.00" }));
    EXPECT_EQ(Columna(4), QStringList({ "0.00", "10.00" }));
    // In order of ID: the line removed before loading, untouched; the kit; and P12 once, with
    // quantity 2 and 10 % off. P11 has no row left.
    EXPECT_EQ(bd.Filas(consulta), QStringList({ "12|0|1|0|1", "0|70|1|0|0", "12|0|2|10|0" }));
    // Has to stop the test on a wrong size, as the next line reads the second element.
    ASSERT_EQ(Pagina()->Venta().DetallesVentaActual.size(), 2u);
    EXPECT_GT(Pagina()->Venta().DetallesVentaActual[1].IdDetalleLocal, 0);
}

}
