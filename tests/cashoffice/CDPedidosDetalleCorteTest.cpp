/*
 * Checks the product lines a cut adds to its ticket and the amount each listing returns. The
 * listings write to the shared MemoFormato and return the total in base currency, so each test
 * looks at both. An open cut picks its sales by window, register, warehouse and status, while a
 * closed cut picks them by the rows stored under its id. Lines pile up in the memo, which is why
 * it is cleared before each test and between two listings.
 */
#include "sales/CDPedidosDetalle.h"

#include "cashoffice/VentanaCorte.h"
#include "core/EstacionPrueba.h"
#include "printing/MemoFormato.h"

#include "cashoffice/CDPedidosDetalleCorte.h"
#include "support/ImpresionQt.h"
#include "support/SesionPrueba.h"

namespace {

// Register 1 of warehouse 3; sale 1 paid in a currency at 17.5, sale 2 open, sale 3 already in a
// cut, sale 4 cancelled, sale 5 of another register, all stored an hour ago; each with one line
// of product 11 at total 10, and sale 1 with a removed line of 99.
class CorteProductosTest : public EstacionPrueba {
protected:
    void SetUp() override
    {
        EstacionPrueba::SetUp();
        bd.Ejecutar("INSERT INTO idsInformacionVendedor (IdCaja, Caja, IdEmpresa, TipoCaja, "
                    "IdAlmacen) VALUES (1, 'Caja 1', 1, 1, 3)");
        IniciarSesionPrueba(1, "Caja 1");
        MemoFormato().Clear();
        bd.Ejecutar("INSERT INTO IdsArticulos (CIDProducto, Codigo, Descripcion) VALUES (11, "
                    "'CODIGO-MUY-LARGO-12345', 'UNA DESCRIPCION QUE PASA DE LAS CUARENTA COLUMNAS "
                    "DEL TICKET')");
        // An hour ago lies between the window's start, a day ago, and its end, now; the test with
        // no lines uses an end two hours ago.
        const QString hace
            = QDateTime::currentDateTime().addSecs(-3600).toString("yyyy-MM-dd hh:mm:ss");
        const char* ventas[] = { "1, 1, 3, '2', 0, 17.5", "2, 1, 3, '1', 0, 1",
            "3, 1, 3, '2', 1, 1", "4, 1, 3, '3', 0, 1", "5, 2, 3, '2', 0, 1" };
        for (const char* venta : ventas) {
            // Both values go in one arg call, so the text put in place of %1 is not searched again
            // for markers.
            bd.Ejecutar(QStringLiteral("INSERT INTO IdsPedidos (ID, IdCaja, IdAlmacen, IdEstatus, "
                                       "CorteCajaRealizado, ValorTipoCambio, Fecha) VALUES (%1, "
                                       "'%2')")
                            .arg(QLatin1String(venta), hace));
        }
        // Copies one line per stored sale, so it has to run after the loop.
        bd.Ejecutar("INSERT INTO IdsPedidosDetalle (IDPEd, IDPRoducto, Cantidad, Total) SELECT ID, "
                    "11, 123456.789, 10 FROM IdsPedidos");
        // If the removed line counted, sale 1 would give (10 + 99) x 17.5 = 1907.50 instead of
        // 175.00.
        bd.Ejecutar("INSERT INTO IdsPedidosDetalle (IDPEd, IDPRoducto, Cantidad, Total, Baja) "
                    "VALUES (1, 11, 1, 99, 1)");
    }

    // The window of a cut of register 1 made now, or `hasta`.
    static TVentanaCorte Ventana(const QDateTime& hasta = QDateTime::currentDateTime())
    {
        // The default end is taken anew at each call, so it falls after the sales that SetUp
        // stored.
        return { 1, 1, 3, QDateTime::currentDateTime().addDays(-1), hasta };
    }
};

// Each product takes two lines of 40 columns. The code is cut to 18 characters, the quantity
// 123456.789 to 8 without rounding, and the amount, 10 x 17.5, is set against the right edge.
const QStringList LineasVenta1 = {
    "CODIGO-MUY-LARGO-1 123456.7      $175.00",
    "UNA DESCRIPCION QUE PASA DE LAS CUARENTA",
};

TEST_F(CorteProductosTest, ListaLasVentasDelTurnoConSuImporteEnMonedaBase)
{
    EXPECT_EQ(CDPedidosDetalle::AgregarProductosVendidosTicketCorte(Ventana()), 175);
    EXPECT_EQ(MemoFormato().Lines(), LineasVenta1);
}

TEST_F(CorteProductosTest, LasCanceladasDelTurnoSeListanAparte)
{
    EXPECT_EQ(CDPedidosDetalle::AgregarProductosCanceladosTicketCorte(Ventana()), 10);
    EXPECT_EQ(MemoFormato().Lines(),
        QStringList({ "CODIGO-MUY-LARGO-1 123456.7       $10.00", LineasVenta1[1] }));
}

TEST_F(CorteProductosTest, UnCorteAnteriorALasVentasDaCeroYNingunaLinea)
{
    const TVentanaCorte antes = Ventana(QDateTime::currentDateTime().addSecs(-7200));

    EXPECT_EQ(CDPedidosDetalle::AgregarProductosVendidosTicketCorte(antes), 0);
    EXPECT_EQ(CDPedidosDetalle::AgregarProductosCanceladosTicketCorte(antes), 0);
    // No sales means no lines at all, not even a heading.
    EXPECT_EQ(MemoFormato().Count(), 0);
}

TEST_F(CorteProductosTest, UnCorteCerradoListaSusVentasSegunSuEstatusAlCortar)
{
    // Cut 7 took sale 1 as paid and sale 4 as cancelled. Sale 5 is in cut 8, so it must not appear
    // in cut 7, and cut 9 has no rows and gives 0.
    bd.Ejecutar("INSERT INTO IdsDetallesCorteCaja (IdEncabezadoCorte, IdPedido, IdEstatusPedido) "
                "VALUES (7, 1, 2), (7, 4, 3), (8, 5, 2)");

    EXPECT_EQ(CDPedidosDetalle::AgregarProductosVendidosTicketCorteCerrado(7), 175);
    EXPECT_EQ(MemoFormato().Lines(), LineasVenta1);
    MemoFormato().Clear();
    EXPECT_EQ(CDPedidosDetalle::AgregarProductosCanceladosTicketCorteCerrado(7), 10);
    EXPECT_EQ(MemoFormato().Count(), 2);
    EXPECT_EQ(CDPedidosDetalle::AgregarProductosCanceladosTicketCorteCerrado(9), 0);
}

}
