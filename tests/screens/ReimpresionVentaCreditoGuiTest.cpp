#include "fakes/VentasCentrales.h"
#include "platform/net/Internet.h"
#include "platform/ui/Trabajadores.h"
#include "printing/TicketVentaPrueba.h"
#include "screens/CajaClienteVenta.h"
#include "screens/ComponentesFormaPago.h"
#include "screens/ModalCatalogoDinamico.h"
#include "screens/PaginaBusquedaArticulos.h"
#include "screens/PaginaVentas.h"
#include "support/SesionPrueba.h"

#include <QComboBox>
#include <QDateEdit>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QStackedWidget>
#include <QTableWidget>
#include <QTest>

namespace {

// Register 1 "Caja 1" of warehouse 5 (cash series "A", credit series "CR") sells product B-12
// (barcode 7512, 250.00, no tax) to customer C-70, online: the company checks credit with the
// central service, which grants C-70 30 days. The sale ticket's configuration prints the due date.
class ReimpresionVentaCreditoGuiTest : public TicketVentaPrueba {
protected:
    void SetUp() override
    {
        TicketVentaPrueba::SetUp();
        Configuracion("CortarPapel = '0', AbrirCajon = '0'");
        bd.Ejecutar("INSERT INTO idsEstatusPedido VALUES ('1', 'ABIERTO'), ('2', 'PAGADO'), "
                    "('3', 'CANCELADO')");
        bd.Ejecutar("INSERT INTO idsInformacionVendedor (IdInfoVendedor, IdCaja, Caja, IdEmpresa, "
                    "TipoCaja, SerieVenta, FolioVenta, SerieVentaCredito, FolioVentaCredito, "
                    "IdUsuarioVendedor, IdAlmacen) VALUES (20, '1', 'Caja 1', 1, 1, 'A', '15', "
                    "'CR', '7', '7', 5)");
        bd.Ejecutar("INSERT INTO IdsFormasPago (ID, Descripcion, UsaReferencia) VALUES (1, "
                    "'Efectivo', 0)");
        bd.Ejecutar("INSERT INTO IdsTurnos (IdTurnoServidor, IdVendedor, FechaHoraAperturaCaja, "
                    "IdCorteCaja, IdCaja, IdCorteCajaServidor) VALUES (0, 7, '05/03/2024 "
                    "08:00:00', 0, 1, 0)");
        bd.Ejecutar("INSERT INTO idsFormasPagoPorCaja (IdCajaFormaPago, IdCaja, IdFormaPago, "
                    "NombreCaja, FormaPago, ClaveSAT) VALUES (1, 1, 1, 'Caja 1', 'Efectivo', "
                    "'01')");
        bd.Ejecutar("UPDATE IdsArticulos SET Barcode = '7512', UnidadMedida = 'PZA', Precio1 = "
                    "250 WHERE ID = 12");
        bd.Ejecutar("UPDATE IdsClientes SET IdMoneda = 1, PrecioProducto = 1");
        bd.Ejecutar("INSERT INTO IdsEmpresasExtras (IdEmpresaExtra, IdEmpresa, "
                    "IdMonedaPrecioProducto1, BuscarImpuestosEn) VALUES (1, 1, 1, "
                    "'Producto / Paquete')");
        // A company of type 2, invoicing globally: its credit sales are checked online.
        bd.Ejecutar("UPDATE IdsEmpresa SET IdTipoLicencia = 2, FacturacionGlobal = -1 WHERE "
                    "IdEmpresa = 1");
        IniciarSesionPrueba(1, "Caja 1");
        EstablecerDestinoInternet("127.0.0.1", quint16(central.Puerto()));
        ventas->DiasCredito(70, 30);
        ventana.show();
    }

    void TearDown() override
    {
        EstablecerDestinoInternet("www.google.com", 80);
        TicketVentaPrueba::TearDown();
    }

    TPaginaVentas* Pagina() const { return ventana.tbitemMainPos; }
    TPaginaBusquedaArticulos* Historial() const { return ventana.tbitemBusquedaArticulos; }

    // C-70 taken on the sale page, B-12 scanned and paid in full in cash, as a sale of `tipo`
    // ("Contado" or "Crédito").
    void Vender(const QString& tipo) const
    {
        ventana.TabControl1->setCurrentWidget(Pagina());
        QLineEdit* cliente = Pagina()->CajaClienteVenta->edtClienteSeleccionado;
        cliente->setFocus();
        cliente->setText("C-70");
        QTest::keyClick(cliente, Qt::Key_Return);
        Pagina()->edtCodigoEscaner->setFocus();
        Pagina()->edtCodigoEscaner->setText("7512");
        Pagina()->edtCodigoEscanerExit();
        ASSERT_EQ(Pagina()->lblDatoTotal->text(), "250.00");
        TModalCatalogoDinamico* pago = Pagina()->trectCatalogoDinamico;
        Pagina()->spdbtnConfirmarVenta->click();
        ASSERT_FALSE(pago->isHidden());
        pago->cmbTipoPagoEjecutaVenta->setCurrentText(tipo);
        ASSERT_EQ(pago->cmbTipoPagoEjecutaVenta->currentText(), tipo);
        ASSERT_EQ(pago->ComponentesFormaPago().NombresFormaPago.value(0), "Efectivo");
        pago->ComponentesFormaPago().Importes.at(0)->setText("250");
        pago->spdbtnEejcutaVentaCatalogoDinamico->click();
        ASSERT_TRUE(EsperarTrabajadores(10000));
        ASSERT_TRUE(pago->isHidden())
            << pago->lblInformacionVentanaEjecutaVenta->text().toStdString();
    }

    // The history from the first sale's day to today listed, the `fila`-th sale reprinted: the
    // ticket's lines.
    QStringList Reimprimir(int fila) const
    {
        ventana.TabControl1->setCurrentWidget(Historial());
        Historial()->deFechaInicialHistorialVentas->setDate(Termino(1));
        Historial()->deFechaFinalHistorialVentas->setDate(QDate::currentDate());
        Historial()->btnConsultarHisorialVentas->click();
        Historial()->strgrdDetalleVentaHistorial->setCurrentCell(fila, 1);
        MemoFormato().Clear();
        Historial()->spdbtnImprimirTicketHistorial->click();
        return MemoFormato().Lines();
    }

    // The end day of the stored sale `id`, as stored ("dd/mm/yyyy hh:nn:ss").
    QDate Termino(int id) const
    {
        const QString texto
            = bd.Filas("SELECT FechaTermino FROM IdsPedidos WHERE ID = " + QString::number(id))
                  .value(0);
        return QDate::fromString(texto.left(10), "dd/MM/yyyy");
    }

    std::shared_ptr<VentasCentrales> ventas = VentasCentrales::Instalar(central);
};

// A credit sale's reprint shows its due date, its end day plus the 30 days granted, after the
// page has moved on to a new sale. A cash sale stored next has no due date, and the credit sale
// keeps its own: the credit days are stored with the sale they were granted to.
TEST_F(ReimpresionVentaCreditoGuiTest, LaReimpresionDeUnaVentaACreditoMuestraSuVencimiento)
{
    Vender(QString::fromUtf8("Crédito"));
    ASSERT_EQ(
        bd.Filas("SELECT ID, NumeroOrden, IdEstatus FROM IdsPedidos"), QStringList { "1|CR7|2" });
    ASSERT_TRUE(Termino(1).isValid());
    ASSERT_EQ(Pagina()->Venta().IdVentaActual, 0) << "the page starts a new sale";

    const QStringList credito = Reimprimir(0);
    EXPECT_EQ(credito.value(0), "  *** REIMPRESIÓN ***                   ");
    EXPECT_EQ(Tramo(credito, "Fecha Vencimiento:", 1),
        QStringList { ("Fecha Vencimiento: " + Termino(1).addDays(30).toString("dd/MM/yyyy"))
                          .leftJustified(40) });
    EXPECT_EQ(mensajes.Textos(), QStringList());

    Vender("Contado");
    ASSERT_EQ(bd.Filas("SELECT ID, NumeroOrden FROM IdsPedidos ORDER BY ID"),
        QStringList({ "1|CR7", "2|A15" }));
    const QString vencimientoCR7
        = ("Fecha Vencimiento: " + Termino(1).addDays(30).toString("dd/MM/yyyy")).leftJustified(40);
    const struct {
        int fila;
        const char* venta;
        QStringList vencimiento;
    } casos[] = { { 1, "Serie: A                      Folio: 15 ", {} },
        { 0, "Serie: CR                      Folio: 7 ", { vencimientoCR7 } } };
    for (const auto& caso : casos) {
        SCOPED_TRACE(caso.venta);
        const QStringList lineas = Reimprimir(caso.fila);
        EXPECT_EQ(Tramo(lineas, "Serie:", 1), QStringList { caso.venta });
        EXPECT_EQ(Tramo(lineas, "Fecha Vencimiento:", 1), caso.vencimiento);
    }
    EXPECT_EQ(mensajes.Textos(), QStringList());
}

}
