/*
 * Composes and prints the ticket of a return and compares it line by line, along with the files
 * left in the spool. GenerarTicketDevolucion asks the central service, played by FakeCentral, from
 * a worker and prints on the main thread; ReimprimirTicketDevolucion works from the station's own
 * record; ComponerTicketDevolucion writes straight into the memo. A configuration row of type 2
 * has to exist before any of them can give a full ticket. Tests that go through a worker must call
 * Esperar before reading the memo or the spool.
 */
#include "documents/TicketDevolucion.h"

#include "documents/TicketDevolucionReimpresion.h"
#include "fakes/FakeCentral.h"
#include "platform/rtl/Reloj.h"
#include "platform/ui/Trabajadores.h"
#include "printing/TicketVentaPrueba.h"
#include "services/Credenciales.h"

#include <QCoreApplication>

namespace {

using wsDetalleDevolucion::clDetalleDevolucion;
using wsDevoluciones::clDevoluciones;

// Two tests share this text: the central return uses it as it stands, and the reprint from the
// local record replaces just the date line. A change in the layout has to be made here once for
// both. Other tests rely on its positions too, such as the dashed line at index 16.
const QStringList TicketCompleto {
    "  *** REIMPRESIÓN ***                   ",
    "",
    "",
    "  *** DEVOLUCIÓN ***                    ",
    "",
    "",
    "Tienda Uno SA de CV                     ",
    "R.F.C: TUN&010101AAA                    ",
    "General de Ley                          ",
    "CP: 72000                               ",
    "Correo: ventas@tiendauno.mx             ",
    "----------------------------------------",
    "Sucursal: Centro                        ",
    "Dirección: Av. Juárez, No. 10,          ",
    "Puebla, Pue, 72000                      ",
    "Teléfono: 222 555 0101                  ",
    "----------------------------------------",
    "Serie: D                       Folio: 7 ",
    "",
    "Cliente: C-70                           ",
    "Cliente Setenta                         ",
    "",
    "Fecha: 05/03/2024        Hora: 12:00:00 ",
    "----------------------------------------",
    "ARTÍCULO / DESCRIPCIÓN                  ",
    "CANTIDAD UNIDAD    P. UNIT.      IMPORTE",
    "----------------------------------------",
    "----------------------------------------",
    "",
    // 1 x 100.00 before its 16.00 of IVA; 1,200 x 1.00 without tax.
    "A-11 Café molido                        ",
    "       1           $ 100.00     $ 100.00",
    "B-12 Azúcar                             ",
    "    1200             $ 1.00   $ 1,200.00",
    "----------------------------------------",
    "     Cantidad de P.             1,201.00",
    "",
    "     Sub-Total                $ 1,300.00",
    "",
    // 1,300.00 + 16.00 = 1,316.00.
    "     Impuestos:                  $ 16.00",
    "",
    "     Total:                   $ 1,316.00",
    "",
    "   (MIL TRESCIENTOS DIECISEIS Pesos 00/100 MXN)   ",
    "",
    "             Vuelva pronto             ",
    "",
    ".",
    ".",
    ".",
};

// Adds to the sale ticket fixture a fake central service, the credentials of the user and the
// vendor that goes with that user.
class TicketDevolucionTest : public TicketVentaPrueba {
protected:
    void SetUp() override
    {
        TicketVentaPrueba::SetUp();
        central.Apuntar();
        // The user is "  Ana " here and 'ana' in the row below, so vendor 7 is found only by a
        // match that ignores blanks and case.
        EstablecerCredencialesServicio({ "cuenta", "  Ana ", "clave" });
        bd.Ejecutar("INSERT INTO IdsConfiguracion (Usuario, IdVendedorAsociado) VALUES ('ana', 7)");
        // Vendor 7 gets two rows that differ in TipoCaja: box 3 with warehouse 9 for type 1, and
        // box 4 with warehouse 5 for type 2.
        bd.Ejecutar("INSERT INTO idsInformacionVendedor (IdInfoVendedor, IdCaja, IdAlmacen, "
                    "TipoCaja) VALUES (7, 3, 9, 1), (7, 4, 5, 2)");
    }

    // The type-2 configuration; `marca` is the text of every optional flag.
    void ConfiguracionDevolucion(const QString& marca) const
    {
        // A single arg call fills all the %1 marks, because QString::arg replaces each occurrence
        // of the lowest one. The text goes into the SQL as it is, so marca must not hold a single
        // quote. CortarPapel is '0' and AbrirCajon 'True' whatever marca says, which is why a
        // printed ticket leaves one raw file after its page.
        bd.Ejecutar(
            QStringLiteral("INSERT INTO IdsConfiguracionTicket (TipoConfiguracionTicket, "
                           "IdEmpresa, RazonSocial, RFC, RegimenFiscal, LugarExpedicion, "
                           "CamposLugarExpedicion, PrecioUnitario, SubTotal, ImporteTotal, "
                           "ImporteConLetra, MensajePie, CortarPapel, AbrirCajon) VALUES "
                           "(2, 1, '%1', '%1', '%1', '%1', 'Calle,NoExt,Estado,Municipio,CP', "
                           "'%1', '%1', '%1', '%1', 'Vuelva pronto', '0', 'True')")
                .arg(marca));
    }

    // Builds the central answer in the service's own form: both lists begin with a status element,
    // and the data follow from index 1. A nonzero estadoEncabezado spoils the header alone; the
    // lines stay valid.
    static TDevolucionCentral Devolucion(int estadoEncabezado = 0)
    {
        clDevoluciones estado;
        estado.IdRespuesta = estadoEncabezado;
        clDevoluciones d;
        d.Serie = "D";
        d.Folio = 7;
        // Noon local time is sent as UTC, so the ticket shows 12:00:00 only if it converts back,
        // whatever the zone of the machine.
        d.FechaHoraAlta = QDateTime(QDate(2024, 3, 5), QTime(12, 0)).toUTC();
        clDetalleDevolucion l1;
        l1.NumeroProducto = "A-11";
        l1.Producto = "Café molido";
        l1.Cantidad = soap::Decimal(1.0);
        l1.SubTotal = soap::Decimal(100.0);
        l1.Importe = soap::Decimal(116.0);
        // The second line starts as a copy of the first, so a field added to l1 also reaches l2
        // unless it is set again below.
        clDetalleDevolucion l2 = l1;
        l2.NumeroProducto = "B-12";
        l2.Producto = "Azúcar";
        l2.Cantidad = soap::Decimal(1200.0);
        l2.SubTotal = soap::Decimal(1200.0);
        l2.Importe = soap::Decimal(1200.0);
        TDevolucionCentral devolucion;
        devolucion.Encabezado = { estado, d };
        devolucion.Lineas = { clDetalleDevolucion(), l1, l2 };
        return devolucion;
    }

    // Header and lines come from two separate operations, so both need an answer before a ticket
    // is requested.
    void Responder(const TDevolucionCentral& d)
    {
        central.Responder("wsDevoluciones.asmx", "ObtenerDevolucion", d.Encabezado);
        central.Responder("wsDetalleDevolucion.asmx", "ObtenerDetalleDevolucion", d.Lineas);
    }

    // Waits for the workers and then runs the events they queued for the main thread, where the
    // printing takes place. Without the second step the memo and the spool could be read too
    // early. A failed ASSERT leaves just this helper, and the calling test goes on.
    void Esperar()
    {
        ASSERT_TRUE(EsperarTrabajadores(20000));
        QCoreApplication::processEvents();
    }

    FakeCentral central;
};

TEST_F(TicketDevolucionTest, DevolucionCentralImpresaEnElHiloPrincipal)
{
    ConfiguracionDevolucion("-1");
    Responder(Devolucion());

    GenerarTicketDevolucion(900, 1);
    Esperar();

    // Joined into one std::string so that a mismatch is reported as a difference between lines.
    EXPECT_EQ(
        MemoFormato().Lines().join("\n").toStdString(), TicketCompleto.join("\n").toStdString());
    EXPECT_EQ(Spool(), QStringList({ "0001-pagina.pdf", "0002-Printer Test.raw" }));
    // Calling back() on an empty list is undefined, hence the ASSERT first.
    ASSERT_FALSE(central.Peticiones().empty());
    EXPECT_EQ(central.Peticiones().back().Parametro("idDevolucion")->texto, "900");
}

TEST_F(TicketDevolucionTest, EncabezadoConEstadoDeErrorSeOmite)
{
    ConfiguracionDevolucion("-1");

    // The ticket is composed directly from the given data, with no worker or request, so there is
    // nothing to wait for.
    ASSERT_TRUE(ComponerTicketDevolucion(MemoFormato(), Devolucion(-1), 1));

    const QStringList l = MemoFormato().Lines();
    EXPECT_FALSE(l.join("\n").contains("Serie:"));
    // Index 16 is the dashed line under the telephone, as in TicketCompleto. With the header left
    // out, the next dashed line takes the place of "Serie:" at index 17.
    EXPECT_EQ(l.mid(16, 2).join("|").toStdString(),
        "----------------------------------------|----------------------------------------");
}

TEST_F(TicketDevolucionTest, BanderasTrueNoImprimenBloquesOpcionales)
{
    ConfiguracionDevolucion("True");

    ASSERT_TRUE(ComponerTicketDevolucion(MemoFormato(), Devolucion(), 1));

    const QStringList l = MemoFormato().Lines();
    // The name, R.F.C. and regime lines are gone, so "CP:" moves up from index 9 to 6. The two
    // dashed lines meet because the branch block between them is missing as well.
    EXPECT_EQ(l.mid(6, 4).join("|").toStdString(),
        "CP: 72000                               |Correo: ventas@tiendauno.mx             "
        "|----------------------------------------|----------------------------------------");
    // Without the unit-price flag the price column stays empty; the amount is always there.
    EXPECT_EQ(Tramo(l, "A-11", 2).join("|").toStdString(),
        "A-11 Café molido                        |       1                        $ 100.00");
    EXPECT_FALSE(l.join("\n").contains("Total:"));
    EXPECT_FALSE(l.join("\n").contains("Sucursal"));
}

TEST_F(TicketDevolucionTest, SinConfiguracionTipoDosNoImprime)
{
    // This writes the configuration for sales, not the type 2 one a return looks for.
    Configuracion();
    Responder(Devolucion());

    GenerarTicketDevolucion(900, 1);
    Esperar();

    // The six lines are the two headings with their blank lines, indexes 0 to 5 of TicketCompleto.
    // The work stops after them, without a message and without a page.
    EXPECT_EQ(MemoFormato().Count(), 6);
    EXPECT_EQ(Spool(), QStringList());
    EXPECT_EQ(mensajes.Textos(), QStringList());
}

// Return 3 never reached the office, return 4 did (web id 900): both reprint from the station's
// record under the reprint heading, one page and the drawer's bytes each, and the office is not
// asked.
TEST_F(TicketDevolucionTest, EnviadaONoSeReimprimeDelRegistro)
{
    ConfiguracionDevolucion("-1");
    bd.Ejecutar("INSERT INTO IdsDevoluciones (IdDevolucionLocal, IdCliente, IdDevolucionWeb, "
                "IdEstatusDevolucion) VALUES (3, 70, 0, 2), (4, 70, 900, 2)");

    EXPECT_EQ(ReimprimirTicketDevolucion(3), QString());
    EXPECT_EQ(Spool(), QStringList({ "0001-pagina.pdf", "0002-Printer Test.raw" }));
    EXPECT_EQ(MemoFormato().Lines().value(0).trimmed(), "*** REIMPRESIÓN ***");
    EXPECT_EQ(Tramo(MemoFormato().Lines(), "Cliente:", 1).join("").toStdString(),
        "Cliente: C-70                           ");

    EXPECT_EQ(ReimprimirTicketDevolucion(4), QString());
    // The spool keeps the files of the first reprint, so the second one adds 0003 and 0004.
    EXPECT_EQ(Spool(),
        QStringList({ "0001-pagina.pdf", "0002-Printer Test.raw", "0003-pagina.pdf",
            "0004-Printer Test.raw" }));
    EXPECT_EQ(MemoFormato().Lines().value(0).trimmed(), "*** REIMPRESIÓN ***");
    EXPECT_TRUE(central.Peticiones().empty());
    EXPECT_EQ(mensajes.Textos(), QStringList());
}

// Return D-7 of 15/05/2026 stored on this station with its two lines (a coffee of 100.00 with
// 16.00 of IVA and 1,200 sugars at 1.00) and uploaded at 18:45 the next day: the central copy
// answers another date and no lines. The reprint prints what the local record holds: the
// return's own date (stored without a time) and the taxes of its lines, as the original did.
TEST_F(TicketDevolucionTest, ReimpresionConFechaYLineasDelRegistro)
{
    ConfiguracionDevolucion("-1");
    TDevolucionCentral subida = Devolucion();
    // Keeps the status element and drops both lines.
    subida.Lineas.resize(1);
    Responder(subida);
    bd.Ejecutar("INSERT INTO IdsDevoluciones (IdDevolucionLocal, IdCliente, IdDevolucionWeb, "
                "Serie, Folio, FechaHoraAlta, SubTotal, ImporteTotal) VALUES (3, 70, 900, 'D', 7, "
                "'2026-05-15 00:00:00', 1300, 1316)");
    bd.Ejecutar("INSERT INTO IdsDevolucionesDetalle (IdDevolucion, IdProducto, Cantidad, SubTotal, "
                "Importe) VALUES (3, 11, 1, 100, 116), (3, 12, 1200, 1200, 1200)");
    // Three dates are in play: 16 May on the clock, 5 March in the central copy and 15 May in the
    // record. A ticket that took the wrong source would therefore show it.
    TRelojFijo subidaAlCentral(QDateTime(QDate(2026, 5, 16), QTime(18, 45)));

    ReimprimirTicketDevolucion(3);
    Esperar();

    QStringList esperado = TicketCompleto;
    // The searched text must match the line in TicketCompleto exactly, since indexOf gives -1 for
    // a text it does not find. The new line has no "Hora:" because the record holds no time.
    esperado[esperado.indexOf("Fecha: 05/03/2024        Hora: 12:00:00 ")]
        = "Fecha: 15/05/2026                       ";
    EXPECT_EQ(MemoFormato().Lines().join("\n").toStdString(), esperado.join("\n").toStdString());
    EXPECT_EQ(Spool(), QStringList({ "0001-pagina.pdf", "0002-Printer Test.raw" }));
}

// Return D-7 takes back one of the two coffees of sale V-1 (100.00 + 16.00 of IVA for two) and
// both sugars of sale V-2 (20.00, no tax). Its ticket names both sales, prints each unit, and names
// the 58.00 - 50.00 = 8.00 returned as the sale ticket names it: IVA 16%. 50.00 + 20.00 = 70.00
// before taxes, 78.00 in all, 1 + 2 = 3 units.
TEST_F(TicketDevolucionTest, NombraLasVentasYSusImpuestos)
{
    ConfiguracionDevolucion("-1");
    Venta(1);
    Linea(1, 11, 2, 100, 116);
    Venta(2);
    Linea(2, 12, 2, 20, 20);
    bd.Ejecutar("INSERT INTO IdsDevoluciones (IdDevolucionLocal, IdCliente, IdDevolucionWeb, "
                "Serie, Folio, FechaHoraAlta, SubTotal, ImporteTotal) VALUES (3, 70, 900, 'D', 7, "
                "'2026-05-15 00:00:00', 70, 78)");
    // IdDetallePedido 1 and 2 refer to the two sale lines above in the order they were inserted.
    // That link leads from a returned line to its sale, so swapping the Linea calls would mix up
    // the folios and the taxes.
    bd.Ejecutar("INSERT INTO IdsDevolucionesDetalle (IdDevolucion, IdProducto, Cantidad, SubTotal, "
                "Importe, ClaveUnidad, IdDetallePedido) VALUES (3, 11, 1, 50, 58, 'PZA', 1), (3, "
                "12, 2, 20, 20, 'PZA', 2)");

    ReimprimirTicketDevolucion(3);

    const QStringList l = MemoFormato().Lines();
    EXPECT_EQ(Tramo(l, "Serie:", 3),
        QStringList({ "Serie: D                       Folio: 7 ",
            "Venta: V-1, V-2                         ", "" }));
    // The unit price is the subtotal divided by the quantity: 50.00 / 1 = 50.00 and 20.00 / 2 =
    // 10.00.
    EXPECT_EQ(Tramo(l, "A-11", 4),
        QStringList({ "A-11 Café molido                        ",
            "       1 PZA        $ 50.00      $ 50.00", "B-12 Azúcar                             ",
            "       2 PZA        $ 10.00      $ 20.00" }));
    // The padding brings the lines to 40 columns; in the first, 19 characters of label + 17 blanks
    // + 4 of "3.00" make 40.
    EXPECT_EQ(Tramo(l, "     Cantidad", 8),
        QStringList({ "     Cantidad de P." + QString(17, u' ') + "3.00", "",
            "     Sub-Total" + QString(19, u' ') + "$ 70.00", "",
            "     IVA 16%:" + QString(21, u' ') + "$ 8.00", "",
            "     Total:" + QString(22, u' ') + "$ 78.00", "" }));
}

}
