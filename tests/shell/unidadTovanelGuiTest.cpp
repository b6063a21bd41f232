/*
 * Tests the main window's life: how it is built, started, covered by modals and closed, and how it
 * follows the session. A window created plainly has its pages at once. One created with
 * TrasPrimerPintado starts with the two sign-in pages, and the first paint, a key or a close
 * brings the remaining pages and the database. Closing is refused while a worker, an operation or
 * a synchronization is running, so many tests wait for the workers before they close the window or
 * the database. The database connection and the synchronization state outlive a single window, so
 * tests reset them explicitly.
 */
#include "core/ConfiguracionEstacion.h"
#include "core/Sesion.h"
#include "shell/unidadTovanel.h"

#include "core/BaseDatosTemporal.h"
#include "core/EntornoApp.h"
#include "core/FilasBD.h"
#include "core/database/LNGenerales.h"
#include "core/downloads/EstadoSincronizacion.h"
#include "core/settings/ContextoVenta.h"
#include "fakes/FakeCentral.h"
#include "fakes/ServidorNombresMudo.h"
#include "platform/net/Internet.h"
#include "platform/ui/FondoFlotante.h"
#include "platform/ui/Trabajadores.h"
#include "sales/VentaEnCurso.h"
#include "screens/PaginaCorteCaja.h"
#include "screens/PaginaVentas.h"
#include "screens/PanelResumenSincronizacion.h"
#include "shell/login/PaginaLogin.h"
#include "shell/login/PaginaLogin2.h"
#include "shell/settings/PaginaConfiguracion.h"

#include "support/Esperar.h"
#include "support/SesionPrueba.h"

#include <QApplication>
#include <QDateEdit>
#include <QFile>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QStackedWidget>
#include <QTest>

#include <atomic>
#include <functional>
#include <thread>

#include <gtest/gtest.h>

namespace {

// Compared as a whole list, so both the order and the 17 names matter; a window that finishes its
// start late must end up with the same order as one built at once.
const QStringList PaginasVentana = { "tbitemMainPos", "tbItemCorteCaja", "tbitemConfPrincipal",
    "tbitemImprimirFormato", "templateRemision", "Imprime", "tbitemImagenImpresionTicket",
    "tbItemAltaClientes", "tbItemAgregarCliente", "tbitemLoginPage", "tbDevoluciones",
    "tbHistorialDevoluciones", "tbiLogin2", "tbItemUtilerias", "tbitemBusquedaArticulos",
    "tbiVentaAgil", "tbiFacturacion" };

// The window's pages in their order; with `titulos`, each as "name: caption".
QStringList Paginas(const TfrmTovanel& ventana, bool titulos = false)
{
    QStringList paginas;
    for (int i = 0; i < ventana.TabControl1->count(); ++i) {
        const QWidget* pagina = ventana.TabControl1->widget(i);
        paginas << pagina->objectName() + (titulos ? ": " + pagina->windowTitle() : QString());
    }
    return paginas;
}

// The window's pages at its first paint.
class PaginasAlPintar : public QObject {
public:
    explicit PaginasAlPintar(TfrmTovanel& ventana)
        : ventana_(ventana)
    {
        // Has to be installed before the window is shown, or the first paint goes by unseen.
        ventana.installEventFilter(this);
    }

    QStringList paginas;

protected:
    bool eventFilter(QObject*, QEvent* evento) override
    {
        if (evento->type() == QEvent::Paint) {
            // Removing itself keeps the record at the first paint; later paints would overwrite it
            // with the full set of pages.
            ventana_.removeEventFilter(this);
            paginas = Paginas(ventana_);
        }
        // The event is only observed: returning true would keep the window from painting.
        return false;
    }

private:
    TfrmTovanel& ventana_;
};

class VentanaTest : public ::testing::Test {
protected:
    // Being a fixture member, it is built before any window in a test body and destroyed after it.
    EntornoApp entorno;

    // Shows the window and waits for its start-up internet check (offline here).
    static void Mostrar(TfrmTovanel& ventana)
    {
        ventana.show();
        // The check runs on a worker, and a window with a worker running refuses to close, so
        // tests that close it need this wait first.
        ASSERT_TRUE(EsperarTrabajadores(10000));
    }
};

TEST_F(VentanaTest, AlCrearseMuestraElLoginConLasPaginasYElEstadoInicial)
{
    TfrmTovanel ventana;
    EXPECT_EQ(frmTovanel, &ventana);
    EXPECT_EQ(ventana.windowTitle(), "Tovanel");
    EXPECT_EQ(ventana.TabControl1->currentWidget()->objectName(), "tbiLogin2");
    EXPECT_EQ(Paginas(ventana), PaginasVentana);
    for (const char* nombre : { "EditLicencia", "EditUsuario", "EditPass" })
        EXPECT_NE(ventana.findChild<QLineEdit*>(nombre), nullptr) << nombre;
    EXPECT_EQ(Estacion().MotorBaseDatos(), 1);
    EXPECT_EQ(Estacion().IdDispositivo(), "WINDOWS");
    EXPECT_EQ(Sesion().TipoEmpresa(), 1);
    EXPECT_EQ(ventana.tbitemMainPos->Venta().IdClienteVenta, 0);
    EXPECT_FALSE(EstadoSincronizacion().ErrorDescarga());
    EXPECT_FALSE(ventana.trectToolbar->isVisibleTo(&ventana));
    EXPECT_EQ(ventana.tbitemMainPos->TabControl2->currentIndex(), 0);
}

TEST_F(VentanaTest, SoloMientrasViveEsLaVentanaDeLasPantallasYDeLaAplicacion)
{
    {
        TfrmTovanel ventana;
        EXPECT_EQ(frmTovanel, &ventana);
        EXPECT_EQ(VentanaTovanel(), &ventana);
    }
    // Both ways of reaching the window must be cleared by its destructor, or later callers would
    // hold a dangling pointer.
    EXPECT_EQ(frmTovanel, nullptr);
    EXPECT_EQ(VentanaTovanel(), nullptr);
}

TEST_F(VentanaTest, AlArrancarAbreLaBaseDeDatosTrasPintarLaVentana)
{
    const QString archivo = entorno.Archivo("TovanelDesconectado.s3db");
    // If the connection were still open, the wait for Conectada() below would succeed at once and
    // prove nothing.
    DatosBrivalaVR().Cerrar(); // an earlier window's
    TfrmTovanel ventana(TfrmTovanel::TCarga::TrasPrimerPintado);
    EXPECT_EQ(ventana.TabControl1->currentWidget()->objectName(), "tbiLogin2");
    // Construction alone must neither create the file nor connect; that work waits until the
    // window is shown.
    EXPECT_FALSE(QFile::exists(archivo));
    EXPECT_FALSE(DatosBrivalaVR().Conectada());

    ventana.show();
    ASSERT_TRUE(EsperarHasta([] { return DatosBrivalaVR().Conectada(); }, 20000));
    EXPECT_TRUE(QFile::exists(archivo));
    // The schema is there: the opening ran whole.
    EXPECT_EQ(FilasBD("SELECT name FROM sqlite_master WHERE name IN ('IdsArticulos', "
                      "'IdsConfiguracion') ORDER BY name"),
        QStringList({ "IdsArticulos", "IdsConfiguracion" }));
    ASSERT_TRUE(EsperarTrabajadores(10000));
    DatosBrivalaVR().Cerrar();
}

TEST_F(VentanaTest, AlArrancarPintaSoloElLoginYDespuesCreaLasDemasPaginasConSuEstado)
{
    DatosBrivalaVR().Cerrar(); // an earlier window's
    TfrmTovanel ventana(TfrmTovanel::TCarga::TrasPrimerPintado);
    const PaginasAlPintar primerPintado(ventana);

    ventana.show();
    ASSERT_TRUE(EsperarHasta([] { return DatosBrivalaVR().Conectada(); }, 20000));
    // Recorded during the paint itself, when only the sign-in pages exist. They keep their
    // relative order later, with the other pages inserted around them.
    EXPECT_EQ(primerPintado.paginas, QStringList({ "tbitemLoginPage", "tbiLogin2" }));
    EXPECT_EQ(Paginas(ventana, true),
        QStringList({ "tbitemMainPos: Ventas", "tbItemCorteCaja: Corte de Caja",
            "tbitemConfPrincipal: Configuración", "tbitemImprimirFormato: Imprimir Formato",
            "templateRemision: Remisión", "Imprime: Imprime",
            "tbitemImagenImpresionTicket: Imagen Ticket", "tbItemAltaClientes: Clientes",
            "tbItemAgregarCliente: Agregar Cliente", "tbitemLoginPage: Login",
            "tbDevoluciones: Devoluciones", "tbHistorialDevoluciones: Historial Devoluciones",
            "tbiLogin2: Iniciar Sesión", "tbItemUtilerias: Utilerías",
            "tbitemBusquedaArticulos: Historial Ventas", "tbiVentaAgil: Venta Ágil",
            "tbiFacturacion: Facturación" }));
    // Compared by widget because the index moves: "tbiLogin2" goes from position 1 to position 12
    // as pages are inserted before it.
    EXPECT_EQ(ventana.TabControl1->currentWidget(), ventana.tbiLogin2);
    // The start state of the pages built after the paint.
    const QString hoy = QDate::currentDate().toString("dd/MM/yyyy");
    EXPECT_EQ(ventana.tbitemMainPos->lblFechaActual->text(), hoy);
    EXPECT_EQ(ventana.tbitemConfPrincipal->deFechaInicial->text(), hoy);
    EXPECT_EQ(ventana.tbItemCorteCaja->deFFinal->date(), QDate::currentDate());
    EXPECT_TRUE(ventana.tbItemCorteCaja->trectCorteCajaFondo->isHidden());
    EXPECT_TRUE(ventana.tbitemMainPos->RecComplementosImpresion->isHidden());
    // A panel built after the paint, wired after it: its button closes it.
    ASSERT_TRUE(EsperarTrabajadores(10000));
    TPanelResumenSincronizacion* resumen = ventana.recFondoDiferenciasCatalogos;
    // Opening and closing the panel shows that its button was connected even though the panel was
    // created late; the pages must also be enabled again afterwards.
    ventana.MostrarModal(resumen);
    QTest::mouseClick(resumen->btnrecCancelaSincCompletaDif, Qt::LeftButton);
    EXPECT_FALSE(resumen->isVisible());
    EXPECT_TRUE(ventana.TabControl1->isEnabled());
    DatosBrivalaVR().Cerrar();
}

// The window paints its own background around the sign-in card.
TEST_F(VentanaTest, AlArrancarLaVentanaPintaSuFondoAlrededorDelLogin)
{
    DatosBrivalaVR().Cerrar(); // an earlier window's
    TfrmTovanel ventana(TfrmTovanel::TCarga::TrasPrimerPintado);
    ventana.show();

    const QImage imagen = ventana.grab().toImage();
    const QColor fondo(0xCE, 0xD7, 0xE1);
    // Points close to the top and side edges, taken relative to the window's size where needed, so
    // that they fall outside the sign-in card.
    for (const QPoint punto : { QPoint(2, 2), QPoint(ventana.width() / 2, 8),
             QPoint(ventana.width() - 30, 30), QPoint(8, ventana.height() / 2) })
        EXPECT_EQ(imagen.pixelColor(punto), fondo) << punto.x() << "," << punto.y();
    ASSERT_TRUE(EsperarHasta([] { return DatosBrivalaVR().Conectada(); }, 20000));
    ASSERT_TRUE(EsperarTrabajadores(10000));
    DatosBrivalaVR().Cerrar();
}

TEST_F(VentanaTest, CerrarAntesDelPrimerPintadoTerminaElArranqueYCierra)
{
    DatosBrivalaVR().Cerrar(); // an earlier window's
    TfrmTovanel ventana(TfrmTovanel::TCarga::TrasPrimerPintado);
    ventana.show();
    // Confirms that the start is still unfinished; with all the pages built, the close below would
    // test nothing new.
    ASSERT_EQ(ventana.TabControl1->count(), 2);

    EXPECT_TRUE(ventana.close());
    // Closing completes the start rather than dropping it: every page exists, the database is open
    // and no worker is left behind.
    EXPECT_EQ(Paginas(ventana), PaginasVentana);
    EXPECT_TRUE(DatosBrivalaVR().Conectada());
    EXPECT_EQ(TrabajadoresEnCurso(), 0);
    DatosBrivalaVR().Cerrar();
}

// Keys typed the moment the window shows, before the rest of it is built: the start has the
// focus in the e-mail box, the first key runs the rest of the start, and every key lands where
// the focus sends it: the e-mail in its box, Tab to the password box, the password masked there.
TEST_F(VentanaTest, LoTecleadoAntesDeTerminarElArranqueLlegaASuCampo)
{
    DatosBrivalaVR().Cerrar(); // an earlier window's
    TfrmTovanel ventana(TfrmTovanel::TCarga::TrasPrimerPintado);
    TPaginaLogin2* login = ventana.tbiLogin2;
    ventana.show();
    ASSERT_EQ(ventana.TabControl1->count(), 2);
    ASSERT_EQ(ventana.focusWidget(), login->edtUsr);

    const auto teclear = [&](const QString& texto) {
        // The focused widget is asked for again at every letter, since building the other pages
        // could move the focus between two keys.
        for (const QChar letra : texto)
            QTest::keyClick(ventana.focusWidget(), letra.toLatin1());
    };
    teclear("demo@tovanel.mx");
    EXPECT_EQ(ventana.TabControl1->count(), 17) << "the first key ran the rest of the start";
    QTest::keyClick(ventana.focusWidget(), Qt::Key_Tab);
    teclear("Demo1234");

    // The full address, with its first letter, shows that the key that triggered the rest of the
    // start was not lost.
    EXPECT_EQ(login->edtUsr->text(), "demo@tovanel.mx");
    EXPECT_EQ(login->edtContrasena->text(), "Demo1234");
    EXPECT_EQ(login->edtContrasena->echoMode(), QLineEdit::Password);
    EXPECT_TRUE(DatosBrivalaVR().Conectada());
    ASSERT_TRUE(EsperarTrabajadores(10000));
    DatosBrivalaVR().Cerrar();
}

TEST_F(VentanaTest, AlMostrarseVerificaInternetEnUnTrabajadorSinDetenerLaVentana)
{
    ServidorNombresMudo dns;
    // Restores the default resolver on every way out, including a failed ASSERT. It is declared
    // after dns, so it lets go of that server before the server is destroyed.
    struct ResolutorDePrueba {
        explicit ResolutorDePrueba(ResolutorNombres r) { EstablecerResolutorInternet(r); }
        ~ResolutorDePrueba() { EstablecerResolutorInternet(nullptr); }
    } resolutor(dns.Resolutor());
    // Names under .invalid are reserved and never resolve, so the check cannot reach a real host.
    // It must be set before show(), which starts the check.
    EstablecerDestinoInternet("central.invalid", 80);
    FakeCentral central;
    central.Apuntar();
    TfrmTovanel ventana;

    ventana.show();

    // show() is back while the check still waits for the name server: it runs on a worker,
    // and the sign-in stays uncovered, so that what the user clicks meanwhile reaches it.
    EXPECT_EQ(TrabajadoresEnCurso(), 1);
    EXPECT_FALSE(ventana.rectFondoProgressDialog->isVisible());
    ASSERT_TRUE(EsperarTrabajadores(10000));
    EXPECT_EQ(dns.Consultas(), QStringList { "central.invalid" });
    // The name was asked for once and the central server received nothing.
    EXPECT_TRUE(central.Peticiones().empty());
}

TEST_F(VentanaTest, CerrarSeRechazaMientrasCorreUnTrabajadorYSePermiteDespues)
{
    TfrmTovanel ventana;
    Mostrar(ventana);
    // Shared between the test's thread and the worker, hence atomic. The checks before it is set
    // to true are EXPECT: an early return would leave the worker looping on a local that no longer
    // exists.
    std::atomic<bool> soltar = false;
    IniciarTrabajador([&soltar] {
        while (!soltar)
            std::this_thread::sleep_for(std::chrono::milliseconds(5));
    });
    // Unlike the start-up check, an ordinary worker covers the window with the progress panel.
    EXPECT_TRUE(ventana.rectFondoProgressDialog->isVisible());
    EXPECT_FALSE(ventana.close());
    EXPECT_TRUE(ventana.isVisible());

    soltar = true;
    ASSERT_TRUE(EsperarTrabajadores(5000));
    EXPECT_FALSE(ventana.rectFondoProgressDialog->isVisible());
    EXPECT_TRUE(ventana.close());
}

TEST_F(VentanaTest, CerrarSeRechazaConOperacionOSincronizacionEnCurso)
{
    struct Caso {
        const char* nombre;
        std::function<void(bool)> marcar;
    };
    const Caso casos[] = {
        { "operacion", [](bool v) { EstadoSincronizacion().MarcarOperacion(v); } },
        { "sincronizacion",
            [](bool v) {
                if (v)
                    EstadoSincronizacion().EmpezarSincronizacion();
                else
                    EstadoSincronizacion().TerminarSincronizacion();
            } },
    };
    for (const Caso& caso : casos) {
        SCOPED_TRACE(caso.nombre);
        TfrmTovanel ventana;
        Mostrar(ventana);
        caso.marcar(true);
        EXPECT_FALSE(ventana.close());
        EXPECT_TRUE(ventana.isVisible());
        // The mark lives outside the window, so it must be taken off here or the next case would
        // start already blocked.
        caso.marcar(false);
        EXPECT_TRUE(ventana.close());
    }
}

TEST_F(VentanaTest, ModalAtenuaElFondoBloqueaLasPaginasYEnfocaSuPrimerCampo)
{
    TfrmTovanel ventana;
    Mostrar(ventana);
    ventana.activateWindow();
    // Without an active window QApplication::focusWidget() is null and the focus check below could
    // not pass.
    ASSERT_TRUE(QTest::qWaitForWindowActive(&ventana));
    QWidget* panel = ventana.tbitemMainPos->trectImprimeRemisionTicket;
    auto* campo = new QLineEdit(panel);
    panel->resize(300, 120);

    ventana.MostrarModal(panel, campo);
    EXPECT_TRUE(panel->isVisible());
    EXPECT_FALSE(ventana.TabControl1->isEnabled());
    EXPECT_TRUE(ventana.trectFondoFlotante->HitTest());
    EXPECT_TRUE(ventana.trectFondoFlotante->isVisible());
    // The opacity changes gradually, so the test waits for the final 0.5 instead of reading it
    // once.
    EXPECT_TRUE(EsperarHasta([&] { return ventana.trectFondoFlotante->Opacidad() == 0.5; }))
        << ventana.trectFondoFlotante->Opacidad();
    EXPECT_EQ(QApplication::focusWidget(), campo);

    ventana.OcultarModal(panel);
    EXPECT_FALSE(panel->isVisible());
    EXPECT_TRUE(ventana.TabControl1->isEnabled());
    // Checked before waiting for the fade: the background must stop catching clicks at once, while
    // it is still visible.
    EXPECT_FALSE(ventana.trectFondoFlotante->HitTest());
    EXPECT_TRUE(EsperarHasta([&] { return ventana.trectFondoFlotante->Opacidad() == 0.0; }))
        << ventana.trectFondoFlotante->Opacidad();
    // The background is hidden only when it has faded out, so this too has to be waited for.
    EXPECT_TRUE(EsperarHasta([&] { return !ventana.trectFondoFlotante->isVisible(); }));
}

}

namespace {

TEST_F(VentanaTest, CerrarSinUsuarioNoEscribeNadaYConUsuarioMarcaElCierreYLasVentasPendientes)
{
    {
        TfrmTovanel ventana;
        Mostrar(ventana);
        EXPECT_TRUE(ventana.close());
    }
    // With the user box empty, closing must not even create the settings file.
    EXPECT_FALSE(QFile::exists(entorno.Archivo("Configuracion.ini")));

    TfrmTovanel ventana;
    Mostrar(ventana);
    // The spaces and the capital are deliberate: the log line below has the name trimmed and in
    // lower case, "cajero".
    ventana.tbitemLoginPage->EditUsuario->setText(" Cajero ");
    EXPECT_TRUE(ventana.close());
    EXPECT_TRUE(entorno.LeerArchivo("Configuracion.ini").contains("VentasPendientes=0"));
    EXPECT_TRUE(entorno.LeerArchivo("LogOperacionPosDesconectado.txt")
                    .contains("-Cierre normal de la aplicación por usuariio: cajero"));
}

}

namespace {

TEST_F(VentanaTest, AvanceDeSincronizacionMuestraElContadorYLoOcultaSinTotal)
{
    TfrmTovanel ventana;
    // A value that 3 of 10 would not give, so the check after the first call shows that a count
    // with a total leaves the bar alone.
    ventana.ProgressBar1->setValue(40);
    LNGenerales::MostrarAvanceSincronizacion(3, "Clientes", 10);
    EXPECT_EQ(ventana.lblContadorActualizacion->text(), "Sincronizando 3/10 Clientes");
    EXPECT_FALSE(ventana.lblContadorActualizacion->isHidden());
    EXPECT_EQ(ventana.ProgressBar1->value(), 40);

    // A total of 0 resets the bar and hides the label, but the label's text is still updated.
    LNGenerales::MostrarAvanceSincronizacion(0, "Productos", 0);
    EXPECT_EQ(ventana.ProgressBar1->value(), 0);
    EXPECT_TRUE(ventana.lblContadorActualizacion->isHidden());
    EXPECT_EQ(ventana.lblContadorActualizacion->text(), "Sincronizando 0/0 Productos");
}

}

namespace {

// The session is on "Caja 1" (register 1, warehouse 2); a later download changes the register and
// a reload of the sale register (as after a payment) takes it with its warehouse at once, then the
// register goes away.
TEST_F(VentanaTest, RegistroYAlmacenActualesSalenDeLaCajaDeVenta)
{
    BaseDatosTemporal bd;
    TfrmTovanel ventana;
    bd.Abrir();
    bd.Ejecutar("INSERT INTO idsInformacionVendedor (IdCaja, Caja, IdAlmacen, TipoCaja, IdEmpresa) "
                "VALUES (1, 'Caja 1', 2, 1, 1)");
    IniciarSesionPrueba(1, "Caja 1");
    ASSERT_EQ(Sesion().IdCajaActual(), 1);
    ASSERT_EQ(Sesion().IdAlmacenActual(), 2);

    // The name stays "Caja 1" while the register goes from 1 to 4 and the warehouse from 2 to 9,
    // so the reload cannot depend on the old register number.
    bd.Ejecutar("UPDATE idsInformacionVendedor SET IdCaja = 4, IdAlmacen = 9");
    CDConfiguracion::ObtenerSerieFolioVenta();
    EXPECT_EQ(Sesion().IdCajaActual(), 4);
    EXPECT_EQ(Sesion().IdAlmacenActual(), 9);
    bd.Ejecutar("DELETE FROM idsInformacionVendedor");
    CDConfiguracion::ObtenerSerieFolioVenta();
    // With no row left both values drop to 0; keeping 4 and 9 would leave the session on a
    // register that is gone.
    EXPECT_EQ(Sesion().IdCajaActual(), 0);
    EXPECT_EQ(Sesion().IdAlmacenActual(), 0);
}

}
