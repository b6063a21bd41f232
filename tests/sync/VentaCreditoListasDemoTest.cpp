// A credit sale as the demo's wholesale customer makes it, then every list a cashier reads it in:
// the sales modal of "Nueva Venta", "Historial de Ventas" and the agile page's reprint list.

#include "sync/VentaCreditoDemo.h"

#include "sales/ListadoVentas.h"
#include "screens/ModalVentasPantalla.h"
#include "screens/VentasAgilBusqueda.h"

#include <QDateEdit>

#include <gtest/gtest.h>

namespace {

class VentaCreditoListasDemoTest : public VentaCreditoDemo {
protected:
    // C011's credit sale of 14.62 (VentaCreditoDemo), stored completed, and the screen cleared.
    void VenderYLimpiar()
    {
        ASSERT_NO_FATAL_FAILURE(VenderACredito());
        ASSERT_EQ(FilasBD("SELECT Serie || FolioVenta, IdEstatus FROM IdsPedidos"),
            QStringList({ "AC1|2" }));
        ventana->tbitemMainPos->spdbtnNuevaVenta->click();
        ASSERT_TRUE(EsperarTrabajadores(20000));
    }

    static QStringList Fila(const QTableWidget* rejilla, int fila)
    {
        QStringList celdas;
        for (int c = 0; c < rejilla->columnCount(); ++c)
            celdas << (rejilla->item(fila, c) ? rejilla->item(fila, c)->text() : QString());
        return celdas;
    }
};

// The sale is stored as completed (status 2) with its whole total owed: each list shows it
// "CRÉDITO", where a paid sale would read "PAGADO", and the lists with a balance show 14.62.
TEST_F(VentaCreditoListasDemoTest, CadaListaMuestraLaVentaACredito)
{
    Preparar();
    ASSERT_NO_FATAL_FAILURE(VenderYLimpiar());
    TPaginaVentas* p = ventana->tbitemMainPos;

    p->spdbtnConsultarHistorialVentas->click();
    TModalVentasPantalla* modal = p->rectFondoVentasHistorialPantallaVentas;
    ASSERT_TRUE(modal->isVisible());
    modal->btnConsultarHistorialVentasPantalla->click();
    QTableWidget* ventas = modal->strgrdVentasHistorialPantalla;
    ASSERT_EQ(ventas->rowCount(), 1);
    EXPECT_EQ(Fila(ventas, 0).mid(CDPedidos::VpImporte, 2),
        QStringList({ "MXN $14.62", "MXN $14.62" }));
    EXPECT_EQ(Fila(ventas, 0).value(CDPedidos::VpEstatus), CDPedidos::EstatusCredito);
    modal->btnCancelarHistorialVentasPantalla->click();

    Elegir("Venta Ágil");
    TPaginaVentaAgil* agil = ventana->tbiVentaAgil;
    ASSERT_EQ(Pagina(), "tbiVentaAgil");
    auto* reimprimir = agil->findChild<QPushButton*>("btnTRReimprimirTicketVentaAgil");
    ASSERT_NE(reimprimir, nullptr);
    reimprimir->click();
    TVentasAgilBusqueda* pagadas = agil->recFondoReimprimirTicketVentaAgil;
    ASSERT_TRUE(pagadas->isVisible());
    pagadas->Consultar_->click();
    ASSERT_EQ(pagadas->Rejilla->rowCount(), 1);
    const QStringList fila = Fila(pagadas->Rejilla, 0);
    EXPECT_EQ(fila.value(0), "AC1");
    EXPECT_EQ(fila.value(3), CDPedidos::EstatusCredito);
    EXPECT_EQ(fila.mid(4, 2), QStringList({ "$14.62", "$14.62" }));
    pagadas->Cancelar->click();

    Elegir("Historial de Ventas");
    TPaginaBusquedaArticulos* historial = ventana->tbitemBusquedaArticulos;
    ASSERT_EQ(Pagina(), "tbitemBusquedaArticulos");
    historial->btnConsultarHisorialVentas->click();
    QTableWidget* lista = historial->strgrdDetalleVentaHistorial;
    ASSERT_EQ(lista->rowCount(), 1);
    EXPECT_EQ(Fila(lista, 0).value(CDPedidos::HvFolio), "AC-1");
    EXPECT_EQ(Fila(lista, 0).value(CDPedidos::HvEstatus), CDPedidos::EstatusCredito);

    // Invoiced as the completed sale it is: "Facturar" opens its invoice.
    lista->setCurrentCell(0, 1);
    historial->spdbtnFacturarHistorialVentas->click();
    ASSERT_TRUE(EsperarTrabajadores(30000));
    EXPECT_EQ(Pagina(), "tbiFacturacion");
    EXPECT_EQ(Mensajes(), QStringList());
}

}
