/*
 * Checks the sales ticket by storing a sale, its lines, taxes and payments in the test database,
 * calling CDGenerales::GenerarTicketVenta and comparing the lines left in MemoFormato.
 * Configuracion has to run before generating, because without a ticket configuration the call only
 * shows a message. One test compares a whole ticket; the others mostly cut out a stretch with
 * Tramo, which starts at the first line matching a text. The expected amounts follow from the
 * stored rows, so changing a seeded line means working its totals out again.
 */
#include "documents/TicketVenta.h"

#include "sales/VentaEnCurso.h"

#include "printing/TicketVentaPrueba.h"

namespace {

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
    "ARTÍCULO / DESCRIPCIÓN                  ",
    "CANTIDAD UNIDAD    P. UNIT.      IMPORTE",
    "----------------------------------------",
    "----------------------------------------",
    "A-11 Café molido                        ",
    "       2 PZA        $ 50.00     $ 100.00",
    "PQ-30 Desayuno                          ",
    "       1 PZA        $ 50.00      $ 50.00",
    "----------------------------------------",
    "     Cantidad de P.                    3",
    "",
    "     Sub-Total                  $ 150.00",
    "",
    "     Descuento:                   $ 0.00",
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
        Venta(id);
        // After the product come quantity, net amount and total with tax, so this line carries 116
        // - 100 = 16 of tax. The sixth argument marks a cancelled line, and the last one is the
        // remark.
        Linea(id, 11, 2, 100, 116, false, "Molido fino");
        // Product 0 stands for a line sold as a package; it prints as PQ-30 with the package's own
        // description.
        Linea(id, 0, 1, 50, 50);
        Linea(id, 12, 3, 30, 30, true);
    }

    QStringList Lineas() const { return MemoFormato().Lines(); }
};

TEST_F(TicketVentaTest, EfectivoConCambioDelPaqueteYPieDeDosParrafos)
{
    Configuracion();
    VentaConLineas(1);
    // The stored name ends in a dollar sign that the ticket drops, printing "IVA 16%:".
    bd.Ejecutar("INSERT INTO IdsImpuestosDetalles (IdPedido, Nombre, Impuesto) VALUES (1, "
                "'IVA 16% $', 16)");
    Cargo(1, 2);
    Pago(1, "EFECTIVO", 200);

    // The last argument is the days of credit: 05/03/2024 plus 15 gives the due date 20/03/2024.
    // Calls that leave it out print no due date.
    CDGenerales::GenerarTicketVenta(1, false, {}, {}, 15);

    EXPECT_EQ(Lineas(), TicketEfectivo);
    // One page, then two raw jobs; the reprint test below turns the cut and the drawer off and
    // expects the page alone.
    EXPECT_EQ(Spool(),
        QStringList({ "0001-pagina.pdf", "0002-Printer Test.raw", "0003-Printer Test.raw" }));
    EXPECT_EQ(mensajes.Textos(), QStringList());
}

TEST_F(TicketVentaTest, SinConfiguracionNoImprimeNada)
{
    VentaConLineas(1);

    CDGenerales::GenerarTicketVenta(1, false, {}, {});

    // Unlike the cash slip, which stays silent when its configuration is missing, a sale tells the
    // user why nothing was printed.
    EXPECT_EQ(mensajes.Textos(),
        QStringList { "No es posible imprimir el ticket. La empresa seleccionada no cuenta con "
                      "una configuración de ticket para ventas." });
    EXPECT_EQ(Spool(), QStringList());
}

TEST_F(TicketVentaTest, ReimpresionConEncabezadoImpuestosGuardadosYDetalle)
{
    // The text overrides single columns of the default configuration. Remarks and credit days are
    // switched on and the company header off, which leaves the reprint heading at the top of the
    // ticket.
    Configuracion("ObservacionesDetalle = '-1', DiasCredito = '-1', LugarExpedicion = '0', "
                  "RazonSocial = '0', NombreEmpresa = '0', RFC = '0', RegimenFiscal = '0', "
                  "Telefono = '0', CorreoContacto = '0', CortarPapel = '0', AbrirCajon = '0'");
    VentaConLineas(1);
    // The second tax is not part of any line's total. The ticket still ends in 166.00, the lines'
    // 116 + 50, and not in 150.00 + 16.00 + 1.50 = 167.50, so the total is not rebuilt from the
    // printed taxes.
    bd.Ejecutar("INSERT INTO IdsImpuestosDetalles (IdPedido, Nombre, Impuesto) VALUES (1, "
                "'IVA 16% $', 16), (1, 'IEPS $', 1.5)");

    // The second argument asks for a reprint, which adds the heading and the moment of printing,
    // 12:00:00, to the ticket.
    CDGenerales::GenerarTicketVenta(1, true, {}, {});

    const QStringList l = Lineas();
    ASSERT_GE(l.size(), 6);
    EXPECT_EQ(l.mid(0, 4),
        QStringList({ "  *** REIMPRESIÓN ***                   ", "", "",
            "Fecha Reimpresión: 05/03/2024 12:00:00  " }));
    EXPECT_FALSE(l.join("\n").contains("Vencimiento")) << "no credit days granted";
    // The remark goes under its own item, indented by three blanks, and the package follows with
    // nothing in between.
    EXPECT_EQ(Tramo(l, "A-11", 4),
        QStringList({ "A-11 Café molido                        ",
            "       2 PZA        $ 50.00     $ 100.00", "   Molido fino                          ",
            "PQ-30 Desayuno                          " }));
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
    // A second line of product 11 makes the tax a sum over lines: 16.00 + 8.00 = 24.00. The
    // package adds none because it has no tax rows here. Units become 2 + 1 + 1 = 4.
    Linea(1, 11, 1, 50, 58);
    Cargo(1, 2);

    CDGenerales::GenerarTicketVenta(1, false, {}, {});

    const QStringList l = Lineas();
    EXPECT_EQ(
        Tramo(l, "     IVA", 2), QStringList({ "     IVA 16%:                    $ 24.00", "" }));
    EXPECT_EQ(
        Tramo(l, "     Cantidad", 1), QStringList { "     Cantidad de P.                    4" });
}

// An agile sale stores no tax rows: its ticket works them out of its lines. A package sold as one
// line is taxed with its package's lines: 144.00 x 16 % = 23.04, 167.04 in all.
TEST_F(TicketVentaTest, SinImpuestosGuardadosElPaqueteLlevaLosDeSuPaquete)
{
    Configuracion();
    // No tax is stored for the sale, so the printed label is built from this row as well: 'IVA'
    // with a rate of 0.16 reads "IVA 16%".
    bd.Ejecutar("INSERT INTO IdsPaquetesImpuestos (IdPaqueteImpuesto, IdPaquete, Tipo, Impuesto, "
                "TipoFactor, TasaOCuota, Desglosar, AplicarEn, Orden) VALUES (31, 30, "
                "'Trasladado', 'IVA', 'Tasa', 0.16, 'Desglosar', 'No Afecta SubTotal', 1)");
    Venta(1);
    Linea(1, 0, 1, 144, 167.04);
    Cargo(1, 2);

    CDGenerales::GenerarTicketVenta(1, false, {}, {});

    const QStringList l = Lineas();
    EXPECT_EQ(
        Tramo(l, "     IVA", 2), QStringList({ "     IVA 16%:                    $ 23.04", "" }));
    EXPECT_EQ(
        Tramo(l, "     Total:", 1), QStringList { "     Total:                     $ 167.04" });
}

struct CasoPago {
    const char* nombre;
    // Adds the charge and payments to a sale that already has its lines. The lambdas call the
    // fixture from outside, so Cargo and Pago must stay public in TicketVentaPrueba.
    std::function<void(TicketVentaPrueba&)> pagos;
    QStringList tramo; // from the first line after the amount in words
};

class TicketVentaPagosTest : public TicketVentaTest,
                             public ::testing::WithParamInterface<CasoPago> { };

TEST_P(TicketVentaPagosTest, BloqueDePagos)
{
    // Without a footer message, the lines after the payments are the same in number for every
    // case, which the slice at the end of the test relies on.
    Configuracion("MensajePie = ''");
    VentaConLineas(1);
    GetParam().pagos(*this);

    CDGenerales::GenerarTicketVenta(1, false, {}, {});

    const QStringList l = Lineas();
    const qsizetype letra = l.indexOf("  (CIENTO SESENTA Y SEIS Pesos 00/100 MXN)  ");
    ASSERT_GE(letra, 0) << l.join("\n").toStdString();
    // Skips the words and the blank after them, and drops the last 4 lines: 2 + 4 = 6. With 60
    // lines and the words at index 46, it takes 8 lines from index 48 and leaves out 56 to 59.
    EXPECT_EQ(l.mid(letra + 2, l.size() - letra - 6), GetParam().tramo);
}

// Charge type 1 prints a credit heading and type 2 does not. Credit with a payment shows what is
// still owed, if anything; cash shows the change. Names too long for the column beside the amount
// take a line of their own.
const CasoPago CasosPago[] = {
    { "SinPagos", [](TicketVentaPrueba& t) { t.Cargo(1, 1); },
        { "      Crédito/Sin Pagos: $0.0000        ", "", "" } },
    // 8.30 dollars at 20.00 are 166.00 pesos: the total.
    { "DolaresPorElTotalConvertido",
        [](TicketVentaPrueba& t) {
            // The payment covers the whole debt once converted, so no "Monto restante" line is
            // expected. Comparing 8.30 with 166.00 without the exchange rate would report a debt.
            t.Cargo(1, 1, "SI");
            t.Pago(1, "Dólares", 8.3, "USD", "Dólares", 20);
        },
        { "Crédito:                                ", "Dólares" + QString(22, u' ') + "$ 8.30 USD ",
            "TC: USD 20.00" + QString(18, u' ') + "$ 166.00 ", "", "" } },
    // 10.00 dollars at 17.25 are 172.50 pesos, 6.50 over the 166.00; the name prints whole.
    { "EfectivoEnDolaresConCambio",
        [](TicketVentaPrueba& t) {
            t.Cargo(1, 2);
            // The printed name is that of the foreign currency, not 'Efectivo', yet the payment
            // still counts as cash: it gets a change line, worked out in pesos.
            t.Pago(1, "Efectivo", 10, "USD", "Dólar estadounidense", 17.25);
        },
        { "Dólar estadounidense" + QString(20, u' '), QString(28, u' ') + "$ 10.00 USD ",
            "TC: USD 17.25" + QString(18, u' ') + "$ 172.50 ", "", "",
            "Total Cambio" + QString(21, u' ') + "$ 6.50 ", "" } },
    // 166.00 - 100.00 = 66.00 owed.
    { "NombreLargoCompleto",
        [](TicketVentaPrueba& t) {
            t.Cargo(1, 1, "SI");
            t.Pago(1, "Transferencia electrónica de fondos", 100);
        },
        { "Crédito:                                ", "Transferencia electrónica de fondos     ",
            QString(31, u' ') + "$ 100.00 ", "", "Monto restante:                 $ 66.00 ", "" } },
    { "CreditoConResto",
        [](TicketVentaPrueba& t) {
            t.Cargo(1, 1, "SI");
            t.Pago(1, "Transferencia", 100);
        },
        { "Crédito:                                ", "Transferencia                  $ 100.00 ",
            "", "Monto restante:                 $ 66.00 ", "" } },
    { "EfectivoExacto",
        [](TicketVentaPrueba& t) {
            t.Cargo(1, 2);
            // Change is printed even when it is zero. The whole-ticket test pays with 'EFECTIVO'
            // in capitals and gets its change too, so the case of the name must not matter.
            t.Pago(1, "Efectivo", 166);
        },
        { "Efectivo                       $ 166.00 ", "", "",
            "Total Cambio                     $ 0.00 ", "" } },
};

// GoogleTest needs unique names made of letters, digits or underscores, so a new case must keep to
// that in its first field.
INSTANTIATE_TEST_SUITE_P(Casos, TicketVentaPagosTest, ::testing::ValuesIn(CasosPago),
    [](const auto& info) { return std::string(info.param.nombre); });

// A mixed sale as the customer reads it: a discounted taxed line, a long description sold by
// weight from a lot with customs papers, a variant, a card payment with its voucher, an
// invoiceable customer and the branch it was sold at.
class TicketVentaLegibleTest : public TicketVentaTest {
protected:
    void SetUp() override
    {
        TicketVentaTest::SetUp();
        // LugarExpedicion is off, yet the ticket is expected to show the branch with its address
        // joined by commas. The customer fields name only the number, which is why the customer's
        // name is not beside C-70.
        Configuracion("LugarExpedicion = '0', CamposDatosCliente = 'NumeroCliente', "
                      "MensajePie = ''");
        bd.Ejecutar("UPDATE IdsClientes SET RFCCliente = 'CSE010101AB1', RazonSocial = "
                    "'Cliente Setenta SA de CV' WHERE CIDCliente = 70");
        bd.Ejecutar("INSERT INTO IdsArticulos (ID, CIDProducto, Codigo, Descripcion, IdEmpresa) "
                    "VALUES (13, 13, 'C-13', 'Azúcar morena estándar en costal de 25 "
                    "kilogramos', 1)");
        // Three decimals let the noisy 2.5000004 round to 2.500, printed as 2.5.
        bd.Ejecutar("INSERT INTO IdsUnidadesMedida (IdUnidadMedida, IdEmpresa, ClaveUnidad, "
                    "NumeroDecimales) VALUES (3, 1, 'KG', 3)");
        // The id 900 is what the line of product 13 refers to; lot, customs document and customs
        // office are each expected on a line of their own below that item.
        bd.Ejecutar("INSERT INTO IdsProductosCapas (IdProductoCapaServidor, IdProducto, "
                    "NumeroSerie, NumeroLote, NumeroPedimento, Aduana) VALUES (900, 13, '', "
                    "'L-0724', '24 21 3456 4000123', 'Veracruz')");
        // Variant 500 belongs to product 12, and its descriptions print joined by a slash,
        // "Rojo/Grande".
        bd.Ejecutar("INSERT INTO IdsProductosCaracteristicas (IdProductoCaracteristicaServidor, "
                    "IdProducto, DescripcionCaracteristica1, DescripcionCaracteristica2, "
                    "DescripcionCaracteristica3) VALUES (500, 12, 'Rojo', 'Grande', '')");
        Venta(1);
        // 2 PZA x 50.00 = 100.00 less 10 % (10.00) = 90.00 net, IVA 16 % 14.40: 104.40.
        LineaCompleta("11, 2, 90, 104.40, 10, 10, 'PZA', 0, 0");
        // 2.5 KG (stored with float noise) x 24.00 = 60.00, no tax, from lot 900.
        LineaCompleta("13, 2.5000004, 60, 60, 0, 0, 'KG', 900, 0");
        // 1 PZA x 20.00 of variant 500, no tax.
        LineaCompleta("12, 1, 20, 20, 0, 0, 'PZA', 0, 500");
        bd.Ejecutar("INSERT INTO IdsImpuestosDetalles (IdPedido, Nombre, Impuesto) VALUES (1, "
                    "'IVA 16% $', 14.40)");
        Cargo(1, 2);
        // Written directly in SQL to fill ReferenciaFormaPago. That column supplies the printed
        // reference, the voucher, while the 'PAGO' in Referencia is not expected on the ticket.
        bd.Ejecutar("INSERT INTO idsMovtosVentas (TipoMovimiento, IdVenta, Referencia, TipoPago, "
                    "ImporteMovimiento, IdAlmacen, ClaveMoneda, MonedaExtranjera, "
                    "ValorTipoCambio, ReferenciaFormaPago) VALUES ('A', 1, 'PAGO', 'Tarjeta de "
                    "crédito', 184.40, 5, 'MXN', '', 1, 'VOUCHER 004512')");
    }

    // IdProducto, Cantidad, SubTotal (net), Total, ImporteDescuento, PorcDescuento,
    // ClaveUnidad, IdProdCapa, IdProdCaracteristica of a line of sale 1.
    void LineaCompleta(const QString& valores) const
    {
        // The values are pasted into the statement as they come, so they must follow the column
        // order and texts must bring their own quotes. The sale number, IdPaquete and Baja are
        // fixed here.
        bd.Ejecutar("INSERT INTO IdsPedidosDetalle (IDPEd, IDPRoducto, Cantidad, SubTotal, Total, "
                    "ImporteDescuento, PorcDescuento, ClaveUnidad, IdProdCapa, "
                    "IdProdCaracteristica, IdPaquete, Baja) VALUES (1, "
            + valores + ", 0, 0)");
    }
};

TEST_F(TicketVentaLegibleTest, CadaDatoImpresoYLasCuentasCuadran)
{
    CDGenerales::GenerarTicketVenta(1, false, {}, {});

    const QStringList l = Lineas();
    EXPECT_EQ(Tramo(l, "Sucursal", 5),
        QStringList({ "Sucursal: Centro                        ",
            "Av. Juárez, No. 10, Int. B, Centro      ", "Puebla, Pue, 72000                      ",
            "Tel: 222 555 0101                       ", QString(40, u'-') }));
    EXPECT_EQ(Tramo(l, "Cliente", 3),
        QStringList({ "Cliente: C-70                           ",
            "Razón social: Cliente Setenta SA de CV  ",
            "R.F.C. Cliente: CSE010101AB1            " }));
    EXPECT_EQ(Tramo(l, "ARTÍCULO", 2),
        QStringList({ "ARTÍCULO / DESCRIPCIÓN                  ",
            "CANTIDAD UNIDAD    P. UNIT.      IMPORTE" }));
    // The unit price is the one before the discount: (90.00 + 10.00) / 2 = 50.00, with the 10.00
    // shown on its own line. The long description breaks between words, its first line filling
    // exactly 40 columns.
    EXPECT_EQ(Tramo(l, "A-11", 13),
        QStringList({ "A-11 Café molido                        ",
            "       2 PZA        $ 50.00     $ 100.00", "   Descuento 10.00%             -$ 10.00",
            "C-13 Azúcar morena estándar en costal de", "25 kilogramos                           ",
            "     2.5 KG         $ 24.00      $ 60.00", "   Lote: L-0724                         ",
            "   Pedimento: 24 21 3456 4000123        ", "   Aduana: Veracruz                     ",
            "B-12 Azúcar                             ", "       1 PZA        $ 20.00      $ 20.00",
            "   Variante: Rojo/Grande                ", QString(40, u'-') }));
    // Items 100.00 + 60.00 + 20.00 = 180.00; 180.00 - 10.00 + 14.40 = 184.40 charged. Units
    // 2 + 2.5 + 1 = 5.5.
    EXPECT_EQ(Tramo(l, "     Cantidad", 9),
        QStringList({ "     Cantidad de P.                  5.5", "",
            "     Sub-Total                  $ 180.00", "",
            "     Descuento:                 -$ 10.00", "",
            "     IVA 16%:                    $ 14.40", "",
            "     Total:                     $ 184.40" }));
    EXPECT_EQ(Tramo(l, "Tarjeta", 3),
        QStringList({ "Tarjeta de crédito             $ 184.40 ",
            "   Referencia: VOUCHER 004512           ", "" }));
    EXPECT_FALSE(l.join("\n").contains("Total Cambio")) << "no cash, no change";
}

// A discount that is not the product's own (the customer's 10 % category) prints the share it
// took: 1.40 of 14.00 is 10 %, not the line's 0 % of its own.
TEST_F(TicketVentaTest, ElPorcentajeDeDescuentoEsElQueSeTomo)
{
    Configuracion();
    Venta(1);
    // SubTotal is stored net of the discount, so the base of the percentage is 12.60 + 1.40 =
    // 14.00. PorcDescuento is 0 on purpose: printing the stored column would give 0.00%.
    bd.Ejecutar("INSERT INTO IdsPedidosDetalle (IDPEd, IDPRoducto, Cantidad, SubTotal, Total, "
                "ImporteDescuento, PorcDescuento, ClaveUnidad, Baja) VALUES (1, 12, 1, 12.60, "
                "14.62, 1.40, 0, 'PZA', 0)");

    CDGenerales::GenerarTicketVenta(1, false, {}, {});

    EXPECT_EQ(Tramo(Lineas(), "B-12", 3).value(2), "   Descuento 10.00%              -$ 1.40");
}

// Quantities print in the decimals of their unit (never fewer than the ticket's two), without
// trailing zeros: 1.25 kg of a unit stored without decimals is 1.25, not 1.
TEST_F(TicketVentaTest, CantidadesEnLosDecimalesDeSuUnidad)
{
    struct Caso {
        const char* nombre;
        double cantidad;
        const char* unidad;
        // The first 12 characters of the amounts line: the quantity right-aligned in 8, a blank,
        // and the unit padded to 3.
        const char* esperada;
    };
    const Caso casos[] = {
        { "CajaEnteraConRuido", 0.9999997, "CJA", "       1 CJA" },
        // 1.25 pieces of a box of 12: 1.25 / 12 = 0.104166 boxes, 0.10 at two decimals.
        { "FraccionDeCaja", 1.25 / 12, "CJA", "     0.1 CJA" },
        { "KilosConTresDecimales", 1.2346, "KG", "   1.235 KG " },
        { "MedioKilo", 0.5, "KG", "     0.5 KG " },
        { "SinUnidadConocidaDosDecimales", 3.14159, "XX", "    3.14 XX " },
        { "PesoEnUnidadSinDecimales", 1.25, "KGS", "    1.25 KGS" },
    };
    Configuracion();
    // 'XX' is left out of the units on purpose, so that its case falls back to two decimals.
    bd.Ejecutar("INSERT INTO IdsUnidadesMedida (IdUnidadMedida, IdEmpresa, ClaveUnidad, "
                "NumeroDecimales) VALUES (3, 1, 'KG', 3), (4, 1, 'CJA', 0), (5, 1, 'KGS', 0)");
    Venta(1);
    for (const Caso& caso : casos) {
        SCOPED_TRACE(caso.nombre);
        // The cases share sale 1. Without this, Tramo would find the line of the first case every
        // time.
        bd.Ejecutar("DELETE FROM IdsPedidosDetalle");
        // Ten significant digits keep the noise under test; with the default six, 0.9999997 would
        // reach the database as 1.
        bd.Ejecutar(QStringLiteral("INSERT INTO IdsPedidosDetalle (IDPEd, IDPRoducto, Cantidad, "
                                   "SubTotal, Total, ClaveUnidad, Baja) VALUES (1, 12, %1, 10, 10, "
                                   "'%2', 0)")
                        .arg(caso.cantidad, 0, 'g', 10)
                        .arg(caso.unidad));

        CDGenerales::GenerarTicketVenta(1, false, {}, {});

        EXPECT_EQ(Tramo(Lineas(), "B-12", 2).value(1).left(12), caso.esperada);
    }
}

// Three jars, a box of twelve and twelve pieces of a lot are 3 + 1 + 12 = 16 units in three
// lines, as the sale screen counts them. The lot's line, stored without a unit of sale, prints
// its base unit; its 244.30 for 12 pieces prints 20.358 each, since 12 x 20.358 = 244.296 gives
// the amount back and 12 x 20.36 = 244.32 would not.
TEST_F(TicketVentaTest, UnidadesUnidadDeCapaYPrecioQueDaElImporte)
{
    Configuracion();
    Venta(1);
    // The box has 'PZA' as its base unit but counts as 1, not 12. The last line has its unit only
    // in ClaveUnidadBase, and it repeats product 11 to show that equal products are not merged.
    bd.Ejecutar("INSERT INTO IdsPedidosDetalle (IDPEd, IDPRoducto, Cantidad, SubTotal, Total, "
                "ClaveUnidad, ClaveUnidadBase, Baja) VALUES (1, 11, 3, 30, 30, 'FRA', 'FRA', 0), "
                "(1, 12, 1, 120, 120, 'CJA', 'PZA', 0), (1, 11, 12, 244.30, 244.30, '', 'PZA', 0)");

    CDGenerales::GenerarTicketVenta(1, false, {}, {});

    const QStringList l = Lineas();
    EXPECT_EQ(Tramo(l, "A-11", 4),
        QStringList({ "A-11 Café molido                        ",
            "       3 FRA        $ 10.00      $ 30.00", "B-12 Azúcar                             ",
            "       1 CJA       $ 120.00     $ 120.00" }));
    // Tramo starts at the first A-11, so the amounts of the second one are the sixth line, index
    // 5: two lines for the jars, two for the box, then its description.
    EXPECT_EQ(Tramo(l, "A-11", 6).value(5), "      12 PZA       $ 20.358     $ 244.30");
    EXPECT_EQ(
        Tramo(l, "     Cantidad", 1), QStringList { "     Cantidad de P.                   16" });
}

// 14,814.81 for 12 needs 1,234.5675 to give the amount back, twelve characters: the column of
// eleven prints 1,234.568 rather than a price cut at its right.
TEST_F(TicketVentaTest, PrecioQueNoCabeLlevaMenosDecimales)
{
    Configuracion();
    Venta(1);
    // Three decimals do not give the amount back, since 12 x 1,234.568 = 14,814.816 rounds to
    // 14,814.82. Here the width of the column wins over that rule.
    bd.Ejecutar("INSERT INTO IdsPedidosDetalle (IDPEd, IDPRoducto, Cantidad, SubTotal, Total, "
                "ClaveUnidad, Baja) VALUES (1, 12, 12, 14814.81, 14814.81, 'PZA', 0)");

    CDGenerales::GenerarTicketVenta(1, false, {}, {});

    EXPECT_EQ(Tramo(Lineas(), "B-12", 2).value(1), "      12 PZA    $ 1,234.568  $ 14,814.81");
}

TEST_F(TicketVentaTest, TodasLasLineasCanceladasCuentaCero)
{
    Configuracion();
    Venta(3);
    // The only line of the sale is cancelled, so the sums run over nothing. The ticket must still
    // come out, with 0 units and 0.00 amounts instead of blanks or the cancelled 30.00.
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
