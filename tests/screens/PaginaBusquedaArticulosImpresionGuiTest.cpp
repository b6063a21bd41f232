/*
 * Checks reprinting from the sales history: the ticket, the delivery note and a sale found through
 * the web look-up. The fixture seeds two sales, and Listar sets the status of sale 2 and lists
 * them again, so one test can walk through all the statuses. Results are read where printing
 * leaves them: the ticket's memo text, the spool's jobs and the report windows hanging from the
 * main window. Those places and the message list keep their content between clicks, so the loops
 * clear them or count from a starting mark.
 */
#include "core/Sesion.h"
#include "screens/PaginaBusquedaArticulos.h"

#include "core/settings/ContextoVenta.h"
#include "platform/net/Internet.h"
#include "platform/ui/Trabajadores.h"
#include "printing/TicketVentaPrueba.h"
#include "screens/PaginaBusquedaArticulosWeb.h"
#include "screens/ReporteA4Ventana.h"

#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QStackedWidget>
#include <QTableWidget>

namespace {

// The history lists sales 1 (paid) and 2 (in the status under test) of register 2.
class PaginaBusquedaArticulosImpresionGuiTest : public TicketVentaPrueba {
protected:
    void SetUp() override
    {
        TicketVentaPrueba::SetUp();
        bd.Ejecutar("INSERT INTO idsEstatusPedido VALUES ('1', 'ABIERTO'), ('2', 'PAGADO'), "
                    "('3', 'CANCELADO'), ('4', 'FACTURADO')");
        Configuracion("CortarPapel = '0', AbrirCajon = '0'");
        for (int id = 1; id <= 2; ++id) {
            Venta(id);
            Linea(id, 11, 1, 100, 116);
        }
        // Without a WHERE it reaches both sales, putting them on register 2 and on the one day
        // that the page queries.
        bd.Ejecutar("UPDATE IdsPedidos SET Fecha = '2024-03-05 11:00:00', IdCaja = 2");
        pagina()->deFechaInicialHistorialVentas->setDate(QDate(2024, 3, 5));
        pagina()->deFechaFinalHistorialVentas->setDate(QDate(2024, 3, 5));
    }

    TPaginaBusquedaArticulos* pagina() const { return ventana.tbitemBusquedaArticulos; }

    // The update comes before the click, because the grid shows what the query reads at that
    // moment. The status is found by its text, and one missing from idsEstatusPedido would store
    // NULL. Sale 1 is left as it was.
    void Listar(const QString& estatus) const
    {
        bd.Ejecutar("UPDATE IdsPedidos SET IdEstatus = (SELECT IdEstatusPedido FROM "
                    "idsEstatusPedido WHERE Estatus = '"
            + estatus + "') WHERE ID = 2");
        pagina()->btnConsultarHisorialVentas->click();
    }

    // The open report windows.
    QList<QWidget*> Reportes() const
    {
        // Report windows are told by their object name among the direct children of the main
        // window; a deleted one drops out of the list at once.
        return ventana.findChildren<QWidget*>("frmFastReport", Qt::FindDirectChildrenOnly);
    }

    // value(0) gives an empty text when the memo has no such line, so a missing ticket fails the
    // comparison instead of indexing out of range.
    QString Folio() const { return Tramo(MemoFormato().Lines(), "Serie:", 1).value(0); }
};

// A status and whether a sale in it may be reprinted; ticket and delivery note follow the same
// table.
struct CasoEstatus {
    const char* nombre;
    const char* estatus;
    bool imprime;
};

const CasoEstatus CasosEstatus[] = {
    { "Pagado", "PAGADO", true },
    { "Facturado", "FACTURADO", true },
    { "Abierto", "ABIERTO", false },
    { "Cancelado", "CANCELADO", false },
};

TEST_F(PaginaBusquedaArticulosImpresionGuiTest, ReimprimeSoloVentasPagadasOFacturadas)
{
    for (const CasoEstatus& caso : CasosEstatus) {
        SCOPED_TRACE(caso.nombre);
        // Messages pile up over the loop; mid(vistos) later leaves those of the current case
        // alone.
        const qsizetype vistos = mensajes.Textos().size();
        // Emptied so that a refused case cannot find the ticket of the case before it.
        MemoFormato().Clear();
        const int trabajos = int(Spool().size());
        Listar(caso.estatus);
        // Row 1 is sale 2, the one whose status Listar has just changed.
        pagina()->strgrdDetalleVentaHistorial->setCurrentCell(1, 1);

        pagina()->spdbtnImprimirTicketHistorial->click();

        if (caso.imprime) {
            EXPECT_EQ(mensajes.Textos().mid(vistos), QStringList());
            EXPECT_EQ(MemoFormato().Lines().value(0), "  *** REIMPRESIÓN ***                   ");
            EXPECT_EQ(Folio(), "Serie: V                       Folio: 2 ");
            // One click adds one job to those already counted, while a refused case leaves the
            // count as it was.
            EXPECT_EQ(Spool().size(), trabajos + 1);
        } else {
            EXPECT_EQ(mensajes.Textos().mid(vistos),
                QStringList { "No se puede imprimir el ticket de ventas en estatus abierto o "
                              "cancelado" });
            EXPECT_EQ(MemoFormato().Lines(), QStringList());
            EXPECT_EQ(Spool().size(), trabajos);
        }
        EXPECT_TRUE(pagina()->spdbtnImprimirTicketHistorial->isEnabled());
    }
}

TEST_F(PaginaBusquedaArticulosImpresionGuiTest, RemisionSoloDeVentasPagadasOFacturadas)
{
    for (const CasoEstatus& caso : CasosEstatus) {
        SCOPED_TRACE(caso.nombre);
        const qsizetype vistos = mensajes.Textos().size();
        // The reports of the previous case are destroyed at once. "Facturado" runs after "Pagado"
        // and would otherwise count two windows.
        qDeleteAll(Reportes());
        // Set to 0 so that the 2 expected below has to come from this click.
        CambiarSesion().ElegirUltimaVenta(0);
        Listar(caso.estatus);
        pagina()->strgrdDetalleVentaHistorial->setCurrentCell(1, 1);

        pagina()->spdbtnImprimirRemisionHistorial->click();

        const auto reportes = Reportes();
        if (caso.imprime) {
            EXPECT_EQ(mensajes.Textos().mid(vistos), QStringList());
            EXPECT_EQ(Sesion().IdUltimaVenta(), 2);
            EXPECT_EQ(reportes.size(), 1);
        } else {
            EXPECT_EQ(mensajes.Textos().mid(vistos),
                QStringList { "No se puede imprimir la remisión de ventas en estatus abierto o "
                              "cancelado" });
            EXPECT_EQ(reportes.size(), 0);
        }
        EXPECT_TRUE(pagina()->spdbtnImprimirRemisionHistorial->isEnabled());
    }
}

TEST_F(PaginaBusquedaArticulosImpresionGuiTest, BotonDeFocoEligeElBotonVisible)
{
    Listar("PAGADO");
    pagina()->strgrdDetalleVentaHistorial->setCurrentCell(1, 1);
    // Manager mode shows both reprint buttons.
    pagina()->trectbtnImprimirTicketHistorial->show();
    // With both buttons shown the ticket wins: the memo gets the folio and no report opens.
    pagina()->trectbtnImprimirRemisionHistorial->show();

    pagina()->btnFocusReimprimir->click();
    EXPECT_EQ(Folio(), "Serie: V                       Folio: 2 ");
    EXPECT_EQ(Reportes().size(), 0);

    // With the ticket button hidden, the same click goes to the delivery note.
    pagina()->trectbtnImprimirTicketHistorial->hide();
    pagina()->btnFocusReimprimir->click();
    EXPECT_EQ(Reportes().size(), 1);
    EXPECT_EQ(mensajes.Textos(), QStringList());
}

TEST_F(PaginaBusquedaArticulosImpresionGuiTest, RemisionSinSeleccionLoPide)
{
    pagina()->spdbtnImprimirRemisionHistorial->click();

    // Nothing has been listed here, and the delivery note still asks for a sale number; the ticket
    // has a separate message for an empty grid.
    EXPECT_EQ(mensajes.Textos(), QStringList({ "Indique un número de venta" }));
    EXPECT_EQ(Reportes().size(), 0);
}

TEST_F(PaginaBusquedaArticulosImpresionGuiTest, SinFilasOSinSeleccionNoImprime)
{
    // The first click finds the grid empty, before any query.
    pagina()->spdbtnImprimirTicketHistorial->click();
    Listar("PAGADO");
    // Clears the current cell, so the second click finds rows but none chosen.
    pagina()->strgrdDetalleVentaHistorial->setCurrentCell(-1, -1);
    pagina()->spdbtnImprimirTicketHistorial->click();

    EXPECT_EQ(mensajes.Textos(),
        QStringList({ "No hay registros de ventas cargados", "Indique un número de venta" }));
    EXPECT_EQ(Spool(), QStringList());
}

TEST_F(PaginaBusquedaArticulosImpresionGuiTest, LaFilaDeLaBusquedaWebImprimeSuElementoSiguiente)
{
    // The central service answers the web look-up with sales W-41 and W-42 after the status
    // element.
    TModalObtenerVentaWeb* web = pagina()->recFondoObtenerVentaWeb;
    // Element 0 stays empty as the status element; the sales fill elements 1 and 2.
    std::vector<wsComercial::clPedidoReimpresion> respuesta(3);
    for (int i = 1; i <= 2; ++i) {
        wsComercial::clPedidoComercial p;
        p.Serie = "W";
        // i = 1 gives folio 41 and i = 2 gives folio 42.
        p.Folio = 40 + i;
        p.IdVendedor = 4;
        p.IdCliente = 70;
        p.ClaveMoneda = "MXN";
        p.ValorTipoCambio = soap::Decimal(1.0);
        p.ImporteTotal = soap::Decimal(116.0);
        p.ImportePagado = soap::Decimal(116.0);
        p.FechaHoraTermino = QDateTime(QDate(2024, 3, 5), QTime(10, 0));
        respuesta[size_t(i)].Pedido = p;
    }
    central.Responder("wsComercial.asmx", "ObtenerPedidosParaReimpresion", respuesta);
    EstablecerDestinoInternet("127.0.0.1", quint16(central.Puerto()));
    pagina()->spdbtnObtenerVentaWeb->click();
    web->edtSerieModalObtenerVentaWeb->setText("W");
    web->edtFolioModalObtenerVentaWeb->setText("41");
    web->cmbVendedorModalObtenerVentaWeb->setCurrentText("Luis");
    web->spdbtnConsultarModalObtenerVentaWeb->click();
    // The look-up runs on a worker, so the grid is filled only after this wait.
    ASSERT_TRUE(EsperarTrabajadores(20000));
    ASSERT_EQ(web->strgrdVentasModalObtenerVentasWeb->rowCount(), 2);

    // No row is chosen yet: the dialog asks for one and prints nothing.
    web->spdbtnImprimirModalObtenerVentaWeb->click();
    EXPECT_EQ(mensajes.Textos(), QStringList { "Seleccione un registro del grid" });
    EXPECT_EQ(Spool(), QStringList());

    // Row 0 must print element 1, folio 41. Taking the row number as the index would pick the
    // empty status element, and being off the other way would print folio 42.
    web->strgrdVentasModalObtenerVentasWeb->setCurrentCell(0, 0);
    web->spdbtnImprimirModalObtenerVentaWeb->click();

    EXPECT_EQ(Folio(), "Serie: W                      Folio: 41 ");
    EXPECT_EQ(Spool(), QStringList { "0001-pagina.pdf" });
    // Printing closes the dialog and gives the tabs and the ticket button back to the user.
    EXPECT_TRUE(web->isHidden());
    EXPECT_TRUE(ventana.TabControl1->isEnabled());
    EXPECT_TRUE(pagina()->spdbtnImprimirTicketHistorial->isEnabled());
}

}
