/*
 * Checks what the payment window's print button does with neither printing method, with tickets
 * only and with both. A test normally calls Ejecutada to store the sale, then Imprimir to load the
 * methods and press the button, and reads the outcome from the spool, the panels, the sale's state
 * and the messages. Direct printing ends the sale, while the choice panel keeps it until its exit
 * button is pressed.
 */
#include "core/ConfiguracionEstacion.h"
#include "printing/MetodosImpresionUsuario.h"
#include "screens/PaginaVentas.h"

#include "core/settings/ContextoVenta.h"
#include "printing/TicketVentaPrueba.h"
#include "sales/CDPedidos.h"
#include "sales/VentaDePrueba.h"
#include "sales/VentaEnCurso.h"
#include "screens/ModalCatalogoDinamico.h"
#include "support/SesionPrueba.h"

#include <QPushButton>
#include <QStackedWidget>

namespace {

// The payment window of the sale page is open; cut and drawer strings are configured, so a
// printed ticket is one page and two raw jobs.
class PaginaVentasImpresionGuiTest : public TicketVentaPrueba {
protected:
    void SetUp() override
    {
        TicketVentaPrueba::SetUp();
        Pagina()->ValidarCajaAlIniciarVenta = nullptr;
        Configuracion();
        bd.Ejecutar("INSERT INTO idsEstatusPedido VALUES ('1', 'ABIERTO'), ('2', 'PAGADO'), "
                    "('3', 'CANCELADO')");
        bd.Ejecutar("INSERT INTO idsInformacionVendedor (IdCaja, Caja, IdEmpresa, TipoCaja, "
                    "SerieVentaCredito, FolioVentaCredito) VALUES ('1', 'Caja 1', 1, 1, 'CR', "
                    "'7')");
        // Open before each test, so a payment panel found hidden later was closed by the print
        // button.
        ventana.MostrarModal(Pagina()->trectCatalogoDinamico);
    }

    // The page's sale, of customer 70 in warehouse 5, stored as a credit sale by the sale
    // records, as its execution does.
    void Ejecutada() const
    {
        TVentaPorGuardar venta = VentaDePrueba();
        venta.IdCliente = 70;
        venta.IdAlmacen = 5;
        venta.Credito = true;
        // GeneraVenta receives the page's own sale; the asserts below confirm that it marks that
        // sale as executed and gives it the ID of the stored order.
        ASSERT_EQ(CDPedidos::GeneraVenta(venta, Pagina()->Venta()).IdRespuesta, 0);
        ASSERT_TRUE(Pagina()->Venta().VentaEjecutada);
        ASSERT_EQ(Pagina()->Venta().IdVentaActual,
            bd.Filas("SELECT ID FROM IdsPedidos").value(0).toInt());
    }

    TPaginaVentas* Pagina() const { return ventana.tbitemMainPos; }
    QWidget* PanelPago() const { return Pagina()->trectCatalogoDinamico; }
    QWidget* Eleccion() const { return Pagina()->trectImprimeRemisionTicket; }

    // The printing methods saved on the settings page and loaded as the sign-in does, then the
    // payment window's print button.
    void Imprimir(bool ticket, bool remision) const
    {
        TDatosConfiguracion configuracion;
        configuracion.Ticket = ticket;
        configuracion.Remision = remision;
        // The methods are saved before CargaMetodosDeImpresion reads them, and the asserts stop
        // this helper before the button is pressed if either flag did not arrive.
        IniciarSesionPrueba(1, configuracion);
        CDConfiguracion::CargaMetodosDeImpresion();
        ASSERT_EQ(Estacion().ImprimeTicket(), ticket);
        ASSERT_EQ(Estacion().ImprimeRemision(), remision);
        Pagina()->trectCatalogoDinamico->spdbtnIrAImprimirRecibo->click();
    }

    // `copias` tickets as the spool names them: the page, then the cut and drawer jobs.
    static QStringList Tickets(int copias)
    {
        // Two copies give six names: 0001-pagina.pdf, 0002-Printer Test.raw and 0003-Printer
        // Test.raw, then 0004-pagina.pdf and two more raw jobs up to 0006.
        QStringList nombres;
        for (int i = 0; i < copias * 3; ++i)
            nombres.append(QStringLiteral("%1-%2")
                               .arg(i + 1, 4, 10, QChar(u'0'))
                               .arg(i % 3 == 0 ? "pagina.pdf" : "Printer Test.raw"));
        return nombres;
    }
};

TEST_F(PaginaVentasImpresionGuiTest, SinMetodosDeImpresionNoHaceNada)
{
    Ejecutada();
    Imprimir(false, false);

    EXPECT_EQ(Spool(), QStringList());
    EXPECT_FALSE(PanelPago()->isHidden());
    EXPECT_TRUE(Eleccion()->isHidden());
    EXPECT_TRUE(Pagina()->Venta().VentaEjecutada);
}

TEST_F(PaginaVentasImpresionGuiTest, SoloTicketImprimeDosCopiasYEmpiezaOtraVenta)
{
    Ejecutada();
    Imprimir(true, false);

    EXPECT_EQ(Spool(), Tickets(2));
    EXPECT_TRUE(PanelPago()->isHidden());
    EXPECT_TRUE(Eleccion()->isHidden());
    EXPECT_FALSE(Pagina()->Venta().VentaEjecutada);
    EXPECT_EQ(mensajes.Textos(), QStringList());
}

TEST_F(PaginaVentasImpresionGuiTest, AmbosMetodosMuestranLaEleccionQueImprimeDosCopiasHastaSalir)
{
    Ejecutada();
    Imprimir(true, true);

    // The print button has only swapped the panels; the empty spool here means that the six files
    // below come from the ticket button alone.
    EXPECT_EQ(Spool(), QStringList());
    EXPECT_TRUE(PanelPago()->isHidden());
    EXPECT_FALSE(Eleccion()->isHidden());
    EXPECT_EQ(Pagina()->spdbtnImpresionTicket->text(), "Imprimir Ticket (F7)");

    Pagina()->spdbtnImpresionTicket->click();
    EXPECT_EQ(Spool(), Tickets(2));
    EXPECT_FALSE(Eleccion()->isHidden());
    EXPECT_TRUE(Pagina()->Venta().VentaEjecutada);

    Pagina()->spdbtnSalirMetodosImpresion->click();
    EXPECT_TRUE(Eleccion()->isHidden());
    EXPECT_FALSE(Pagina()->Venta().VentaEjecutada);
    EXPECT_TRUE(ventana.TabControl1->isEnabled());
}

TEST_F(PaginaVentasImpresionGuiTest, SinVentaEjecutadaF7NoImprimeNada)
{
    // Ejecutada is not called, yet the choice still opens; the ticket button then does nothing,
    // without a message, and leaves the panel open.
    Imprimir(true, true);

    Pagina()->spdbtnImpresionTicket->click();

    EXPECT_EQ(Spool(), QStringList());
    EXPECT_EQ(mensajes.Textos(), QStringList());
    EXPECT_FALSE(Eleccion()->isHidden());
}

TEST_F(PaginaVentasImpresionGuiTest, SinConfiguracionNoImprimeLaSegundaCopia)
{
    Ejecutada();
    bd.Ejecutar("DELETE FROM IdsConfiguracionTicket");
    // Stands for text left by an earlier ticket, so the empty spool also shows that it is not
    // printed again.
    MemoFormato().Add("ticket anterior");

    Imprimir(true, false);

    EXPECT_EQ(Spool(), QStringList());
    // One message, although a printed ticket comes in two copies: after the first fails, the
    // second is not tried.
    EXPECT_EQ(mensajes.Textos(),
        QStringList { "No es posible imprimir el ticket. La empresa seleccionada no cuenta con "
                      "una configuración de ticket para ventas." });
}

}
