// Leaving the invoicing page by keys: "Regresar" and "Cancelar" take Enter, Space and Esc, a
// menu key (Ctrl+H) leaves it too, and whichever way it was left the next sale opens the whole
// form and is invoiced by keys alone. Tab stays on the page and shows where it is.

#include "FacturacionPrueba.h"

#include "platform/rtl/Reloj.h"
#include "services/wsConfiguracionCFDs.h"
#include "support/Casos.h"
#include "support/Esperar.h"

#include <QApplication>
#include <QImage>
#include <QPlainTextEdit>
#include <QTableWidget>
#include <QTest>
#include <QTreeWidget>

namespace {

// Two paid sales of 05/03/2024 to customer 7 on register "Caja 1" (series A): A-1 (local 1, web
// 9001) and A-2 (local 2, web 9002), each one "Martillo" at 100.00. The menu holds "Historial de
// Ventas" (Ctrl+H), which shows them; the cashier starts there with the keyboard on its list.
class FacturacionSalidaGuiTest : public FacturacionPrueba {
protected:
    void SetUp() override
    {
        FacturacionPrueba::SetUp();
        bd.Ejecutar("INSERT INTO idsInformacionVendedor (IdInfoVendedor, IdCaja, Caja, "
                    "IdUsuarioVendedor, TipoCaja, IdEmpresa, IdAlmacen, SerieVenta, FolioVenta, "
                    "UsaSerieFolio, SerieFactura, FolioFactura) VALUES (20, 1, 'Caja 1', '7', 1, "
                    "1, 3, 'A', '50', '1', 'F', '50')");
        IniciarSesionPrueba(1, "Caja 1");
        bd.Ejecutar("INSERT INTO idsEstatusPedido VALUES ('2', 'PAGADO')");
        bd.Ejecutar("INSERT INTO IdsPedidos (ID, IdEstatus, IDCliente, Enviado, Pendiente, "
                    "IDPedido, IdEmpresa, NumeroOrden) VALUES (2, '2', 7, 1, '0', 9002, 1, "
                    "'A-2')");
        bd.Ejecutar("INSERT INTO IdsPedidosDetalle (IDPEd, IDPRoducto, IdPaquete, Cantidad, "
                    "PrecioUnitario) VALUES (2, 11, 0, 1, 100)");
        bd.Ejecutar("UPDATE IdsPedidos SET Fecha = '2024-03-05 09:00:00', Serie = 'A', FolioVenta "
                    "= ID, IdCaja = 1, IdAlmacen = 3, ImporteTotal = 116, ClaveMoneda = 'MXN'");
        new QTreeWidgetItem(ventana.treViewMenu, { "Historial de Ventas" });
        ventana.activateWindow();
        ASSERT_TRUE(EsperarHasta([&] { return QApplication::activeWindow() == &ventana; }));
        ListarVentas();
    }

    TPaginaBusquedaArticulos* Historial() const { return ventana.tbitemBusquedaArticulos; }
    QWidget* Foco() const { return QApplication::focusWidget(); }

    void Tecla(Qt::Key tecla, Qt::KeyboardModifiers modificadores = Qt::NoModifier)
    {
        QTest::keyClick(Foco() ? Foco() : &ventana, tecla, modificadores);
    }

    // Ctrl+H and Alt+C: the history of the day listed, the keyboard on its list.
    void ListarVentas()
    {
        Tecla(Qt::Key_H, Qt::ControlModifier);
        ASSERT_EQ(Pestana(), Historial());
        Tecla(Qt::Key_C, Qt::AltModifier);
        QTableWidget* grid = Historial()->strgrdDetalleVentaHistorial;
        ASSERT_TRUE(EsperarHasta([grid] { return grid->rowCount() == 2; }));
        for (int i = 0; i < 20 && Foco() != grid; ++i)
            Tecla(Qt::Key_Tab);
        ASSERT_EQ(Foco(), grid);
    }

    // Up and Down to the row of that local sale, then Alt+F, and the wait for the page's load.
    void FacturarPorTeclas(int idLocal)
    {
        QTableWidget* grid = Historial()->strgrdDetalleVentaHistorial;
        const auto enFila = [&] {
            return grid->currentRow() >= 0
                && grid->item(grid->currentRow(), 6)->text() == QString::number(idLocal);
        };
        for (int i = 0; i < 4 && !enFila(); ++i)
            Tecla(i < 2 ? Qt::Key_Down : Qt::Key_Up);
        ASSERT_TRUE(enFila());
        // The mnemonic presses "&Facturar" a moment later, as a click does.
        Tecla(Qt::Key_F, Qt::AltModifier);
        EXPECT_TRUE(EsperarHasta([&] { return Pestana() == Pagina(); }, 30000));
        ASSERT_TRUE(EsperarTrabajadores(30000));
        ASSERT_EQ(Pestana(), Pagina()) << mensajes.Textos().join('|').toStdString();
    }

    // Tab from where the keyboard is to "Generar", then Enter, and the wait for the request.
    void GenerarPorTeclas()
    {
        for (int i = 0; i < 30 && Foco() != Pagina()->spdbtnGenerarFactura; ++i)
            Tecla(Qt::Key_Tab);
        ASSERT_EQ(Foco(), Pagina()->spdbtnGenerarFactura);
        Tecla(Qt::Key_Return);
        ASSERT_TRUE(EsperarTrabajadores(30000));
    }

    // The whole form, as a fresh opening shows it: every block, "Generar" on, no message,
    // "Cancelar", and the keyboard on the payment form.
    void EsperarFormaCompleta() const
    {
        TPaginaFacturacion* p = Pagina();
        for (QWidget* bloque : p->Bloques())
            EXPECT_TRUE(bloque->isVisible()) << bloque->objectName().toStdString();
        EXPECT_FALSE(p->recAlertaFacturacion->isVisible());
        EXPECT_FALSE(p->lblMensajeFacturacion->isVisible());
        EXPECT_TRUE(p->spdbtnGenerarFactura->isEnabled());
        EXPECT_EQ(p->spdbtnCancelarFactura->text(), "Cancelar");
        EXPECT_EQ(p->edtRFCReceptor->text(), "ALE010101AB1");
        EXPECT_EQ(Foco(), p->cbFormaPagoFactura);
    }

    QString EstatusDe(int idLocal) const
    {
        return bd.Filas(QStringLiteral("SELECT IdEstatus FROM IdsPedidos WHERE ID = %1").arg(idLocal))
            .value(0);
    }

    const TRelojFijo reloj { QDateTime(QDate(2024, 3, 5), QTime(18, 0, 0)) };
};

// The office refuses A-1's stamp; the cashier leaves the refusal with Ctrl+H and invoices A-2 by
// keys: the page opens whole for it and stamps it once. Before, every later page kept "Generar"
// off (and the alert or message forms kept only "Regresar") until a click on it.
TEST_F(FacturacionSalidaGuiTest, UnaFacturaRechazadaDejadaConCtrlHNoDetieneLaSiguiente)
{
    const QString rechazo = QStringLiteral("El RFC del receptor no está en la lista del SAT.");
    facturas->Rechazar(9001, rechazo);
    FacturarPorTeclas(1);
    EsperarFormaCompleta();
    GenerarPorTeclas();
    ASSERT_EQ(Solicitudes("Facturar"), 1);
    EXPECT_EQ(Mensaje(), rechazo);
    EXPECT_FALSE(Pagina()->spdbtnGenerarFactura->isEnabled());
    // The keyboard is left on "Cancelar", not lost with the busy overlay.
    EXPECT_EQ(Foco(), Pagina()->spdbtnCancelarFactura);

    ListarVentas();
    FacturarPorTeclas(2);
    EsperarFormaCompleta();
    GenerarPorTeclas();

    EXPECT_EQ(Solicitudes("Facturar"), 2);
    ASSERT_EQ(facturas->Facturas().size(), 1u);
    EXPECT_EQ(facturas->Facturas()[0].idPedido, 9002);
    EXPECT_EQ(EstatusDe(1), "2");
    EXPECT_EQ(EstatusDe(2), "4");
    EXPECT_EQ(Pestana(), Historial());
}

struct CasoSalida : CasoTabla {
    Qt::Key tecla;
    Qt::KeyboardModifiers modificadores;
};

const CasoSalida CasosSalida[] = {
    { { "Enter" }, Qt::Key_Return, Qt::NoModifier },
    { { "Espacio" }, Qt::Key_Space, Qt::NoModifier },
    { { "Esc" }, Qt::Key_Escape, Qt::NoModifier },
    { { "CtrlH" }, Qt::Key_H, Qt::ControlModifier },
};

class FacturacionSalidaTeclaGuiTest : public FacturacionSalidaGuiTest,
                                      public ::testing::WithParamInterface<CasoSalida> { };

// Without a CFD configuration the page shows the alert and "Regresar" only, with the keyboard on
// it (Tab keeps it there). The key leaves for the history; once the office has the configuration
// again, A-1 opens the whole form.
TEST_P(FacturacionSalidaTeclaGuiTest, RegresarSeDejaPorTeclaYLaSiguienteAperturaEsCompleta)
{
    const CasoSalida& c = GetParam();
    central.Responder("wsConfiguracionCFDs.asmx", "ObtenerConfiguracionCFDPorIdEmpresaIdTipoDoc",
        wsConfiguracionCFDs::EWConfiguracionCFDs());
    FacturarPorTeclas(1);
    TPaginaFacturacion* p = Pagina();
    ASSERT_TRUE(p->recAlertaFacturacion->isVisible());
    EXPECT_FALSE(p->spdbtnGenerarFactura->isVisible());
    EXPECT_EQ(p->spdbtnCancelarFactura->text(), "Regresar");
    EXPECT_EQ(Foco(), p->spdbtnCancelarFactura);
    Tecla(Qt::Key_Tab);
    EXPECT_EQ(Foco(), p->spdbtnCancelarFactura);

    Tecla(c.tecla, c.modificadores);
    ASSERT_EQ(Pestana(), Historial());

    wsConfiguracionCFDs::EWConfiguracionCFDs configuracion;
    configuracion.IdConfiguracionCFD = 1;
    configuracion.Version = QStringLiteral("4.0");
    central.Responder("wsConfiguracionCFDs.asmx", "ObtenerConfiguracionCFDPorIdEmpresaIdTipoDoc",
        configuracion);
    ListarVentas();
    FacturarPorTeclas(1);
    EsperarFormaCompleta();
    EXPECT_EQ(Solicitudes("Facturar"), 0);
}

INSTANTIATE_TEST_SUITE_P(
    Casos, FacturacionSalidaTeclaGuiTest, ::testing::ValuesIn(CasosSalida), NombreCaso);

// Esc on the whole form is "Cancelar" from any box, and Tab walks the page's 18 inputs (11
// boxes, 4 lists, the notes, "Generar" and "Cancelar") and comes back to the RFC: the keyboard
// never leaves the page, and a focused button looks unlike itself unfocused.
TEST_F(FacturacionSalidaGuiTest, TabRecorreSoloLaPaginaYEscLaCancela)
{
    FacturarPorTeclas(1);
    TPaginaFacturacion* p = Pagina();
    QStringList recorrido;
    for (int i = 0; i < 18; ++i) {
        Tecla(Qt::Key_Tab);
        QWidget* foco = Foco();
        ASSERT_NE(foco, nullptr);
        EXPECT_TRUE(p->isAncestorOf(foco) && foco->isVisible() && foco->isEnabled())
            << foco->objectName().toStdString();
        recorrido << foco->objectName();
    }
    // From the payment form: the regime, the use, the notes, the buttons, then round again.
    EXPECT_EQ(recorrido.mid(0, 6),
        QStringList({ "cbRegimenFiscalFactura", "cbUsoCFDIFactura", "memObservacionesEnc",
            "spdbtnGenerarFactura", "spdbtnCancelarFactura", "edtRFCReceptor" }));
    EXPECT_EQ(recorrido.last(), "cbFormaPagoFactura");
    EXPECT_EQ(recorrido.removeDuplicates(), 0);

    Tecla(Qt::Key_Backtab);
    ASSERT_EQ(Foco(), p->cbMetodoPagoFactura);
    for (int i = 0; i < 5; ++i)
        Tecla(Qt::Key_Tab);
    ASSERT_EQ(Foco(), p->spdbtnGenerarFactura);
    const QImage enfocado = p->spdbtnGenerarFactura->grab().toImage();
    Tecla(Qt::Key_Tab);
    ASSERT_EQ(Foco(), p->spdbtnCancelarFactura);
    EXPECT_NE(p->spdbtnGenerarFactura->grab().toImage(), enfocado);

    for (int i = 0; i < 6; ++i)
        Tecla(Qt::Key_Tab);
    ASSERT_EQ(Foco(), p->edtColoniaClienteFactura);
    Tecla(Qt::Key_Escape);
    EXPECT_EQ(Pestana(), Historial());
    EXPECT_EQ(Solicitudes("Facturar"), 0);
}

}
