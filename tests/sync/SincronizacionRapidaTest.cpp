/*
 * Exercises the manual synchronisation triggers end to end: the checks before a run, the order of
 * the steps, the mark in the database, the messages and the state the window returns to. The
 * fixture swaps the program-wide table of operations for recorders, so a test fires a trigger,
 * waits for the workers and compares the recorded names with the expected chain. Parameterised
 * suites repeat the same body for each trigger, and a separate one checks the sales dates computed
 * for a period. The last fixture keeps the program's own upload steps and looks at what reaches
 * the fake central service.
 */
#include "sync/SincronizacionRapida.h"
#include "core/Sesion.h"
#include "support/ConexionPrueba.h"

#include "core/BaseDatosTemporal.h"
#include "core/downloads/EstadoSincronizacion.h"
#include "fakes/FakeCentral.h"
#include "platform/net/Internet.h"
#include "platform/ui/Mensajes.h"
#include "platform/ui/Trabajadores.h"
#include "sales/EnvioVentaPrueba.h"
#include "sales/ListadoVentas.h"
#include "screens/CajaClienteVenta.h"
#include "screens/ModalCatalogoDinamico.h"
#include "screens/ModalSincronizacionRapida.h"
#include "screens/PaginaBusquedaArticulos.h"
#include "screens/PaginaHistorialDevoluciones.h"
#include "screens/PaginaVentas.h"
#include "screens/PanelResumenSincronizacion.h"
#include "services/Credenciales.h"
#include "services/Respuesta.h"
#include "shell/settings/PaginaConfiguracion.h"
#include "shell/unidadTovanel.h"
#include "support/Casos.h"
#include "support/Esperar.h"
#include "support/ImpresionQt.h"

#include <QDateEdit>
#include <QLabel>
#include <QLineEdit>
#include <QMutex>
#include <QProgressBar>
#include <QPushButton>
#include <QStackedWidget>
#include <QTableWidget>

#include <atomic>
#include <chrono>
#include <stdexcept>
#include <thread>

#include <gtest/gtest.h>

namespace {

// The closing text of a run that reached its end. Tests that compare it with value(0) look at the
// first message only, and value(0) gives an empty string instead of failing hard when nothing was
// shown.
const QString Terminada = QStringLiteral("Sincronización Terminada");

// The window over a fresh database, the central service answering the credential check and
// serving as the internet check's destination, and every step of the chains recorded in order.
class SincronizacionRapidaTest : public ::testing::Test {
protected:
    // The order matters: the window settles first, then the database and the fake service are
    // prepared, and the recorders go in last, so nothing the window does while opening can appear
    // among the recorded steps.
    void SetUp() override
    {
        bd.Abrir();
        ventana.show();
        // Work started by showing the window has to end before the table is altered and the
        // operations are replaced. A failure here ends SetUp, and the test body is then skipped.
        ASSERT_TRUE(EsperarTrabajadores(20000));
        // The column of the SQL Server schema only.
        bd.Ejecutar("ALTER TABLE IdsConfiguracion ADD COLUMN Sincronizando INT");
        // Sincronizando is the mark of a run in progress: 0 is free and 1 is taken. Marca() reads
        // it back in the tests.
        bd.Ejecutar("INSERT INTO IdsConfiguracion (Usuario, Password, Licencia, Sincronizando) "
                    "VALUES ('juan', 'clave', 'cuenta1', 0)");
        central.Apuntar();
        central.Responder("wsSeguridad.asmx", "ValidaCredencialesUsuario",
            respuesta { 0, QString(), QStringLiteral("True") });
        // The internet check goes to the fake's local port, so a test can take the connection away
        // just by pointing it at a port where nobody listens.
        EstablecerDestinoInternet("127.0.0.1", quint16(central.Puerto()));
        EstablecerCredencialesServicio({ "cuenta1", "juan", "clave" });
        // Copied before any step is replaced, because OperacionesSincronizacion() hands out the
        // one shared object and TearDown needs the earlier operations to put back.
        guardadas = OperacionesSincronizacion();
        TOperacionesSincronizacion& op = OperacionesSincronizacion();
        // Each pair holds the address of a step inside the shared object, so the assignment
        // through the pointer replaces the step itself.
        for (auto [paso, nombre] : PasosGrabados())
            *paso = Grabar(nombre);
        // This step takes an argument and cannot go through Grabar. The argument is written into
        // the record, so a chain that asks for the wrong kind of update fails the comparison.
        op.ActualizaBaseCompleta = [this](bool completa) {
            Anotar(completa ? "ActualizaBaseCompleta true" : "ActualizaBaseCompleta false");
        };
        // The choices read at the start are the ones the end shows again.
        op.AlmacenarConfigPrimerLogin = [this] {
            Anotar("AlmacenarConfigPrimerLogin");
            TDatosConfiguracion elecciones;
            elecciones.Almacen = "Centro";
            return elecciones;
        };
        // Writes the warehouse it receives, so "FinalizarSincRapida Centro" in a chain proves that
        // the choices returned by AlmacenarConfigPrimerLogin travelled to the end of the run.
        op.FinalizarSincRapida = [this](const TDatosConfiguracion& elecciones) {
            Anotar("FinalizarSincRapida " + elecciones.Almacen);
        };
        // With false the session counts as online; the tests pass true to get the case without an
        // online session.
        CambiarSesion().ElegirConexion(false);
        // The state is shared and outlives the fixture. Beginning and ending a run leaves it with
        // none in progress, whatever the previous test did to it.
        EstadoSincronizacion().EmpezarSincronizacion();
        EstadoSincronizacion().TerminarSincronizacion();
    }

    void TearDown() override
    {
        // The recorders capture this fixture, so no worker may still be running one when the
        // operations are restored and the fixture is destroyed.
        ASSERT_TRUE(EsperarTrabajadores(20000));
        OperacionesSincronizacion() = guardadas;
        CambiarSesion().ElegirConexion(false);
        EstadoSincronizacion().EmpezarSincronizacion();
        EstadoSincronizacion().TerminarSincronizacion();
        // Several tests switch to engine 2; going back to 1 keeps that choice from leaking into
        // the next test.
        CargarMotorPrueba(1);
    }

    // Sale A-1 and return D10 of 15 May, neither sent yet, listed on their history screens as a
    // cashier consults them.
    void HistorialesDel15DeMayo()
    {
        // The sale takes the till and warehouse of the session, as the history screen lists it for
        // the current session. Enviado 0 is what leaves its "En Web" box unchecked.
        bd.Ejecutar(QStringLiteral(
            "INSERT INTO IdsPedidos (ID, Fecha, IdEstatus, Enviado, Pendiente, NumeroOrden, "
            "ImporteTotal, Serie, FolioVenta, IdCaja, IdAlmacen, IdEmpresa, ClaveMoneda) VALUES "
            "(1, '2026-05-15 09:00:00', '2', 0, '1', 'N1', 100, 'A', '1', %1, %2, 1, 'MXN')")
                        .arg(Sesion().CajaVenta().IdCaja)
                        .arg(Sesion().CajaVenta().IdAlmacen));
        // The return belongs to the returns till, read from CajaDevolucion() and not from
        // CajaVenta(), and EnviadoWeb 0 plays the part that Enviado has for the sale.
        bd.Ejecutar(QStringLiteral(
            "INSERT INTO IdsDevoluciones (IdEstatusDevolucion, IdEmpresa, FechaHoraAlta, "
            "EnviadoWeb, Serie, Folio, IdCaja, ImporteTotal) VALUES (2, %1, '2026-05-15 "
            "10:00:00', 0, 'D', 10, %2, 50)")
                        .arg(Sesion().IdEmpresaActual())
                        .arg(Sesion().CajaDevolucion().IdCaja));
        // Used as both the first and the last date of each query, and it must match the day in the
        // two inserts above, or the grids come back without the rows.
        const QDate dia(2026, 5, 15);
        TPaginaBusquedaArticulos* ventas = ventana.tbitemBusquedaArticulos;
        ventas->deFechaInicialHistorialVentas->setDate(dia);
        ventas->deFechaFinalHistorialVentas->setDate(dia);
        ventas->btnConsultarHisorialVentasClick();
        TPaginaHistorialDevoluciones* devoluciones = ventana.tbHistorialDevoluciones;
        devoluciones->deFechaInicialDevoluciones->setDate(dia);
        devoluciones->deFechaFinalDevoluciones->setDate(dia);
        devoluciones->spdbtnConsultarDevolucionesClick();
        // Fixes the starting point: both records are listed and unmarked, so an "En Web" seen
        // later can only come from the run under test.
        ASSERT_EQ(
            Filas(ventas->strgrdDetalleVentaHistorial, CDPedidos::HvFolio, CDPedidos::HvEnWeb),
            QStringList { "A-1|" });
        ASSERT_EQ(Filas(devoluciones->strgrdHistorialDevoluciones, 1, 6), QStringList { "D10|" });
    }

    // Each row of `grid` as its `texto` column, "|" and "En Web" when its `marca` column is
    // checked.
    static QStringList Filas(const QTableWidget* grid, int texto, int marca)
    {
        // With a text cell "A-1", an unchecked box gives "A-1|" and a checked one "A-1|En Web".
        // Both cells must exist in each row, since item() returns null for an empty cell.
        QStringList filas;
        for (int f = 0; f < grid->rowCount(); ++f)
            filas << grid->item(f, texto)->text() + u'|'
                    + (grid->item(f, marca)->checkState() == Qt::Checked ? "En Web" : "");
        return filas;
    }

    // The steps that share the plain void() signature, paired with the name they leave in the
    // record. A new step of that kind must be added here, or it keeps its own operation during the
    // tests and leaves no trace in the record. The steps with arguments or a result are set one by
    // one in SetUp.
    std::vector<std::pair<std::function<void()>*, const char*>> PasosGrabados()
    {
        TOperacionesSincronizacion& op = OperacionesSincronizacion();
        return { { &op.EnviarPedidosPendientes, "EnviarPedidosPendientes" },
            { &op.EnviarVentasAPosDemanda, "EnviarVentasAPosDemanda" },
            { &op.ActualizarVentasDesconectado, "ActualizarVentasDesconectado" },
            { &op.SincronizarDevolucionesAWeb, "SincronizarDevolucionesAWeb" },
            { &op.ActualizarCorteCajaPedidos, "ActualizarCorteCajaPedidos" },
            { &op.AgregarCorteCajaRetornaDatoAutomatico, "AgregarCorteCajaRetornaDatoAutomatico" },
            { &op.CargarConfiguracion, "CargarConfiguracion" },
            { &op.ValidarRegistrosLocalVSWeb, "ValidarRegistrosLocalVSWeb" },
            { &op.SincronizarCatalogosConDiferencias, "SincronizarCatalogosConDiferencias" },
            { &op.ObtenerGenerarBotonesMenu, "ObtenerGenerarBotonesMenu" } };
    }

    // Steps may run on worker threads while the test thread reads the list, so each addition takes
    // the lock.
    void Anotar(const QString& nombre)
    {
        QMutexLocker bloqueo(&mutex);
        llamadas.append(nombre);
    }

    // The name is copied into the returned function, which outlives this call; the fixture is held
    // by pointer, which is why TearDown takes the recorders out again.
    std::function<void()> Grabar(const QString& nombre)
    {
        return [this, nombre] { Anotar(nombre); };
    }

    // Returns a copy made under the lock, so the caller can compare it without holding the mutex.
    QStringList Llamadas()
    {
        QMutexLocker bloqueo(&mutex);
        return llamadas;
    }

    // The cast is not checked at run time: it relies on the window having created this member as a
    // TModalSincronizacionRapida.
    TModalSincronizacionRapida* Modal() const
    {
        return static_cast<TModalSincronizacionRapida*>(ventana.rectFondoSincRapida);
    }

    // Joins the mark of each configuration row. With the single row from SetUp it gives "0" or
    // "1"; a second row would give something like "0,0" and break the comparisons.
    QString Marca() const
    {
        return bd.Filas("SELECT Sincronizando FROM IdsConfiguracion").join(",");
    }

    // Runs a trigger and waits for its worker.
    void Correr(void (*trigger)())
    {
        // The trigger returns while its chain may still be running, so the checks that follow are
        // only meaningful after the wait. The function returns void because ASSERT_TRUE requires
        // it.
        trigger();
        ASSERT_TRUE(EsperarTrabajadores(20000));
    }

    // Members are destroyed in reverse order, so with the database declared before the window, the
    // window goes away while the database still exists.
    BaseDatosTemporal bd;
    TfrmTovanel ventana;
    FakeCentral central;
    // Collects the text of the messages shown. It is not emptied between runs in one test, so
    // loops compare counts or the accumulated list.
    ContestadorMensajes mensajes;
    TOperacionesSincronizacion guardadas;
    QMutex mutex;
    QStringList llamadas;
};

// One choice of the period list, the moment it is evaluated and the first and last instant
// expected. An empty optional means that the choice sets no dates.
struct CasoPeriodo : CasoTabla {
    const char* periodo;
    QDateTime ahora;
    std::optional<std::pair<QDateTime, QDateTime>> ventana;
};

// These must stay above the table that uses them: objects at namespace scope are initialised in
// the order they are defined.
const QDateTime Marzo15(QDate(2024, 3, 15), QTime(10, 0));
const QDateTime Marzo31(QDate(2024, 3, 31), QTime(18, 30));
// The custom start date, passed in each case. Only "Personalizado" may use it, so the other rows
// also prove that it is ignored there.
const QDate Marzo2(2024, 3, 2);

// The end is the current moment and the start keeps its time of day: 15 March 10:00 less a week is
// 8 March 10:00. A month before 31 March 18:30 has no 31st to land on, so it falls on 29 February,
// the last day of that month in 2024. The custom start is the exception and begins at 00:00.
const CasoPeriodo CasosPeriodo[] = {
    { { "UnaSemana" }, "Una Semana", Marzo15,
        std::pair { QDateTime(QDate(2024, 3, 8), QTime(10, 0)), Marzo15 } },
    { { "UnMesAlUltimoDiaDeFebreroBisiesto" }, "Un Mes", Marzo31,
        std::pair { QDateTime(QDate(2024, 2, 29), QTime(18, 30)), Marzo31 } },
    { { "UnMesMismoDia" }, "Un Mes", Marzo15,
        std::pair { QDateTime(QDate(2024, 2, 15), QTime(10, 0)), Marzo15 } },
    { { "PersonalizadoDesdeLaFechaInicial" }, "Personalizado", Marzo15,
        std::pair { QDateTime(Marzo2, QTime(0, 0)), Marzo15 } },
    { { "SeleccioneNoCambiaNada" }, "Seleccione..", Marzo15, std::nullopt },
};

class PeriodoSincronizacionTest : public ::testing::TestWithParam<CasoPeriodo> { };

TEST_P(PeriodoSincronizacionTest, VentanaDeVentasDelPeriodo)
{
    const CasoPeriodo& caso = GetParam();
    const auto ventana = VentanaPeriodoSincronizacion(caso.periodo, caso.ahora, Marzo2);
    ASSERT_EQ(ventana.has_value(), caso.ventana.has_value());
    // Both sides agree on having a value by now, so this guard keeps the case without dates from
    // reading an empty optional.
    if (ventana) {
        EXPECT_EQ(ventana->first, caso.ventana->first);
        EXPECT_EQ(ventana->second, caso.ventana->second);
    }
}

INSTANTIATE_TEST_SUITE_P(
    Periodos, PeriodoSincronizacionTest, ::testing::ValuesIn(CasosPeriodo), NombreCaso);

// The checks before a run, for each trigger that runs them.
enum class EFalla { SinInternet, SinSesionEnLinea, ServiciosCaidos, OtraCorrida };

// A trigger, the one check that fails for it and the message expected. The base holds the name
// that NombreCaso gives the test.
struct CasoRevision : CasoTabla {
    void (*trigger)();
    EFalla falla;
    const char* mensaje; // nullptr: none
};

const char* const SinInternet = "El sistema no cuenta con conexión a internet en este momento";
// Differs from SinInternet by "una" and the final full stop. The comparison is exact, so the two
// texts cannot be merged into one.
const char* const SinInternetVentas
    = "El sistema no cuenta con una conexión a internet en este momento.";
const char* const Credenciales = "Es necesario volver a iniciar sesión para validar credenciales.";
const char* const EnSegundoPlano
    = "No es posible realizar la acción solicitada en este momento ya que se encuentra "
      "ejecutándose una tarea de sincronización en segundo plano.";

// The same failure does not look the same everywhere: when the services are down, the quick run
// and the sales screen stop without a word, while the differences run shows a message. The
// internet text also depends on the trigger.
const CasoRevision CasosRevision[] = {
    { { "RapidaSinInternet" }, &spdbtnIniciarSincronizacionRapidaClick, EFalla::SinInternet,
        SinInternet },
    { { "RapidaServiciosCaidosCallada" }, &spdbtnIniciarSincronizacionRapidaClick,
        EFalla::ServiciosCaidos, nullptr },
    { { "RapidaOtraCorrida" }, &spdbtnIniciarSincronizacionRapidaClick, EFalla::OtraCorrida,
        EnSegundoPlano },
    { { "HistorialSinInternet" }, &spdbtnSincronizarVentasClick, EFalla::SinInternet,
        SinInternetVentas },
    { { "HistorialSinSesionEnLinea" }, &spdbtnSincronizarVentasClick, EFalla::SinSesionEnLinea,
        Credenciales },
    { { "HistorialOtraCorrida" }, &spdbtnSincronizarVentasClick, EFalla::OtraCorrida,
        EnSegundoPlano },
    { { "PantallaVentasSinInternet" }, &spdbtnSincronizarVentasPantallaVentasClick,
        EFalla::SinInternet, SinInternetVentas },
    { { "PantallaVentasServiciosCaidosCallada" }, &spdbtnSincronizarVentasPantallaVentasClick,
        EFalla::ServiciosCaidos, nullptr },
    { { "DevolucionesSinInternet" }, &spdbtnSincronizarDevHistorialClick, EFalla::SinInternet,
        "No se cuenta con internet para realizar esta acción" },
    { { "DevolucionesSinSesionEnLinea" }, &spdbtnSincronizarDevHistorialClick,
        EFalla::SinSesionEnLinea, Credenciales },
    { { "DiferenciasSinInternet" }, &spdbtnSincronizarDiferenciasClick, EFalla::SinInternet,
        SinInternet },
    { { "DiferenciasServiciosCaidos" }, &spdbtnSincronizarDiferenciasClick, EFalla::ServiciosCaidos,
        "No fue posible conectase con los servicios web en este moemnto." },
    { { "DiferenciasSinSesionEnLinea" }, &spdbtnSincronizarDiferenciasClick,
        EFalla::SinSesionEnLinea, Credenciales },
};

// Joins the common SetUp with a parameter. WithParamInterface is used because the fixture already
// derives from ::testing::Test.
class RevisionSincronizacionTest : public SincronizacionRapidaTest,
                                   public ::testing::WithParamInterface<CasoRevision> { };

TEST_P(RevisionSincronizacionTest, UnaRevisionFallidaDetieneLaCorridaSinTocarNada)
{
    const CasoRevision& caso = GetParam();
    // Started and then stopped to obtain a local port with nobody behind it. The main fake stays
    // up, so only the internet check is affected.
    FakeCentral apagado;
    apagado.Detener();
    switch (caso.falla) {
    case EFalla::SinInternet:
        EstablecerDestinoInternet("127.0.0.1", quint16(apagado.Puerto()));
        break;
    case EFalla::SinSesionEnLinea:
        CambiarSesion().ElegirConexion(true);
        break;
    case EFalla::ServiciosCaidos:
        // The internet check still passes, as its port answers; it is the credential call that
        // gets an HTTP 500.
        central.Fallar("wsSeguridad.asmx", "ValidaCredencialesUsuario", Fallo::Http500);
        break;
    case EFalla::OtraCorrida:
        // Raises the mark as another run would. The engine is switched to 2 so that the check of
        // the mark reads it from the test database.
        bd.Ejecutar("UPDATE IdsConfiguracion SET Sincronizando = 1");
        CargarMotorPrueba(2);
        break;
    }
    // Puts the modal in its confirmation state first, so the checks on its two buttons show that a
    // refused run leaves them usable.
    Modal()->AplicarEstado(EEstadoSincRapida::Confirmacion);
    Correr(caso.trigger);
    EXPECT_EQ(mensajes.Textos(), caso.mensaje ? QStringList { caso.mensaje } : QStringList());
    // Not even AlmacenarConfigPrimerLogin, the first step of the quick chain, may have run.
    EXPECT_EQ(Llamadas(), QStringList());
    EXPECT_FALSE(EstadoSincronizacion().SincronizacionEnProceso());
    EXPECT_FALSE(ventana.rectFondoProgressDialog->isVisible());
    EXPECT_TRUE(Modal()->spdbtnIniciarSincronizacionRapida->isEnabled());
    EXPECT_TRUE(Modal()->spdbtnCancelarSincronizacionRapida->isEnabled());
    EXPECT_TRUE(ventana.TabControl1->isEnabled());
    // A mark held by another run is not this run's to release, so it stays at 1; in the other
    // cases it was never taken.
    EXPECT_EQ(Marca(), caso.falla == EFalla::OtraCorrida ? "1" : "0");
}

INSTANTIATE_TEST_SUITE_P(
    Revisiones, RevisionSincronizacionTest, ::testing::ValuesIn(CasosRevision), NombreCaso);

TEST_F(SincronizacionRapidaTest, SincronizacionCompletaAbreLaConfirmacionYCancelarDevuelveLaPagina)
{
    TPaginaConfiguracion* config = ventana.tbitemConfPrincipal;
    ventana.TabControl1->setCurrentWidget(config);
    config->btnFocusSincronizacionCompleta->click();
    EXPECT_TRUE(Modal()->isVisible());
    EXPECT_TRUE(Modal()->Layout162->isVisible());
    EXPECT_TRUE(Modal()->spdbtnIniciarSincronizacionRapida->isEnabled());
    // The page under the modal is disabled while the confirmation is open, and cancelling has to
    // enable it again.
    EXPECT_FALSE(ventana.TabControl1->isEnabled());
    // isHidden() looks at the widget's own flag, whereas isVisible() also depends on each
    // ancestor. The former shows what was switched on the page regardless of what surrounds it.
    EXPECT_TRUE(config->spdbtnSincronizarConfig->isHidden());
    EXPECT_FALSE(config->findChild<QLabel*>("lblSincronizacionCompleta")->isHidden());
    EXPECT_FALSE(config->findChild<QLabel*>("lblGuardarConfiguracion")->isHidden());
    EXPECT_FALSE(config->findChild<QLabel*>("lblBuscarImagen")->isHidden());
    // While the modal is open, plain labels take the place of the focusable buttons; after
    // cancelling, the checks below expect the opposite arrangement.
    for (const char* foco : { "layFocusSincronizacionCompleta", "layFocusGuardarConfiguracion",
             "layFocusBuscarImagen" })
        EXPECT_TRUE(config->findChild<QWidget*>(foco)->isHidden()) << foco;

    Modal()->spdbtnCancelarSincronizacionRapida->click();
    EXPECT_TRUE(Modal()->isHidden());
    EXPECT_TRUE(ventana.TabControl1->isEnabled());
    EXPECT_FALSE(config->spdbtnSincronizarConfig->isHidden());
    EXPECT_TRUE(config->findChild<QLabel*>("lblSincronizacionCompleta")->isHidden());
    EXPECT_FALSE(config->findChild<QWidget*>("layFocusGuardarConfiguracion")->isHidden());
    EXPECT_TRUE(bd.LogOperaciones().contains("Se abrió modal sincronización completa"));
    EXPECT_TRUE(bd.LogOperaciones().contains("Se cerró modal de sincronización manual"));
}

TEST_F(SincronizacionRapidaTest, SinSesionEnLineaLaConfirmacionNoSeAbre)
{
    CambiarSesion().ElegirConexion(true);
    // Two ways into the confirmation, one from the settings page and one from the differences
    // summary. Each adds its own message, hence the same text twice at the end.
    for (QPushButton* boton : { ventana.tbitemConfPrincipal->spdbtnSincronizarConfig,
             ventana.recFondoDiferenciasCatalogos->btnrecSincCompletaDifLocalvsWeb }) {
        SCOPED_TRACE(boton->objectName().toStdString());
        boton->click();
        EXPECT_TRUE(Modal()->isHidden());
    }
    EXPECT_EQ(mensajes.Textos(), QStringList({ Credenciales, Credenciales }));
}

TEST_F(SincronizacionRapidaTest, ElResumenCedeSuLugarALaConfirmacion)
{
    ventana.MostrarModal(ventana.recFondoDiferenciasCatalogos);
    ventana.recFondoDiferenciasCatalogos->btnrecSincCompletaDifLocalvsWeb->click();
    EXPECT_TRUE(ventana.recFondoDiferenciasCatalogos->isHidden());
    EXPECT_TRUE(Modal()->isVisible());
    EXPECT_TRUE(Modal()->Layout160->isVisible());
    // The page stays disabled across the change of modal: closing the summary must not enable it
    // while the confirmation is open.
    EXPECT_FALSE(ventana.TabControl1->isEnabled());
}

TEST_F(SincronizacionRapidaTest, RapidaCorreLaCadenaCompletaYDevuelveLaPantalla)
{
    // Sets the period explicitly, so the run does not depend on a selection loaded from elsewhere.
    ventana.tbitemConfPrincipal->cmbPeriodoSincronizacion->setCurrentIndex(0);
    ventana.tbitemConfPrincipal->spdbtnSincronizarConfig->click();
    Modal()->spdbtnIniciarSincronizacionRapida->click();
    ASSERT_TRUE(EsperarTrabajadores(20000));
    // The choices are read first, the uploads go before the database update, and the recount and
    // the closing steps come last. The list is compared whole, so a missing, repeated or misplaced
    // step fails.
    EXPECT_EQ(Llamadas(),
        QStringList(
            { "AlmacenarConfigPrimerLogin", "EnviarPedidosPendientes", "EnviarVentasAPosDemanda",
                "ActualizarVentasDesconectado", "SincronizarDevolucionesAWeb",
                "ActualizarCorteCajaPedidos", "AgregarCorteCajaRetornaDatoAutomatico",
                "ActualizaBaseCompleta false", "CargarConfiguracion", "ValidarRegistrosLocalVSWeb",
                "FinalizarSincRapida Centro", "ObtenerGenerarBotonesMenu" }));
    EXPECT_EQ(mensajes.Textos().value(0), Terminada);
    EXPECT_TRUE(Modal()->isHidden());
    // The bar must have reached its maximum even though the modal is already hidden, which tells a
    // completed run from one that was merely closed.
    EXPECT_EQ(Modal()->ProgressBar1->value(), Modal()->ProgressBar1->maximum());
    EXPECT_TRUE(ventana.TabControl1->isEnabled());
    EXPECT_FALSE(ventana.tbitemConfPrincipal->spdbtnSincronizarConfig->isHidden());
    EXPECT_FALSE(EstadoSincronizacion().SincronizacionEnProceso());
    EXPECT_TRUE(bd.LogOperaciones().contains("Termina Proceso Sicronización Manual"));
}

// D10 takes back a unit of A-1's line, which the office never received (no office id): the quick
// synchronisation leaves it here and its end says so.
TEST_F(SincronizacionRapidaTest, RapidaNombraLaDevolucionQueEsperaSuVenta)
{
    HistorialesDel15DeMayo();
    bd.Ejecutar("INSERT INTO IdsPedidosDetalle (ID, IDPEd, IDPRoducto, Cantidad, IDPEdidoDetalle) "
                "VALUES (11, 1, 7, 1, 0)");
    // The local id is read from the return just inserted, since the database assigns it. The 11 is
    // the sale line added above, and through it the return leads back to sale A-1.
    bd.Ejecutar("INSERT INTO IdsDevolucionesDetalle (IdDevolucion, IdProducto, Cantidad, "
                "IdDetallePedido) SELECT IdDevolucionLocal, 7, 1, 11 FROM IdsDevoluciones");
    ventana.tbitemConfPrincipal->cmbPeriodoSincronizacion->setCurrentIndex(0);

    Correr(&spdbtnIniciarSincronizacionRapidaClick);

    // The upload step is a recorder here and changes no row, so the notice has to come from what
    // is stored. It writes series and folio with a hyphen, D-10, while the history grid shows D10.
    EXPECT_EQ(mensajes.Textos().value(0),
        Terminada
            + "\n\nDevoluciones que no se enviaron a la oficina central:\nD-10: su venta A-1 "
              "aún no está en la oficina: Sincronizar Ventas");
    EXPECT_TRUE(Llamadas().contains("SincronizarDevolucionesAWeb"));
}

TEST_F(SincronizacionRapidaTest, SiUnEnvioApagaLaContinuacionLosPasosSiguientesNoCorren)
{
    // Replaces the recorder with one that also stops the synchronisation, as an upload that
    // decides not to go on would do.
    OperacionesSincronizacion().EnviarVentasAPosDemanda = [this] {
        Anotar("EnviarVentasAPosDemanda");
        EstadoSincronizacion().DetenerSincronizacion();
    };
    ventana.tbitemConfPrincipal->cmbPeriodoSincronizacion->setCurrentIndex(0);
    Correr(&spdbtnIniciarSincronizacionRapidaClick);
    // The four upload steps after the stop and ActualizaBaseCompleta are missing, but the
    // configuration, the recount and the closing steps still run, so the screen is given back in
    // the usual way.
    EXPECT_EQ(Llamadas(),
        QStringList({ "AlmacenarConfigPrimerLogin", "EnviarPedidosPendientes",
            "EnviarVentasAPosDemanda", "CargarConfiguracion", "ValidarRegistrosLocalVSWeb",
            "FinalizarSincRapida Centro", "ObtenerGenerarBotonesMenu" }));
    EXPECT_EQ(mensajes.Textos().value(0), Terminada);
    EXPECT_FALSE(EstadoSincronizacion().SincronizacionEnProceso());
}

// The expected steps are kept as one comma-separated text that the tests split, so there must be
// no spaces around the commas.
struct CasoEnvio : CasoTabla {
    void (*trigger)();
    const char* pasos;
    const char* inicio; // the log lines that frame the run
    const char* fin;
};

// Both sales triggers run the same five steps and differ in their log lines; the returns trigger
// runs a single step. None of them includes the steps that read or close the configuration
// choices.
const CasoEnvio CasosEnvio[] = {
    { { "Historial" }, &spdbtnSincronizarVentasClick,
        "EnviarPedidosPendientes,EnviarVentasAPosDemanda,ActualizarVentasDesconectado,"
        "ActualizarCorteCajaPedidos,AgregarCorteCajaRetornaDatoAutomatico",
        "Inicia Proceso Sincronización Manual", "Termina Proceso Sincronización Manual" },
    { { "PantallaVentas" }, &spdbtnSincronizarVentasPantallaVentasClick,
        "EnviarPedidosPendientes,EnviarVentasAPosDemanda,ActualizarVentasDesconectado,"
        "ActualizarCorteCajaPedidos,AgregarCorteCajaRetornaDatoAutomatico",
        "Inicia Proceso Sincronización Manual Pantalla Ventas",
        "Termina Proceso Sincronización Manual Pantalla Ventas" },
    { { "Devoluciones" }, &spdbtnSincronizarDevHistorialClick, "SincronizarDevolucionesAWeb",
        "Inicia Proceso Sincronización Manual Devoluciones",
        "Termina Proceso Sincronización Manual Devolucione" },
};

class EnvioSincronizacionTest : public SincronizacionRapidaTest,
                                public ::testing::WithParamInterface<CasoEnvio> { };

TEST_P(EnvioSincronizacionTest, CorreSusPasosLiberaLaMarcaYTermina)
{
    const CasoEnvio& caso = GetParam();
    CargarMotorPrueba(2); // the mark's SQL runs here on the encrypted file
    HistorialesDel15DeMayo();
    QString marcaDurante;
    // Each upload marks what it sent, as the real one does.
    auto vigilar = [this, &marcaDurante](const QString& nombre, const char* marcar) {
        // The local marcaDurante is captured by reference, which holds because Correr waits for
        // the worker before the test goes on. The mark is read from inside the step, the only
        // moment at which it should be 1.
        return [this, &marcaDurante, nombre, marcar] {
            marcaDurante = Marca();
            bd.Ejecutar(marcar);
            Anotar(nombre);
        };
    };
    // One watched step for sales and one for returns, so whichever trigger is tested, its chain
    // passes through exactly one of them and fills marcaDurante.
    OperacionesSincronizacion().ActualizarVentasDesconectado = vigilar(
        "ActualizarVentasDesconectado", "UPDATE IdsPedidos SET Enviado = 1, Pendiente = '0'");
    OperacionesSincronizacion().SincronizarDevolucionesAWeb
        = vigilar("SincronizarDevolucionesAWeb", "UPDATE IdsDevoluciones SET EnviadoWeb = 1");
    Correr(caso.trigger);
    EXPECT_EQ(Llamadas(), QString(caso.pasos).split(','));
    EXPECT_EQ(marcaDurante, "1");
    EXPECT_EQ(Marca(), "0");
    EXPECT_EQ(mensajes.Textos(), QStringList({ Terminada }));
    EXPECT_TRUE(Modal()->isHidden());
    // The modal is hidden, so isVisible() would be false for anything inside it. isVisibleTo()
    // asks whether the panel would show if the modal did, that is, whether it is ready for the
    // next opening.
    EXPECT_TRUE(Modal()->Layout160->isVisibleTo(Modal()));
    EXPECT_TRUE(ventana.TabControl1->isEnabled());
    EXPECT_FALSE(EstadoSincronizacion().SincronizacionEnProceso());
    EXPECT_FALSE(ventana.rectFondoProgressDialog->isVisible());
    EXPECT_TRUE(bd.LogOperaciones().contains(caso.inicio));
    EXPECT_TRUE(bd.LogOperaciones().contains(caso.fin));
    // The history the upload was started from lists again what is stored: its one record, now
    // sent; the other keeps what it showed.
    const QString ventas = caso.trigger == &spdbtnSincronizarVentasClick ? "A-1|En Web" : "A-1|";
    // The sales-screen trigger also marks the sale as sent in the database, yet neither history
    // grid is listed again, so that case expects "A-1|" and "D10|".
    const QString devoluciones
        = caso.trigger == &spdbtnSincronizarDevHistorialClick ? "D10|En Web" : "D10|";
    EXPECT_EQ(Filas(ventana.tbitemBusquedaArticulos->strgrdDetalleVentaHistorial,
                  CDPedidos::HvFolio, CDPedidos::HvEnWeb),
        QStringList { ventas });
    EXPECT_EQ(Filas(ventana.tbHistorialDevoluciones->strgrdHistorialDevoluciones, 1, 6),
        QStringList { devoluciones });
}

// While an upload runs, a second start of it or of any other upload (a button, its twin, a
// repeated key) does nothing: every step runs once.
TEST_P(EnvioSincronizacionTest, OtroArranqueMientrasCorreNoRepiteNingunPaso)
{
    const CasoEnvio& caso = GetParam();
    const QStringList pasos = QString(caso.pasos).split(',');
    TOperacionesSincronizacion& op = OperacionesSincronizacion();
    // Picks the step that opens the chain under test, to hold the run at its very beginning.
    std::function<void()>* primero = pasos.first() == "SincronizarDevolucionesAWeb"
        ? &op.SincronizarDevolucionesAWeb
        : &op.EnviarPedidosPendientes;
    // Two signals between threads: the step raises dentro when it has been entered and then waits
    // until the test raises soltar. They are atomic because each is written on one thread and read
    // on another.
    std::atomic<bool> dentro = false;
    std::atomic<bool> soltar = false;
    *primero = [this, &dentro, &soltar, nombre = pasos.first()] {
        dentro = true;
        while (!soltar)
            std::this_thread::sleep_for(std::chrono::milliseconds(2));
        Anotar(nombre);
    };

    caso.trigger();
    // The further starts only prove something once the first run is known to be inside its step.
    ASSERT_TRUE(EsperarHasta([&dentro] { return dentro.load(); }, 20000));
    // Tries each upload trigger, the running one included, and then the running one once more.
    // They must return at once, as the first run is still held.
    for (const CasoEnvio& otro : CasosEnvio)
        otro.trigger();
    caso.trigger();
    // Must come before the wait, since the held step cannot finish without it.
    soltar = true;
    ASSERT_TRUE(EsperarTrabajadores(20000));

    EXPECT_EQ(Llamadas(), pasos);
}

INSTANTIATE_TEST_SUITE_P(
    Envios, EnvioSincronizacionTest, ::testing::ValuesIn(CasosEnvio), NombreCaso);

// The keyboard twin of each sales button, found by its name, runs its button's chain.
TEST_F(SincronizacionRapidaTest, ElGemeloDeTecladoCorreLaCadenaDeSuBoton)
{
    const QStringList pasos { "EnviarPedidosPendientes", "EnviarVentasAPosDemanda",
        "ActualizarVentasDesconectado", "ActualizarCorteCajaPedidos",
        "AgregarCorteCajaRetornaDatoAutomatico" };
    struct Caso {
        const char* gemelo;
        QWidget* pantalla;
        const char* inicio;
    };
    const Caso casos[] = {
        { "btnFocusSincronizarVentasHistorial", ventana.tbitemBusquedaArticulos,
            "Inicia Proceso Sincronización Manual" },
        { "btnFocusSincronizarVentas", ventana.tbitemMainPos,
            "Inicia Proceso Sincronización Manual Pantalla Ventas" },
    };
    // The messages accumulate over the loop, so the closing text is expected once after the first
    // twin and twice after the second.
    int corridas = 0;
    for (const Caso& caso : casos) {
        SCOPED_TRACE(caso.gemelo);
        // Cleared without the lock, which is fine only because the workers of the previous round
        // have already finished.
        llamadas.clear();
        ventana.TabControl1->setCurrentWidget(caso.pantalla);
        // Looked up by object name under its own screen; the null check stops the test before the
        // click if the name has changed.
        auto* gemelo = caso.pantalla->findChild<QPushButton*>(caso.gemelo);
        ASSERT_NE(gemelo, nullptr);
        gemelo->click();
        ASSERT_TRUE(EsperarTrabajadores(20000));
        EXPECT_EQ(Llamadas(), pasos);
        EXPECT_EQ(mensajes.Textos().count(Terminada), ++corridas);
        EXPECT_TRUE(bd.LogOperaciones().contains(caso.inicio));
        EXPECT_TRUE(Modal()->isHidden());
        EXPECT_TRUE(ventana.TabControl1->isEnabled());
    }
}

// How each trigger reports an exception: the text shown to the user, if there is one, and the text
// that must be found in the exception log.
struct CasoExcepcion : CasoTabla {
    void (*trigger)();
    const char* mensaje; // nullptr: none shown
    const char* log;
};

// The sales-screen trigger logs the bare exception text and shows nothing, while the others put
// the exception type in front and show a message too.
const CasoExcepcion CasosExcepcion[] = {
    { { "Rapida" }, &spdbtnIniciarSincronizacionRapidaClick, "std::runtime_error Error : sin disco",
        "std::runtime_error Error Sinc. Rápida: sin disco" },
    { { "Historial" }, &spdbtnSincronizarVentasClick, "std::runtime_error Error : sin disco",
        "std::runtime_error Error sinc. rápida : sin disco" },
    { { "PantallaVentas" }, &spdbtnSincronizarVentasPantallaVentasClick, nullptr,
        "Ocurrio un error en la sincronización manual: sin disco" },
    { { "Devoluciones" }, &spdbtnSincronizarDevHistorialClick,
        "std::runtime_error Error : sin disco",
        "std::runtime_error Error sinc. rápida : sin disco" },
};

class ExcepcionSincronizacionTest : public SincronizacionRapidaTest,
                                    public ::testing::WithParamInterface<CasoExcepcion> { };

TEST_P(ExcepcionSincronizacionTest, TrasUnaExcepcionLaPantallaVuelveYLaMarcaSeLibera)
{
    const CasoExcepcion& caso = GetParam();
    CargarMotorPrueba(2);
    // Given to the first step of the sales and quick chains and to the only step of the returns
    // chain, so each trigger meets the exception.
    auto fallar = [] { throw std::runtime_error("sin disco"); };
    OperacionesSincronizacion().EnviarPedidosPendientes = fallar;
    OperacionesSincronizacion().SincronizarDevolucionesAWeb = fallar;
    ventana.tbitemConfPrincipal->cmbPeriodoSincronizacion->setCurrentIndex(0);
    // Opens the confirmation for each case, even for triggers that do not start from it. That
    // disables the page and hides the button, so the checks on both show a real return to normal.
    ventana.tbitemConfPrincipal->spdbtnSincronizarConfig->click();
    Correr(caso.trigger);
    EXPECT_EQ(mensajes.Textos(), caso.mensaje ? QStringList { caso.mensaje } : QStringList());
    EXPECT_TRUE(bd.LogExcepciones().contains(caso.log)) << bd.LogExcepciones().toStdString();
    // The exception cuts the chain short, but the mark still has to be released, or the following
    // runs would be refused as if another were in progress.
    EXPECT_EQ(Marca(), "0");
    EXPECT_FALSE(EstadoSincronizacion().SincronizacionEnProceso());
    EXPECT_TRUE(Modal()->isHidden());
    EXPECT_TRUE(ventana.TabControl1->isEnabled());
    EXPECT_FALSE(ventana.tbitemConfPrincipal->spdbtnSincronizarConfig->isHidden());
    EXPECT_FALSE(ventana.rectFondoProgressDialog->isVisible());
}

INSTANTIATE_TEST_SUITE_P(
    Excepciones, ExcepcionSincronizacionTest, ::testing::ValuesIn(CasosExcepcion), NombreCaso);

TEST_F(SincronizacionRapidaTest, DiferenciasReparaRecuentaYTerminaSinMarca)
{
    CargarMotorPrueba(2);
    ventana.MostrarModal(ventana.recFondoDiferenciasCatalogos);
    ventana.recFondoDiferenciasCatalogos->spdbtnSincronizarDiferencias->click();
    ASSERT_TRUE(EsperarTrabajadores(20000));
    // The repair comes first, then the configuration is loaded and the catalogues are counted
    // again, so the recount sees the repaired data. No upload step belongs to this chain.
    EXPECT_EQ(Llamadas(),
        QStringList({ "SincronizarCatalogosConDiferencias", "CargarConfiguracion",
            "ValidarRegistrosLocalVSWeb" }));
    EXPECT_EQ(mensajes.Textos(), QStringList({ Terminada }));
    EXPECT_TRUE(ventana.recFondoDiferenciasCatalogos->isHidden());
    EXPECT_TRUE(Modal()->isHidden());
    EXPECT_TRUE(ventana.TabControl1->isEnabled());
    EXPECT_EQ(Marca(), "0");
}

TEST_F(SincronizacionRapidaTest, AvisoDeVentasPendientes)
{
    TModalCatalogoDinamico* pago = ventana.tbitemMainPos->trectCatalogoDinamico;
    QWidget* aviso = pago->recVentasPendientes;
    // The ampersand makes the next letter the button's keyboard shortcut, Alt+A and Alt+C here, so
    // it is part of what is checked.
    EXPECT_EQ(pago->spdbtnAceptarModalVentasPendientes->text(), "&Aceptar");
    EXPECT_EQ(pago->spdbtnCancelarModalVentasPendientes->text(), "&Cancelar");
    ventana.TabControl1->setCurrentWidget(ventana.tbitemMainPos);

    struct Caso {
        const char* nombre;
        QPushButton* boton;
        QStringList pasos;
        QStringList mensajes;
    };
    const Caso casos[] = {
        { "Cancelar", pago->spdbtnCancelarModalVentasPendientes, {}, {} },
        { "Aceptar", pago->spdbtnAceptarModalVentasPendientes,
            { "EnviarPedidosPendientes", "EnviarVentasAPosDemanda", "ActualizarVentasDesconectado",
                "ActualizarCorteCajaPedidos", "AgregarCorteCajaRetornaDatoAutomatico" },
            { Terminada } },
    };
    for (const Caso& caso : casos) {
        SCOPED_TRACE(caso.nombre);
        llamadas.clear();
        // Disables the page by hand to stand for the moment when the notice appears. Both answers
        // must enable it again, including the one that sends nothing.
        ventana.TabControl1->setEnabled(false);
        pago->MostrarAvisoVentasPendientes();
        ASSERT_TRUE(aviso->isVisible());
        caso.boton->click();
        ASSERT_TRUE(EsperarTrabajadores(20000));
        EXPECT_TRUE(aviso->isHidden());
        EXPECT_TRUE(ventana.TabControl1->isEnabled());
        EXPECT_EQ(Llamadas(), caso.pasos);
    }
    // The list covers both rounds: cancelling adds no message, and accepting adds the closing one.
    EXPECT_EQ(mensajes.Textos(), QStringList({ Terminada }));
}

// A sale stored while the automatic upload was off goes up with the sales-history button, over
// the program's own upload steps; a second run sends nothing again.
class SincronizarVentasHistorialTest : public EnvioVentaTest {
protected:
    void SetUp() override
    {
        // The base fixture goes first, because the sale updated below and the central service it
        // talks to come from it.
        EnvioVentaTest::SetUp();
        bd.Ejecutar("UPDATE IdsPedidos SET Pendiente = 1");
        central.Responder("wsSeguridad.asmx", "ValidaCredencialesUsuario",
            respuesta { 0, QString(), QStringLiteral("True") });
        EstablecerDestinoInternet("127.0.0.1", quint16(central.Puerto()));
        CambiarSesion().ElegirConexion(false);
        // Same reset as in the other fixture: the shared state starts with no run in progress.
        EstadoSincronizacion().EmpezarSincronizacion();
        EstadoSincronizacion().TerminarSincronizacion();
    }

    ContestadorMensajes mensajes;
};

TEST_F(SincronizarVentasHistorialTest, SubeLaVentaPendienteUnaSolaVez)
{
    // The second round repeats the click with the sale already sent, and the same expectations
    // hold for both rounds.
    for (int corrida = 1; corrida <= 2; ++corrida) {
        SCOPED_TRACE(corrida);
        ventana.tbitemBusquedaArticulos->spdbtnSincronizarVentas->click();
        ASSERT_TRUE(EsperarTrabajadores(30000));
        EXPECT_EQ(Central(), QStringList({ "7001,vigente,linea 11,linea 12,pago 500" }));
        EXPECT_EQ(Marcas(), "1 7001 0");
        // Stays at 1 after the second round, which shows that the sale was not sent again; the
        // unchanged central record alone could also result from a repeated call.
        EXPECT_EQ(Llamadas("AgregarPedidoIntegrado2"), 1);
        // The second run has nothing to send but still finishes normally, so the closing message
        // appears once per round.
        EXPECT_EQ(mensajes.Textos().count(Terminada), corrida);
    }
    EXPECT_FALSE(EstadoSincronizacion().SincronizacionEnProceso());
}

}
