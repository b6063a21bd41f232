#include "EstacionVentas.h"

#include "core/manager/ModoGerente.h"
#include "platform/ui/Trabajadores.h"
#include "screens/ModalCatalogoDinamico.h"

#include <QPlainTextEdit>
#include <QTest>

namespace {

// Held sales, packages and grid edits worked by hand on the general sale page: Juan on register
// "Caja 1" (its till open, cash "Efectivo", manager key "A1" of warehouse 3), customer C7 without
// category and C20 of the 10 % category "Mayoreo"; besides P11 (100.00 + 16 % IVA) and P12
// (50.00), product P14 "Brocha" 30.00 without tax; package "KIT4" (one line of its own, 100.00,
// 10 % off, 16 % IVA of its own) and package "KIT5" (a line per component: one P12 at 50.00 with
// its own 5 % customer discount).
class VentaEnEsperaPreciosGuiTest : public EstacionVentas {
protected:
    void SetUp() override
    {
        EstacionVentas::SetUp();
        bd.Ejecutar("INSERT INTO idsCategoriaPrecios VALUES (4, 'Mayoreo', 10)");
        bd.Ejecutar("INSERT INTO IdsClientes (ID, CIDCliente, NumeroCliente, RazonSocial, "
                    "PrecioProducto, CategoriaPrecio, IdCatPrecio, IdMoneda, IdEmpresa, "
                    "IdEstatusCliente) VALUES (20, 20, 'C20', 'Ferretería Sol', 1, 'Mayoreo', 4, 1, "
                    "1, 1)");
        bd.Ejecutar("INSERT INTO IdsArticulos (ID, CIDProducto, Codigo, Barcode, Descripcion, "
                    "UnidadMedida, Precio1, Descuento, IdEmpresa) VALUES "
                    "(14, 14, 'P14', '7504', 'Brocha', 'PZA', 30, 0, 1)");
        bd.Ejecutar("INSERT INTO IdsPaquetes (IdPaqueteServidor, Codigo, Descripcion, IdEmpresa, "
                    "AplicaTodosClientes, PrecioUnitario, PorcentajeDescuento, DefinirCamposExtra, "
                    "Unidad) VALUES (4, 'KIT4', 'Kit cuatro', 1, '-1', 100, 10, 'True', 'PZA'), "
                    "(5, 'KIT5', 'Kit cinco', 1, '-1', 0, 0, 'False', 'PZA')");
        bd.Ejecutar(
            "INSERT INTO IdsPaquetesImpuestos (IdPaqueteImpuesto, IdPaquete, Tipo, Impuesto, "
            "TipoFactor, TasaOCuota, Desglosar, AplicarEn, Orden) VALUES (41, 4, "
            "'Trasladado', 'IVA', 'Tasa', 0.16, 'Desglosar', 'No Afecta SubTotal', 1)");
        bd.Ejecutar("INSERT INTO IdsDetallePaquete (IdDetallePaqueteServidor, IdPaqueteServidor, "
                    "IdProducto, Cantidad, PrecioUnitario, PorcDescuento, PorcDescuentoCliente) "
                    "VALUES (411, 4, 12, 1, 100, 0, 0), (511, 5, 12, 1, 50, 0, 5)");
        bd.Ejecutar(
            "INSERT INTO IdsAlmacenes (IdAlmacen, Nombre, ClaveGerente) VALUES (3, 'Centro', '"
            + CifrarTexto("A1") + "')");
        CajaAbiertaConEfectivo();
        InvalidarCacheCaptura();
    }

    void TearDown() override
    {
        EsperarTrabajadores(10000);
        EstacionVentas::TearDown();
    }

    void AbrirModoGerente() { CajeroVentas::AbrirModoGerente(ventana, "A1"); }

    // The sale on screen kept as an open sale by "Nueva Venta", and loaded back from the list.
    void PonerEnEsperaYRecargar() const
    {
        Pagina()->spdbtnNuevaVenta->click();
        ASSERT_EQ(bd.Filas("SELECT ID FROM IdsPedidos"), QStringList { "1" });
        Pagina()->CargarVentaSeleccionada(1, "ABIERTO");
        ASSERT_EQ(Pagina()->Venta().IdVentaEnEspera, 1);
    }

    QStringList Cargo() const
    {
        return bd.Filas("SELECT ImporteMovimiento FROM idsMovtosVentas WHERE TipoMovimiento = 'C'");
    }
};

// The middle line's product left the catalogue while the sale was held: it stays as stored, and
// the quantity changed on the last line reaches that line's own row. Hand figures: P11 100.00 +
// 16.00 = 116.00; P14 30.00 as stored; P12 2 x 50.00 = 100.00; charged 246.00.
TEST_F(VentaEnEsperaPreciosGuiTest, LaVentaEnEsperaSeGuardaPorIdNoPorPosicion)
{
    Escanear("P11");
    Escanear("P14");
    Escanear("P12");
    Pagina()->spdbtnNuevaVenta->click();
    // What a catalogue download that no longer brings P14 leaves.
    bd.Ejecutar("DELETE FROM IdsArticulos WHERE CIDProducto = 14");
    InvalidarCacheCaptura();
    Pagina()->CargarVentaSeleccionada(1, "ABIERTO");
    ASSERT_EQ(Columna(0), QStringList({ "P11", "P14", "P12" }));
    EXPECT_EQ(Columna(1), QStringList({ "Martillo", "Brocha", "Clavos" }));
    EXPECT_EQ(Columna(6), QStringList({ "$116.00", "$30.00", "$50.00" }));

    AbrirModoGerente();
    Pagina()->EdicionCelda(2, 2, "2");
    EXPECT_EQ(Columna(6), QStringList({ "$116.00", "$30.00", "$100.00" }));
    EXPECT_EQ(Pagina()->lblDatoTotal->text(), "246.00");
    CajeroVentas::PagarEnEfectivo(Pagina(), "300");

    EXPECT_EQ(bd.Filas("SELECT ID, IDPRoducto, Cantidad, Total FROM IdsPedidosDetalle ORDER BY ID"),
        QStringList({ "1|11|1|116", "2|14|1|30", "3|12|2|100" }));
    EXPECT_EQ(Cargo(), QStringList { "246" });
    EXPECT_EQ(bd.Filas("SELECT SUM(Total) FROM IdsPedidosDetalle"), QStringList { "246" });
}

// The tax rows of a completed held sale are those of the sale as charged: one P11 held (IVA
// 16.00), a second P11 scanned after reloading: 2 x 100.00 = 200.00, IVA 32.00, charged 232.00.
TEST_F(VentaEnEsperaPreciosGuiTest, LaVentaEnEsperaPagadaGuardaLosImpuestosCobrados)
{
    Escanear("P11");
    PonerEnEsperaYRecargar();
    EXPECT_EQ(bd.Filas("SELECT Nombre, Impuesto FROM IdsImpuestosDetalles"),
        QStringList { "IVA 16% $|16" });

    Escanear("P11");
    EXPECT_EQ(Pagina()->lblDatoIva->text(), "32.00");
    CajeroVentas::PagarEnEfectivo(Pagina(), "300");

    EXPECT_EQ(Cargo(), QStringList { "232" });
    EXPECT_EQ(bd.Filas("SELECT IdPedido, Nombre, Impuesto FROM IdsImpuestosDetalles"),
        QStringList { "1|IVA 16% $|32" });
}

// A price typed on the package line with its taxes, unit price change off: 116 / 1.16 = 100.00
// before tax; 100.00 - 10 % = 90.00; + 16 % IVA 14.40 = 104.40.
TEST_F(VentaEnEsperaPreciosGuiTest, PrecioTecleadoEnPaqueteQuitaLosImpuestosDelPaquete)
{
    Escanear("KIT4");
    ASSERT_EQ(Columna(0), QStringList { "KIT4" });
    EXPECT_EQ(Columna(6), QStringList { "$104.40" }); // 100.00 - 10.00 + 14.40

    AbrirModoGerente();
    Pagina()->EdicionCelda(0, 3, "116");

    EXPECT_EQ(mensajes.Textos(), QStringList());
    EXPECT_EQ(Columna(5), QStringList { "$90.00" });
    EXPECT_EQ(Columna(6), QStringList { "$104.40" });
    EXPECT_EQ(Pagina()->lblDatoIva->text(), "14.40");
    EXPECT_EQ(Pagina()->lblDatoTotal->text(), "104.40");

    CajeroVentas::PagarEnEfectivo(Pagina(), "200");
    EXPECT_EQ(Cargo(), QStringList { "104.4" });
    EXPECT_EQ(bd.Filas("SELECT IdPaquete, SubTotal, Total FROM IdsPedidosDetalle"),
        QStringList { "4|90|104.4" });
    EXPECT_EQ(bd.Filas("SELECT Impuesto FROM IdsImpuestosDetalles"), QStringList { "14.4" });
}

// A component takes its own 5 % customer discount, not the customer's 10 % category: 50.00 -
// 2.50 = 47.50, also after a re-pricing (a global discount of 0 typed).
TEST_F(VentaEnEsperaPreciosGuiTest, ElComponenteTomaSuPropioDescuentoDeCliente)
{
    TomarCliente("C20");
    Escanear("KIT5");
    ASSERT_EQ(Columna(0), QStringList { "P12" });
    EXPECT_EQ(Columna(6), QStringList { "$47.50" });

    Pagina()->edtDescGlobal->setText("0");
    Pagina()->edtDescGlobalExit();
    EXPECT_EQ(Columna(6), QStringList { "$47.50" });
    EXPECT_EQ(Pagina()->lblDatoTotal->text(), "47.50");

    CajeroVentas::PagarEnEfectivo(Pagina(), "50");
    EXPECT_EQ(Cargo(), QStringList { "47.5" });
    EXPECT_EQ(
        bd.Filas("SELECT IDPRoducto, Total FROM IdsPedidosDetalle"), QStringList { "12|47.5" });
}

// A paid sale on view: neither the manager key nor the discount permission opens a cell, and an
// edit that reaches the page changes nothing (P11: 116.00).
TEST_F(VentaEnEsperaPreciosGuiTest, UnaVentaPagadaEnConsultaNoSeEdita)
{
    Escanear("P11");
    CajeroVentas::PagarEnEfectivo(Pagina(), "200");
    Pagina()->spdbtnNuevaVenta->click();
    Pagina()->CargarVentaSeleccionada(1, "PAGADO");
    ASSERT_TRUE(Pagina()->Venta().VentaCargada);
    Permiso("Aplicar Descuento Producto");
    AbrirModoGerente();

    TRejillaVenta* rejilla = Pagina()->strgrdDatosVenta;
    for (int columna : { 2, 3, 4 }) {
        SCOPED_TRACE(columna);
        rejilla->setFocus();
        rejilla->setCurrentIndex(rejilla->model()->index(0, columna));
        rejilla->edit(rejilla->currentIndex());
        EXPECT_EQ(rejilla->viewport()->findChild<QLineEdit*>(), nullptr);
    }
    Pagina()->EdicionCelda(0, 2, "5");

    EXPECT_EQ(Columna(2), QStringList { "1.00" });
    EXPECT_EQ(Pagina()->lblDatoTotal->text(), "116.00");
    EXPECT_EQ(bd.Filas("SELECT Cantidad, Total FROM IdsPedidosDetalle"), QStringList { "1|116" });
}

// A discount typed in the grid survives the deletion of another line: P11 at 10 % = 90.00 + 14.40
// IVA = 104.40 after P12 is deleted.
TEST_F(VentaEnEsperaPreciosGuiTest, BorrarUnaLineaConservaElDescuentoTecleado)
{
    Escanear("P11");
    Escanear("P12");
    AbrirModoGerente();
    Pagina()->EdicionCelda(0, 4, "10");
    ASSERT_EQ(Columna(6), QStringList({ "$104.40", "$50.00" }));

    Pagina()->strgrdDatosVenta->selectRow(1);
    Pagina()->spdbtnEliminarRegGridVentasClick();

    EXPECT_EQ(Columna(0), QStringList { "P11" });
    EXPECT_EQ(Columna(4), QStringList { "10.00" });
    EXPECT_EQ(Columna(6), QStringList { "$104.40" });
}

}
