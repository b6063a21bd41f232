/*
 * Checks the slip printed when cash is taken out of or put into a register. The fixture prepares
 * the station, spool folder, printer, session, company and warehouse; a test then adds its
 * IdsConfiguracionTicket rows and only afterwards calls GenerarTicketSkim, since those rows decide
 * what is expected. Results are read from the shared MemoFormato, the spooled files and the
 * messages shown. The table at the end exercises LineaImporteConLetra alone, with no database.
 */
#include "documents/TicketSkim.h"

#include "masterdata/EstacionMonedas.h"
#include "printing/DestinoImpresion.h"
#include "printing/MemoFormato.h"
#include "shell/settings/PaginaConfiguracion.h"
#include "support/Casos.h"
#include "support/SesionPrueba.h"
#include "support/TempDir.h"

#include <QComboBox>
#include <QDir>

namespace {

// Compared line by line, blanks included. Text lines are padded to 40 columns, but the title is
// centred in 44 (10 + 24 + 10), and the empty and dot lines carry no padding.
const QStringList TicketRetiro {
    "Tienda Uno SA de CV                     ",
    "R.F.C: TUN&010101AAA                    ",
    "Correo: ventas@tiendauno.mx             ",
    "----------------------------------------",
    "Sucursal: Centro                        ",
    "Av. Juárez                              ",
    "No. 10                                  ",
    "72000                                   ",
    "Teléfono: 222 555 0101                  ",
    "----------------------------------------",
    "Caja: Caja Centro Norte                 ",
    "Folio: 9-1                              ",
    "Fecha: 05/03/2024        Hora: 12:00:00 ",
    "Vendedor: Juan                          ",
    "----------------------------------------",
    "          == RETIRO DE EFECTIVO ==          ",
    "",
    "----------------------------------------",
    "Pago a proveedor          $1,234.50 MXN ",
    "----------------------------------------",
    ".",
    ".",
    ".",
};

// The amount in words has its own width: 35 characters plus two brackets make 37, centred in 45
// with 4 blanks on each side.
const QStringList TicketDeposito {
    "----------------------------------------",
    "Dirección: Reforma 1, Centro,           ",
    "Puebla, Puebla,                         ",
    "Teléfono: 222 111 2233                  ",
    "----------------------------------------",
    "Caja: Caja Centro Norte                 ",
    "Folio: 9-1                              ",
    "Fecha: 05/03/2024        Hora: 12:00:00 ",
    "Vendedor: Juan                          ",
    "----------------------------------------",
    "         == DEPÓSITO DE EFECTIVO ==         ",
    "",
    "----------------------------------------",
    "Fondo inicial               $150.00 USD ",
    "----------------------------------------",
    "",
    "",
    "    (CIENTO CINCUENTA Dólares 00/100 USD)    ",
    "",
    ".",
    ".",
    ".",
};

class TicketSkimTest : public EstacionMonedas {
protected:
    void SetUp() override
    {
        EstacionMonedas::SetUp();
        EstablecerCarpetaSpool(spool.path());
        QComboBox* impresoras = ventana.tbitemConfPrincipal->cbTicketImpresora;
        // The combo may already hold printers, so the spool printer is selected as the last index
        // rather than as a fixed one.
        impresoras->addItem(NombreImpresoraSpool);
        impresoras->setCurrentIndex(impresoras->count() - 1);
        // Both rows share IdCaja 3, and the one named 'Devoluciones' goes in first with no
        // warehouse or company. A lookup by IdCaja alone could pick it and lose the register name
        // and warehouse 5 that the tickets expect.
        bd.Ejecutar("INSERT INTO idsInformacionVendedor (IdInfoVendedor, IdCaja, Caja, TipoCaja, "
                    "IdAlmacen, IdEmpresa) VALUES (21, 3, 'Devoluciones', 2, NULL, NULL), (20, 3, "
                    "'Caja Centro Norte', 1, 5, 1)");
        IniciarSesionPrueba(1, "Caja Centro Norte");
        // The RFC is stored with blanks around the ampersand and is expected without them, as
        // TUN&010101AAA.
        bd.Ejecutar("UPDATE IdsEmpresa SET RazonSocial = 'Tienda Uno SA de CV', RFC = "
                    "'TUN & 010101AAA', CorreoContacto = 'ventas@tiendauno.mx', RegimenFiscal = "
                    "'General', CP = '72000', Calle = 'Reforma 1', NoExt = '5', Colonia = "
                    "'Centro', Municipio = 'Puebla', Estado = 'Puebla', Telefono = '222 111 2233' "
                    "WHERE IdEmpresa = 1");
        // Street and phone differ from the company's, so the printed address shows which of the
        // two sources was used.
        bd.Ejecutar("INSERT INTO IdsAlmacenes (IdAlmacen, Nombre, IdEmpresa, Calle, NoExt, "
                    "Colonia, Municipio, Estado, CP, Telefono) VALUES (5, 'Centro', 1, "
                    "'Av. Juárez', '10', 'Centro', 'Puebla', 'Puebla', '72000', '222 555 0101')");
    }

    // The spool path belongs to one test's directory, so it must not stay configured for the next
    // one.
    void TearDown() override { EstablecerCarpetaSpool(QString()); }

    // Sorting by name gives the order of the jobs, because the file names start with a four-digit
    // sequence number.
    QStringList Spool() const { return QDir(spool.path()).entryList(QDir::Files, QDir::Name); }

    TempDir spool;
};

TEST_F(TicketSkimTest, RetiroConLugarDeExpedicionDelAlmacen)
{
    // Flags appear both as '-1' and as 'True'; the paper cut and the drawer show that either form
    // turns an option on. Both phone flags are on, yet only the warehouse's number is expected.
    // The row also sets a footer, which TicketRetiro does not contain.
    bd.Ejecutar("INSERT INTO IdsConfiguracionTicket (TipoConfiguracionTicket, IdEmpresa, "
                "RazonSocial, RFC, RegimenFiscal, CP, CorreoContacto, LugarExpedicion, "
                "FuenteLugarExpedicion, CamposLugarExpedicion, TelefonoAlmacen, Telefono, "
                "ImporteConLetra, MensajePie, CortarPapel, AbrirCajon) VALUES (1, 1, '-1', '-1', "
                "'True', '0', '-1', '-1', 'A', 'Calle,NoExt,CP', '-1', '-1', 'True', "
                "'Gracias por su visita<br/><br/>Vuelva pronto', '-1', 'True')");

    // The first two arguments form the folio, 9-1; the third selects the title, 1 for a withdrawal
    // and 2 for a deposit.
    GenerarTicketSkim(9, 1, 1, "MXN", "Pago a proveedor", 1234.5);

    EXPECT_EQ(MemoFormato().Lines(), TicketRetiro);
    EXPECT_TRUE(MemoFormato().CortarPapel());
    EXPECT_TRUE(MemoFormato().AbrirCajon());
    // The page is spooled first, followed by two raw jobs that are absent when cut and drawer are
    // off, as in the deposit test.
    EXPECT_EQ(Spool(),
        QStringList({ "0001-pagina.pdf", "0002-Printer Test.raw", "0003-Printer Test.raw" }));
    EXPECT_EQ(mensajes.Textos(), QStringList());
}

TEST_F(TicketSkimTest, DepositoConLugarDeLaEmpresaYImporteConLetra)
{
    // The type 2 row has its options off and the type 1 row has the address and words on.
    // TicketDeposito shows both, so a deposit too must read the type 1 row. NoExt is left out of
    // the field list, hence no 5 after the street.
    bd.Ejecutar("INSERT INTO IdsConfiguracionTicket (TipoConfiguracionTicket, IdEmpresa, "
                "LugarExpedicion, FuenteLugarExpedicion, CamposLugarExpedicion, Telefono, "
                "ImporteConLetra, MensajePie, CortarPapel, AbrirCajon) VALUES (2, 1, '0', '', "
                "'', '0', '0', '', '0', '0'), (1, 1, '-1', 'E', "
                "'Calle,Colonia,Municipio,Estado', '-1', '-1', '<br/><br/> ', '0', '0')");

    GenerarTicketSkim(9, 1, 2, "USD", "Fondo inicial", 150);

    EXPECT_EQ(MemoFormato().Lines(), TicketDeposito);
    EXPECT_EQ(Spool(), QStringList { "0001-pagina.pdf" });
}

TEST_F(TicketSkimTest, ImporteCeroNoLlevaLetra)
{
    bd.Ejecutar("INSERT INTO IdsConfiguracionTicket (TipoConfiguracionTicket, IdEmpresa, "
                "ImporteConLetra) VALUES (1, 1, '-1')");

    GenerarTicketSkim(9, 2, 2, "MXN", "Fondo inicial", 0);

    const QStringList lineas = MemoFormato().Lines();
    // Stops here on a short ticket, because indexing a QStringList past its end is not allowed.
    ASSERT_EQ(lineas.size(), 17) << lineas.join("\n").toStdString();
    EXPECT_EQ(lineas[3], "Folio: 9-2                              ");
    // With a zero amount the two blank lines run straight into the closing dots, although
    // ImporteConLetra is on: 10 lines before the concept plus these 7 make 17.
    EXPECT_EQ(lineas.mid(10),
        QStringList({ "Fondo inicial                 $0.00 MXN ", QString(40, u'-'), "", "", ".",
            ".", "." }));
}

// The register and the user print whole: "Caja: " and "Vendedor: " no longer cut them at 18.
TEST_F(TicketSkimTest, CajaYUsuarioCompletos)
{
    bd.Ejecutar("INSERT INTO IdsConfiguracionTicket (TipoConfiguracionTicket, IdEmpresa) VALUES "
                "(1, 1)");
    // The user is padded with blanks and must print trimmed, in place of the seller shown on the
    // other tickets.
    EstablecerCredencialesServicio({ "cuenta", " demo@tovanel.mx ", "clave" });

    GenerarTicketSkim(9, 2, 1, "MXN", "Ajuste", 10);

    const QStringList lineas = MemoFormato().Lines();
    EXPECT_EQ(lineas.value(2), "Caja: Caja Centro Norte                 ");
    EXPECT_EQ(lineas.value(5), "Vendedor: demo@tovanel.mx               ");
}

TEST_F(TicketSkimTest, SinConfiguracionDeVentaNoImprimeNiAvisa)
{
    // Neither row fits: one is type 1 of another company, the other is type 2 of this one.
    bd.Ejecutar("INSERT INTO IdsConfiguracionTicket (TipoConfiguracionTicket, IdEmpresa) VALUES "
                "(1, 2), (2, 1)");
    // Leftover text proves that the memo is emptied even when nothing gets printed.
    MemoFormato().Add("anterior");

    GenerarTicketSkim(9, 1, 1, "MXN", "Ajuste", 10);

    EXPECT_EQ(MemoFormato().Lines(), QStringList());
    EXPECT_EQ(Spool(), QStringList());
    EXPECT_EQ(mensajes.Textos(), QStringList());
}

TEST_F(TicketSkimTest, ErrorAlConstruirloAvisaDosVeces)
{
    // Source 'A' in the row below makes the ticket read the warehouse, so dropping that table
    // forces a database error midway.
    bd.Ejecutar("DROP TABLE IdsAlmacenes");
    bd.Ejecutar("INSERT INTO IdsConfiguracionTicket (TipoConfiguracionTicket, IdEmpresa, "
                "LugarExpedicion, FuenteLugarExpedicion) VALUES (1, 1, '-1', 'A')");

    GenerarTicketSkim(9, 1, 1, "MXN", "Ajuste", 10);

    const QStringList textos = mensajes.Textos();
    ASSERT_EQ(textos.size(), 2) << textos.join(" / ").toStdString();
    EXPECT_TRUE(textos[0].contains("EDatabaseError Error Generar Ticket: "))
        << textos[0].toStdString();
    EXPECT_EQ(textos[1], "Ocurrió un error al generar el ticket");
    // The detailed message must also reach the exception log, word for word.
    EXPECT_TRUE(bd.LogExcepciones().contains(textos[0]));
    EXPECT_EQ(Spool(), QStringList());
}

struct CasoLetra : CasoTabla {
    int largo;
    int ancho;
    bool centrada;
};

// The lengths sit around the points where the width changes: 39 still takes 45 but 40 takes 50,
// and 46 takes 50 but 47 takes 60. The 60 case is the one that starts at the left edge.
const CasoLetra casosLetra[] = {
    { { "Letra39En45" }, 39, 45, true },
    { { "Letra40En50" }, 40, 50, true },
    { { "Letra46En50" }, 46, 50, true },
    { { "Letra47En60" }, 47, 60, true },
    { { "Letra58En60" }, 58, 60, true },
    { { "Letra60En80" }, 60, 80, false },
};

class LineaImporteConLetraTest : public ::testing::TestWithParam<CasoLetra> { };

TEST_P(LineaImporteConLetraTest, AnchoSegunLasPalabras)
{
    const QString palabras(GetParam().largo, u'X');
    const QString linea = LineaImporteConLetra(palabras);
    const qsizetype inicio = linea.indexOf(u'(');
    // Blanks left once the two brackets are added: 45 - (39 + 2) = 4, so the bracket opens at
    // column 2.
    const qsizetype sobra = GetParam().ancho - (GetParam().largo + 2);
    EXPECT_EQ(linea.trimmed(), "(" + palabras + ")");
    EXPECT_EQ(inicio, GetParam().centrada ? sobra / 2 : 0);
    EXPECT_LE(linea.size(), GetParam().ancho);
    // An odd remainder loses one column: 47 in 60 leaves 11, 5 on each side, for a line of 59.
    EXPECT_GE(linea.size(), GetParam().ancho - 1);
}

INSTANTIATE_TEST_SUITE_P(
    Casos, LineaImporteConLetraTest, ::testing::ValuesIn(casosLetra), NombreCaso);

}
