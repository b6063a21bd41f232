/*
 * Prints stored sales through GenerarTicketVenta and compares the ticket text line by line, and in
 * some tests the spooled files and the messages shown. One test pins a whole cash ticket; the
 * others change one thing, such as a missing configuration, a reprint, unsaved taxes or cancelled
 * lines, and look at the part it affects. The payment block has its own table of cases that run on
 * the same sale of 166 pesos. Configuration, sale, lines and payments must be stored before the
 * call, which gets little more than the sale id.
 */
#include "printing/TicketVenta.h"

#include "TicketVentaPrueba.h"
#include "sales/EstadoVenta.h"

namespace {

// The amounts come from VentaConLineas: subtotal 100 + 50 = 150, plus 16 of IVA gives 166, and 200
// in cash leaves 34 of change. "Cantidad de P." is 2 because it counts lines, not pieces, and
// leaves out the cancelled one. The blanks are part of the column layout, so an edit here has to
// keep them exactly.
const QStringList TicketEfectivo {
    "",
    "",
    "Tienda Uno SA de CV                     ",
    "EMPRESA: Tienda Uno                     ",
    "R.F.C: TUN&010101AAA                    ",
    "General de Ley                          ",
    "Tel: 222 111 2233                       ",
    "Correo Empresa: ventas@tiendauno.mx     ",
    "----------------------------------------",
    "Sucursal: Centro                        ",
    "Av. Juárez                              ",
    "No. 10 Int. B Centro                    ",
    "Puebla Pue                              ",
    "Tel Almacén: 222 555 0101               ",
    "----------------------------------------",
    "Serie: V                       Folio: 1 ",
    "Fecha: 05/03/2024        Hora: 11:30:15 ",
    "Vendedor: Luis                          ",
    "Cajero: Ana                             ",
    "Cliente: C-70, Cliente Setenta          ",
    "",
    "Entregar en tienda                      ",
    "",
    "Fecha Vencimiento: 20/03/2024           ",
    "----------------------------------------",
    "ARTÍCULO           CANTIDAD       PRECIO",
    "DESCRIPCIÓN              UNIDAD       % ",
    "----------------------------------------",
    "----------------------------------------",
    "A-11                      2     $116.00 ",
    "Café molido                PZA     5.00 ",
    "PQ-30                     1      $50.00 ",
    "Desayuno                   PZA     5.00 ",
    "----------------------------------------",
    "     Cantidad de P.                    2",
    "",
    "     Sub-Total                  $ 150.00",
    "",
    "     Descuento:                   $ 0.00",
    "",
    "",
    "     IVA 16%:                    $ 16.00",
    "",
    "     Total:                     $ 166.00",
    "",
    "",
    "  (CIENTO SESENTA Y SEIS Pesos 00/100 MXN)  ",
    "",
    "EFECTIVO                       $ 200.00 ",
    "",
    "",
    "Total Cambio                    $ 34.00 ",
    "",
    "         Gracias por su compra         ",
    "",
    "             Vuelva pronto             ",
    "",
    ".",
    ".",
    ".",
};

class TicketVentaTest : public TicketVentaPrueba {
protected:
    // Sale 1: product 11 (with a remark), package 30 and a cancelled line of product 12.
    void VentaConLineas(int id)
    {
        // The cancelled line has real amounts on purpose: if it were counted, the subtotal would
        // be 180 instead of 150 and the line count 3 instead of 2.
        Venta(id);
        Linea(id, 11, 2, 100, 116, false, "Molido fino");
        Linea(id, 0, 1, 50, 50);
        Linea(id, 12, 3, 30, 30, true);
    }

    QStringList Lineas() const { return MemoFormato().Lines(); }
};

TEST_F(TicketVentaTest, EfectivoConCambioDelPaqueteYPieDeDosParrafos)
{
    Configuracion();
    VentaConLineas(1);
    // The saved name ends in a dollar sign, which the ticket drops: it prints "IVA 16%:".
    bd.Ejecutar("INSERT INTO IdsImpuestosDetalles (IdPedido, Nombre, Impuesto) VALUES (1, "
                "'IVA 16% $', 16)");
    Cargo(1, 2);
    Pago(1, "EFECTIVO", 200);

    // The last argument is the credit days: the sale of 05/03/2024 plus 15 gives the due date
    // 20/03/2024 in the expected ticket.
    CDGenerales::GenerarTicketVenta(1, false, {}, {}, 15);

    EXPECT_EQ(Lineas(), TicketEfectivo);
    // One page and two raw jobs, with CortarPapel and AbrirCajon on. The reprint test turns both
    // off and is left with the page.
    EXPECT_EQ(Spool(),
        QStringList({ "0001-pagina.pdf", "0002-Printer Test.raw", "0003-Printer Test.raw" }));
    EXPECT_EQ(mensajes.Textos(), QStringList());
}

TEST_F(TicketVentaTest, SinConfiguracionNoImprimeNada)
{
    // Configuracion() is left out here: the sale exists, but the lookup of its ticket layout finds
    // no row.
    VentaConLineas(1);

    CDGenerales::GenerarTicketVenta(1, false, {}, {});

    EXPECT_EQ(mensajes.Textos(),
        QStringList { "No es posible imprimir el ticket. La empresa seleccionada no cuenta con "
                      "una configuración de ticket para ventas." });
    EXPECT_EQ(Spool(), QStringList());
}

TEST_F(TicketVentaTest, ReimpresionConEncabezadoImpuestosGuardadosYDetalle)
{
    // With the company header off, the reprint banner and its date are the first lines of the memo
    // and can be checked by position.
    Configuracion("ObservacionesDetalle = '-1', DiasCredito = '-1', LugarExpedicion = '0', "
                  "RazonSocial = '0', NombreEmpresa = '0', RFC = '0', RegimenFiscal = '0', "
                  "Telefono = '0', CorreoContacto = '0', CortarPapel = '0', AbrirCajon = '0'");
    VentaConLineas(1);
    // The saved taxes add up to 17.50, yet the expected total stays at 166: it comes from the line
    // totals, 116 + 50, and not from subtotal plus these rows.
    bd.Ejecutar("INSERT INTO IdsImpuestosDetalles (IdPedido, Nombre, Impuesto) VALUES (1, "
                "'IVA 16% $', 16), (1, 'IEPS $', 1.5)");

    CDGenerales::GenerarTicketVenta(1, true, {}, {});

    const QStringList l = Lineas();
    ASSERT_GE(l.size(), 6);
    // The expected 12:00:00 is the time of the reprint and not the 11:30:15 of the sale, so it
    // depends on the clock of the test station standing still.
    EXPECT_EQ(l.mid(0, 4),
        QStringList({ "  *** REIMPRESIÓN ***                   ", "", "",
            "Fecha Reimpresión: 05/03/2024 12:00:00  " }));
    EXPECT_FALSE(l.join("\n").contains("Vencimiento")) << "no credit days granted";
    EXPECT_EQ(Tramo(l, "A-11", 5),
        QStringList({ "A-11                      2     $116.00 ",
            "Café molido/ " + QString(17, u' ') + "PZA     5.", "",
            "Molido fino                             ", "" }));
    EXPECT_EQ(Tramo(l, "     IVA", 6),
        QStringList({ "     IVA 16%:                    $ 16.00", "",
            "     IEPS:                        $ 1.50", "",
            "     Total:                     $ 166.00", "" }));
    EXPECT_EQ(Spool(), QStringList { "0001-pagina.pdf" });
}

TEST_F(TicketVentaTest, SinImpuestosGuardadosLosCalculaDeSusLineas)
{
    Configuracion();
    VentaConLineas(1);
    // A second line of product 11 and no saved tax rows: IVA is worked out as 16 % of 100 + 50,
    // which is 24. Package 30 has no tax and the cancelled line stays out.
    Linea(1, 11, 1, 50, 58);
    Cargo(1, 2);

    CDGenerales::GenerarTicketVenta(1, false, {}, {});

    const QStringList l = Lineas();
    EXPECT_EQ(
        Tramo(l, "     IVA", 2), QStringList({ "     IVA 16%:                    $ 24.00", "" }));
    // Product 11 counts twice: this is the number of active lines, while their quantities add up
    // to 4.
    EXPECT_EQ(
        Tramo(l, "     Cantidad", 1), QStringList { "     Cantidad de P.                    3" });
}

// One payment situation and the lines it should print. nombre becomes part of the test name, so it
// must be unique and hold letters, digits or underscores; pagos runs once the sale and its lines
// are stored.
struct CasoPago {
    const char* nombre;
    std::function<void(TicketVentaPrueba&)> pagos;
    QStringList tramo; // from the first line after the amount in words
};

class TicketVentaPagosTest : public TicketVentaTest,
                             public ::testing::WithParamInterface<CasoPago> { };

TEST_P(TicketVentaPagosTest, BloqueDePagos)
{
    // An empty footer message leaves a tail of fixed length, which the slice at the end relies on.
    Configuracion("MensajePie = ''");
    VentaConLineas(1);
    GetParam().pagos(*this);

    CDGenerales::GenerarTicketVenta(1, false, {}, {});

    const QStringList l = Lineas();
    // Searched as a whole line, so a case must not alter the sale total of 166.
    const qsizetype letra = l.indexOf("  (CIENTO SESENTA Y SEIS Pesos 00/100 MXN)  ");
    ASSERT_GE(letra, 0) << l.join("\n").toStdString();
    // Starts two lines on, past the amount in words and the blank below it. The 6 taken off is
    // those two lines plus the last four of the ticket, which follow the payment block.
    EXPECT_EQ(l.mid(letra + 2, l.size() - letra - 6), GetParam().tramo);
}

const CasoPago CasosPago[] = {
    { "SinPagos", [](TicketVentaPrueba& t) { t.Cargo(1, 1); },
        { "      Crédito/Sin Pagos: $0.0000        ", "", "" } },
    { "DolaresPorElTotalConvertido",
        [](TicketVentaPrueba& t) {
            t.Cargo(1, 1, "SI");
            // 8.3 x 20 = 166 settles the sale, so no "Monto restante" line is expected, and the
            // payment is printed in dollars.
            t.Pago(1, "Dólares", 8.3, "USD", "Dólares", 20);
        },
        { "Crédito:                                ", "Dólares" + QString(26, u' ') + "$ 8.30 ", "",
            "" } },
    { "CreditoConResto",
        [](TicketVentaPrueba& t) {
            t.Cargo(1, 1, "SI");
            // 166 - 100 leaves the 66 of "Monto restante".
            t.Pago(1, "Transferencia", 100);
        },
        { "Crédito:                                ", "Transferencia                  $ 100.00 ",
            "", "Monto restante:                 $ 66.00 ", "" } },
    { "EfectivoExacto",
        [](TicketVentaPrueba& t) {
            t.Cargo(1, 2);
            // Paid to the cent: the change line is still printed, with 0.00.
            t.Pago(1, "Efectivo", 166);
        },
        { "Efectivo                       $ 166.00 ", "", "",
            "Total Cambio                     $ 0.00 ", "" } },
};

INSTANTIATE_TEST_SUITE_P(Casos, TicketVentaPagosTest, ::testing::ValuesIn(CasosPago),
    [](const auto& info) { return std::string(info.param.nombre); });

TEST_F(TicketVentaTest, TodasLasLineasCanceladasCuentaCero)
{
    Configuracion();
    Venta(3);
    // The sale has a line with amounts of 30, but it is cancelled, so the ticket must still print
    // with count, subtotal and total at zero.
    Linea(3, 12, 3, 30, 30, true);

    CDGenerales::GenerarTicketVenta(3, false, {}, {});

    const QStringList l = Lineas();
    EXPECT_EQ(Tramo(l, "     Cantidad", 3),
        QStringList({ "     Cantidad de P.                    0", "",
            "     Sub-Total                    $ 0.00" }));
    EXPECT_EQ(
        Tramo(l, "     Total", 1), QStringList { "     Total:                       $ 0.00" });
}

}
