#include "screens/PaginaVentas.h"

#include "printing/TicketVentaPrueba.h"
#include "sales/EstadoVenta.h"
#include "screens/ModalCatalogoDinamico.h"

#include <QPushButton>
#include <QStackedWidget>

namespace {

// Sale 1 has just been executed and paid in cash; cut and drawer strings are configured, so a
// printed ticket is one page and two raw jobs.
class PaginaVentasImpresionGuiTest : public TicketVentaPrueba {
protected:
    void SetUp() override
    {
        TicketVentaPrueba::SetUp();
        Pagina()->ValidarCajaAlIniciarVenta = nullptr;
        Configuracion();
        Venta(1);
        Linea(1, 11, 2, 100, 116);
        Cargo(1, 2);
        Pago(1, "EFECTIVO", 116);
        IdVentaActual = 1;
        VentaEjecutada = true;
        ventana.MostrarModal(Pagina()->trectCatalogoDinamico);
    }

    void TearDown() override
    {
        ImprimeTicket = false;
        ImprimeRemision = false;
        VentaEjecutada = false;
        TicketVentaPrueba::TearDown();
    }

    TPaginaVentas* Pagina() const { return ventana.tbitemMainPos; }
    QWidget* PanelPago() const { return Pagina()->trectCatalogoDinamico; }
    QWidget* Eleccion() const { return Pagina()->trectImprimeRemisionTicket; }

    void Imprimir(bool ticket, bool remision) const
    {
        ImprimeTicket = ticket;
        ImprimeRemision = remision;
        Pagina()->trectCatalogoDinamico->spdbtnIrAImprimirRecibo->click();
    }

    // `copias` tickets as the spool names them: the page, then the cut and drawer jobs.
    static QStringList Tickets(int copias)
    {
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
    Imprimir(false, false);

    EXPECT_EQ(Spool(), QStringList());
    EXPECT_FALSE(PanelPago()->isHidden());
    EXPECT_TRUE(Eleccion()->isHidden());
    EXPECT_TRUE(VentaEjecutada);
}

TEST_F(PaginaVentasImpresionGuiTest, SoloTicketImprimeDosCopiasYEmpiezaOtraVenta)
{
    Imprimir(true, false);

    EXPECT_EQ(Spool(), Tickets(2));
    EXPECT_TRUE(PanelPago()->isHidden());
    EXPECT_TRUE(Eleccion()->isHidden());
    EXPECT_FALSE(VentaEjecutada);
    EXPECT_EQ(mensajes.Textos(), QStringList());
}

TEST_F(PaginaVentasImpresionGuiTest, AmbosMetodosMuestranLaEleccionQueImprimeDosCopiasHastaSalir)
{
    Imprimir(true, true);

    EXPECT_EQ(Spool(), QStringList());
    EXPECT_TRUE(PanelPago()->isHidden());
    EXPECT_FALSE(Eleccion()->isHidden());
    EXPECT_EQ(Pagina()->spdbtnImpresionTicket->text(), "Imprimir Ticket (F7)");

    Pagina()->spdbtnImpresionTicket->click();
    EXPECT_EQ(Spool(), Tickets(2));
    EXPECT_FALSE(Eleccion()->isHidden());
    EXPECT_TRUE(VentaEjecutada);

    Pagina()->spdbtnSalirMetodosImpresion->click();
    EXPECT_TRUE(Eleccion()->isHidden());
    EXPECT_FALSE(VentaEjecutada);
    EXPECT_TRUE(ventana.TabControl1->isEnabled());
}

TEST_F(PaginaVentasImpresionGuiTest, SinVentaEjecutadaF7NoImprimeNada)
{
    IdVentaActual = 0;
    Imprimir(true, true);

    Pagina()->spdbtnImpresionTicket->click();

    EXPECT_EQ(Spool(), QStringList());
    EXPECT_EQ(mensajes.Textos(), QStringList());
    EXPECT_FALSE(Eleccion()->isHidden());
}

TEST_F(PaginaVentasImpresionGuiTest, SinConfiguracionNoImprimeLaSegundaCopia)
{
    bd.Ejecutar("DELETE FROM IdsConfiguracionTicket");
    MemoFormato().Add("ticket anterior");

    Imprimir(true, false);

    EXPECT_EQ(Spool(), QStringList());
    EXPECT_EQ(mensajes.Textos(),
        QStringList { "No es posible imprimir el ticket. La empresa seleccionada no cuenta con "
                      "una configuración de ticket para ventas." });
}

}
