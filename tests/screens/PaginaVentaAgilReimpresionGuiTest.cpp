/*
 * Checks that the agile sale page issues a sale ticket under each combination of the user's two
 * printing methods, for a reprint and for a fresh payment. Both suites run over the same table of
 * cases and load the methods through the settings row first. They then work the page and inspect
 * the job files in the spool folder and the ticket text left in the shared memo, where the reprint
 * header tells the two paths apart.
 */
#include "core/ConfiguracionEstacion.h"
#include "printing/MetodosImpresionUsuario.h"
#include "screens/PaginaVentaAgil.h"

#include "EstacionVentaAgil.h"
#include "core/settings/ContextoVenta.h"
#include "core/settings/GuardadoConfiguracion.h"
#include "printing/TicketVentaPrueba.h"
#include "screens/VentasAgilBusqueda.h"
#include "support/Casos.h"
#include "support/TempDir.h"

#include <QComboBox>
#include <QDir>

#include <QPushButton>
#include <QStackedWidget>
#include <QTableWidget>

namespace {

// The printing methods of the user: the agile reprint gives the sale ticket whatever they say.
struct CasoMetodo : CasoTabla {
    bool ticket;
    bool remision;
};

// The user's settings row keeps those methods and the station loads them (it starts with neither).
void CargarMetodos(const BaseDatosTemporal& bd, const CasoMetodo& caso)
{
    bd.Ejecutar("UPDATE IdsConfiguracion SET TipoImpresion = '"
        + CDConfiguracion::TextoTipoImpresion(caso.ticket, caso.remision) + "' WHERE Usuario = '"
        + UsuarioActual() + "'");
    // Changing the row does not alter the values the station already holds; this call reads them
    // again. The assertions after it stop a case from running with the wrong methods, though a
    // failed ASSERT only leaves this helper, not the calling test.
    CDConfiguracion::CargaMetodosDeImpresion();
    ASSERT_EQ(Estacion().ImprimeTicket(), caso.ticket);
    ASSERT_EQ(Estacion().ImprimeRemision(), caso.remision);
}

const CasoMetodo CasosMetodo[] = {
    { { "Ticket" }, true, false },
    { { "Remision" }, false, true },
    { { "Ambos" }, true, true },
    { { "Ninguno" }, false, false },
};

// Register 2 holds the paid sale 1 of 05/03/2024 (one line of 116.00).
class ReimpresionVentaAgilTest : public TicketVentaPrueba,
                                 public ::testing::WithParamInterface<CasoMetodo> {
protected:
    void SetUp() override
    {
        TicketVentaPrueba::SetUp();
        bd.Ejecutar("INSERT INTO idsEstatusPedido VALUES ('1', 'ABIERTO'), ('2', 'PAGADO'), "
                    "('3', 'CANCELADO')");
        Configuracion("CortarPapel = '0', AbrirCajon = '0'");
        Venta(1);
        Linea(1, 11, 1, 100, 116);
        // There is no WHERE, so this rewrites every order in the table; a fixture that adds a
        // second sale before this point would give it the same date, register and total.
        bd.Ejecutar("UPDATE IdsPedidos SET Fecha = '2024-03-05 11:00:00', IdCaja = 2, "
                    "ImporteTotal = 116");
    }

    TPaginaVentaAgil* Pagina() const { return ventana.tbiVentaAgil; }
};

TEST_P(ReimpresionVentaAgilTest, SiempreSaleElTicketConElEncabezadoDeReimpresion)
{
    CargarMetodos(bd, GetParam());
    TVentasAgilBusqueda* lista = Pagina()->recFondoReimprimirTicketVentaAgil;
    // Counted beforehand so that the check below measures only the job this reprint adds.
    const int trabajos = int(Spool().size());

    Pagina()->spdbtnReimprimirTicketVentaAgilClick();
    // Both ends of the range are the day of the sale, so the search must include a sale made at
    // 11:00 on its last day.
    lista->FechaInicial->setDate(QDate(2024, 3, 5));
    lista->FechaFinal->setDate(QDate(2024, 3, 5));
    lista->Consultar_->click();
    ASSERT_EQ(lista->Rejilla->rowCount(), 1);
    lista->Rejilla->selectRow(0);
    lista->Aceptar->click();

    EXPECT_EQ(mensajes.Textos(), QStringList());
    EXPECT_EQ(Spool().size(), trabajos + 1);
    // The comparison is exact, padding blanks included, so a change in the ticket's layout breaks
    // it too.
    EXPECT_EQ(MemoFormato().Lines().value(0), "  *** REIMPRESIÓN ***                   ");
    EXPECT_EQ(Tramo(MemoFormato().Lines(), "Serie:", 1).value(0),
        "Serie: V                       Folio: 1 ");
    EXPECT_TRUE(
        bd.LogOperaciones().contains("Se reimprimió ticket de venta en pantalla Venta Ágil"));
    EXPECT_TRUE(lista->isHidden());
}

INSTANTIATE_TEST_SUITE_P(
    Casos, ReimpresionVentaAgilTest, ::testing::ValuesIn(CasosMetodo), NombreCaso);

// The agile sale paid in full prints its ticket, without the reprint header, whatever the
// printing methods say.
class TicketPagoVentaAgilTest : public EstacionVentaAgil,
                                public ::testing::WithParamInterface<CasoMetodo> {
protected:
    void SetUp() override
    {
        EstacionVentaAgil::SetUp();
        EstablecerCarpetaSpool(spool.path());
        QComboBox* impresoras = ventana.tbitemConfPrincipal->cbTicketImpresora;
        impresoras->addItem(NombreImpresoraSpool);
        // addItem appends, so the last index is the printer just added.
        impresoras->setCurrentIndex(impresoras->count() - 1);
        bd.Ejecutar("INSERT INTO IdsConfiguracionTicket (TipoConfiguracionTicket, IdEmpresa, "
                    "IdTicketServidor, ImporteTotal, CortarPapel, AbrirCajon) VALUES (1, 1, 10, "
                    "'-1', '0', '0')");
    }

    // The spool folder setting and the memo outlive the fixture, so both are reset here; otherwise
    // a later test could see this folder or this ticket's text.
    void TearDown() override
    {
        EstablecerCarpetaSpool(QString());
        MemoFormato().Clear();
        EstacionVentaAgil::TearDown();
    }

    QStringList Spool() const { return QDir(spool.path()).entryList(QDir::Files); }

    TempDir spool;
};

TEST_P(TicketPagoVentaAgilTest, PagarImprimeElTicketDeLaVenta)
{
    CargarMetodos(bd, GetParam());
    Capturar("P12");
    Pagina()->spdbtnModuloPagoVentaAgilClick();
    ASSERT_TRUE(Drawer()->isVisible());
    Drawer()->edtPagoEfectivoAgil->setFocus();
    // A lone "." followed by Enter settles the sale: the stored row then shows status 2, total 50
    // and balance 0.
    QTest::keyClicks(Drawer()->edtPagoEfectivoAgil, ".");

    Enter();

    ASSERT_EQ(Ventas(), QStringList({ "1|2|50|0" }));
    EXPECT_EQ(Spool().size(), 1);
    // Checked along with the next line because an empty memo would also lack the reprint header
    // and pass that check without proving anything.
    EXPECT_FALSE(MemoFormato().Lines().isEmpty());
    EXPECT_FALSE(MemoFormato().Text().contains("REIMPRESIÓN"));
    EXPECT_EQ(mensajes.Textos(), QStringList());
}

INSTANTIATE_TEST_SUITE_P(
    Casos, TicketPagoVentaAgilTest, ::testing::ValuesIn(CasosMetodo), NombreCaso);

}
