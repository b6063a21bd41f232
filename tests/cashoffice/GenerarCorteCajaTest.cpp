/*
 * Checks the printed ticket of a register cut, line by line, for a new cut and for the reprint of
 * a stored one. A new cut first works out the cash in the drawer and then generates the cut with
 * id 0; a reprint passes the id of a stored cut with an empty window and no cash, and must get its
 * figures from the database. Both leave their text in MemoFormato, which holds the latest ticket,
 * so a test reads the lines of one cut before it generates the next. A reprint has three more
 * lines on top, which shifts line positions by three.
 */
#include "cashoffice/GenerarCorteCaja.h"

#include "GenerarCorteCajaPrueba.h"
#include "cashoffice/CDSkimsCorte.h"
#include "cashoffice/Cajon.h"
#include "printing/MemoFormato.h"

#include <QCheckBox>

namespace {

// The noon cut of the shift with 900 handed in and the sale detail on. The line of 40 removed
// from A-3 is in no figure: Total Ventas 150 + 340 + 500 = 990, the sum of "== VENTAS ==". Counts
// print whole. In the drawer: 20 dollars received and 10 deposited, 30.00 USD; pesos 200 + 250
// received less the change 50 + 50 + 10 (A-2's change left in pesos), plus 100 deposited less
// 50 withdrawn, 390.00 MXN; 390 + 30 x 17.50 = 915, the cash to deliver.
const QStringList TicketNuevo {
    "    == CORTE CAJA ==    ",
    "",
    "Fecha: 05/03/2024                       ",
    "Fecha Corte: 05/03/2024 12:00:00        ",
    "Usuario: Juan                           ",
    "Caja: Caja Centro Norte                 ",
    "Almacén: Centro                         ",
    "Total Ventas: $ 990.00                  ",
    "Importe Crédito Pendiente: $ 0.00       ",
    "Número de Ventas: 3                     ",
    "Importe Cancelado: $ 80.00              ",
    "Ventas Canceladas: 1                    ",
    "Depósitos: $ 275.00                     ",
    "Retiros: $ 50.00                        ",
    "Total a Entregar: $ 915.00              ",
    "Efectivo Entregado: $ 900.00            ",
    "Faltante: $ 15.00                       ",
    "",
    "----------------------------------------",
    "",
    " == TOTAL A ENTREGAR == ",
    "",
    "Dólar                         $30.00USD ",
    "",
    "Peso                         $390.00MXN ",
    "(Moneda Base)                           ",
    "",
    "",
    "----------------------------------------",
    "",
    "    == DEPOSITOS ==    ",
    "",
    "Ajuste                          $175.00 ",
    "Valor Tipo Cambio: 17.50   ($10.00 USD) ",
    "",
    "Fondo inicial                   $100.00 ",
    "Valor Tipo Cambio: 1.00   ($100.00 MXN) ",
    "",
    "",
    "     == RETIROS ==     ",
    "",
    "Pago a proveedor                 $50.00 ",
    "Valor Tipo Cambio: 1.00    ($50.00 MXN) ",
    "",
    "",
    "----------------------------------------",
    "",
    "  == FORMA DE PAGO ==  ",
    "",
    "Vendedor: ana                           ",
    "Efectivo                        $350.00 ",
    "Cambio (solo informativo): $100.00      ",
    "Tarjeta                         $300.00 ",
    "Cambio (solo informativo): $0.00        ",
    "",
    "Vendedor: beto                          ",
    "Efectivo                        $340.00 ",
    "Cambio (solo informativo): $10.00       ",
    "",
    "",
    "     == TOTAL VENTAS EN EFECTIVO ==     ",
    "",
    "Dólar                           $340.00 ",
    "              ($19.43USD)              ",
    "Valor Tipo de Cambio: 17.50             ",
    "",
    "Peso                            $350.00 ",
    "(Moneda Base)                           ",
    "              ($350.00MXN)              ",
    "Valor Tipo de Cambio: 1                 ",
    "",
    "",
    "     == TOTAL VENTAS EN EFECTIVO ==     ",
    "           == POR VENDEDOR ==           ",
    "",
    "Vendedor: ana                           ",
    "Peso                            $350.00 ",
    "(Moneda Base)                           ",
    "              ($350.00MXN)              ",
    "Valor Tipo de Cambio: 1                 ",
    "",
    "Vendedor: beto                          ",
    "Dólar                           $340.00 ",
    "              ($19.43USD)              ",
    "Valor Tipo de Cambio: 17.50             ",
    "",
    "",
    "==IMPORTE TOTAL CAMBIO==",
    "Cambio Total                    $110.00 ",
    "",
    "",
    "              == VENTAS ==              ",
    "",
    "A-1                             $150.00 ",
    "A-2                             $340.00 ",
    "A-3                             $500.00 ",
    "----------------------------------------",
    "== DETALLE VENTAS ==",
    "",
    "ARTÍCULO           CANTIDAD       PRECIO",
    "DESCRIPCIÓN                             ",
    "",
    "CAFE-250                  3      $150.00",
    "Café molido 250 g                       ",
    "TAZA-01                   1      $340.00",
    "Taza blanca                             ",
    "CAFE-250                 10      $500.00",
    "Café molido 250 g                       ",
    "",
    "Total Ventas:                   $ 990.00",
    "",
    "",
    "----------------------------------------",
    "",
    "   == VENTAS CANCELADAS ==   ",
    "",
    "TAZA-01                   1       $80.00",
    "Taza blanca                             ",
    "",
    "Importe Cancelado:               $ 80.00",
    "",
    ".",
    ".",
    ".",
    ".",
    ".",
};

// Turns the sale detail on for the whole suite, since TicketNuevo includes those sections; a test
// that wants the short ticket unticks the box itself.
class GenerarCorteCajaTest : public EstacionCorteTicket {
protected:
    void SetUp() override
    {
        // Builds the station first; the checkbox below belongs to its main window.
        EstacionCorteTicket::SetUp();
        ventana.tbitemConfPrincipal->chbxIncluirDetallesVentaCc->setChecked(true);
    }

    // A new cut of the noon window with that cash handed in.
    bool CorteNuevo(double entregado)
    {
        // The drawer's cash is worked out before the cut, in the order the cut screen follows.
        CDSkims::CalcularEfectivoEnCaja(Ventana());
        // Id 0 asks for a new cut; any other id in these tests asks for a reprint.
        return CDCorteCaja::GenerarCorteCaja(0, Ventana(), entregado).Terminado;
    }
};

TEST_F(GenerarCorteCajaTest, CorteNuevoConDetalle)
{
    // With 915 due, 900 handed in leaves the 15.00 printed as "Faltante". Deposits read 275.00
    // because the 10 dollars count as 175.00 in pesos.
    ASSERT_TRUE(CorteNuevo(900));

    // Compares the whole ticket, so order, blank lines and padding count as well. Ana's cash is
    // (200 - 50) + (250 - 50) = 350.00 with 100.00 of change; beto's 340.00 in dollars prints as
    // 340 / 17.50 = 19.43 USD.
    EXPECT_EQ(MemoFormato().Lines(), TicketNuevo);
    EXPECT_TRUE(MemoFormato().CortarPapel());
    EXPECT_FALSE(MemoFormato().AbrirCajon());
    // 40 characters is the width of the ticket; a longer line would break the columns on paper.
    for (const QString& linea : MemoFormato().Lines())
        EXPECT_LE(linea.size(), 40) << linea.toStdString();
    EXPECT_EQ(Spool().value(0), "0001-pagina.pdf");
}

// The reprint carries its own head, then the stored figures and the same sections as the
// original: its sales list leaves the cancelled sale out as the original did.
TEST_F(GenerarCorteCajaTest, ReimpresionRepiteElCorteGuardado)
{
    ASSERT_TRUE(CorteNuevo(900));
    // Resets the drawer between the cut and its reprint, so that the 915 and 275 checked below are
    // not left over from the new cut.
    Cajon().Reiniciar();
    // Moves the clock to the next morning: the reprint date must follow it while the cut's own
    // date stays at 05/03/2024.
    TRelojFijo despues(QDateTime(QDate(2024, 3, 6), QTime(9, 30)));
    QStringList esperado = QStringList { "  *** REIMPRESIÓN ***  ", "", "" } + TicketNuevo;
    // Three head lines come before the original, so its "Fecha:" line moves from index 2 to 5 and
    // is the one line replaced.
    esperado[5] = "Fecha Reimp.: 06/03/2024                ";

    // The cut just saved is the first in its table and has id 1. The 0 passed as cash must not
    // reach the ticket, which still shows the 900.00 stored.
    ASSERT_TRUE(CDCorteCaja::GenerarCorteCaja(1, {}, 0));

    EXPECT_EQ(MemoFormato().Lines(), esperado);
    EXPECT_EQ(Cajon().EfectivoAEntregarCorte(), 915);
    EXPECT_EQ(Cajon().TotalDepositosCorte(), 275);
    // A reprint must not store a second cut.
    EXPECT_EQ(bd.Filas("SELECT COUNT(*) FROM IdsCortesEncabezado"), QStringList { "1" });
}

// Sale A-7 of a kit (a package line, 2 at 51.62 = 103.24) and of a product that has since left
// the catalogue (25.00) is a sale like the others: the head counts 990.00 + 128.24 = 1,118.24,
// and the detail lists both lines and adds up to the same figure.
TEST_F(GenerarCorteCajaTest, ElDetalleListaPaquetesYProductosFueraDeCatalogo)
{
    // Product and package ids live in separate columns of the detail row: the kit line has
    // IDPRoducto 0 and IdPaquete 4, the other line product 99, which IdsArticulos lacks.
    bd.Ejecutar("INSERT INTO IdsPaquetes (IdPaquete, Codigo, Descripcion) VALUES (4, 'KIT-1', "
                "'Kit de café')");
    // A-7 gets no payment rows, so the 128.24 it adds to the head can only come from its detail
    // lines.
    bd.Ejecutar("INSERT INTO IdsPedidos (ID, NumeroOrden, Fecha, IdEstatus, IdCaja, IdAlmacen, "
                "CorteCajaRealizado, IdVendedor, ValorTipoCambio, IdEmpresa) VALUES (7, 'A-7', "
                "'2024-03-05 11:40:00', 2, 3, 5, 0, 20, 1, 1)");
    bd.Ejecutar("INSERT INTO IdsPedidosDetalle (IDPEd, IDPRoducto, IdPaquete, Cantidad, Total, "
                "Baja) VALUES (7, 0, 4, 2, 103.24, 0), (7, 99, 0, 1, 25, 0)");

    ASSERT_TRUE(CorteNuevo(900));

    const QStringList l = MemoFormato().Lines();
    EXPECT_TRUE(l.contains("Total Ventas: $ 1,118.24                "));
    // Rebuilds the line from its columns: 18 for the code, 8 for the quantity and 12 for the
    // amount, with two spaces between, 40 in all.
    const qsizetype kit = l.indexOf(QString("KIT-1").leftJustified(18) + " "
        + QString("2").rightJustified(8) + " " + QString("$103.24").rightJustified(12));
    // indexOf gives -1 when the line is missing; stopping here keeps the checks on kit + 1 and kit
    // + 2 from reading unrelated lines.
    ASSERT_GE(kit, 0);
    EXPECT_EQ(l.value(kit + 1), QString("Kit de café").leftJustified(40));
    // The product without a catalogue row keeps its quantity and amount but prints a blank code
    // column, directly below the kit's description.
    EXPECT_EQ(l.value(kit + 2),
        QString().leftJustified(18) + " " + QString("1").rightJustified(8) + " "
            + QString("$25.00").rightJustified(12));
    // "Total Ventas:" takes 13 characters, which leaves 27 for the right-aligned amount. This is
    // the total below the detail, spaced differently from the one in the head.
    EXPECT_TRUE(l.contains("Total Ventas:" + QString("$ 1,118.24").rightJustified(27)));
}

// 915.00 due and 1,000.25 handed in: 85.25 over, printed as a surplus on the ticket and on its
// reprint, and stored as a negative shortage.
TEST_F(GenerarCorteCajaTest, MasEfectivoEntregadoImprimeSobranteYGuardaNegativo)
{
    // 915.00 - 1,000.25 = -85.25: the sign picks the label, and the ticket prints the amount
    // without it.
    ASSERT_TRUE(CorteNuevo(1000.25));

    EXPECT_EQ(MemoFormato().Lines().value(14), "Total a Entregar: $ 915.00              ");
    EXPECT_EQ(MemoFormato().Lines().value(15), "Efectivo Entregado: $ 1,000.25          ");
    EXPECT_EQ(MemoFormato().Lines().value(16), "Sobrante: $ 85.25                       ");
    EXPECT_EQ(bd.Filas("SELECT Faltante, EfectivoEntregado FROM IdsCortesEncabezado"),
        QStringList { "-85.25|1000.25" });

    // Takes the id from the table rather than assuming it; the stored -85.25 is what the reprint
    // must turn back into a surplus.
    ASSERT_TRUE(CDCorteCaja::GenerarCorteCaja(
        bd.Filas("SELECT ID FROM IdsCortesEncabezado").value(0).toInt(), {}, 0));
    // Index 16 of the new ticket plus the three lines of the reprint head.
    EXPECT_EQ(MemoFormato().Lines().value(19), "Sobrante: $ 85.25                       ");
}

// An unknown id is not an error here: the reprint finishes, shows no message and still goes to the
// printer, with the user, register and warehouse filled in.
TEST_F(GenerarCorteCajaTest, ReimpresionDeUnCorteInexistenteImprimeCeros)
{
    ventana.tbitemConfPrincipal->chbxIncluirDetallesVentaCc->setChecked(false);

    ASSERT_TRUE(CDCorteCaja::GenerarCorteCaja(99, {}, 0));

    const QStringList lineas = MemoFormato().Lines();
    // Skips the reprint head, the title, a blank line and the reprint date, then takes the 14
    // lines from "Fecha Corte:", left blank, to "Faltante:".
    EXPECT_EQ(lineas.mid(6, 14),
        QStringList({ "Fecha Corte:                            ",
            "Usuario: Juan                           ", "Caja: Caja Centro Norte                 ",
            "Almacén: Centro                         ", "Total Ventas: $ 0.00                    ",
            "Importe Crédito Pendiente: $ 0.00       ", "Número de Ventas: 0                     ",
            "Importe Cancelado: $ 0.00               ", "Ventas Canceladas: 0                    ",
            "Depósitos: $ 0.00                       ", "Retiros: $ 0.00                         ",
            "Total a Entregar: $ 0.00                ", "Efectivo Entregado: $ 0.00              ",
            "Faltante: $ 0.00                        " }));
    // With nothing to deliver the currency section is dropped with its heading, while the sales
    // list keeps its heading even when empty.
    EXPECT_FALSE(lineas.contains(" == TOTAL A ENTREGAR == "));
    EXPECT_TRUE(lineas.contains("              == VENTAS ==              "));
    EXPECT_EQ(mensajes.Textos(), QStringList());
    EXPECT_EQ(Spool().value(0), "0001-pagina.pdf");
}

}
