// An invoice made by keys alone, from "&Facturar" of the sales history to "Generar", the focus
// checked after each key, while the office answers slowly: the window stays awake under its busy
// overlay as the page loads and as the regimes reload for a new RFC.

#include "FacturacionPrueba.h"

#include "platform/rtl/Reloj.h"
#include "sales/ListadoVentas.h"
#include "support/Esperar.h"

#include <QApplication>
#include <QPlainTextEdit>
#include <QTableWidget>
#include <QTest>

#include <chrono>
#include <condition_variable>
#include <mutex>

namespace {

// Holds the fake's answer to one operation until the test opens it (or 30 s pass).
class Compuerta {
public:
    Compuerta(FakeCentral& central, const char* operacion)
        : central_(central)
        , operacion_(QString::fromLatin1(operacion))
    {
        central_.Vigilar([this](const PeticionRecibida& p, bool atendida) {
            if (!atendida && p.operacion == operacion_) {
                std::unique_lock<std::mutex> bloqueo(candado_);
                senal_.wait_for(bloqueo, std::chrono::seconds(30), [this] { return abierta_; });
            }
            return true;
        });
    }
    ~Compuerta()
    {
        Abrir();
        central_.Vigilar({});
    }

    void Abrir()
    {
        {
            const std::lock_guard<std::mutex> bloqueo(candado_);
            abierta_ = true;
        }
        senal_.notify_all();
    }

private:
    FakeCentral& central_;
    QString operacion_;
    std::mutex candado_;
    std::condition_variable senal_;
    bool abierta_ = false;
};

// Sale A-1 of 05/03/2024 listed in the sales history of register "Caja 1".
class FacturacionTecladoGuiTest : public FacturacionPrueba {
protected:
    void SetUp() override
    {
        FacturacionPrueba::SetUp();
        bd.Ejecutar("INSERT INTO idsInformacionVendedor (IdInfoVendedor, IdCaja, Caja, "
                    "IdUsuarioVendedor, TipoCaja, IdEmpresa, IdAlmacen) VALUES (20, 1, 'Caja 1', "
                    "'7', 1, 1, 3)");
        IniciarSesionPrueba(1, "Caja 1");
        bd.Ejecutar("INSERT INTO idsEstatusPedido VALUES ('2', 'PAGADO')");
        bd.Ejecutar("UPDATE IdsPedidos SET Fecha = '2024-03-05 09:00:00', Serie = 'A', FolioVenta "
                    "= '1', IdCaja = 1, IdAlmacen = 3, ImporteTotal = 116, ClaveMoneda = 'MXN'");
        ventana.TabControl1->setCurrentWidget(Historial());
        Historial()->PrepararPantallaHistorialVentas();
        Historial()->btnConsultarHisorialVentas->click();
        ventana.activateWindow();
        ASSERT_TRUE(EsperarHasta([&] { return QApplication::activeWindow() == &ventana; }));
        QTableWidget* grid = Historial()->strgrdDetalleVentaHistorial;
        ASSERT_EQ(grid->rowCount(), 1);
        grid->setCurrentCell(0, 1);
        grid->setFocus();
        ASSERT_EQ(Foco(), grid);
    }

    TPaginaBusquedaArticulos* Historial() const { return ventana.tbitemBusquedaArticulos; }
    QWidget* Foco() const { return QApplication::focusWidget(); }
    bool Ocupada() const { return ventana.rectFondoProgressDialog->isVisible(); }

    void Tecla(Qt::Key tecla, Qt::KeyboardModifiers modificadores = Qt::NoModifier)
    {
        QTest::keyClick(Foco() ? Foco() : &ventana, tecla, modificadores);
    }

    // Waits, the window processing its events, until the fake has been asked `operacion`.
    bool EsperarPeticion(const char* operacion) const
    {
        return EsperarHasta([&] { return Solicitudes(operacion) > 0; }, 30000);
    }

    const TRelojFijo reloj { QDateTime(QDate(2024, 3, 5), QTime(18, 0, 0)) };
};

TEST_F(FacturacionTecladoGuiTest, UnaFacturaSoloConTeclasMientrasLaOficinaTarda)
{
    TPaginaFacturacion* p = Pagina();
    {
        // "&Facturar": the page loads on a worker; the window keeps painting under the busy
        // overlay, whose "Cancelar" takes the keys, and shows the page only once it is loaded.
        Compuerta compuerta(central, "ObtenerMetodosPagoSAT");
        Tecla(Qt::Key_F, Qt::AltModifier);
        ASSERT_TRUE(EsperarPeticion("ObtenerMetodosPagoSAT"));
        EXPECT_TRUE(Ocupada());
        EXPECT_EQ(Foco(), ventana.btnCancelarProgressDlg);
        EXPECT_EQ(ventana.TabControl1->currentWidget(), Historial());
        compuerta.Abrir();
        ASSERT_TRUE(EsperarTrabajadores(30000));
    }
    ASSERT_EQ(ventana.TabControl1->currentWidget(), p) << mensajes.Textos().join('|').toStdString();
    EXPECT_FALSE(Ocupada());
    EXPECT_EQ(Foco(), p->cbFormaPagoFactura);
    EXPECT_EQ(p->edtRFCReceptor->text(), "ALE010101AB1");

    // Back to the RFC and a generic one typed: Tab ends the editing and the regimes and uses
    // reload on a worker, the keys going on into the name meanwhile.
    for (int i = 0; i < 20 && Foco() != p->edtRFCReceptor; ++i)
        Tecla(Qt::Key_Backtab);
    ASSERT_EQ(Foco(), p->edtRFCReceptor);
    Tecla(Qt::Key_A, Qt::ControlModifier);
    QTest::keyClicks(Foco(), "xaxx010101000");
    {
        Compuerta compuerta(central, "ObtenerRegimenesFiscalesSAT");
        const int antes = Solicitudes("ObtenerRegimenesFiscalesSAT");
        Tecla(Qt::Key_Tab);
        ASSERT_TRUE(EsperarHasta(
            [&] { return Solicitudes("ObtenerRegimenesFiscalesSAT") > antes; }, 30000));
        EXPECT_TRUE(Ocupada());
        EXPECT_EQ(Foco(), p->edtNombreReceptor);
        QTest::keyClicks(Foco(), QStringLiteral("Publico en General"));
        EXPECT_EQ(p->edtNombreReceptor->text(), QStringLiteral("Publico en General"));
        // "Generar" waits for the lists of the new RFC.
        for (int i = 0; i < 30 && Foco() != p->spdbtnGenerarFactura; ++i)
            Tecla(Qt::Key_Tab);
        ASSERT_EQ(Foco(), p->spdbtnGenerarFactura);
        Tecla(Qt::Key_Space);
        EXPECT_EQ(
            Mensaje(), QStringLiteral("Espere a que se carguen los regímenes y usos del RFC."));
        EXPECT_EQ(Solicitudes("Facturar"), 0);
        compuerta.Abrir();
        ASSERT_TRUE(EsperarTrabajadores(30000));
    }
    EXPECT_FALSE(Ocupada());
    EXPECT_EQ(Foco(), p->spdbtnGenerarFactura);
    EXPECT_EQ(p->edtRFCReceptor->text(), "XAXX010101000");
    EXPECT_EQ(p->cbRegimenFiscalFactura->currentText(), "616 - Sin obligaciones fiscales");

    // The use, then "Observaciones": Tab leaves it as any box, and so does Ctrl+Tab.
    for (int i = 0; i < 30 && Foco() != p->cbUsoCFDIFactura; ++i)
        Tecla(Qt::Key_Backtab);
    ASSERT_EQ(Foco(), p->cbUsoCFDIFactura);
    Tecla(Qt::Key_End);
    EXPECT_EQ(p->cbUsoCFDIFactura->currentText(), "CP01 - Pagos");
    Tecla(Qt::Key_Up);
    EXPECT_EQ(p->cbUsoCFDIFactura->currentText(), "S01 - Sin efectos fiscales");
    Tecla(Qt::Key_Tab);
    ASSERT_EQ(Foco(), p->memObservacionesEnc);
    Tecla(Qt::Key_End, Qt::ControlModifier);
    QTest::keyClicks(Foco(), ". Pagado");
    Tecla(Qt::Key_Tab);
    EXPECT_EQ(Foco(), p->spdbtnGenerarFactura);
    Tecla(Qt::Key_Backtab);
    EXPECT_EQ(Foco(), p->memObservacionesEnc);
    Tecla(Qt::Key_Tab, Qt::ControlModifier);
    EXPECT_EQ(Foco(), p->spdbtnGenerarFactura);
    EXPECT_EQ(p->memObservacionesEnc->toPlainText(), "Entrega en tienda. Pagado");

    // "Generar" by Space: one request with what was typed, and the history again.
    Tecla(Qt::Key_Space);
    ASSERT_TRUE(EsperarTrabajadores(30000));
    EXPECT_EQ(Solicitudes("Facturar"), 1);
    const PeticionRecibida factura = [&] {
        for (const PeticionRecibida& r : central.Peticiones())
            if (r.operacion == u"Facturar")
                return r;
        return PeticionRecibida();
    }();
    ASSERT_NE(factura.Parametro("RFC"), nullptr);
    EXPECT_EQ(factura.Parametro("RFC")->texto, "XAXX010101000");
    EXPECT_EQ(factura.Parametro("RazonSocial")->texto, QStringLiteral("Publico en General"));
    EXPECT_EQ(factura.Parametro("observacionesEnc")->texto, "Entrega en tienda. Pagado");
    EXPECT_EQ(factura.Parametro("ClaveUsoCFDI")->texto, "S01");
    EXPECT_EQ("4", Estatus());
    EXPECT_EQ(ventana.TabControl1->currentWidget(), Historial());
}

}
