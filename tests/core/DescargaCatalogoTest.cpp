/*
 * Runs catalogue downloads against a fake server and checks what they leave in the local tables,
 * the exceptions log, the progress widgets and the synchronisation error flag. The first element
 * of an answer carries the status and the rest are rows. The first group drives DescargarLista
 * directly: it calls the service, judges the answer by a TReglaRespuesta, then runs Preparar once
 * and PrepararFila and Guardar row by row. The second group runs the real catalogue downloads with
 * a trigger that refuses updates. The answer has to be programmed in the fake before the download
 * starts.
 */
#include "core/downloads/DescargaCatalogo.h"

#include "core/EstacionPrueba.h"
#include "core/database/TransaccionBD.h"
#include "masterdata/LNAlmacenes.h"
#include "masterdata/LNEstatusDevolucion.h"
#include "masterdata/LNRazonDevoluciones.h"
#include "platform/db/Consulta.h"
#include "products/LNProductos.h"
#include "sales/CDEstatusPedido.h"
#include "services/wsAlmacenes.h"
#include "services/wsComercial.h"
#include "services/wsEstatusDevoluciones.h"
#include "services/wsProductosCapas.h"
#include "services/wsRazonesDevoluciones.h"
#include "services/wsVendedores.h"

#include "core/downloads/EstadoSincronizacion.h"
#include "support/Casos.h"

#include <QCoreApplication>
#include <QLabel>
#include <QProgressBar>

#include <chrono>
#include <functional>

using wsVendedores::clVendedor;

namespace {

// Makes a status element or a row, according to its place in the list. Vendedor(0, "") in first
// place is an accepted status, since estado is 0; Vendedor(0, "", 3, "Token invalido") there
// refuses the whole answer, including the rows behind it.
clVendedor Vendedor(int id, const char* nombre, int estado = 0, const char* mensaje = "")
{
    clVendedor v;
    v.IdRespuesta = estado;
    v.MensajeRespuesta = mensaje;
    v.IdVendedor = id;
    v.NombreUsuario = nombre;
    v.IdEmpresa = 1;
    v.IdAlmacen = 3;
    return v;
}

// The texts end up in what the tests look for: Tabla closes the counter, as in "Sincronizando 2/2
// Vendedores", ErrorLlamada precedes the reason of a failed call, ErrorFila the row's description
// and ErrorEstado the server's message.
TDescargaCatalogo TextosVendedores()
{
    TDescargaCatalogo d;
    d.Mensaje = "Sincronizando Vendedores";
    d.Tabla = "Vendedores";
    d.ErrorLlamada = "Error al obtener Vendedores: ";
    d.ErrorFila = "Error al insertar IdsVendedor: ";
    d.ErrorEstado = "Rechazo: ";
    return d;
}

// Shared by the tests and therefore constant; a test that needs ConClaves or FilaAtomica sets it
// on a copy.
const TDescargaCatalogo Textos = TextosVendedores();

// A download of the sellers into IdsVendedores through the shared steps: the old rows go, then
// every row is inserted; a name "falla" makes its row fail.
class DescargaCatalogoTest : public EstacionPrueba {
protected:
    void SetUp() override
    {
        // The base fixture has to be set up first, as the insert goes through its bd. The old row
        // "1|anterior" lets a test tell an untouched table from one that was emptied or replaced.
        EstacionPrueba::SetUp();
        bd.Ejecutar("INSERT INTO IdsVendedores (IdVendedorServidor, NombreUsuario) VALUES "
                    "(1, 'anterior')");
    }

    // Under ConFilas an answer with nothing but its status element is unusable; under Correcta the
    // same answer is a valid empty list and empties the table.
    TResultadoDescarga Descargar(
        TReglaRespuesta regla = TReglaRespuesta::ConFilas, const TDescargaCatalogo& textos = Textos)
    {
        TAlmacenFilas<clVendedor> almacen;
        // The count separates a store that was not begun from one that was begun and rolled back,
        // which would leave the same rows.
        almacen.Preparar = [this] {
            ++preparadas;
            TConsulta(DatosBrivalaVR(), "DELETE FROM IdsVendedores").ExecSQL();
        };
        almacen.Guardar = [](const clVendedor& v) {
            TConsulta insercion(DatosBrivalaVR(),
                "INSERT INTO IdsVendedores (IdVendedorServidor, NombreUsuario) VALUES (:PId, "
                ":PNombre)");
            insercion.ParamByName("PId").SetAsInteger(v.IdVendedor);
            insercion.ParamByName("PNombre").SetAsString(v.NombreUsuario);
            insercion.ExecSQL();
            // Fails after the row's own insert has gone through, so the failed row has one
            // finished write behind it. That write is what tells a download with FilaAtomica,
            // which undoes it, from one without, which keeps it.
            if (v.NombreUsuario == "falla")
                TConsulta(DatosBrivalaVR(), "INSERT INTO TablaQueNoExiste VALUES (1)").ExecSQL();
        };
        // Goes into the log line of a failed row: "Error al insertar IdsVendedor: " is followed by
        // this name and then the reason.
        almacen.Describir = [](const clVendedor& v) { return v.NombreUsuario; };
        return DescargarLista<clVendedor>(
            textos, [] { return wsVendedores::GetwsVendedoresSoap().ObtenerVendedores(); }, almacen,
            regla);
    }

    void Responder(const std::vector<clVendedor>& lista)
    {
        central.Responder("wsVendedores.asmx", "ObtenerVendedores", lista);
    }

    // Gives rows as "7|ana", ordered by id so that the comparison does not hang on storage order.
    // A name that was not stored shows as nothing after the bar, as in "7|".
    QStringList Vendedores() const
    {
        return bd.Filas("SELECT IdVendedorServidor, NombreUsuario FROM IdsVendedores ORDER BY 1");
    }

    int preparadas = 0; // runs of Preparar
};

TEST_F(DescargaCatalogoTest, UnaRespuestaUsableReemplazaLasFilasYMuestraElAvance)
{
    // Three elements but two rows: the status element is neither stored nor counted, hence the
    // maximum of 2 below.
    Responder({ Vendedor(0, ""), Vendedor(7, "ana"), Vendedor(8, "luis") });

    const TResultadoDescarga r = Descargar();

    EXPECT_TRUE(r.SinFallas());
    EXPECT_EQ(Vendedores(), QStringList({ "7|ana", "8|luis" }));
    EXPECT_EQ(preparadas, 1);
    EXPECT_FALSE(EstadoSincronizacion().ErrorDescarga());
    // Lets progress updates that are still queued reach the widgets before they are read.
    QCoreApplication::processEvents();
    EXPECT_EQ(ventana.lblMensajeSinc->text(), "Sincronizando Vendedores");
    EXPECT_EQ(ventana.ProgressBar1->maximum(), 2);
    EXPECT_EQ(ventana.ProgressBar1->value(), 2);
    EXPECT_EQ(ventana.lblContadorActualizacion->text(), "Sincronizando 2/2 Vendedores");
}

// Rows stored faster than their count can be drawn share one count: while 2,000 rows are stored
// the counter changes once at the start and then at most once per tenth of a second; it ends on
// the whole count.
TEST_F(DescargaCatalogoTest, ElContadorCambiaALoSumoCadaDecimaDeSegundoYTerminaEnElTotal)
{
    constexpr int Filas = 2000;
    std::vector<clVendedor> lista { Vendedor(0, "") };
    for (int i = 1; i <= Filas; ++i)
        lista.push_back(Vendedor(i, "vendedor"));
    Responder(lista);
    QStringList vistos; // the counter as each row found it, when it had changed
    TAlmacenFilas<clVendedor> almacen;
    almacen.Preparar = [] { TConsulta(DatosBrivalaVR(), "DELETE FROM IdsVendedores").ExecSQL(); };
    almacen.Guardar = [&](const clVendedor& v) {
        TConsulta insercion(
            DatosBrivalaVR(), "INSERT INTO IdsVendedores (IdVendedorServidor) VALUES (:PId)");
        insercion.ParamByName("PId").SetAsInteger(v.IdVendedor);
        insercion.ExecSQL();
        const QString contador = ventana.lblContadorActualizacion->text();
        // Equal counts in a row are kept once, so the size of vistos is the number of changes the
        // rows saw, not the number of rows.
        if (vistos.isEmpty() || vistos.back() != contador)
            vistos.append(contador);
    };
    const auto inicio = std::chrono::steady_clock::now();

    const TResultadoDescarga r = DescargarLista<clVendedor>(
        Textos, [] { return wsVendedores::GetwsVendedoresSoap().ObtenerVendedores(); }, almacen);

    // The clock starts before the service call, so the span covers the whole storage and the bound
    // errs on the generous side. The division drops the remainder: 250 ms give 2, which allows 4
    // different counts.
    const auto decimas
        = (std::chrono::steady_clock::now() - inicio) / std::chrono::milliseconds(100);
    EXPECT_TRUE(r.SinFallas());
    ASSERT_FALSE(vistos.isEmpty());
    EXPECT_EQ(vistos.front(), "Sincronizando 0/0 Vendedores");
    // The first count, then one per tenth of a second begun (each row saw the one before it
    // when every row was drawn: 2,000 changes).
    EXPECT_LE(vistos.size(), 2 + decimas) << vistos.join(", ").toStdString();
    QCoreApplication::processEvents();
    EXPECT_EQ(ventana.ProgressBar1->value(), Filas);
    EXPECT_EQ(ventana.lblContadorActualizacion->text(), "Sincronizando 2000/2000 Vendedores");
}

// "PRAGMA secure_delete" of this thread's connection: 1 when it overwrites what it frees with
// zeros, 0 when it leaves it as it was.
int BorradoSeguro()
{
    TConsulta c(DatosBrivalaVR(), "PRAGMA secure_delete");
    c.Open();
    return c.Fields(0).AsInteger();
}

// While a download stores its rows (the old ones deleted first) the connection leaves what it
// frees as it was, so that the savepoint's journal holds what the answer changes, not a copy of
// everything it replaces; it overwrites freed pages again once the storage ends, also when a step
// of the store fails and the rows are rolled back. A download whose table holds keys keeps
// overwriting them.
TEST_F(DescargaCatalogoTest, LaDescargaNoRellenaConCerosLoQueLiberaYAlTerminarSi)
{
    ASSERT_EQ(BorradoSeguro(), 1) << "this SQLCipher overwrites what it frees";
    Responder({ Vendedor(0, ""), Vendedor(7, "ana"), Vendedor(8, "luis") });
    // Takes one sample in Preparar and one per stored row, so a complete run with two rows leaves
    // three.
    std::vector<int> durante;
    bool fallar = true;
    TAlmacenFilas<clVendedor> almacen;
    almacen.Preparar = [&] {
        durante.push_back(BorradoSeguro());
        TConsulta(DatosBrivalaVR(), "DELETE FROM IdsVendedores").ExecSQL();
    };
    // An exception from this step is not logged as a failed row: it ends the download and leaves
    // DescargarLista. It is thrown for the second row, when the delete and the first insert are
    // already done and have to be undone.
    almacen.PrepararFila = [&](const clVendedor& v) {
        if (fallar && v.NombreUsuario == "luis")
            throw std::runtime_error("paso fallido");
    };
    almacen.Guardar = [&](const clVendedor& v) {
        durante.push_back(BorradoSeguro());
        TConsulta insercion(
            DatosBrivalaVR(), "INSERT INTO IdsVendedores (IdVendedorServidor) VALUES (:PId)");
        insercion.ParamByName("PId").SetAsInteger(v.IdVendedor);
        insercion.ExecSQL();
    };
    const auto descargar = [&](const TDescargaCatalogo& textos) {
        return DescargarLista<clVendedor>(
            textos, [] { return wsVendedores::GetwsVendedoresSoap().ObtenerVendedores(); },
            almacen);
    };

    EXPECT_THROW(descargar(Textos), std::runtime_error);
    EXPECT_EQ(Vendedores(), QStringList({ "1|anterior" }));
    // Two samples, from Preparar and from "ana"; "luis" failed before its Guardar.
    EXPECT_EQ(durante, (std::vector { 0, 0 }));
    EXPECT_EQ(BorradoSeguro(), 1);

    fallar = false;
    durante.clear();
    TDescargaCatalogo conClaves = Textos;
    conClaves.ConClaves = true;
    EXPECT_TRUE(descargar(conClaves).SinFallas());
    EXPECT_EQ(durante, (std::vector { 1, 1, 1 }));

    // Running without keys straight after a run with them shows that the setting is chosen anew
    // per download and does not stick.
    durante.clear();
    EXPECT_TRUE(descargar(Textos).SinFallas());
    EXPECT_EQ(durante, (std::vector { 0, 0, 0 }));
    EXPECT_EQ(BorradoSeguro(), 1);
    EXPECT_EQ(Vendedores(), QStringList({ "7|", "8|" }));
}

struct CasoInutilizable : CasoTabla {
    std::vector<clVendedor> respuesta;
    TReglaRespuesta regla;
    const char* log;
};

// SoloEstado is refused because the rule asks for rows. An error status refuses the answer even
// when a row follows it, and also under Correcta. A list without elements has no status to accept,
// so Correcta refuses it as well, with no server message after the prefix.
const CasoInutilizable casosInutilizables[] = {
    { { "SoloEstado" }, { Vendedor(0, "") }, TReglaRespuesta::ConFilas, "Rechazo: " },
    { { "EstadoDeError" }, { Vendedor(0, "", 3, "Token invalido"), Vendedor(7, "ana") },
        TReglaRespuesta::ConFilas, "Rechazo: Token invalido" },
    { { "EstadoDeErrorSinExigirFilas" }, { Vendedor(0, "", 1, "No autorizado") },
        TReglaRespuesta::Correcta, "Rechazo: No autorizado" },
    { { "RespuestaVacia" }, {}, TReglaRespuesta::Correcta, "Rechazo: " },
};

// WithParamInterface adds just the parameter. The fixture is already a gtest Test, and
// TestWithParam would bring in a second one.
class DescargaInutilizableTest : public DescargaCatalogoTest,
                                 public ::testing::WithParamInterface<CasoInutilizable> { };

TEST_P(DescargaInutilizableTest, NoTocaLaTablaYMarcaElError)
{
    Responder(GetParam().respuesta);

    const TResultadoDescarga r = Descargar(GetParam().regla);

    EXPECT_FALSE(r.Usable);
    EXPECT_EQ(Vendedores(), QStringList({ "1|anterior" }));
    EXPECT_EQ(preparadas, 0);
    EXPECT_TRUE(EstadoSincronizacion().ErrorDescarga());
    EXPECT_TRUE(bd.LogExcepciones().contains(GetParam().log)) << bd.LogExcepciones().toStdString();
}

INSTANTIATE_TEST_SUITE_P(
    Casos, DescargaInutilizableTest, ::testing::ValuesIn(casosInutilizables), NombreCaso);

TEST_F(DescargaCatalogoTest, UnaLlamadaFallidaSeRegistraYNoTocaLaTabla)
{
    // The SOAP fault does not leave DescargarLista; it becomes an unusable result, and the log
    // gets ErrorLlamada together with the fault's own text.
    central.Fallar("wsVendedores.asmx", "ObtenerVendedores", Fallo::FalloSoap);

    const TResultadoDescarga r = Descargar();

    EXPECT_FALSE(r.Usable);
    EXPECT_EQ(Vendedores(), QStringList({ "1|anterior" }));
    EXPECT_TRUE(EstadoSincronizacion().ErrorDescarga());
    EXPECT_TRUE(bd.LogExcepciones().contains("Error al obtener Vendedores: "));
    EXPECT_TRUE(bd.LogExcepciones().contains("falla programada"));
}

TEST_F(DescargaCatalogoTest, SinExigirFilasUnaListaVaciaVaciaLaTabla)
{
    // The same answer as the SoloEstado case, accepted here by the looser rule: the delete runs
    // and no insert follows.
    Responder({ Vendedor(0, "") });

    const TResultadoDescarga r = Descargar(TReglaRespuesta::Correcta);

    EXPECT_TRUE(r.SinFallas());
    EXPECT_EQ(preparadas, 1);
    EXPECT_EQ(Vendedores(), QStringList());
    EXPECT_FALSE(EstadoSincronizacion().ErrorDescarga());
}

// Row 8 fails and row 9 is still stored. The answer stays Usable while SinFallas turns false, and
// the progress reaches 3 because a failed row counts as handled.
TEST_F(DescargaCatalogoTest, UnaFilaFallidaSeRegistraConSusValoresYLaDescargaSigue)
{
    Responder({ Vendedor(0, ""), Vendedor(7, "ana"), Vendedor(8, "falla"), Vendedor(9, "eva") });

    const TResultadoDescarga r = Descargar();

    EXPECT_TRUE(r.Usable);
    EXPECT_EQ(r.FilasFallidas, 1);
    EXPECT_FALSE(r.SinFallas());
    EXPECT_TRUE(EstadoSincronizacion().ErrorDescarga());
    // Without a savepoint per row the failed row keeps its first statement.
    EXPECT_EQ(Vendedores(), QStringList({ "7|ana", "8|falla", "9|eva" }));
    EXPECT_TRUE(bd.LogExcepciones().contains("Error al insertar IdsVendedor: falla: "))
        << bd.LogExcepciones().toStdString();
    QCoreApplication::processEvents();
    EXPECT_EQ(ventana.ProgressBar1->value(), 3);
}

TEST_F(DescargaCatalogoTest, UnaFilaAtomicaFallidaNoDejaNadaDeEllaYElRestoQueda)
{
    Responder({ Vendedor(0, ""), Vendedor(7, "ana"), Vendedor(8, "falla"), Vendedor(9, "eva") });
    TDescargaCatalogo textos = Textos;
    textos.FilaAtomica = true;

    // The download runs inside an outer transaction, so undoing row 8 must take neither row 7,
    // stored before it, nor the transaction that row 9 still needs.
    EnTransaccion([&] { Descargar(TReglaRespuesta::ConFilas, textos); });

    EXPECT_EQ(Vendedores(), QStringList({ "7|ana", "9|eva" }));
}

// SinFallas speaks for one download, the error flag for everything since it was set. A later
// success leaves the flag up, so the failure of one catalogue is not hidden by the next.
TEST_F(DescargaCatalogoTest, UnaDescargaCorrectaNoBorraUnErrorAnterior)
{
    EstadoSincronizacion().FallarDescarga();
    Responder({ Vendedor(0, ""), Vendedor(7, "ana") });

    EXPECT_TRUE(Descargar().SinFallas());
    EXPECT_TRUE(EstadoSincronizacion().ErrorDescarga());
}

}

namespace {

// A stored row whose update fails: the member's update text is logged, not its insert text.
struct CasoActualizacionFallida : CasoTabla {
    const char* tabla; // the trigger refuses updates of this table
    const char* previa; // the stored row
    // Functions rather than data, because the catalogues differ in service, element type and the
    // call that starts the download.
    std::function<void(FakeCentral&)> responder;
    std::function<void()> descargar;
    const char* texto;
    const char* textoInsercion;
};

// The answered row carries the id of the stored one, which sends the download down its update
// path: warehouse 1 is stored as 'Viejo' and comes back as "Centro". With another id it would be
// inserted and the trigger would not fire. A default-made element goes first as the accepted
// status.
const CasoActualizacionFallida casosActualizacionFallida[] = {
    { { "Almacenes" }, "IdsAlmacenes",
        "INSERT INTO IdsAlmacenes (IdAlmacen, Nombre) VALUES (1, 'Viejo')",
        [](FakeCentral& c) {
            wsAlmacenes::clAlmacen a;
            a.IdAlmacen = 1;
            a.NombreAlmacen = "Centro";
            c.Responder("wsAlmacenes.asmx", "ObtenerAlmacenes",
                std::vector { wsAlmacenes::clAlmacen(), a });
        },
        [] { EnTransaccion([] { LNAlmacenes::InsertarDatosAlmacenes(false); }); },
        "Error al actualizar IdsAlmacenes: ", "Error al insertar IdsAlmacenes: " },
    { { "EstatusDevolucion" }, "IdsEstatusDevolucion",
        "INSERT INTO IdsEstatusDevolucion (IdEstatusDevolucion, Estatus) VALUES (1, 'Viejo')",
        [](FakeCentral& c) {
            wsEstatusDevoluciones::clEstatusDevolucion e;
            e.IdEstatusDevolucion = 1;
            e.EstatusDevolucion = "Abierta";
            c.Responder("wsEstatusDevoluciones.asmx", "ObtenerEstatusDevoluciones",
                std::vector { wsEstatusDevoluciones::clEstatusDevolucion(), e });
        },
        [] { EnTransaccion([] { LNEstatusDevolucion::InsertarDatosEstatusDevolucion(false); }); },
        "Error al actualizar IdsEstatusDevolucion: ", "Error al insertar IdsEstatusDevolucion: " },
    { { "RazonesDevolucion" }, "IdsRazonDevoluciones",
        "INSERT INTO IdsRazonDevoluciones (IdRazonDevolucion, Descripcion) VALUES (1, 'Vieja')",
        [](FakeCentral& c) {
            wsRazonesDevoluciones::clRazonDevolucion r;
            r.IdRazonDevolucion = 1;
            r.Descripcion = "Dañado";
            c.Responder("wsRazonesDevoluciones.asmx", "ObtenerRazonesDevoluciones",
                std::vector { wsRazonesDevoluciones::clRazonDevolucion(), r });
        },
        [] { EnTransaccion([] { LNRazonDevoluciones::InsertarDatosRazonDevoluciones(false); }); },
        "Error al actualizar IdsRazonDevoluciones: ", "Error al insertar IdsRazonDevoluciones: " },
    { { "EstatusPedido" }, "idsEstatusPedido",
        "INSERT INTO idsEstatusPedido (IdEstatusPedido, Estatus) VALUES ('1', 'VIEJO')",
        [](FakeCentral& c) {
            // The id is stored as the text '1' and answered as the number 1; both have to count as
            // the same row for the update to be tried.
            wsComercial::clEstatusPedidoComercial e;
            e.IdEstatusPedido = 1;
            e.EstatusPedido = "ABIERTO";
            c.Responder("wsComercial.asmx", "ObtenerEstatusPedidos",
                std::vector { wsComercial::clEstatusPedidoComercial(), e });
        },
        [] { CDEstatusPedido::InsertarDatosEstatusPedido(false); },
        "Error al actualizar idsEstatusPedido: ", "Error al insertar idsEstatusPedido: " },
    { { "Capas" }, "IdsProductosCapas",
        "INSERT INTO IdsProductosCapas (IdProductoCapaServidor, IdProducto) VALUES (70, 11)",
        [](FakeCentral& c) {
            // Id 70 and product 11 both agree with the stored row, so there is a row to update.
            wsProductosCapas::clProductoCapa capa;
            capa.IdProductoCapa = 70;
            capa.IdProducto = 11;
            c.Responder("wsProductosCapas.asmx", "ObtenerCapasProductosPorEmpresa",
                std::vector { wsProductosCapas::clProductoCapa(), capa });
        },
        [] { LNProductos::ActualizarProductosCapas(1); },
        "Error al Actualizar Capa: ", "Error al insertar Capa: " },
};

class ActualizacionFallidaTest : public EstacionPrueba,
                                 public ::testing::WithParamInterface<CasoActualizacionFallida> { };

TEST_P(ActualizacionFallidaTest, ElLogDiceQueFallaLaActualizacion)
{
    bd.Ejecutar(GetParam().previa);
    // Made after the old row is in place and limited to updates, so inserts into the table would
    // still succeed. ABORT undoes the refused statement and hands 'cambio rechazado' to the caller
    // as the error text, which the log must then show.
    bd.Ejecutar(QStringLiteral("CREATE TRIGGER SinCambios BEFORE UPDATE ON %1 BEGIN SELECT "
                               "RAISE(ABORT, 'cambio rechazado'); END")
                    .arg(QLatin1String(GetParam().tabla)));
    GetParam().responder(central);

    GetParam().descargar();

    const QString log = bd.LogExcepciones();
    EXPECT_TRUE(log.contains(QLatin1String(GetParam().texto))) << log.toStdString();
    EXPECT_TRUE(log.contains("cambio rechazado")) << log.toStdString();
    // The insert text must be absent: it would send whoever reads the log after the wrong
    // statement.
    EXPECT_FALSE(log.contains(QLatin1String(GetParam().textoInsercion))) << log.toStdString();
    EXPECT_TRUE(EstadoSincronizacion().ErrorDescarga());
}

INSTANTIATE_TEST_SUITE_P(
    Casos, ActualizacionFallidaTest, ::testing::ValuesIn(casosActualizacionFallida), NombreCaso);

}
