/*
 * Follows the ticket printer from the combo of the settings page to the spool. CargaImpresoras
 * fills the combo, SeleccionarImpresoraGuardada then picks the user's saved printer in it, and
 * ImprimirTicket prints the program's shared memo on the one picked. Tests that depend on certain
 * names fill the combo by hand, since the installed printers vary by machine.
 */
#include "printing/Impresoras.h"

#include "VentanaImpresion.h"
#include "printing/ImpresionTicket.h"
#include "shell/settings/PaginaConfiguracion.h"

#include "support/ImpresionQt.h"

#include <QComboBox>
#include <QPrinterInfo>

namespace {

class ImpresorasTest : public VentanaImpresionTest {
protected:
    QComboBox* Combo() const { return ventana.tbitemConfPrincipal->cbTicketImpresora; }

    // An empty list means that 'ana' has no row, which differs from a row with an empty printer.
    QStringList Guardada() const
    {
        return bd.Filas("SELECT ImpresoraTicket FROM IdsConfiguracion WHERE Usuario = 'ana'");
    }
};

TEST_F(ImpresorasTest, ListaLasImpresorasYElSpoolSinElegirNinguna)
{
    CargaImpresoras();
    QStringList nombres;
    for (int i = 0; i < Combo()->count(); ++i)
        nombres << Combo()->itemText(i);
    EXPECT_EQ(nombres, ImpresorasDisponibles());
    EXPECT_EQ(nombres.last(), NombreImpresoraSpool);
    // Qt selects the first item added to an empty combo, so loading has to undo that for the index
    // to be -1.
    EXPECT_EQ(Combo()->currentIndex(), -1);
}

TEST_F(ImpresorasTest, SinImpresorasLaListaQuedaComoEstaba)
{
    if (!QPrinterInfo::availablePrinterNames().isEmpty())
        GTEST_SKIP() << "this machine has installed printers";
    // With the spool off and no installed printers there is nothing to list, and the old item must
    // survive.
    EstablecerCarpetaSpool(QString());
    Combo()->clear();
    Combo()->addItem("anterior");
    CargaImpresoras();
    EXPECT_EQ(Combo()->count(), 1);
    EXPECT_EQ(Combo()->itemText(0), "anterior");
}

TEST_F(ImpresorasTest, SeEligeLaImpresoraGuardadaDelUsuario)
{
    Combo()->clear();
    // "Caja2" is not the first item, so Qt's automatic selection cannot pass for the saved choice.
    Combo()->addItems({ "Caja1", "Caja2", NombreImpresoraSpool });
    bd.Ejecutar("INSERT INTO IdsConfiguracion (Usuario, ImpresoraTicket) VALUES ('ana', 'Caja2')");
    SeleccionarImpresoraGuardada("ana");
    EXPECT_EQ(Combo()->currentText(), "Caja2");
    EXPECT_EQ(Guardada(), QStringList { "Caja2" });
}

// 'NA', empty text and NULL all count as no saved printer; the spool is chosen and written to the
// existing row.
TEST_F(ImpresorasTest, SinImpresoraGuardadaSeEligeYGuardaElSpool)
{
    Combo()->clear();
    Combo()->addItems({ "Caja1", NombreImpresoraSpool });
    for (const char* guardada : { "'NA'", "''", "NULL" }) {
        SCOPED_TRACE(guardada);
        bd.Ejecutar("DELETE FROM IdsConfiguracion");
        bd.Ejecutar(QString("INSERT INTO IdsConfiguracion (Usuario, ImpresoraTicket) VALUES "
                            "('ana', %1)")
                        .arg(guardada));
        // The previous round left the spool selected, which would let this one pass without
        // choosing anything.
        Combo()->setCurrentIndex(-1);
        SeleccionarImpresoraGuardada("ana");
        EXPECT_EQ(Combo()->currentText(), NombreImpresoraSpool);
        EXPECT_EQ(Guardada(), QStringList { NombreImpresoraSpool });
    }
}

// The fallback still selects the spool, but saving it does not add a row.
TEST_F(ImpresorasTest, SinFilaDelUsuarioSeEligeElSpoolSinGuardar)
{
    Combo()->clear();
    Combo()->addItems({ "Caja1", NombreImpresoraSpool });
    SeleccionarImpresoraGuardada("ana");
    EXPECT_EQ(Combo()->currentText(), NombreImpresoraSpool);
    EXPECT_EQ(bd.Filas("SELECT COUNT(*) FROM IdsConfiguracion"), QStringList { "0" });
}

TEST_F(ImpresorasTest, SinSpoolYSinGuardadaNoSeEligeNinguna)
{
    EstablecerCarpetaSpool(QString());
    Combo()->clear();
    Combo()->addItems({ "Caja1" });
    // Undoes the automatic selection of "Caja1", so the final -1 shows that no other printer
    // stands in for the spool.
    Combo()->setCurrentIndex(-1);
    SeleccionarImpresoraGuardada("ana");
    EXPECT_EQ(Combo()->currentIndex(), -1);
}

TEST_F(ImpresorasTest, ImprimirTicketUsaLaImpresoraElegidaYElBufferDelPrograma)
{
    CargaImpresoras();
    SeleccionarImpresoraGuardada("ana");
    MemoFormato().Add("GRACIAS POR SU COMPRA");
    MemoFormato().SetCortarPapel(true);
    // The memo is shared by the whole program, so both switches are set here rather than assumed.
    MemoFormato().SetAbrirCajon(false);
    ImprimirTicket();
    EXPECT_EQ(Spool(), (QStringList { "0001-pagina.pdf", "0002-Printer Test.raw" }));
    EXPECT_EQ(mensajes.Textos(), QStringList());
}

// Loading alone selects nothing, so the print stops at the warning even with the cut switched on.
TEST_F(ImpresorasTest, ImprimirTicketSinImpresoraElegidaAvisa)
{
    CargaImpresoras();
    MemoFormato().Add("x");
    MemoFormato().SetCortarPapel(true);
    ImprimirTicket();
    EXPECT_EQ(mensajes.Textos(),
        QStringList { "No hay impresoras asignadas, favor de verificar su configuración" });
    EXPECT_EQ(Spool(), QStringList());
}

TEST_F(ImpresorasTest, UnErrorDeBaseDeDatosDaLosDosMensajes)
{
    CargaImpresoras();
    SeleccionarImpresoraGuardada("ana");
    // Ticket settings are read from this table, and the failure comes before any job is written.
    // Unlike a failed page, it reaches the user: first the error, also logged, then the fixed
    // advice.
    bd.Ejecutar("DROP TABLE IdsConfiguracionTicket");
    ImprimirTicket();
    const QStringList textos = mensajes.Textos();
    ASSERT_EQ(textos.size(), 2) << textos.join(" / ").toStdString();
    EXPECT_TRUE(textos[0].contains(" Error Impresión Ticket: ")) << textos[0].toStdString();
    EXPECT_EQ(textos[1],
        "Favor de verificar que su impresora este activa y se encuentre configurada correctamente");
    EXPECT_TRUE(bd.LogExcepciones().contains(textos[0]));
    EXPECT_EQ(Spool(), QStringList());
}

}
