// The cashier cancels a synchronisation that waits for the office, on the real main window
// against the demo account: while the download runs the modal offers "Cancelar" where it can be
// clicked, the wait ends long before the office would answer, and the station's file is left as
// it was.

#include "RecorridoDemo.h"

#include "screens/ModalSincronizacionRapida.h"
#include "services/wsPaquetes.h"
#include "support/Casos.h"

#include <QDeadlineTimer>

namespace {

// The office holds the components of a package this long: far beyond any wait of these tests.
constexpr int EsperaOficinaMs = 120000;
const QString Cancelada
    = QStringLiteral("Se canceló la sincronización; no se guardó nada de ella.");

class CancelarSincronizacionDemoTest : public RecorridoDemoTest {
protected:
    TModalSincronizacionRapida* Modal() const
    {
        return static_cast<TModalSincronizacionRapida*>(ventana->rectFondoSincRapida);
    }

    // Every row of every table of the station's file.
    static QStringList Archivo()
    {
        QStringList filas;
        for (const QString& tabla :
            FilasBD("SELECT name FROM sqlite_master WHERE type = 'table' ORDER BY name"))
            for (const QString& fila : FilasBD("SELECT * FROM \"" + tabla + "\""))
                filas << tabla + ": " + fila;
        return filas;
    }

    // Handles events until the office has received `veces` calls of `operacion`.
    bool EsperarLlamadas(const char* operacion, int veces)
    {
        const QDeadlineTimer limite(60000);
        while (Llamadas(operacion) < veces && !limite.hasExpired())
            QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
        return Llamadas(operacion) >= veces;
    }

    // The modal's "Cancelar" is shown, enabled and uncovered where the cashier clicks it; the
    // click ends the run well before the office answers.
    void Cancelar()
    {
        QPushButton* cancelar = Modal()->spdbtnCancelarSincronizacionRapida;
        ASSERT_TRUE(cancelar->isVisible());
        ASSERT_TRUE(cancelar->isEnabled());
        EXPECT_EQ(
            ventana->childAt(cancelar->mapTo(ventana.get(), cancelar->rect().center())), cancelar);
        EXPECT_FALSE(Modal()->spdbtnIniciarSincronizacionRapida->isEnabled());
        QTest::mouseClick(cancelar, Qt::LeftButton);
        EXPECT_FALSE(cancelar->isEnabled());
        ASSERT_TRUE(EsperarTrabajadores(EsperaOficinaMs / 4));
    }
};

// The first sign-in downloads every catalogue; cancelled while the office holds the first
// package's components (products, customers and the rest already stored in the run), it leaves
// no catalogue, no user and no stamp, and the sign-in page waits for the next attempt.
TEST_F(CancelarSincronizacionDemoTest, PrimerIngresoCanceladoNoDejaNada)
{
    AbrirVentana();
    central.DemorarRespuestas("wsDetallePaquete.asmx", "ObtenerDetallesPaquete", EsperaOficinaMs);
    TPaginaLogin2* p = ventana->tbiLogin2;
    p->edtUsr->setText(CuentaDemo::Usuario);
    p->edtContrasena->setText(CuentaDemo::Password);
    QTest::keyClick(p->edtContrasena, Qt::Key_Return);
    ASSERT_TRUE(EsperarTrabajadores(20000));
    ASSERT_TRUE(p->recMensajeSistemas->isVisible()) << p->lblMsgLogin2->text().toStdString();
    QTest::mouseClick(p->spdbtnIngresarSistema, Qt::LeftButton);
    ASSERT_TRUE(EsperarLlamadas("ObtenerDetallesPaquete", 1));
    EXPECT_EQ(Llamadas("ObtenerProductosPorVendedorPorEmpresa"), 1);

    Cancelar();

    EXPECT_TRUE(mensajes.Textos().contains(Cancelada)) << mensajes.Textos().join('|').toStdString();
    EXPECT_EQ(FilasBD("SELECT (SELECT COUNT(*) FROM IdsArticulos), (SELECT COUNT(*) FROM "
                      "IdsClientes), (SELECT COUNT(*) FROM IdsPaquetes), (SELECT COUNT(*) FROM "
                      "IdsConfiguracion), (SELECT COUNT(*) FROM IdsControl)"),
        QStringList({ "0|0|0|0|0" }));
    EXPECT_EQ(Pagina(), "tbiLogin2");
    EXPECT_FALSE(Modal()->isVisible());
}

// After the first day is prepared the office lists a new package. A full synchronisation stores
// it; one cancelled while the office holds the package's components leaves every row of the
// file as it was.
struct CasoCancelar : CasoTabla {
    bool cancelar;
};

class PaqueteNuevoTest : public CancelarSincronizacionDemoTest,
                         public ::testing::WithParamInterface<CasoCancelar> { };

TEST_P(PaqueteNuevoTest, LaSincronizacionCanceladaDejaElArchivoComoEstaba)
{
    Preparar();
    wsPaquetes::clPaquetes nuevo;
    nuevo.IdPaquete = 9001;
    nuevo.Codigo = QStringLiteral("KIT-NUEVO");
    nuevo.IdEmpresa = FilasBD("SELECT IdEmpresa FROM IdsEmpresa").value(0).toInt();
    central.Responder("wsPaquetes.asmx", "ObtenerPaquetesPorEmpresa",
        std::vector { wsPaquetes::clPaquetes(), nuevo });
    if (GetParam().cancelar)
        central.DemorarRespuestas(
            "wsDetallePaquete.asmx", "ObtenerDetallesPaquete", EsperaOficinaMs);
    const QStringList antes = Archivo();
    const int componentes = Llamadas("ObtenerDetallesPaquete");

    ventana->TabControl1->setCurrentWidget(ventana->tbitemConfPrincipal);
    QTest::mouseClick(ventana->tbitemConfPrincipal->spdbtnSincronizarConfig, Qt::LeftButton);
    ASSERT_TRUE(Modal()->isVisible());
    QTest::mouseClick(Modal()->spdbtnIniciarSincronizacionRapida, Qt::LeftButton);
    if (GetParam().cancelar) {
        ASSERT_TRUE(EsperarLlamadas("ObtenerDetallesPaquete", componentes + 1));
        Cancelar();
        EXPECT_EQ(Archivo(), antes);
        EXPECT_EQ(Mensajes(), QStringList({ Cancelada }));
        EXPECT_FALSE(Modal()->isVisible());
        EXPECT_TRUE(ventana->TabControl1->isEnabled());
    } else {
        ASSERT_TRUE(EsperarTrabajadores(120000));
        EXPECT_EQ(FilasBD("SELECT Codigo FROM IdsPaquetes WHERE IdPaqueteServidor = 9001"),
            QStringList({ "KIT-NUEVO" }));
        EXPECT_NE(Archivo(), antes);
    }
}

const CasoCancelar casosCancelar[] = {
    { { "Cancelada" }, true },
    { { "Terminada" }, false },
};

INSTANTIATE_TEST_SUITE_P(Casos, PaqueteNuevoTest, ::testing::ValuesIn(casosCancelar), NombreCaso);

}
