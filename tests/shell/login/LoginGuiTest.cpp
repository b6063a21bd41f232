/*
 * Drives the real main window against a fake central service, from sign-in and account choice
 * through the first download and the settings to sign-out, and checks pages, message boxes, local
 * rows and requests sent. A test usually opens the window with AbrirVentana, types credentials
 * through IniciarSesion or Ingresar, and waits for the workers before it looks at results. The
 * session, the local database and the internet target are shared by the process, so restarting the
 * program inside a test means destroying the window, closing the database and opening both again.
 * Parameterised tables cover offline refusals, identity failures and refusals on entering an
 * account.
 */
#include "shell/login/Login.h"

#include "core/EntornoApp.h"
#include "core/FilasBD.h"
#include "core/Logs.h"
#include "core/Sesion.h"
#include "core/database/BaseDatosLocal.h"
#include "core/database/CDGenerales.h"
#include "core/database/TransaccionBD.h"
#include "core/downloads/EstadoSincronizacion.h"
#include "core/login/CDConfiguracion.h"
#include "core/login/LNPermisosOperacion.h"
#include "core/registers/CDInformacionVendedor.h"
#include "fakes/CuentaDemo.h"
#include "fakes/FakeCentral.h"
#include "masterdata/CDAlmacenes.h"
#include "masterdata/CargaConfiguracion.h"
#include "platform/db/Conexion.h"
#include "platform/db/Consulta.h"
#include "platform/rtl/Errores.h"
#include "platform/rtl/Fechas.h"
#include "platform/rtl/Reloj.h"
#include "platform/ui/Mensajes.h"
#include "platform/ui/Trabajadores.h"
#include "printing/DestinoImpresion.h"
#include "sales/AvisosOficina.h"
#include "screens/ModalSkims.h"
#include "screens/PaginaVentas.h"
#include "services/Respuesta.h"
#include "services/servicios.h"
#include "services/wsComercial.h"
#include "services/wsEmpresas.h"
#include "services/wsSeguridad.h"
#include "shell/login/PaginaLogin.h"
#include "shell/login/PaginaLogin2.h"
#include "shell/settings/PaginaConfiguracion.h"
#include "shell/unidadTovanel.h"
#include "shell/utilities/PanelActualizacion.h"
#include "sync/CDControl.h"
#include "sync/InformacionVendedorDescarga.h"
#include "sync/SincronizacionCompleta.h"

#include "support/Casos.h"
#include "support/Esperar.h"
#include "support/ImpresionQt.h"

#include <QApplication>
#include <QDesktopServices>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QStackedWidget>
#include <QTest>
#include <QThread>
#include <QTimer>
#include <QTreeWidget>
#include <QUrl>

#include <atomic>
#include <functional>
#include <memory>
#include <utility>

#include <gtest/gtest.h>

namespace {

using namespace CuentaDemo;

// Receives the addresses the program opens in the browser.
class Navegador : public QObject {
    Q_OBJECT
public:
    // Qt finds the slot by its name, so "Abrir" has to stay an invokable slot with a QUrl
    // parameter. The registration covers https addresses alone; another scheme would still go to
    // the desktop.
    Navegador() { QDesktopServices::setUrlHandler("https", this, "Abrir"); }
    // The handler is registered for the whole process, so it is removed here to keep later tests
    // from inheriting it.
    ~Navegador() override { QDesktopServices::unsetUrlHandler("https"); }
    QList<QUrl> abiertas;

public slots:
    void Abrir(const QUrl& direccion) { abiertas.append(direccion); }
};

class LoginTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        // Loads the demo answers before a window exists. Tests replace single operations
        // afterwards, and some call Cargar again midway to bring the normal answers back.
        CuentaDemo::Cargar(central);
        // The session outlives a single test in this process, so the connection mode left by an
        // earlier one is set again here.
        CambiarSesion().ElegirConexion(false);
    }

    void TearDown() override
    {
        // The order matters: workers end before the window they report to is destroyed, and the
        // window goes before the database is closed under it.
        EXPECT_TRUE(EsperarTrabajadores(20000));
        ventana.reset();
        DatosBrivalaVR().Cerrar();
    }

    // Configuration file pointing at the fake; online makes the internet check reach it.
    void EscribirConfiguracion(bool enLinea, const QByteArray& extra = {})
    {
        QByteArray ini = "[Configuracion]\r\n";
        ini += "WSDL=" + central.DireccionBase(soap::Base::WSDL).toUtf8() + "\r\n";
        ini += "WSDLIdentidades=" + central.DireccionBase(soap::Base::WSDLIdentidades).toUtf8()
            + "\r\n";
        // Without this key the file names no target for the internet check, so the one
        // AbrirVentana set beforehand stays in force.
        if (enLinea)
            ini += "HostInternet=127.0.0.1:" + QByteArray::number(central.Puerto()) + "\r\n";
        // Extra lines land in the [Configuracion] section, the only header written, so callers
        // pass bare key=value lines with their line endings.
        entorno.EscribirArchivo("Configuracion.ini", ini + extra);
    }

    void AbrirVentana(bool enLinea = true, const QByteArray& extra = {})
    {
        // The internet check's target is the process's: offline means nothing listens there.
        EstablecerDestinoInternet("127.0.0.1", 9);
        // Written before the window is built, so that start-up already finds the fake's addresses
        // instead of an earlier run's settings.
        EscribirConfiguracion(enLinea, extra);
        ventana = std::make_unique<TfrmTovanel>();
        ventana->show();
        // Showing the window online starts the update check.
        ASSERT_TRUE(EsperarTrabajadores(20000));
    }

    TPaginaLogin2* Pagina() const { return ventana->tbiLogin2; }

    void Escribir(QLineEdit* edit, const QString& texto)
    {
        // keyClicks adds to what the box holds, so the box is emptied first. Real key events are
        // used because they pass through the same input path as a user's typing, which setText
        // would skip.
        edit->clear();
        QTest::keyClicks(edit, texto);
    }

    // Types the user and password, confirms with Enter in the password box and waits.
    void IniciarSesion(const QString& usuario, const QString& password)
    {
        Escribir(Pagina()->edtUsr, usuario);
        Escribir(Pagina()->edtContrasena, password);
        QTest::keyClick(Pagina()->edtContrasena, Qt::Key_Return);
        ASSERT_TRUE(EsperarTrabajadores(20000));
    }

    // Signs in online and enters with the first account offered.
    void Ingresar(const QString& usuario = Usuario, const QString& password = Password)
    {
        // An ASSERT that fails inside a helper returns from that helper alone and the test carries
        // on. Tests that depend on the sign-in therefore assert the page again after the call.
        IniciarSesion(usuario, password);
        ASSERT_TRUE(Pagina()->recMensajeSistemas->isVisible())
            << Pagina()->lblMsgLogin2->text().toStdString();
        // No row of the list is clicked first: the button has to work with the account the page
        // selected by itself.
        QTest::mouseClick(Pagina()->spdbtnIngresarSistema, Qt::LeftButton);
        ASSERT_TRUE(EsperarTrabajadores(20000));
    }

    QStringList Filas(const QString& sql) const { return FilasBD(sql); }

    // The full download of the station's warehouses, registers and the seller's permissions
    // (the synchronisation's), then the settings page loaded from them.
    TPaginaConfiguracion* ConfiguracionDescargada()
    {
        EnTransaccion([] {
            CDAlmacenes::InsertarDatosAlmacenes(true);
            CDInformacionVendedor::InsertarDatosInformacionVendedor(true);
            CDConfiguracion::ObtenerPermisosAccessoYOperacionEnWeb();
        });
        // Runs after the transaction has ended, so the page is filled from rows that are already
        // stored rather than from a half-finished download.
        CDConfiguracion::CargarConfiguracion();
        return ventana->tbitemConfPrincipal;
    }

    void Ejecutar(const QString& sql) const { DatosBrivalaVR().EjecutarScript(sql); }

    QStringList Usuarios() const
    {
        // Each row comes back as its columns joined by "|", in order of insertion. Columns that a
        // test's INSERT leaves out appear empty: a row inserted without Activo and CierreNormal
        // reads "user|password|account|||1".
        return Filas("SELECT Usuario, Password, Licencia, Activo, CierreNormal, UltimoLogin FROM "
                     "IdsConfiguracion ORDER BY ID");
    }

    int Llamadas(const QString& operacion) const
    {
        int n = 0;
        // The comparison adds 1 or 0. The fake's list of requests is not cleared when the window
        // is reopened, so the count covers the whole test, including the sign-ins made by
        // PrimerUsuarioEntraYSale.
        for (const PeticionRecibida& p : central.Peticiones())
            n += p.operacion == operacion;
        return n;
    }

    QString PaginaActual() const { return ventana->TabControl1->currentWidget()->objectName(); }

    // Each top-level entry of treViewMenu as "entry: child | child".
    QStringList Menu() const
    {
        // Reads two levels of the tree. An entry without children gives "entry: ", and an empty
        // tree gives an empty list, which is what a failed sign-in is expected to leave.
        QStringList entradas;
        const QTreeWidget* menu = ventana->treViewMenu;
        for (int i = 0; i < menu->topLevelItemCount(); ++i) {
            const QTreeWidgetItem* entrada = menu->topLevelItem(i);
            QStringList hijos;
            for (int h = 0; h < entrada->childCount(); ++h)
                hijos.append(entrada->child(h)->text(0));
            entradas.append(entrada->text(0) + ": " + hijos.join(" | "));
        }
        return entradas;
    }

    // The first demo user's first sign-in on the new file, then the window closed (his session
    // ends normally) and opened again on the sign-in page.
    void PrimerUsuarioEntraYSale()
    {
        AbrirVentana();
        Ingresar();
        ASSERT_EQ(PaginaActual(), "tbitemConfPrincipal");
        ASSERT_EQ(mensajes.Textos(), QStringList());
        // close() runs the window's own closing steps, which destroying it with reset() would
        // skip. Later checks rely on them: this user's row then shows Activo 0 and CierreNormal 1.
        ASSERT_TRUE(ventana->close());
        ventana.reset();
        // The window is already gone, so nothing uses the connection while it closes. The data
        // stays in the test's folder, and AbrirVentana finds it as a restarted program would.
        DatosBrivalaVR().Cerrar();
        AbrirVentana();
    }

    // "Cerrar Sesión" of the side menu.
    void SalirPorElMenu()
    {
        // The search is recursive because the entry is a child of "Sistema", not a top-level one.
        const QList<QTreeWidgetItem*> salida = ventana->treViewMenu->findItems(
            "Cerrar Sesión", Qt::MatchExactly | Qt::MatchRecursive);
        // Also protects front() below, which must not be called on an empty list.
        ASSERT_EQ(salida.size(), 1);
        // Making the entry current is enough to trigger it; no click is simulated.
        ventana->treViewMenu->setCurrentItem(salida.front());
        ASSERT_EQ(PaginaActual(), "tbiLogin2");
    }

    bool CredencialesHabilitadas() const
    {
        // The user, password and account boxes are on one page and the enter button on the other,
        // so a sign-in that fails has to unlock both pages.
        return ventana->tbitemLoginPage->EditUsuario->isEnabled()
            && ventana->tbitemLoginPage->EditPass->isEnabled()
            && ventana->tbitemLoginPage->EditLicencia->isEnabled()
            && Pagina()->spdbtnIngresarSistema->isEnabled();
    }

    // Members are destroyed in reverse order, so the window, declared last, goes before the
    // message answerer, the fake service and the environment it uses. Keep it last.
    EntornoApp entorno;
    FakeCentral central;
    ContestadorMensajes mensajes;
    std::unique_ptr<TfrmTovanel> ventana;
};

// The session's values joined by "|": user, account, password, offline, company, number and
// currency masks, company type, base currency (id and key), register, warehouse, seller and
// last sale.
QString ValoresSesion()
{
    // Tests pick values by position with section(), so the order here is fixed: 0 to 3 are user,
    // account, password and offline flag, 4 is the company, and 9 and 10 are register and
    // warehouse. A value added in the middle shifts the rest. In the empty session the company
    // type is 1, and "0 " is currency id 0 followed by an empty key.
    const TSesion& s = Sesion();
    return QStringList(
        { s.UsuarioSesion(), s.CuentaSesion(), s.ClaveSesion(),
            QString::number(s.LoginSinConexion()), QString::number(s.IdEmpresaActual()),
            s.MascaraNumero(), s.MascaraMoneda(), QString::number(s.TipoEmpresa()),
            QString::number(s.MonedaBase().IdMoneda) + " " + s.MonedaBase().Clave,
            QString::number(s.IdCajaActual()), QString::number(s.IdAlmacenActual()),
            QString::number(s.IdVendedorActual()), QString::number(s.IdUltimaVenta()) })
        .join('|');
}

// Every value at its start: nobody signed in.
const QString SesionVacia = "|||0|0|||1|0 |0|0|0|0";

// What a user of the demo with no sale register of his own is told.
const QString SinCaja = QStringLiteral(
    "El usuario cajero@tovanel.mx no tiene caja de venta asignada, por eso no hay caja que elegir. "
    "Pida al administrador que le asigne una caja en la oficina central y vuelva a iniciar "
    "sesión.");

// Compared as a whole list, so the order of the entries and of their children counts, not just
// their presence.
const QStringList MenuDemo
    = { "Ventas: Nueva Venta | Venta Ágil | Historial de Ventas", "Caja: Corte de Caja",
          "Sistema: Configuración | Utilerías | Resumen de sincronización | Cerrar Sesión",
          "Devoluciones: Nueva Devolución | Historial de Devoluciones",
          "Catálogos: Nuevo Cliente | Catálogo de Clientes" };

TEST_F(LoginTest, PrimerIngresoEnArchivoNuevoSincronizaYLlegaAConfiguracion)
{
    AbrirVentana();
    // Typed with blanks around it and in mixed case on purpose. The stored row and the session
    // must hold it trimmed and in lower case, while the log line checked at the end keeps the case
    // as typed, without the blanks.
    IniciarSesion(" Demo@Tovanel.MX ", Password);
    ASSERT_TRUE(Pagina()->recMensajeSistemas->isVisible());
    ASSERT_EQ(Pagina()->lstSistemas->count(), 1);
    EXPECT_EQ(Pagina()->lstSistemas->item(0)->text(), NombreCuenta);

    // The two halves of the sign-in are driven apart here, instead of through Ingresar, so that
    // the account list can be checked in between.
    QTest::mouseClick(Pagina()->spdbtnIngresarSistema, Qt::LeftButton);
    ASSERT_TRUE(EsperarTrabajadores(20000));

    EXPECT_EQ(mensajes.Textos(), QStringList());
    // The last three values say that the user is active, that his session has not ended normally
    // yet, and that he is the last one who signed in. That last mark is what a later offline
    // sign-in depends on.
    EXPECT_EQ(Usuarios(), QStringList({ "demo@tovanel.mx|Demo1234|demo|1|0|1" }));
    // One stamp row means the full download ran to its end; a failed first download is expected to
    // leave none.
    EXPECT_EQ(Filas("SELECT COUNT(*) FROM IdsControl WHERE Descripcion = "
                    "'UltimaFechaHoraSincronizacion'"),
        QStringList({ "1" }));
    EXPECT_EQ(Filas("SELECT IdEstatusPedido, Estatus FROM idsEstatusPedido ORDER BY 1"),
        QStringList({ "1|ABIERTO", "2|PAGADO", "3|CANCELADO", "4|FACTURADO" }));
    // The credential check asked once; the full download brought the seller's registers.
    EXPECT_EQ(Llamadas("ValidaCredencialesUsuario"), 1);
    EXPECT_EQ(Llamadas("ObtenerCajasPorIdUsuarioVendedor"), 1);
    EXPECT_EQ(PaginaActual(), "tbitemConfPrincipal");
    // The settings come with the toolbar and the menu of the user's permissions.
    EXPECT_FALSE(ventana->trectToolbar->isHidden());
    EXPECT_FALSE(ventana->lytElementosToolBar->isHidden());
    EXPECT_TRUE(ventana->trectCubreMenu->isHidden());
    EXPECT_EQ(Menu(), MenuDemo);
    EXPECT_FALSE(ventana->rectFondoSincRapida->isVisible());
    EXPECT_FALSE(EstadoSincronizacion().OperacionEnCurso());
    EXPECT_FALSE(Sesion().LoginSinConexion());
    EXPECT_EQ(Sesion().UsuarioSesion(), "demo@tovanel.mx");
    EXPECT_EQ(Sesion().CuentaSesion(), "demo");
    EXPECT_FALSE(ventana->tbitemLoginPage->EditUsuario->isEnabled());
    EXPECT_FALSE(Pagina()->spdbtnIngresarSistema->isEnabled());
    EXPECT_TRUE(entorno.LeerArchivo("LogOperacionPosDesconectado.txt")
                    .contains("-Inicio de sesión por usuario : Demo@Tovanel.MX "));
}

// Every table's rows without their primary keys (local ids may be assigned again), sorted; the
// synchronisation stamp's table aside.
QStringList ContenidoSinIdsLocales()
{
    QStringList contenido;
    // SQLite's own tables are left out by their name prefix. IdsControl is left out because its
    // stamp is expected to change between two synchronisations.
    for (const QString& tabla : FilasBD("SELECT name FROM sqlite_master WHERE type = 'table' AND "
                                        "name NOT LIKE 'sqlite%' AND name <> 'IdsControl' "
                                        "ORDER BY name")) {
        // The last field of a table_info row is 0 for a column outside the primary key. So
        // "2|Nombre|TEXT|0||0" adds "Nombre" to the list, while "0|ID|INTEGER|0||1" is skipped.
        // Names are quoted so that one matching an SQL keyword still works.
        QStringList columnas;
        // cid|name|type|notnull|dflt_value|pk
        for (const QString& c : FilasBD("PRAGMA table_info(" + tabla + ")"))
            if (c.section(u'|', -1) == u"0")
                columnas.append('"' + c.section(u'|', 1, 1) + '"');
        // A table made up of key columns alone would give a SELECT without columns, which is not
        // valid SQL.
        if (columnas.isEmpty())
            continue;
        QStringList filas = FilasBD("SELECT " + columnas.join(", ") + " FROM " + tabla);
        // Without an ORDER BY the row order is not guaranteed, and rows written again may come
        // back elsewhere. Sorting the text makes two snapshots comparable.
        filas.sort();
        for (const QString& fila : filas)
            contenido.append(tabla + ": " + fila);
    }
    return contenido;
}

TEST_F(LoginTest, AlArrancarIngresarAntesDelPrimerPintadoLlegaAConfiguracion)
{
    // Repeats the steps of AbrirVentana by hand because this test needs the constructor's deferred
    // loading and must not wait after show(): waiting could let the deferred work run before the
    // user types.
    EstablecerDestinoInternet("127.0.0.1", 9);
    EscribirConfiguracion(true);
    ventana = std::make_unique<TfrmTovanel>(TfrmTovanel::TCarga::TrasPrimerPintado);
    ventana->show();
    // Nothing has run after the paint yet: the user types into the sign-in page alone.
    ASSERT_EQ(ventana->TabControl1->count(), 2);

    Ingresar();
    EXPECT_EQ(mensajes.Textos(), QStringList());
    EXPECT_EQ(PaginaActual(), "tbitemConfPrincipal");
    // The count goes from 2 to 17, so the pages put off until after the first paint were created
    // in the course of the sign-in, and the sign-in still ended on one of them.
    EXPECT_EQ(ventana->TabControl1->count(), 17);
    EXPECT_EQ(Usuarios(), QStringList({ "demo@tovanel.mx|Demo1234|demo|1|0|1" }));
    EXPECT_EQ(Llamadas("ValidaCredencialesUsuario"), 1);
    EXPECT_EQ(Sesion().UsuarioSesion(), "demo@tovanel.mx");
}

TEST_F(LoginTest, UnaSincronizacionIncrementalSinCambiosSoloMueveElSello)
{
    // Midday, so the second synchronisation an hour later falls on the same day as the first.
    FijarReloj(QDateTime(QDate::currentDate(), QTime(12, 0)));
    AbrirVentana();
    Ingresar();
    ASSERT_EQ(mensajes.Textos(), QStringList());
    // Kept as text because it is needed twice: to set the second run's clock and to work out the
    // date the requests should carry.
    const QString sello
        = CDControl::ObtenerValorFechaSincronizacion(CDControl::ClaveUltimaSincronizacion);
    const QStringList antes = ContenidoSinIdsLocales();
    // Two empty snapshots would also be equal, so the test first makes sure that there is a real
    // catalogue to compare.
    ASSERT_GT(Filas("SELECT COUNT(*) FROM IdsArticulos").value(0).toInt(), 100);
    // Marks where the second synchronisation starts in the fake's list, so that the first
    // download's requests can be cut off below.
    const std::size_t previas = central.Peticiones().size();
    // One hour is added to the stamp: a first run stamped 12:00:00 puts the second at 13:00:00,
    // still on the same day.
    const QDateTime inicio = StrToDateTimeSqlLite(sello).addSecs(3600);
    FijarReloj(inicio);

    // Called directly, with false asking for the incremental run instead of the full one. The
    // clock must already be set, since the new stamp is taken from it.
    ActualizaBaseCompleta(false);
    RestablecerReloj();

    EXPECT_EQ(mensajes.Textos(), QStringList());
    EXPECT_FALSE(EstadoSincronizacion().ErrorDescarga());
    const QStringList despues = ContenidoSinIdsLocales();
    // Gathers the differences as "- row" and "+ row", so that a failure prints the rows that were
    // lost or added instead of two whole databases.
    QStringList cambios;
    for (const QString& fila : antes)
        if (!despues.contains(fila))
            cambios.append("- " + fila);
    for (const QString& fila : despues)
        if (!antes.contains(fila))
            cambios.append("+ " + fila);
    EXPECT_EQ(cambios, QStringList());
    // The stamp has to move to the second run's time although no row changed; otherwise the next
    // run would ask again for the same period.
    EXPECT_EQ(CDControl::ObtenerValorFechaSincronizacion(CDControl::ClaveUltimaSincronizacion),
        DateTimeToTexto(inicio));
    // Products and customers are asked only for what changed since five minutes before the stamp.
    const QDateTime desde = StrToDateTimeSqlLite(sello).addSecs(-300);
    const std::vector<PeticionRecibida> todas = central.Peticiones();
    const std::vector<PeticionRecibida> incremental(todas.begin() + previas, todas.end());
    // Collects the date sent with each request of one operation. The date is parsed and written
    // again in ISO form, so the comparison is about the moment and not about how the request
    // spelled it.
    const auto desdeDe = [&](const char* operacion) {
        QStringList fechas;
        for (const PeticionRecibida& p : incremental)
            if (p.operacion == QLatin1String(operacion))
                fechas.append(QDateTime::fromString(
                    p.Parametro(QStringLiteral("FechaHoraModificacion"))->texto, Qt::ISODate)
                                  .toString(Qt::ISODate));
        return fechas;
    };
    // With a stamp of 12:00:00 the date asked for is 11:55:00. The list holds one element, so the
    // checks also require that each operation was called exactly once.
    const QStringList esperado { desde.toString(Qt::ISODate) };
    EXPECT_EQ(desdeDe("ObtenerProductosPorVendedorPorFechaHoraModificacionPorEmpresa"), esperado);
    EXPECT_EQ(desdeDe("ObtenerClientesPorFechaHoraModificacionPorEmpresa"), esperado);
    // An empty list shows that the query for the company's whole customer list was not sent in
    // this run.
    EXPECT_EQ(desdeDe("ObtenerClientesPorEmpresa"), QStringList());
}

TEST_F(LoginTest, ConfiguracionGuardadaLlevaALaVentaEnElSiguienteIngreso)
{
    CuentaDemo::CargarMaestros(central);
    // Printing goes to a folder inside the test's environment, so no real printer is needed. The
    // saved settings are later expected to name TovanelSpool as the ticket printer.
    EstablecerCarpetaSpool(entorno.Archivo("spool"));
    AbrirVentana();
    Ingresar();
    ASSERT_EQ(PaginaActual(), "tbitemConfPrincipal");
    TPaginaConfiguracion* p = ConfiguracionDescargada();

    // The branch comes first because choosing it fills the register list; picking a register
    // before that would find nothing to select.
    p->cbAlmacenSucursal->setCurrentIndex(p->cbAlmacenSucursal->findText("Sucursal Centro"));
    ASSERT_EQ(p->cbNumeroCaja->count(), 1);
    p->cbNumeroCaja->setCurrentIndex(0);
    // Series and next number are separate boxes; "A" and "1" joined give the "A1" that the sale
    // page shows after the next sign-in.
    EXPECT_EQ(p->edtSerieVentas->text() + p->edtFolioVentas->text(), "A1");
    EXPECT_EQ(p->lstbxMetodosPago->count(), 4); // cash, transfer, card and dollars
    EXPECT_EQ(p->lblMensajeObligatoriosConfig->text(), QString()) << "nothing checked yet";
    // This first save is meant to fail: branch and register are chosen, but print method and font
    // are not. Both must be named in one message, and the page must stay open.
    QTest::mouseClick(p->spdbtnGuardarConfiguracionDentro, Qt::LeftButton);
    EXPECT_EQ(p->lblMensajeObligatoriosConfig->text(),
        "Los siguientes campos son obligatorios:, Indique un método de impresión, Indique una "
        "tipo de fuente");
    EXPECT_EQ(PaginaActual(), "tbitemConfPrincipal");

    p->chbxTicketConf->setChecked(true);
    p->cbTipoFuenteTicket->setCurrentIndex(0);
    QTest::mouseClick(p->spdbtnGuardarConfiguracionDentro, Qt::LeftButton);
    EXPECT_EQ(p->lblMensajeObligatoriosConfig->text(), QString()) << "nothing is missing";
    EXPECT_EQ(mensajes.Textos(), QStringList({ "Configuración guardada con éxito" }));
    EXPECT_EQ(PaginaActual(), "tbitemMainPos");
    // The printer and the 20 points were not set by the test, so they are values the page filled
    // in before saving.
    EXPECT_EQ(Filas("SELECT NumeroSucursal, NumeroCaja, TipoImpresion, ImpresoraTicket, Fuente, "
                    "Puntos FROM IdsConfiguracion"),
        QStringList({ "Sucursal Centro|Caja 1|Ticket|TovanelSpool|Courier New|20" }));
    // The saved register ("Caja 1", register 1 of warehouse 1 of company 1) is the session's.
    EXPECT_EQ(ValoresSesion().section('|', 9, 10), "1|1");
    EXPECT_EQ(Sesion().IdEmpresaActual(), 1);

    ASSERT_TRUE(ventana->close());
    ventana.reset();
    // From here the test acts as a program started again: what follows can only come from the
    // stored settings and the new sign-in.
    DatosBrivalaVR().Cerrar();
    AbrirVentana();
    Ingresar();
    EXPECT_EQ(PaginaActual(), "tbitemMainPos");
    // The answerer keeps its texts for the whole test, so this list still holds the save's
    // message. Being unchanged, it shows that the second sign-in raised no message box.
    EXPECT_EQ(mensajes.Textos(), QStringList({ "Configuración guardada con éxito" }));
    // No shift is open yet: the cash modal asks for the opening deposit over the sale page.
    EXPECT_TRUE(ventana->recDepositos->isVisible());
    EXPECT_EQ(ventana->recDepositos->lblTituloDeposito->text(), "Abrir Caja");
    // The sale page is prepared for the seller: his permissions open the price and the global
    // discount, his name is shown.
    TPaginaVentas* ventas = ventana->tbitemMainPos;
    // isEnabledTo asks whether the box would be enabled if the page were. The deposit modal lies
    // over the page, and a plain isEnabled would also depend on the state of the page and its
    // parents.
    EXPECT_TRUE(ventas->edtPrecioManual->isEnabledTo(ventas));
    EXPECT_TRUE(ventas->edtDescGlobal->isEnabledTo(ventas));
    EXPECT_EQ(ventas->lblNombreVendedor->text(), Usuario);
    EXPECT_EQ(ventas->lblNombreVendedorToolBar->text(), ventas->lblNombreVendedor->text());
    EXPECT_EQ(ventas->lblSerieVentaValor->text() + ventas->lblFolioVenta->text(), "A1");
    // The sign-in loaded the user's company (two decimals) and his register back.
    EXPECT_EQ(ValoresSesion().section('|', 0, 6),
        "demo@tovanel.mx|demo|Demo1234|0|1|#,##0.00|$ #,##0.00");
    EXPECT_EQ(ValoresSesion().section('|', 9, 10), "1|1");
}

TEST_F(LoginTest, DespuesDelPrimerIngresoElMismoUsuarioEntraSinConexion)
{
    AbrirVentana();
    Ingresar();
    ASSERT_EQ(PaginaActual(), "tbitemConfPrincipal");
    // Destroyed without close(), so the normal closing steps do not run. The stored row alone has
    // to be enough for the offline sign-in.
    ventana.reset();
    DatosBrivalaVR().Cerrar();
    const std::size_t peticiones = central.Peticiones().size();

    AbrirVentana(false);
    // Another letter case in the user and two blanks after the password must still match the
    // stored row.
    IniciarSesion("DEMO@tovanel.mx", Password + "  ");
    EXPECT_EQ(mensajes.Textos(), QStringList());
    EXPECT_TRUE(Sesion().LoginSinConexion());
    EXPECT_EQ(PaginaActual(), "tbitemConfPrincipal");
    EXPECT_EQ(ventana->tbitemLoginPage->EditLicencia->text(), "demo");
    // The count is the same as before the restart, so the sign-in was settled from local data
    // without a single call to the central service.
    EXPECT_EQ(central.Peticiones().size(), peticiones);
    EXPECT_EQ(Usuarios(), QStringList({ "demo@tovanel.mx|Demo1234|demo|1|0|1" }));
}

TEST_F(LoginTest, UnaContrasenaCambiadaEnLaCentralEsLaQueSirveSinConexion)
{
    PrimerUsuarioEntraYSale();
    // The second user's sign-in takes over the last sign-in mark, so the first user has to win it
    // back online before he can enter offline.
    Ingresar(Usuario2, Password2);
    ASSERT_TRUE(ventana->close());
    ventana.reset();
    DatosBrivalaVR().Cerrar();
    AbrirVentana();
    // The central service has since changed the demo user's password.
    Ejecutar("UPDATE IdsConfiguracion SET Password = 'Anterior1' WHERE Usuario = "
             "'demo@tovanel.mx'");

    // This online sign-in has to replace the outdated password in the existing row. The next check
    // shows the new one stored, and still two rows rather than a third.
    Ingresar(Usuario, Password);
    ASSERT_EQ(PaginaActual(), "tbitemConfPrincipal");
    EXPECT_EQ(Usuarios(),
        QStringList(
            { "demo@tovanel.mx|Demo1234|demo|1|0|1", "cajero@tovanel.mx|Cajero1234|demo|0|1|0" }));
    ASSERT_TRUE(ventana->close());
    ventana.reset();
    DatosBrivalaVR().Cerrar();

    AbrirVentana(false);
    // The replaced password no longer matches the row. Offline, the user is told to check his
    // connection, since a local mismatch cannot be told apart from a password changed at the
    // central service.
    IniciarSesion(Usuario, "Anterior1");
    EXPECT_EQ(Pagina()->lblMsgLogin2->text(), "Favor de verificar su conexión a internet.");
    EXPECT_FALSE(Sesion().LoginSinConexion());
    QTest::mouseClick(Pagina()->spdbtAcptarMensajeLogin2, Qt::LeftButton);

    IniciarSesion(Usuario, Password);
    EXPECT_TRUE(Sesion().LoginSinConexion());
    EXPECT_EQ(PaginaActual(), "tbitemConfPrincipal");
    // Only the second user's set-up told him something: that he has no register.
    EXPECT_EQ(mensajes.Textos(), QStringList { SinCaja });
}

// In the tables of cases the inner braces fill the CasoTabla base with the case's name, and the
// remaining values fill the fields below in their declared order. Reordering the fields changes
// what the tables mean.
struct CasoSinConexion : CasoTabla {
    const char* usuario;
    const char* password;
};

// Each case breaks one condition: the last user with a wrong password, a user who has no row, and
// a stored user with his right password whose UltimoLogin is 0.
const CasoSinConexion casosSinConexion[] = {
    { { "ContrasenaEquivocada" }, "demo@tovanel.mx", "otra" },
    { { "OtroUsuario" }, "ana@tovanel.mx", "Demo1234" },
    { { "UsuarioQueNoFueElUltimo" }, "juan@tovanel.mx", "clave" },
};

class LoginSinConexionTest : public LoginTest,
                             public ::testing::WithParamInterface<CasoSinConexion> { };

TEST_P(LoginSinConexionTest, SoloElUltimoUsuarioConSuContrasenaEntra)
{
    AbrirVentana(false);
    // The rows are added once the window is open, so the sign-in has to read them when it is
    // attempted and not from something kept at start-up.
    Ejecutar("INSERT INTO IdsConfiguracion (Usuario, Password, Licencia, UltimoLogin) VALUES "
             "('juan@tovanel.mx', 'clave', 'demo', 0), ('demo@tovanel.mx', 'Demo1234', 'demo', 1)");
    IniciarSesion(GetParam().usuario, GetParam().password);
    EXPECT_TRUE(Pagina()->recFondoMensajeLogin2->isVisible());
    EXPECT_EQ(Pagina()->lblMsgLogin2->text(), "Favor de verificar su conexión a internet.");
    EXPECT_FALSE(Sesion().LoginSinConexion());
    EXPECT_EQ(PaginaActual(), "tbiLogin2");
    // The refusal must come from the local rows: not even a failed attempt may reach the fake.
    EXPECT_TRUE(central.Peticiones().empty());

    QTest::mouseClick(Pagina()->spdbtAcptarMensajeLogin2, Qt::LeftButton);
    EXPECT_FALSE(Pagina()->recFondoMensajeLogin2->isVisible());
}

INSTANTIATE_TEST_SUITE_P(
    Casos, LoginSinConexionTest, ::testing::ValuesIn(casosSinConexion), NombreCaso);

struct CasoIdentidad : CasoTabla {
    std::function<void(FakeCentral&)> preparar;
    const char* panel;
    // Tells a failure of the service, which adds a message box with its detail, from a plain
    // refusal, which is shown in the panel alone.
    bool conMensaje; // the failure's text in a message box
};

// "Rechazado" changes nothing in the fake, because the demo account already refuses the wrong
// password the test types. The other cases make the same operation fail in a different way each,
// and share the generic panel text.
const CasoIdentidad casosIdentidad[] = {
    { { "Rechazado" }, [](FakeCentral&) {}, "Usuario o contraseña incorrectos.", false },
    { { "Http500" },
        [](FakeCentral& c) {
            c.Fallar("Servicios.asmx", "validaUsuarioRetLicencias", Fallo::Http500);
        },
        "Ocurrió un error al iniciar sesión, favor de intentarlo mas tarde.", true },
    { { "FalloSoap" },
        [](FakeCentral& c) {
            c.Fallar("Servicios.asmx", "validaUsuarioRetLicencias", Fallo::FalloSoap);
        },
        "Ocurrió un error al iniciar sesión, favor de intentarlo mas tarde.", true },
    // An answer without its result: the panel only.
    { { "SinResultado" },
        [](FakeCentral& c) {
            // The envelope is well formed and its response element is there, but empty. It
            // therefore gets past the transport and the XML parsing and fails only where the
            // result is looked for.
            c.ResponderXml("Servicios.asmx", "validaUsuarioRetLicencias",
                "<?xml version=\"1.0\" encoding=\"utf-8\"?>"
                "<soap:Envelope xmlns:soap=\"http://schemas.xmlsoap.org/soap/envelope/\">"
                "<soap:Body><validaUsuarioRetLicenciasResponse xmlns=\"http://tempuri.org/\"/>"
                "</soap:Body></soap:Envelope>");
        },
        "Ocurrió un error al iniciar sesión, favor de intentarlo mas tarde.", false },
};

class LoginIdentidadTest : public LoginTest,
                           public ::testing::WithParamInterface<CasoIdentidad> { };

TEST_P(LoginIdentidadTest, UnaIdentidadNoAceptadaSeQuedaEnElInicioConSuMensaje)
{
    // The fake is changed before the window opens, so the failure is in place by the time the
    // sign-in calls the service.
    GetParam().preparar(central);
    AbrirVentana();
    IniciarSesion(Usuario, "equivocada");
    EXPECT_EQ(Pagina()->lblMsgLogin2->text(), GetParam().panel);
    EXPECT_TRUE(Pagina()->recFondoMensajeLogin2->isVisible());
    EXPECT_FALSE(Pagina()->recMensajeSistemas->isVisible());
    // Checks the number of message boxes and not their wording, since the detail differs from one
    // failure to the next. The text is only required not to be empty.
    EXPECT_EQ(mensajes.Textos().size(), GetParam().conMensaje ? 1 : 0)
        << mensajes.Textos().join('\n').toStdString();
    if (GetParam().conMensaje) {
        EXPECT_FALSE(mensajes.Textos().value(0).isEmpty());
    }
    // A user's row may be written only after his identity has been accepted, so a failure here
    // leaves the table empty.
    EXPECT_EQ(Usuarios(), QStringList());
    EXPECT_FALSE(ventana->rectFondoProgressDialog->isVisible());
}

INSTANTIATE_TEST_SUITE_P(
    Casos, LoginIdentidadTest, ::testing::ValuesIn(casosIdentidad), NombreCaso);

TEST_F(LoginTest, SinContrasenaMuestraSuErrorYNoLlamaANadie)
{
    AbrirVentana();
    Escribir(Pagina()->edtUsr, Usuario);
    // Three blanks have to count as no password at all, not as a wrong one.
    Escribir(Pagina()->edtContrasena, "   ");
    QTest::mouseClick(Pagina()->spdbtnIngresar, Qt::LeftButton);
    EXPECT_TRUE(Pagina()->lblErrorContrasena->isVisible());
    EXPECT_EQ(Pagina()->lblErrorContrasena->text(), "Favor de capturar su contraseña");
    // Read straight after the click, without waiting: the missing password is caught before a
    // worker is started.
    EXPECT_EQ(TrabajadoresEnCurso(), 0);

    Escribir(Pagina()->edtContrasena, Password);
    QTest::mouseClick(Pagina()->spdbtnIngresar, Qt::LeftButton);
    // The old error goes away as soon as the button is pressed, before the service has answered.
    EXPECT_FALSE(Pagina()->lblErrorContrasena->isVisible());
    ASSERT_TRUE(EsperarTrabajadores(20000));
    // One call over the whole test, so the first click, with the blank password, sent none.
    EXPECT_EQ(Llamadas("validaUsuarioRetLicencias"), 1);
}

// Enter held in a box: the press and its auto-repeats, all before the sign-in's worker ends.
void MantenerEnter(QWidget* control, int pulsaciones)
{
    // The first press is a real one and the rest are marked as auto-repeats: with 6, one press and
    // five repeats. sendEvent delivers each before it returns and the event loop does not run in
    // between, so the worker's result cannot reach the window until the key is released.
    for (int i = 0; i < pulsaciones; ++i) {
        QKeyEvent pulsa(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier, "\r", i > 0);
        QApplication::sendEvent(control, &pulsa);
    }
    QKeyEvent suelta(QEvent::KeyRelease, Qt::Key_Return, Qt::NoModifier, "\r");
    QApplication::sendEvent(control, &suelta);
}

TEST_F(LoginTest, EnterSostenidoEnLaContrasenaIniciaUnaSolaSesionEnLinea)
{
    AbrirVentana();
    Escribir(Pagina()->edtUsr, Usuario);
    Escribir(Pagina()->edtContrasena, Password);

    MantenerEnter(Pagina()->edtContrasena, 6);
    ASSERT_TRUE(EsperarTrabajadores(20000));

    EXPECT_EQ(Llamadas("validaUsuarioRetLicencias"), 1);
    EXPECT_TRUE(Pagina()->recMensajeSistemas->isVisible());

    // Enter held on the account offered enters once as well.
    MantenerEnter(Pagina()->lstSistemas, 6);
    // The list starts the second half of the sign-in, the entry into the account, so it needs a
    // wait of its own before the calls are counted.
    ASSERT_TRUE(EsperarTrabajadores(20000));
    EXPECT_EQ(Llamadas("ValidaCredencialesUsuario"), 1);
    // The log is counted along with the calls, because a repeated attempt could be written there
    // even if it never reached the service.
    EXPECT_EQ(entorno.LeerArchivo(ArchivoLogOperaciones).count("Intento de inicio de sesión"), 1);
    EXPECT_EQ(PaginaActual(), "tbitemConfPrincipal");
}

TEST_F(LoginTest, EnterSostenidoEnLaContrasenaIniciaUnaSolaSesionSinConexion)
{
    AbrirVentana();
    Ingresar();
    ASSERT_EQ(PaginaActual(), "tbitemConfPrincipal");
    ventana.reset();
    DatosBrivalaVR().Cerrar();
    // The online sign-in above has already written an attempt to this same log, so the offline one
    // is measured against this count: 1 before, 2 after.
    const int intentos
        = entorno.LeerArchivo(ArchivoLogOperaciones).count("Intento de inicio de sesión");
    AbrirVentana(false);
    Escribir(Pagina()->edtUsr, Usuario);
    Escribir(Pagina()->edtContrasena, Password);

    MantenerEnter(Pagina()->edtContrasena, 6);
    ASSERT_TRUE(EsperarTrabajadores(20000));

    EXPECT_TRUE(Sesion().LoginSinConexion());
    EXPECT_EQ(PaginaActual(), "tbitemConfPrincipal");
    // Offline there is no request to count, so the log is what shows that six key presses made one
    // attempt.
    EXPECT_EQ(entorno.LeerArchivo(ArchivoLogOperaciones).count("Intento de inicio de sesión"),
        intentos + 1);
    EXPECT_EQ(mensajes.Textos(), QStringList());
}

// Each sign-in fills who signed in and how; each way out (the menu's "Cerrar Sesión", the account
// choice's) leaves every value of the session at its start.
TEST_F(LoginTest, CadaIngresoLlenaLaSesionYCadaSalidaLaVacia)
{
    AbrirVentana();
    Ingresar();
    ASSERT_EQ(PaginaActual(), "tbitemConfPrincipal");
    EXPECT_EQ(ValoresSesion().section('|', 0, 3), "demo@tovanel.mx|demo|Demo1234|0");
    SalirPorElMenu();
    EXPECT_EQ(ValoresSesion(), SesionVacia);

    // Only the internet target changes, while the window stays open. The next sign-in must notice
    // it by checking the connection again, and the offline flag in the session then reads 1.
    EstablecerDestinoInternet("127.0.0.1", 9);
    IniciarSesion("DEMO@tovanel.mx", Password + "  ");
    ASSERT_EQ(PaginaActual(), "tbitemConfPrincipal") << mensajes.Textos().join(" / ").toStdString();
    EXPECT_EQ(ValoresSesion().section('|', 0, 3), "demo@tovanel.mx|demo|Demo1234|1");
    SalirPorElMenu();
    EXPECT_EQ(ValoresSesion(), SesionVacia);

    // A new start reads the stored user's password back; leaving the account choice drops it.
    ventana.reset();
    DatosBrivalaVR().Cerrar();
    AbrirVentana();
    // Nobody has signed in to this new window yet: the value comes from the stored row, which
    // signing out did not delete. It is checked here so that the empty session at the end shows
    // that it was dropped.
    EXPECT_EQ(Sesion().ClaveSesion(), "Demo1234");
    IniciarSesion(Usuario, Password);
    ASSERT_TRUE(Pagina()->recMensajeSistemas->isVisible());
    // Leaves after the identity was accepted but before entering an account, so the session has to
    // be emptied on this way out too.
    QTest::mouseClick(Pagina()->spdbtnLogOut, Qt::LeftButton);
    EXPECT_EQ(ValoresSesion(), SesionVacia);
}

TEST_F(LoginTest, CerrarSesionDesdeLaEleccionDeCuentaVuelveAlInicioVacio)
{
    AbrirVentana();
    IniciarSesion(Usuario, Password);
    ASSERT_TRUE(Pagina()->recMensajeSistemas->isVisible());

    QTest::mouseClick(Pagina()->spdbtnLogOut, Qt::LeftButton);
    EXPECT_FALSE(Pagina()->recMensajeSistemas->isVisible());
    EXPECT_TRUE(Pagina()->recInicioSesion->isVisible());
    // Both boxes must be empty, or the next person at the station could carry on with this user's
    // credentials.
    EXPECT_EQ(Pagina()->edtUsr->text(), "");
    EXPECT_EQ(Pagina()->edtContrasena->text(), "");
    EXPECT_EQ(PaginaActual(), "tbiLogin2");
}

// After "Cerrar Sesión" nothing of the previous user is left to sign him in with Enter.
TEST_F(LoginTest, TrasCerrarSesionEnterNoVuelveAIngresarAlUsuarioAnterior)
{
    AbrirVentana();
    Ingresar();
    ASSERT_EQ(PaginaActual(), "tbitemConfPrincipal");
    const QList<QTreeWidgetItem*> salida
        = ventana->treViewMenu->findItems("Cerrar Sesión", Qt::MatchExactly | Qt::MatchRecursive);
    ASSERT_EQ(salida.size(), 1);
    ventana->treViewMenu->setCurrentItem(salida.front());
    ASSERT_EQ(PaginaActual(), "tbiLogin2");
    EXPECT_EQ(Pagina()->edtContrasena->text(), "");
    EXPECT_TRUE(CredencialesHabilitadas());
    // Taken after the sign-out, so that the comparison at the end covers the Enter key alone.
    const std::size_t peticiones = central.Peticiones().size();

    QTest::keyClick(Pagina()->edtContrasena, Qt::Key_Return);
    ASSERT_TRUE(EsperarTrabajadores(20000));

    EXPECT_EQ(PaginaActual(), "tbiLogin2");
    // isVisibleTo looks no further up than the page, so the check does not depend on whether the
    // window itself is visible at that moment.
    EXPECT_TRUE(Pagina()->lblErrorContrasena->isVisibleTo(Pagina()));
    // An empty password box stops the sign-in before it calls the service; text left over from the
    // previous user would have added requests here.
    EXPECT_EQ(central.Peticiones().size(), peticiones);
}

// The registers one user chose leave with him: after "Cerrar Sesión" the session holds none, and
// the next user's settings page (Ctrl+O) shows no register's scale address or payment forms until
// he chooses one.
TEST_F(LoginTest, LasCajasElegidasSeVanAlCerrarSesion)
{
    CuentaDemo::CargarMaestros(central);
    EstablecerCarpetaSpool(entorno.Archivo("spool"));
    AbrirVentana();
    Ingresar();
    ASSERT_EQ(PaginaActual(), "tbitemConfPrincipal");
    TPaginaConfiguracion* p = ConfiguracionDescargada();
    p->cbAlmacenSucursal->setCurrentIndex(p->cbAlmacenSucursal->findText("Sucursal Centro"));
    p->cbNumeroCaja->setCurrentIndex(p->cbNumeroCaja->findText("Caja 1"));
    // The returns register is chosen as well, because the session holds it apart from the sale
    // register and signing out has to clear both.
    p->cmbCajaDevoluciones->setCurrentIndex(p->cmbCajaDevoluciones->findText("Devoluciones 1"));
    ASSERT_EQ(p->lstbxMetodosPago->count(), 4); // cash, transfer, card and dollars
    p->edtUrlBascula->setFocus();
    QTest::keyClicks(p->edtUrlBascula, "https://127.0.0.1:4050");
    p->chbxTicketConf->setChecked(true);
    p->cbTipoFuenteTicket->setCurrentIndex(0);
    QTest::mouseClick(p->spdbtnGuardarConfiguracionDentro, Qt::LeftButton);
    ASSERT_EQ(mensajes.Textos(), QStringList({ "Configuración guardada con éxito" }));
    // The demo's registers: sale register 1 and returns register 2, both of company 1.
    ASSERT_EQ(Sesion().CajaVenta().Caja, "Caja 1");
    // Asserted before signing out: without values to lose, the zeros checked afterwards would
    // prove nothing.
    ASSERT_EQ(Sesion().CajaDevolucion().IdCaja, 2);
    ASSERT_EQ(Sesion().EmpresaExtra().IdEmpresa, 1);

    SalirPorElMenu();
    EXPECT_EQ(Sesion().CajaVenta().IdCaja, 0);
    EXPECT_EQ(Sesion().CajaVenta().Caja, "");
    EXPECT_EQ(Sesion().CajaDevolucion().IdCaja, 0);
    EXPECT_EQ(Sesion().EmpresaExtra().IdEmpresaExtra, 0);
    EXPECT_EQ(ValoresSesion(), SesionVacia);

    Ingresar(Usuario3, Password3);
    ASSERT_EQ(Sesion().UsuarioSesion(), Usuario3);
    // A key event needs a widget to receive it, and focusWidget() is null when nothing has the
    // focus. The window is used in that case.
    QTest::keyClick(QApplication::focusWidget() ? QApplication::focusWidget() : ventana.get(),
        Qt::Key_O, Qt::ControlModifier);
    ASSERT_TRUE(EsperarTrabajadores(20000));
    EXPECT_EQ(PaginaActual(), "tbitemConfPrincipal");
    // The window was not rebuilt, so p is the same page object that held the first user's choices.
    // An index of -1, an empty payment list and an empty address show that the page was cleared,
    // not just hidden.
    EXPECT_EQ(p->cbNumeroCaja->currentIndex(), -1);
    EXPECT_EQ(p->lstbxMetodosPago->count(), 0);
    EXPECT_EQ(p->edtUrlBascula->text(), "");
    EXPECT_EQ(Sesion().CajaVenta().Caja, "");
    EXPECT_EQ(Sesion().IdCajaActual(), 0);
}

TEST_F(LoginTest, LosEnlacesAbrenLasDireccionesDelArchivoDeConfiguracion)
{
    // Created before the window, so the handler is in place when the links are clicked. It is
    // removed when the test's body ends.
    Navegador navegador;
    // The first address is written with a blank on each side and the second without. Both are
    // expected clean, so the value is trimmed when the file is read.
    AbrirVentana(true,
        "UrlContrasena= https://cuentas.tovanel.mx/recuperar \r\n"
        "UrlRegistro=https://cuentas.tovanel.mx/registro\r\n");
    QTest::mouseClick(Pagina()->lblRecuperarContrasena, Qt::LeftButton);
    QTest::mouseClick(Pagina()->lblRegistrarse, Qt::LeftButton);
    EXPECT_EQ(navegador.abiertas,
        QList<QUrl>({ QUrl("https://cuentas.tovanel.mx/recuperar"),
            QUrl("https://cuentas.tovanel.mx/registro") }));
}

TEST_F(LoginTest, SegundoUsuarioDeLaCuentaDemoSePreparaYVeSuMenu)
{
    PrimerUsuarioEntraYSale();
    Ingresar(Usuario2, Password2);

    // His seller's registers are assigned to the first user: he is told why he has none.
    EXPECT_EQ(mensajes.Textos(), QStringList { SinCaja });
    EXPECT_EQ(PaginaActual(), "tbitemConfPrincipal");
    // No wipe and no second full download: the first user's row and stamp stay.
    EXPECT_EQ(Filas("SELECT Usuario, Activo, CierreNormal, UltimoLogin, IdVendedorAsociado FROM "
                    "IdsConfiguracion ORDER BY ID"),
        QStringList({ "demo@tovanel.mx|0|1|0|1", "cajero@tovanel.mx|1|0|1|1" }));
    // The single stamp belongs to the first user's full download; the second user's set-up adds
    // none.
    EXPECT_EQ(Filas("SELECT COUNT(*) FROM IdsControl"), QStringList({ "1" }));
    // Once in the first user's full download, once in the second user's set-up.
    EXPECT_EQ(Llamadas("ObtenerCajasPorIdUsuarioVendedor"), 2);
    // Both registers belong to seller user 10, who is not the second user's own, which is why
    // these rows can exist while he is told that he has none.
    EXPECT_EQ(Filas("SELECT IdInfoVendedor, IdCaja, Caja, Almacen, TipoCaja, IdUsuarioVendedor, "
                    "IdEmpresa, SerieVenta, FolioVenta FROM idsInformacionVendedor"),
        QStringList({ "1|1|Caja 1|Sucursal Centro|1|10|1|A|1",
            "1|2|Devoluciones 1|Sucursal Centro|2|10|1|D|2" }));
    EXPECT_EQ(Filas("SELECT IdCaja, IdFormaPago, FormaPago, ClaveSAT FROM idsFormasPagoPorCaja "
                    "ORDER BY IdFormaPago"),
        QStringList({ "1|1|Efectivo|01", "1|3|Transferencia electrónica|03",
            "1|4|Tarjeta de crédito|04", "1|5|Dólar|USD" }));
    EXPECT_EQ(Filas("SELECT IdEmpresa, Nombre, IdMoneda FROM IdsEmpresa"),
        QStringList({ "1|Tienda Demo Tovanel|1" }));
    // Both users work with the permissions of seller user 10. The set-up has to replace the rows:
    // 17 stay 17, where adding them again would give 34.
    EXPECT_EQ(Filas("SELECT IdUsuario, COUNT(*) FROM IdsPermisosAcceso GROUP BY IdUsuario"),
        QStringList({ "10|17" }));
    EXPECT_EQ(Menu(), MenuDemo);
    EXPECT_FALSE(ventana->trectToolbar->isHidden());
    EXPECT_FALSE(ventana->lytElementosToolBar->isHidden());
    EXPECT_TRUE(ventana->trectCubreMenu->isHidden());
    EXPECT_EQ(Sesion().UsuarioSesion(), "cajero@tovanel.mx");

    // The demo's operation permissions answer the checks of the sale and cash screens.
    const std::pair<const char*, bool (*)(int)> revisiones[] = {
        { "CambiarPrecioProducto", LNPermisosOperacion::ValidarPermisoCambiarPrecioProducto },
        { "DescuentoGlobal", LNPermisosOperacion::ValidarPermisoDescuentoGlobal },
        { "DescuentoProducto", LNPermisosOperacion::ValidarPermisoDescuentoProducto },
        { "CapturarUnidadVenta", LNPermisosOperacion::ValidarPermisoCapturarUnidadVenta },
    };
    for (const auto& [nombre, revision] : revisiones) {
        SCOPED_TRACE(nombre);
        // The argument is the same user 10 that the permission rows above are stored under.
        EXPECT_TRUE(revision(10));
    }
    // The settings save names the sale register; the cash cut then finds its permission.
    Ejecutar("UPDATE IdsConfiguracion SET NumeroCaja = 'Caja 1' WHERE Usuario = "
             "'cajero@tovanel.mx'");
    EXPECT_TRUE(LNPermisosOperacion::ValidarPermisoCorteCaja());
    EXPECT_EQ(mensajes.Textos(), QStringList { SinCaja });
}

// The second demo user has no register of his own: the settings page offers him no branch or
// register, the sign-in and "Guardar Configuración" each tell him why and what to ask for, and
// nothing of the page is stored; his next sign-in tells him again.
TEST_F(LoginTest, ElUsuarioSinCajaSabePorQueYNadaSeGuarda)
{
    PrimerUsuarioEntraYSale();
    Ingresar(Usuario2, Password2);
    ASSERT_EQ(PaginaActual(), "tbitemConfPrincipal");
    ASSERT_EQ(mensajes.Textos(), QStringList { SinCaja });
    // The set-up listed his seller's branches, but none offers him a register.
    TPaginaConfiguracion* p = ventana->tbitemConfPrincipal;
    // Which registers are listed depends on the branch selected, so each branch is chosen in turn
    // before the two lists are checked.
    for (int i = 0; i < p->cbAlmacenSucursal->count(); ++i) {
        p->cbAlmacenSucursal->setCurrentIndex(i);
        EXPECT_EQ(p->cbNumeroCaja->count(), 0);
        EXPECT_EQ(p->cmbCajaDevoluciones->count(), 0);
    }
    // In SQLite, joining text with NULL gives NULL. COALESCE turns the unset columns into empty
    // text, so a user with nothing saved reads "||".
    const QString fila = QStringLiteral(
        "SELECT COALESCE(NumeroSucursal, '') || '|' || COALESCE(NumeroCaja, '') || '|' || "
        "COALESCE(NumeroCajaDevolucion, '') FROM IdsConfiguracion WHERE Usuario = "
        "'cajero@tovanel.mx'");
    // Read before the save is attempted, so the test can show both that nothing was stored and
    // that there was nothing stored earlier.
    const QStringList antes = Filas(fila);

    QTest::mouseClick(p->spdbtnGuardarConfiguracionDentro, Qt::LeftButton);

    // The first text is from the sign-in and the second from the save button; the answerer keeps
    // both.
    EXPECT_EQ(mensajes.Textos(), QStringList({ SinCaja, SinCaja }));
    EXPECT_EQ(Filas(fila), antes);
    EXPECT_EQ(antes, QStringList { "||" });
    EXPECT_EQ(Sesion().CajaVenta().IdCaja, 0);
    EXPECT_EQ(PaginaActual(), "tbitemConfPrincipal");

    SalirPorElMenu();
    Ingresar(Usuario2, Password2);
    EXPECT_EQ(mensajes.Textos(), QStringList({ SinCaja, SinCaja, SinCaja }));
    EXPECT_EQ(PaginaActual(), "tbitemConfPrincipal");
}

TEST_F(LoginTest, UnaPreparacionFallidaQuitaSuFilaYElSiguienteIngresoLaRepite)
{
    PrimerUsuarioEntraYSale();
    wsEmpresas::clEmpresa rechazo;
    rechazo.IdRespuesta = 1;
    rechazo.MensajeRespuesta = "Empresa inactiva";
    // The service does answer, but with a refusal and its reason in place of a company. The set-up
    // has to treat that as a failure, like a call that did not get through.
    central.Responder("wsEmpresas.asmx", "ObtenerEmpresa", std::vector { rechazo });
    Ingresar(Usuario2, Password2);

    EXPECT_EQ(mensajes.Textos(), QStringList({ "Empresa inactiva" }));
    // The second user's half-prepared row has to go. If it stayed, his next sign-in would find him
    // already known, and the set-up might not be repeated.
    EXPECT_EQ(Filas("SELECT Usuario FROM IdsConfiguracion"), QStringList({ "demo@tovanel.mx" }));
    // Only the rows of the first user's full download (the same seller user) are there.
    EXPECT_EQ(Filas("SELECT COUNT(*) FROM IdsPermisosAcceso"), QStringList({ "17" }));
    EXPECT_EQ(PaginaActual(), "tbiLogin2");
    EXPECT_TRUE(Pagina()->recInicioSesion->isVisible());
    EXPECT_TRUE(CredencialesHabilitadas());
    EXPECT_EQ(Sesion().IdEmpresaActual(), 0);
    EXPECT_EQ(Menu(), QStringList());

    // With the company answered, his next sign-in sets him up.
    CuentaDemo::Cargar(central);
    Ingresar(Usuario2, Password2);
    EXPECT_EQ(mensajes.Textos(), QStringList({ "Empresa inactiva", SinCaja }));
    // One call in the first user's full download, one in the failed set-up and one in the repeated
    // set-up make 3.
    EXPECT_EQ(Llamadas("ObtenerCajasPorIdUsuarioVendedor"), 3);
    EXPECT_EQ(Filas("SELECT Usuario, IdVendedorAsociado FROM IdsConfiguracion ORDER BY ID"),
        QStringList({ "demo@tovanel.mx|1", "cajero@tovanel.mx|1" }));
    EXPECT_EQ(Filas("SELECT IdEmpresa FROM IdsEmpresa"), QStringList({ "1" }));
    EXPECT_EQ(Menu(), MenuDemo);
    EXPECT_EQ(PaginaActual(), "tbitemConfPrincipal");
}

// The office cancelled A1 (50.00 in cash) and the program stopped before the cashier closed the
// notice, which the sale kept with its cancellation: the next sign-in shows it, and once it was
// closed the sign-in after shows nothing.
TEST_F(LoginTest, ElIngresoMuestraElAvisoDeLaOficinaQueNoSeCerro)
{
    PrimerUsuarioEntraYSale();
    // Status 3 is CANCELADO in the status table, and Enviado 1 marks the sale as already sent, so
    // it does not count as work still waiting to go out.
    Ejecutar("INSERT INTO IdsPedidos (Numero, IdEstatus, Enviado, Pendiente, NumeroOrden, "
             "IdEmpresa, IDPedido) VALUES (1, '3', 1, '0', 'A1', 1, 90001)");
    // The database assigns the local id, so it is read back. The payment and the notice are both
    // tied to the sale through it.
    const int id = Filas("SELECT ID FROM IdsPedidos").value(0).toInt();
    Ejecutar(QString("INSERT INTO idsMovtosVentas (TipoMovimiento, ImporteMovimiento, IdVenta, "
                     "TipoPago, Referencia, NumeroOrdenPedido, CambioVenta, ValorTipoCambio) "
                     "VALUES ('A', 50, %1, 'Efectivo', 'PAGO', 'A1', 0, 1)")
                 .arg(id));
    // The sale and its payment have to be stored first, because the settlement is worked out for
    // that sale. The 50 in cash becomes the "$50.00" to hand back in the expected notice.
    AvisosOficina::AnotarCancelacion(id, LiquidacionCancelada::Liquidar(id, "A1", false));
    const QString aviso = "Ventas canceladas por la oficina central: A1\nQueda por deshacer:\n"
                          "A1: devolver al cliente el efectivo de $50.00";

    Ingresar();
    EXPECT_EQ(mensajes.Textos(), QStringList({ aviso }));
    SalirPorElMenu();
    Ingresar();
    // The list still holds one text: the notice was closed after the first sign-in, so the second
    // one adds none.
    EXPECT_EQ(mensajes.Textos(), QStringList({ aviso }));
}

TEST_F(LoginTest, OtraCuentaConVentasSinEnviarSeRechazaSinBorrarNada)
{
    AbrirVentana();
    Ejecutar("INSERT INTO IdsConfiguracion (Usuario, Password, Licencia, UltimoLogin) VALUES "
             "('ana@tovanel.mx', 'x', 'otra', 1)");
    // Enviado 0 makes this a sale that the office has not received yet. That single value
    // separates this test from the next one, where the same row with 1 lets the data be wiped.
    Ejecutar(
        "INSERT INTO IdsPedidos (Numero, IdEstatus, Enviado, Pendiente) VALUES (1, '2', 0, '0')");
    Ingresar();
    EXPECT_EQ(mensajes.Textos(), QStringList({ CDGenerales::TextoTrabajoSinEnviar }));
    // The other account's user must stay as he was, and the rejected one must not leave a row
    // behind.
    EXPECT_EQ(Usuarios(), QStringList({ "ana@tovanel.mx|x|otra|||1" }));
    EXPECT_EQ(Filas("SELECT COUNT(*) FROM IdsPedidos"), QStringList({ "1" }));
    EXPECT_EQ(PaginaActual(), "tbiLogin2");
    EXPECT_TRUE(CredencialesHabilitadas());
}

TEST_F(LoginTest, OtraCuentaSinPendientesSeBorraYElNuevoUsuarioEsElPrimero)
{
    AbrirVentana();
    Ejecutar("INSERT INTO IdsConfiguracion (Usuario, Password, Licencia, UltimoLogin) VALUES "
             "('ana@tovanel.mx', 'x', 'otra', 1)");
    Ejecutar(
        "INSERT INTO IdsPedidos (Numero, IdEstatus, Enviado, Pendiente) VALUES (1, '2', 1, '0')");
    // A customer name made up for this test, so that it can be told apart from the customers the
    // new account downloads, which may use the same ids.
    Ejecutar("INSERT INTO IdsClientes (ID, CIDCliente, RazonSocial) VALUES (1, 1, 'Uno')");
    Ingresar();
    EXPECT_EQ(mensajes.Textos(), QStringList());
    EXPECT_EQ(Usuarios(), QStringList({ "demo@tovanel.mx|Demo1234|demo|1|0|1" }));
    EXPECT_EQ(Filas("SELECT COUNT(*) FROM IdsPedidos"), QStringList({ "0" }));
    // The wiped account's customer is gone; the new account's full download brought its own.
    EXPECT_EQ(
        Filas("SELECT COUNT(*) FROM IdsClientes WHERE RazonSocial = 'Uno'"), QStringList({ "0" }));
    EXPECT_EQ(PaginaActual(), "tbitemConfPrincipal");
}

// The first full download marks an operation in progress; an exception that escapes a handler
// meanwhile (a timer of a fake that fails) is logged and shown, and the guard clears the mark
// before the download ends.
TEST_F(LoginTest, UnaExcepcionDuranteLaPrimeraDescargaSeMuestraYLiberaLaOperacionEnCurso)
{
    std::atomic<bool> soltar = false;
    // Holds the first download halfway, so that the exception is raised while the operation is
    // surely in progress. Once released it answers with an error, so the download then fails as
    // well.
    central.Manejar("wsPaises.asmx", "ObtenerPaises", [&](const PeticionRecibida&) {
        while (!soltar)
            QThread::msleep(5);
        return RespuestaFake { 500, "falla programada" };
    });
    AbrirVentana();
    IniciarSesion(Usuario, Password);
    ASSERT_TRUE(Pagina()->recMensajeSistemas->isVisible());
    // Ingresar is not used here because it waits for the worker, which cannot finish while the
    // handler above is holding its call.
    QTest::mouseClick(Pagina()->spdbtnIngresarSistema, Qt::LeftButton);
    ASSERT_TRUE(EsperarHasta([] { return EstadoSincronizacion().OperacionEnCurso(); }, 20000));

    // A zero timer runs the lambda from the event loop, so the exception leaves an event handler
    // and is not thrown into this function. It fires while the next wait is processing events.
    QTimer::singleShot(0, ventana.get(), [] { throw EConvertError("Valor no válido"); });
    // Must be measured before the download is released. Afterwards the end of the download would
    // clear the mark by itself, and the test could not tell who did it.
    const bool liberada = EsperarHasta([] { return !EstadoSincronizacion().OperacionEnCurso(); });
    soltar = true;
    ASSERT_TRUE(EsperarTrabajadores(20000));

    EXPECT_TRUE(liberada);
    ASSERT_FALSE(mensajes.Textos().isEmpty());
    // Only the first text is compared, since the failed download may add messages of its own
    // later.
    EXPECT_EQ(mensajes.Textos().first(), "Valor no válido");
    EXPECT_TRUE(
        entorno.LeerArchivo(ArchivoLogExcepciones).contains("EConvertError Valor no válido"));
    EXPECT_FALSE(EstadoSincronizacion().OperacionEnCurso());
}

TEST_F(LoginTest, UnaPrimeraSincronizacionFallidaDejaAlUsuarioEnElInicioSinSusFilas)
{
    // The credential check passes; one download of the full run finds its service gone.
    central.Fallar("wsPaises.asmx", "ObtenerPaises", Fallo::Http500);
    AbrirVentana();
    Ingresar();
    EXPECT_TRUE(entorno.LeerArchivo(ArchivoLogExcepciones).contains("Error al obtener Paises: "));
    // No user row and no stamp: with either one left behind, the next sign-in could take the
    // station for one already prepared.
    EXPECT_EQ(Usuarios(), QStringList());
    EXPECT_EQ(Filas("SELECT COUNT(*) FROM IdsControl"), QStringList({ "0" }));
    EXPECT_EQ(PaginaActual(), "tbiLogin2");
    EXPECT_TRUE(CredencialesHabilitadas());
    EXPECT_FALSE(EstadoSincronizacion().OperacionEnCurso());
    EXPECT_EQ(Sesion().IdEmpresaActual(), 0);

    // With the services back, the next sign-in runs the full download again.
    CuentaDemo::Cargar(central);
    Ingresar();
    EXPECT_EQ(Usuarios(), QStringList({ "demo@tovanel.mx|Demo1234|demo|1|0|1" }));
    EXPECT_EQ(Filas("SELECT COUNT(*) FROM IdsControl"), QStringList({ "1" }));
    EXPECT_EQ(PaginaActual(), "tbitemConfPrincipal");
}

// A register that carries just an id and a type. In this suite's rows type 1 is a sale register
// and type 2 a returns register.
wsComercial::clCajaComercial Caja(int tipo)
{
    wsComercial::clCajaComercial caja;
    caja.IdCaja = 9;
    caja.TipoCaja = tipo;
    return caja;
}

// Builds the element that leads the service's list, which carries the outcome's text and no
// register. "Exito!" counts as success and is not shown; another text is given to the user as the
// reason.
wsComercial::clCajaComercial Estado(const QString& mensaje)
{
    wsComercial::clCajaComercial estado;
    estado.MensajeRespuesta = mensaje;
    return estado;
}

// The message is the whole text of the single box expected, so a case fails if a second box
// appears.
struct CasoRechazo : CasoTabla {
    std::function<void(FakeCentral&)> preparar;
    const char* mensaje;
};

// The first two cases fail at the credential check, the others at the register check that follows.
// In the last two, an empty list and an unreadable answer give the same text: for the user, both
// mean that no register was found.
const CasoRechazo casosRechazo[] = {
    { { "CredencialesRechazadas" },
        [](FakeCentral& c) {
            c.Responder("wsSeguridad.asmx", "ValidaCredencialesUsuario",
                respuesta { 0, "Cuenta suspendida", "False" });
        },
        "Cuenta suspendida" },
    { { "SeguridadInalcanzable" },
        [](FakeCentral& c) {
            c.Fallar("wsSeguridad.asmx", "ValidaCredencialesUsuario", Fallo::Http500);
        },
        "No fue posible conectarse a los servicios web. Favor de intentarlo más tarde" },
    { { "SoloCajaDeDevoluciones" },
        [](FakeCentral& c) {
            // The list is not empty, but its one register is for returns. The refusal therefore
            // has to look at the type and not just at how many registers came.
            c.Responder("wsComercial.asmx", "ObtenerCajasPorIdTipoSistema",
                std::vector { Estado("Exito!"), Caja(2) });
        },
        "El usuario logueado no cuenta con caja de venta asignada" },
    { { "SinCajasConMotivo" },
        [](FakeCentral& c) {
            c.Responder("wsComercial.asmx", "ObtenerCajasPorIdTipoSistema",
                std::vector { Estado("Caja dada de baja") });
        },
        "Caja dada de baja" },
    { { "SinCajas" },
        [](FakeCentral& c) {
            c.Responder("wsComercial.asmx", "ObtenerCajasPorIdTipoSistema",
                std::vector { Estado("Exito!") });
        },
        "El usuario no cuenta con caja asignada para el sistema Desconectado" },
    { { "CajasInalcanzables" },
        [](FakeCentral& c) {
            c.Fallar("wsComercial.asmx", "ObtenerCajasPorIdTipoSistema", Fallo::CuerpoHtml);
        },
        "El usuario no cuenta con caja asignada para el sistema Desconectado" },
};

class LoginRechazoTest : public LoginTest, public ::testing::WithParamInterface<CasoRechazo> { };

TEST_P(LoginRechazoTest, UnRechazoAlEntrarMuestraSuMotivoYNoTocaLosDatosDeOtraCuenta)
{
    GetParam().preparar(central);
    AbrirVentana();
    // Another account's row is put in place so that a wipe made too early would be noticed: the
    // sign-in may delete it only after its own checks have passed.
    Ejecutar("INSERT INTO IdsConfiguracion (Usuario, Password, Licencia, UltimoLogin) VALUES "
             "('ana@tovanel.mx', 'x', 'otra', 1)");
    Ingresar();
    EXPECT_EQ(mensajes.Textos(), QStringList({ GetParam().mensaje }));
    EXPECT_EQ(Usuarios(), QStringList({ "ana@tovanel.mx|x|otra|||1" }));
    EXPECT_EQ(PaginaActual(), "tbiLogin2");
    EXPECT_TRUE(CredencialesHabilitadas());
    EXPECT_TRUE(Pagina()->edtUsr->isEnabled());
    EXPECT_FALSE(ventana->rectFondoProgressDialog->isVisible());
}

INSTANTIATE_TEST_SUITE_P(Casos, LoginRechazoTest, ::testing::ValuesIn(casosRechazo), NombreCaso);

TEST_F(LoginTest, CerrarLaVentanaDetieneElInicioDeSesionQueNoContestaYCierra)
{
    // The fake's handler outlives the abandoned call: it holds its own reference to the switch.
    const auto soltar = std::make_shared<std::atomic<bool>>(false);
    // A shared_ptr runs its deleter even when it holds a null pointer, so this works as a guard:
    // however the test ends, a failed ASSERT included, the switch is turned on and the fake's
    // handler can leave its loop.
    const std::shared_ptr<void> alSalir(nullptr, [soltar](void*) { *soltar = true; });
    central.Manejar(
        "Servicios.asmx", "validaUsuarioRetLicencias", [soltar](const PeticionRecibida&) {
            while (!*soltar)
                QThread::msleep(5);
            // This answer is given only after the switch is turned on, when the window has already
            // dropped the call.
            servicios::Resultado r;
            r.Exito = false;
            r.Mensaje = "Usuario o contraseña incorrectos.";
            return RespuestaFake::Con("validaUsuarioRetLicencias", r);
        });
    AbrirVentana();
    Escribir(Pagina()->edtUsr, Usuario);
    Escribir(Pagina()->edtContrasena, Password);
    QTest::mouseClick(Pagina()->spdbtnIngresar, Qt::LeftButton);
    // Waits until the fake has received the request. Closing earlier could find the worker before
    // its call had started, which is a different situation from the one tested.
    ASSERT_TRUE(EsperarHasta([&] { return Llamadas("validaUsuarioRetLicencias") == 1; }, 20000));
    EXPECT_TRUE(ventana->rectFondoProgressDialog->isVisible());

    // The service never answers: closing stops the call, the sign-in ends and the window goes.
    EXPECT_TRUE(ventana->close());
    // close() has to wait for the worker itself: when it returns, none is running any more.
    EXPECT_EQ(TrabajadoresEnCurso(), 0);
    EXPECT_FALSE(ventana->isVisible());
    // The handler is still held, so it was the stopped call that ended the sign-in, not a late
    // answer.
    EXPECT_FALSE(*soltar);
}

TEST_F(LoginTest, CerrarLaVentanaSeRechazaMientrasUnTrabajoSinLlamadaSigue)
{
    AbrirVentana();
    std::atomic<bool> soltar = false;
    // This worker makes no service call, so there is nothing for close() to interrupt. The window
    // has to refuse and stay open, or it would be destroyed while the work goes on.
    IniciarTrabajador([&soltar] {
        while (!soltar)
            QThread::msleep(5);
    });
    EXPECT_FALSE(ventana->close());
    EXPECT_TRUE(ventana->isVisible());

    soltar = true;
    // The flag lives in this function and the worker reads it by reference, so the worker has to
    // finish before the function returns.
    ASSERT_TRUE(EsperarTrabajadores(20000));
    EXPECT_TRUE(ventana->close());
}

// A forced update on an address the station refuses: the program says so, stays open, and the
// user signs in and reaches his page.
TEST_F(LoginTest, ActualizacionForzadaEnDireccionRechazadaAvisaYDejaIngresar)
{
    // The answer asks for a forced update, the case in which the program would normally insist on
    // it, so that the test shows the address check comes first.
    wsSeguridad::EActualizaDesconectado respuesta;
    respuesta.Actualizar = true;
    respuesta.UrlDescarga = "http://descargas.example.com/tovanel.exe";
    respuesta.ForzarActualizacion = true;
    central.Responder("wsSeguridad.asmx", "ConsultarActualizacionDesconectado", respuesta);
    // Opening the window already waits for the update check, so the notice can be read straight
    // away, before anyone signs in.
    AbrirVentana();
    EXPECT_FALSE(ventana->recFondoActualizaKarvo->isVisible());
    EXPECT_EQ(mensajes.Textos(),
        QStringList({ "Hay disponible una nueva versión de Tovanel Desconectado, pero su dirección "
                      "de descarga no está permitida en esta estación y no se abrirá. Avise a su "
                      "administrador." }));

    Ingresar();
    EXPECT_EQ(PaginaActual(), "tbitemConfPrincipal");
    EXPECT_TRUE(ventana->isVisible());
    // Counted after the sign-in as well, so the rejection is logged once and entering does not
    // repeat it.
    EXPECT_EQ(entorno.LeerArchivo(ArchivoLogExcepciones)
                  .count("Se rechazó la dirección de descarga de la actualización: "),
        1);
}

}

#include "LoginGuiTest.moc"
