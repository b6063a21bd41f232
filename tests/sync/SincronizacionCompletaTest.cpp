/*
 * Checks the full synchronisation: which downloads run, what they receive, and what becomes of the
 * stored rows, the last-run stamp and the state flags when something fails.
 * ActualizaBaseCompletaCon takes a list of steps, so most tests pass small recording downloads in
 * place of the real ones. Two kinds of failure are kept apart: a download that marks an error and
 * returns lets the run go on and keep its rows, while an exception that leaves a step undoes the
 * whole run. The last group runs the real product download against a fake central service.
 */
#include "sync/SincronizacionCompleta.h"

#include "core/AvanceDescarga.h"
#include "core/BaseDatosTemporal.h"
#include "core/EstacionPrueba.h"
#include "core/database/TransaccionBD.h"
#include "core/downloads/EstadoSincronizacion.h"
#include "platform/rtl/Reloj.h"
#include "platform/ui/Mensajes.h"
#include "products/LNProductos.h"
#include "products/ProductosPrueba.h"
#include "sales/AjustesCaptura.h"
#include "sales/CapturaVenta.h"
#include "shell/login/Login.h"
#include "shell/settings/PaginaConfiguracion.h"
#include "shell/unidadTovanel.h"
#include "sync/CDControl.h"
#include "sync/PasosSincronizacion.h"

#include "support/Casos.h"
#include "support/ImpresionQt.h"
#include "support/SesionPrueba.h"

#include <QLabel>
#include <QRegularExpression>

#include <stdexcept>

#include <gtest/gtest.h>

namespace {

// Half an hour after the stored stamp, so a stamp that moved (10:30) and one that stayed (10:00)
// are easy to tell apart.
const QDateTime Inicio(QDate(2024, 3, 1), QTime(10, 30, 0));

// A run with its clock fixed at Inicio, a stamp of 01/03/2024 10:00:00 and a log of what every
// download received. As the first sign-in does, the synchronisation panel is shown around the
// run (raising OperacionEnCurso) and hidden after it.
class SincronizacionCompletaTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        bd.Abrir();
        FijarReloj(Inicio);
        CDControl::AgregarUltimaFechaHoraSincronizacion(
            CDControl::ClaveUltimaSincronizacion, 0, "01/03/2024 10:00:00");
        MostrarPanelSincronizacion(true);
    }
    // The fixed clock and the operation flag are not members of the fixture, so they are put back
    // here or they would reach the next test.
    void TearDown() override
    {
        MostrarPanelSincronizacion(false);
        RestablecerReloj();
    }

    // Gives an empty text when there is no stamp row.
    QString Sello() const
    {
        return CDControl::ObtenerValorFechaSincronizacion(CDControl::ClaveUltimaSincronizacion);
    }

    // A download that records its name and arguments, stores a country row named after it and
    // then does `despues`.
    std::function<void(bool, const QDateTime&)> Grabar(
        const QString& nombre, std::function<void()> despues = {})
    {
        // The call is logged in memory and its row stored before despues runs. A download that
        // throws therefore remains in llamadas while its row can be rolled back, which lets a test
        // tell "ran and was undone" from "never ran".
        return [this, nombre, despues](bool completa, const QDateTime& desde) {
            llamadas.append(nombre + (completa ? " completa " : " parcial ")
                + desde.toString("dd/MM/yyyy HH:mm:ss"));
            // The log's size after the append serves as the id: 1 for the first call, 2 for the
            // second. Ids do not repeat within a test, and sorting by them gives the order of the
            // calls.
            bd.Ejecutar(QString("INSERT INTO idsPaises (IdPais, Nombre) VALUES (%1, '%2')")
                            .arg(llamadas.size())
                            .arg(nombre));
            if (despues)
                despues();
        };
    }

    QStringList Paises() const { return bd.Filas("SELECT Nombre FROM idsPaises ORDER BY IdPais"); }

    // Declared before the window, so the database exists when the window is built and is destroyed
    // after it.
    BaseDatosTemporal bd;
    TfrmTovanel ventana;
    ContestadorMensajes mensajes;
    QStringList llamadas;
};

// Compares names, argument kinds and positions in one go, so moving a step fails as surely as
// dropping one.
TEST(PasosSincronizacionTest, VeinticincoPasosEnOrdenConSusArgumentos)
{
    using enum TArgumentosPaso;
    // Only products and customers take the since date; the others take the complete flag or
    // nothing.
    const std::vector<std::pair<QString, TArgumentosPaso>> esperados = {
        { "LNConfiguraciones.InsertarDatosConfiguraciones", Completa },
        { "LNAlmacenes.InsertarDatosAlmacenes", Completa },
        { "LNEstatusDevolucion.InsertarDatosEstatusDevolucion", Completa },
        { "LNRazonDevoluciones.InsertarDatosRazonDevoluciones", Completa },
        { "LNPaises.InsertarDatosPaises", Completa },
        { "LNEstatusClientes.InsertarDatosEstatusClientes", Completa },
        { "LNCategoriaPrecios.InsertarDatosCategoriaPrecios", Completa },
        { "LNCategoriaClientes.InsertarDatosCategoriaClientes", Completa },
        { "LNInformacionVendedor.InsertarDatosInformacionVendedor", Completa },
        { "LNUsuariosGerente.ActualizarUsuariosGerente", Ninguno },
        { "LNVendedores.ActualizarVendedores", Ninguno },
        { "LNConfiguracionTicket.InsertarDatosConfiguracionTicket", Completa },
        { "LNCategoriasProductos.ActualizarCategoriasProductos", Ninguno },
        { "LNCategoriasHorarios.ActualizarCategoriasHorarios", Ninguno },
        { "LNConceptosSkims.ActualizarConceptosSkims", Ninguno },
        { "LNMonedas.ActualizarMonedas", Ninguno },
        { "LNTiposCambios.ActualizarTiposCambio", Ninguno },
        { "LNProductos.InsertarDatosProductos", CompletaYDesde },
        { "LNGenerales.ActualizarGenerales", Ninguno },
        { "LNClientes.InsertarDatosClientes", CompletaYDesde },
        { "LNZonas.InsertarDatosZonas", Completa },
        { "LNEstatusPedido.InsertarDatosEstatusPedido", Completa },
        { "LNMetodosPago.InsertarDatosMetodosPago", Completa },
        { "LNFormasPago.InsertarDatosFormasPago", Completa },
        { "LNPermisos.InsertarDatosPermisos", Ninguno },
    };
    std::vector<std::pair<QString, TArgumentosPaso>> pasos;
    for (const TPasoSincronizacion& paso : PasosSincronizacion())
        pasos.emplace_back(QString::fromLatin1(paso.Nombre), paso.Argumentos);
    EXPECT_EQ(pasos, esperados);
}

// The since date is the stamp less five minutes. The first run starts from 10:00 and passes 09:55;
// it succeeds and moves the stamp to 10:30, so the second run passes 10:25. The step without a
// function is skipped in both runs and raises no message.
TEST_F(SincronizacionCompletaTest, CadaPasoRecibeSoloSusArgumentosYElVacioSeSalta)
{
    std::vector<QString> recibidos;
    const std::vector<TPasoSincronizacion> pasos = {
        PasoSimple("Simple", [&] { recibidos.push_back("simple"); }),
        PasoCompleta("Vacio", {}),
        PasoCompleta("Completa",
            [&](bool completa) { recibidos.push_back(completa ? "completa" : "parcial"); }),
        PasoDesde("Desde",
            [&](bool completa, const QDateTime& desde) {
                recibidos.push_back(
                    (completa ? "completa " : "parcial ") + desde.toString("dd/MM/yyyy HH:mm:ss"));
            }),
    };

    ActualizaBaseCompletaCon(true, pasos);
    ActualizaBaseCompletaCon(false, pasos);

    const std::vector<QString> esperados = { "simple", "completa", "completa 01/03/2024 09:55:00",
        "simple", "parcial", "parcial 01/03/2024 10:25:00" };
    EXPECT_EQ(recibidos, esperados);
    EXPECT_EQ(mensajes.Textos(), QStringList());
}

// The sale keeps reading the price 100 while the run is under way, even after the row has changed
// to 120. The cached products are renewed once the run is over, and the next read gives 120.
TEST_F(SincronizacionCompletaTest, LaVentaLeeDeNuevoLosProductosDescargados)
{
    IniciarSesionPrueba(1);
    InvalidarCacheCaptura();
    bd.Ejecutar("INSERT INTO IdsArticulos (ID, CIDProducto, Codigo, Precio1, IdEmpresa) VALUES "
                "(11, 11, 'P11', 100, 1)");
    const double antes = ProductoCaptura(11).PrecioUnitario;
    double durante = 0;
    const std::vector<TPasoSincronizacion> pasos = { PasoSimple("Productos", [&] {
        bd.Ejecutar("UPDATE IdsArticulos SET Precio1 = 120 WHERE CIDProducto = 11");
        // Read inside the step, after the update, to show that the run in progress does not yet
        // change what the sale sees.
        durante = ProductoCaptura(11).PrecioUnitario;
    }) };

    ActualizaBaseCompletaCon(true, pasos);

    EXPECT_EQ(antes, 100);
    EXPECT_EQ(durante, 100);
    EXPECT_EQ(ProductoCaptura(11).PrecioUnitario, 120);
    InvalidarCacheCaptura();
}

// The step moves the clock on 600 seconds, to 10:40, yet the stamp must be 10:30. Changes made
// centrally while the run was downloading would otherwise fall before the next since date and be
// missed.
TEST_F(SincronizacionCompletaTest, ElSelloEsLaHoraDeInicioYLasEtiquetasLoMuestran)
{
    const std::vector<TPasoSincronizacion> pasos = {
        PasoDesde("Productos", Grabar("Productos", [] { FijarReloj(Inicio.addSecs(600)); })),
    };
    // An earlier run whose download failed left the error mark and the stamp.
    ActualizaBaseCompletaCon(
        false, { PasoDesde("Paises", [](bool, const QDateTime&) { MarcarErrorDescarga(); }) });
    ASSERT_TRUE(EstadoSincronizacion().ErrorDescarga());
    ASSERT_EQ(Sello(), "01/03/2024 10:00:00");

    ActualizaBaseCompletaCon(false, pasos);

    EXPECT_EQ(Sello(), "01/03/2024 10:30:00");
    // The mark left by the earlier run is cleared by this good one.
    EXPECT_FALSE(EstadoSincronizacion().ErrorDescarga());
    EXPECT_TRUE(EstadoSincronizacion().OperacionEnCurso())
        << "the caller clears it after a success";
    EXPECT_TRUE(ventana.tbitemConfPrincipal->lblFechaUltimaSincConfiguracion->text().startsWith(
        "Última sincronización: 01/03/2024 10:30:00"));
    EXPECT_EQ(Paises(), QStringList { "Productos" });
}

// Tells apart the two outcomes of a marked error, according to whether the failing download
// depends on the stamp.
struct CasoFalla : CasoTabla {
    bool porDesde; // the failing download works by the since stamp
    const char* sello; // the stamp after the run
};

const CasoFalla casosFalla[] = {
    { { "DescargaPorFechaConservaElSello" }, true, "01/03/2024 10:00:00" },
    { { "OtraDescargaAvanzaElSello" }, false, "01/03/2024 10:30:00" },
};

class FallaDescargaTest : public SincronizacionCompletaTest,
                          public ::testing::WithParamInterface<CasoFalla> { };

// A failing download that works by date holds the stamp at 10:00, so the next run asks for the
// same changes again; with a stamp of 10:30 it would ask from 10:25 on. Another kind of download
// does not use the stamp and lets it move. In both cases the steps before and after keep their
// rows and no message is shown.
TEST_P(FallaDescargaTest, ElRestoSeGuardaYErrorDescargaQuedaMarcado)
{
    const auto fallar = [] { MarcarErrorDescarga(); };
    // Grabar returns a function of two arguments; the small lambdas adapt it to steps that take
    // none or just the complete flag.
    std::vector<TPasoSincronizacion> pasos = {
        PasoSimple("Antes", [g = Grabar("Antes")] { g(false, {}); }),
        GetParam().porDesde
            ? PasoDesde("Falla", Grabar("Falla", fallar))
            : PasoCompleta("Falla", [g = Grabar("Falla", fallar)](bool c) { g(c, {}); }),
        PasoDesde("Despues", Grabar("Despues")),
    };

    ActualizaBaseCompletaCon(false, pasos);

    EXPECT_EQ(Sello(), QString(GetParam().sello));
    EXPECT_EQ(Paises(), (QStringList { "Antes", "Falla", "Despues" }));
    EXPECT_TRUE(EstadoSincronizacion().ErrorDescarga());
    EXPECT_EQ(mensajes.Textos(), QStringList());
}

INSTANTIATE_TEST_SUITE_P(Casos, FallaDescargaTest, ::testing::ValuesIn(casosFalla), NombreCaso);

struct CasoSelloIlegible : CasoTabla {
    const char* sello; // nullptr: no stamp row
};

const CasoSelloIlegible casosSello[] = {
    { { "SinFila" }, nullptr },
    { { "TextoQueNoEsFecha" }, "ayer" },
    { { "Vacio" }, "" },
};

class SelloIlegibleTest : public SincronizacionCompletaTest,
                          public ::testing::WithParamInterface<CasoSelloIlegible> { };

// The stamp is read before any step runs, and a complete run needs it as well: with a missing,
// empty or non-date stamp no download is called.
TEST_P(SelloIlegibleTest, NadaSeDescargaYElErrorSeMuestra)
{
    // SetUp stored a valid stamp, which has to go before the case's own value is added, or before
    // none is.
    CDControl::EliminarValorFechaSincronizacion(CDControl::ClaveUltimaSincronizacion);
    if (GetParam().sello)
        CDControl::AgregarUltimaFechaHoraSincronizacion(
            CDControl::ClaveUltimaSincronizacion, 0, GetParam().sello);

    ActualizaBaseCompletaCon(true, { PasoDesde("Productos", Grabar("Productos")) });

    EXPECT_EQ(llamadas, QStringList());
    EXPECT_TRUE(EstadoSincronizacion().ErrorDescarga());
    // After a failure the run clears this flag itself, whereas after a success it is left to the
    // caller.
    EXPECT_FALSE(EstadoSincronizacion().OperacionEnCurso());
    ASSERT_EQ(mensajes.Textos().size(), 1);
    EXPECT_TRUE(mensajes.Textos().front().startsWith("EConvertError Error Sincronización "
                                                     "Completa : "))
        << mensajes.Textos().front().toStdString();
    // The text shown to the user is also the one written to the exception log.
    EXPECT_TRUE(bd.LogExcepciones().contains(mensajes.Textos().front()));
    // The unreadable stamp is left as it was, neither repaired nor replaced by the start time.
    EXPECT_EQ(Sello(), QString(GetParam().sello ? GetParam().sello : ""));
}

INSTANTIATE_TEST_SUITE_P(Casos, SelloIlegibleTest, ::testing::ValuesIn(casosSello), NombreCaso);

// Two downloads were called, as the memory log shows, but no row is left: the first one's finished
// work is undone together with that of the one that threw. The third is not reached and the stamp
// stays at 10:00.
TEST_F(SincronizacionCompletaTest, UnaExcepcionDeshaceTodasLasDescargasYElSello)
{
    const std::vector<TPasoSincronizacion> pasos = {
        PasoDesde("Primera", Grabar("Primera")),
        PasoDesde("Lanza", Grabar("Lanza", [] { throw std::runtime_error("disco lleno"); })),
        PasoDesde("Nunca", Grabar("Nunca")),
    };

    ActualizaBaseCompletaCon(false, pasos);

    EXPECT_EQ(llamadas.size(), 2);
    EXPECT_EQ(Paises(), QStringList());
    EXPECT_EQ(Sello(), "01/03/2024 10:00:00");
    EXPECT_TRUE(EstadoSincronizacion().ErrorDescarga());
    EXPECT_FALSE(EstadoSincronizacion().OperacionEnCurso());
    ASSERT_EQ(mensajes.Textos().size(), 1);
    EXPECT_TRUE(mensajes.Textos().front().endsWith(" Error Sincronización Completa : disco lleno"))
        << mensajes.Textos().front().toStdString();
}

TEST_F(SincronizacionCompletaTest, UnMiembroConTransaccionPropiaQueFallaNoDetieneLaCorrida)
{
    // A member that stores in its own transaction, fails inside it and handles the failure,
    // then stores one more row.
    int corrida = 0;
    // Row 90 is undone by the inner transaction alone. The member then stores row 91 in the first
    // run and 92 in the second, which must follow the fate of the run around it.
    const auto miembro = [this, &corrida](bool, const QDateTime&) {
        ++corrida;
        try {
            EnTransaccion([this] {
                bd.Ejecutar("INSERT INTO idsPaises (IdPais, Nombre) VALUES (90, 'Propia')");
                throw std::runtime_error("fila rota");
            });
        } catch (const std::exception&) {
            MarcarErrorDescarga();
        }
        // A single arg call fills both places of the marker, the id and the name, so run 1 stores
        // id 91 as "Guardada 91".
        bd.Ejecutar(QString("INSERT INTO idsPaises (IdPais, Nombre) VALUES (%1, 'Guardada %1')")
                        .arg(90 + corrida));
    };
    ActualizaBaseCompletaCon(
        false, { PasoDesde("Propia", miembro), PasoDesde("Otra", Grabar("Otra")) });
    // "Otra" comes first because its id is 1, the size of the log, although its step ran second.
    EXPECT_EQ(Paises(), (QStringList { "Otra", "Guardada 91" }));

    // This time a later step throws, so row 92 is undone even though its own member had ended
    // normally.
    ActualizaBaseCompletaCon(false,
        { PasoDesde("Propia", miembro),
            PasoDesde("Lanza", [](bool, const QDateTime&) { throw std::runtime_error("x"); }) });
    EXPECT_EQ(Paises(), (QStringList { "Otra", "Guardada 91" })) << "the second run left nothing";
}

}

namespace {

// articulos lists the product ids expected in the local table after the run.
struct CasoSelloProductos : CasoTabla {
    bool llamadaFallida; // the product call fails instead of answering
    const char* sello; // the stamp after the run
    QStringList articulos;
};

const CasoSelloProductos casosSelloProductos[] = {
    // One row refused for its own data: logged, the others stored, the stamp moves.
    { { "FilaFallidaAvanzaElSello" }, false, "01/03/2024 10:30:00", { "11", "13" } },
    { { "LlamadaFallidaConservaElSello" }, true, "01/03/2024 10:00:00", {} },
};

// Runs the real product download on a station whose database refuses product 12.
class SelloProductosTest : public EstacionPrueba,
                           public ::testing::WithParamInterface<CasoSelloProductos> {
protected:
    void SetUp() override
    {
        EstacionPrueba::SetUp();
        FijarReloj(Inicio);
        bd.Ejecutar("INSERT INTO IdsEmpresa (IdEmpresa, IdTipoLicencia) VALUES (1, 1)");
        IniciarSesionPrueba(1);
        CDControl::AgregarUltimaFechaHoraSincronizacion(
            CDControl::ClaveUltimaSincronizacion, 0, "01/03/2024 10:00:00");
        // In SQLite, ABORT undoes the failing statement and leaves the surrounding transaction
        // open, so products 11 and 13 can still be stored in the same run.
        bd.Ejecutar("CREATE TRIGGER FilaRota BEFORE INSERT ON IdsArticulos "
                    "WHEN NEW.CIDProducto = 12 BEGIN SELECT RAISE(ABORT, 'fila rota'); END");
    }
    void TearDown() override { RestablecerReloj(); }

    ContestadorMensajes mensajes;
};

// A refused row would be refused again if asked for once more, so it does not hold the stamp,
// which goes to 10:30. A failed call delivered nothing, so the stamp stays at 10:00 and the next
// run repeats the period.
TEST_P(SelloProductosTest, SoloUnaLlamadaOUnaRespuestaInutilDetieneElSello)
{
    const char* operacion = "ObtenerProductosPorVendedorPorFechaHoraModificacionPorEmpresa";
    if (GetParam().llamadaFallida)
        central.Fallar("wsComercial.asmx", operacion, Fallo::Http500);
    else
        central.Responder("wsComercial.asmx", operacion,
            std::vector {
                EstadoProductos(), Producto(11, "p-1"), Producto(12, "p-2"), Producto(13, "p-3") });
    // The taxes are answered with a good status and no rows, so the outcome depends on the product
    // call.
    central.Responder("wsComercial.asmx",
        "ObtenerProductosImpuestosPorEmpresaPorFechaHoraModificacion",
        std::vector { EstadoImpuestos() });

    ActualizaBaseCompletaCon(false,
        { PasoDesde("LNProductos.InsertarDatosProductos", LNProductos::InsertarDatosProductos) });

    EXPECT_EQ(CDControl::ObtenerValorFechaSincronizacion(CDControl::ClaveUltimaSincronizacion),
        QString(GetParam().sello));
    EXPECT_EQ(bd.Filas("SELECT CIDProducto FROM IdsArticulos ORDER BY 1"), GetParam().articulos);
    // The error is marked in both cases, so this flag alone does not tell whether the stamp was
    // held.
    EXPECT_TRUE(EstadoSincronizacion().ErrorDescarga());
    if (!GetParam().llamadaFallida) {
        // The log entry must name the refused row by its first value, 12, and carry the trigger's
        // own text.
        EXPECT_TRUE(bd.LogExcepciones().contains(
            QRegularExpression("Error al insertar IdsArticulos: \\(12, .*fila rota")))
            << bd.LogExcepciones().toStdString();
    }
}

INSTANTIATE_TEST_SUITE_P(
    Casos, SelloProductosTest, ::testing::ValuesIn(casosSelloProductos), NombreCaso);

}
