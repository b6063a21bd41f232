#include "cashoffice/LNDevoluciones.h"

#include "DevolucionesPrueba.h"
#include "cashoffice/LNDetalleDevolucion.h"
#include "core/EstacionPrueba.h"
#include "fakes/DevolucionesCentral.h"
#include "services/Respuesta.h"
#include "support/Casos.h"

#include <QLabel>
#include <QProgressBar>

namespace {

class LNDevolucionesEnvioTest : public EstacionPrueba, protected DatosDevoluciones {
protected:
    TDevolucionEnCurso& Devolucion() override { return ventana.tbDevoluciones->Devolucion(); }

    void SetUp() override
    {
        EstacionPrueba::SetUp();
        Sembrar(bd);
        AbrirDevoluciones(ventana);
    }

    // The returns screen's "Nueva Devolución" button.
    void NuevaDevolucion() { NuevaDevolucionDejandoAbierta(ventana.tbDevoluciones); }

    // A confirmed return of `lineas` lines of one unit each.
    void Confirmada(int lineas)
    {
        NuevaDevolucion();
        for (int i = 0; i < lineas; ++i)
            ASSERT_EQ(Agregar(1).IdRespuesta, 0);
        ASSERT_EQ(
            LNDevoluciones::ConfirmarDevolucion(Devolucion().DevolucionActual.IdDevolucionLocal)
                .IdRespuesta,
            0);
    }

    QStringList Marcas() const
    {
        return bd.Filas(
            "SELECT 'E' || EnviadoWeb || ':' || COALESCE(IdDevolucionWeb, 0) || '<' || "
            "COALESCE((SELECT GROUP_CONCAT(COALESCE(IdDetalleDevolucionWeb, 0), ',') "
            "FROM IdsDevolucionesDetalle d WHERE d.IdDevolucion = r.IdDevolucionLocal), '') "
            "FROM IdsDevoluciones r ORDER BY r.IdDevolucionLocal");
    }

    // Central lines per return, in order.
    std::vector<std::size_t> LineasCentrales() const
    {
        std::vector<std::size_t> cuantas;
        for (const auto& d : devoluciones.Devoluciones())
            cuantas.push_back(d.lineas.size());
        return cuantas;
    }

    DevolucionesCentral devoluciones { central };
};

TEST_F(LNDevolucionesEnvioTest, SinDevolucionesSoloAvisaYNoLlama)
{
    LNDevoluciones::SincronizarDevolucionesAWeb();

    EXPECT_EQ(ventana.lblMensajeSinc->text(), "Sincronizando Devoluciones");
    EXPECT_EQ(ventana.ProgressBar1->maximum(), 0);
    EXPECT_EQ(Operaciones(), QStringList());
}

TEST_F(LNDevolucionesEnvioTest, EnviaEncabezadoYDetallesYLosMarca)
{
    Confirmada(2);
    NuevaDevolucion();
    ASSERT_EQ(Agregar(1).IdRespuesta, 0); // still open: stays

    LNDevoluciones::SincronizarDevolucionesAWeb();

    EXPECT_EQ(Operaciones(),
        QStringList({ "ObtenerDevolucionesPorFechasPorIdAlmacen",
            "AgregarDevolucionRetornaIdIntegrada", "AgregarDetalleDevolucionIntegradoRetornaId",
            "AgregarDetalleDevolucionIntegradoRetornaId" }));
    const PeticionRecibida copia = central.Peticiones()[0];
    EXPECT_EQ(copia.Parametro("IdEstatusDevolucion")->texto, "2");
    const PeticionRecibida encabezado = central.Peticiones()[1];
    EXPECT_EQ(encabezado.Nombres().mid(0, 5),
        QStringList({ "licencia", "clave", "usuario", "idDispositivo", "IdAlmacen" }));
    EXPECT_EQ(encabezado.Parametro("IdUsuarioEnUso")->texto, "77");
    EXPECT_EQ(encabezado.Parametro("Serie")->texto, "D");
    EXPECT_EQ(encabezado.Parametro("Folio")->texto, "10");
    EXPECT_EQ(copia.Parametro("IdAlmacen")->texto, encabezado.Parametro("IdAlmacen")->texto);
    const PeticionRecibida linea = central.Peticiones()[2];
    EXPECT_EQ(linea.Nombres().mid(0, 3), QStringList({ "licencia", "usuario", "clave" }));
    EXPECT_EQ(linea.Parametro("idDevolucion")->texto, "900");
    EXPECT_EQ(linea.Parametro("idDetallePedido")->texto, "5011");
    EXPECT_EQ(linea.Parametro("AgregarImpuestos")->texto, "true");
    EXPECT_EQ(Marcas(), QStringList({ "E1:900<901,902", "E0:0<0" }));
}

struct CasoPerdida : CasoTabla {
    const char* operacion; // whose first reply is lost
    bool rechazarDetalle;
    const char* marcasTrasPrimera;
};

const CasoPerdida CasosPerdida[] = {
    { { "EncabezadoSinRespuesta" }, "AgregarDevolucionRetornaIdIntegrada", false, "E0:0<0,0" },
    { { "DetalleSinRespuesta" }, "AgregarDetalleDevolucionIntegradoRetornaId", false,
        "E0:900<0,902" },
    { { "DetalleRechazado" }, "", true, "E0:900<0,901" },
};

class LNDevolucionesPerdidaTest : public LNDevolucionesEnvioTest,
                                  public ::testing::WithParamInterface<CasoPerdida> { };

TEST_P(LNDevolucionesPerdidaTest, LaSegundaCorridaCompletaSinDuplicar)
{
    const CasoPerdida& caso = GetParam();
    Confirmada(2);
    if (*caso.operacion)
        devoluciones.PerderRespuestas(caso.operacion);
    if (caso.rechazarDetalle)
        devoluciones.RechazarDetalles();

    LNDevoluciones::SincronizarDevolucionesAWeb();
    EXPECT_EQ(Marcas(), QStringList({ caso.marcasTrasPrimera }));
    LNDevoluciones::SincronizarDevolucionesAWeb();

    EXPECT_EQ(devoluciones.Devoluciones().size(), 1u);
    EXPECT_EQ(LineasCentrales(), std::vector<std::size_t>({ 2 }));
    const QStringList marcas = Marcas();
    ASSERT_EQ(marcas.size(), 1);
    EXPECT_TRUE(marcas[0].startsWith("E1:900<")) << marcas[0].toStdString();
    EXPECT_FALSE(marcas[0].contains("<0") || marcas[0].contains(",0")) << marcas[0].toStdString();
    // A third run finds nothing to do.
    const std::size_t llamadas = central.Peticiones().size();
    LNDevoluciones::SincronizarDevolucionesAWeb();
    EXPECT_EQ(central.Peticiones().size(), llamadas);
}

INSTANTIATE_TEST_SUITE_P(
    Casos, LNDevolucionesPerdidaTest, ::testing::ValuesIn(CasosPerdida), NombreCaso);

// A central service that makes a new return of every header it gets: the station reads the
// central copy first, so a header whose reply was lost, or whose local mark failed after its
// lines went and were marked, is neither sent again nor are its lines.
struct CasoCopia : CasoTabla {
    bool perderEncabezado; // the header's reply is lost
    bool marcaFallida; // the header's local mark fails in the first run
    const char* marcasTrasPrimera;
};

const CasoCopia CasosCopia[] = {
    { { "RespuestaDelEncabezadoPerdida" }, true, false, "E0:0<0,0" },
    { { "MarcaDelEncabezadoFallida" }, false, true, "E0:0<901,902" },
};

class LNDevolucionesCopiaTest : public LNDevolucionesEnvioTest,
                                public ::testing::WithParamInterface<CasoCopia> { };

TEST_P(LNDevolucionesCopiaTest, UnaDevolucionCentralConSusLineasUnaVez)
{
    const CasoCopia& caso = GetParam();
    devoluciones.CrearRepetidos();
    Confirmada(2);
    if (caso.perderEncabezado)
        devoluciones.PerderRespuestas("AgregarDevolucionRetornaIdIntegrada");
    if (caso.marcaFallida)
        bd.Ejecutar("CREATE TRIGGER SinMarca BEFORE UPDATE OF IdDevolucionWeb ON IdsDevoluciones "
                    "BEGIN SELECT RAISE(ABORT, 'bloqueada'); END");

    LNDevoluciones::SincronizarDevolucionesAWeb();
    EXPECT_EQ(Marcas(), QStringList({ caso.marcasTrasPrimera }));
    bd.Ejecutar("DROP TRIGGER IF EXISTS SinMarca");
    LNDevoluciones::SincronizarDevolucionesAWeb();

    ASSERT_EQ(devoluciones.Devoluciones().size(), 1u);
    EXPECT_EQ(LineasCentrales(), std::vector<std::size_t>({ 2 }));
    EXPECT_EQ(Marcas(), QStringList({ "E1:900<901,902" }));
    EXPECT_EQ(Operaciones().count("AgregarDevolucionRetornaIdIntegrada"), 1);
    EXPECT_EQ(Operaciones().count("AgregarDetalleDevolucionIntegradoRetornaId"), 2);
}

INSTANTIATE_TEST_SUITE_P(
    Casos, LNDevolucionesCopiaTest, ::testing::ValuesIn(CasosCopia), NombreCaso);

// A return stored without its date is still found centrally after a lost reply.
TEST_F(LNDevolucionesEnvioTest, SinFechaTambienSeEncuentraLaCopia)
{
    devoluciones.CrearRepetidos();
    Confirmada(1);
    bd.Ejecutar("UPDATE IdsDevoluciones SET FechaHoraAlta = ''");
    devoluciones.PerderRespuestas("AgregarDevolucionRetornaIdIntegrada");

    LNDevoluciones::SincronizarDevolucionesAWeb();
    LNDevoluciones::SincronizarDevolucionesAWeb();

    EXPECT_EQ(devoluciones.Devoluciones().size(), 1u);
    EXPECT_EQ(Marcas(), QStringList({ "E1:900<901" }));
}

// Without an answer to the look-up of the central copy nothing of the return is sent.
TEST_F(LNDevolucionesEnvioTest, SinLaCopiaCentralNoSeEnviaNada)
{
    Confirmada(1);
    central.Fallar(
        "wsDevoluciones.asmx", "ObtenerDevolucionesPorFechasPorIdAlmacen", Fallo::Http500);

    LNDevoluciones::SincronizarDevolucionesAWeb();

    EXPECT_EQ(Operaciones(), QStringList({ "ObtenerDevolucionesPorFechasPorIdAlmacen" }));
    EXPECT_EQ(Marcas(), QStringList({ "E0:0<0" }));
    EXPECT_TRUE(bd.LogExcepciones().contains("Error al consultar devolucion no.: D10"));
}

// The header's reply was lost; the next run's look-up of the central copy is not a clear "no
// copy": it answers a failure status with no rows, or the copy is already closed in a returns
// cash cut by then. A central service that makes a new return of every header would show a
// second header.
struct CasoConsulta : CasoTabla {
    int consultasFallidas; // look-ups that answer status 1 and no rows
    bool cerradaEnCorte; // the office cuts the central copy before the second run
    const char* marcasTrasSegunda;
};

const CasoConsulta CasosConsulta[] = {
    // Nothing sent and nothing marked until a look-up answers clearly.
    { { "ConsultaConError" }, 1, false, "E0:0<0" },
    { { "CopiaYaEnCorte" }, 0, true, "E1:900<901" },
};

class LNDevolucionesConsultaTest : public LNDevolucionesEnvioTest,
                                   public ::testing::WithParamInterface<CasoConsulta> { };

TEST_P(LNDevolucionesConsultaTest, UnaRespuestaQueNoEsClaraNuncaReenviaElEncabezado)
{
    const CasoConsulta& caso = GetParam();
    devoluciones.CrearRepetidos();
    Confirmada(1);
    devoluciones.PerderRespuestas("AgregarDevolucionRetornaIdIntegrada");
    LNDevoluciones::SincronizarDevolucionesAWeb();
    ASSERT_EQ(Marcas(), QStringList({ "E0:0<0" }));
    ASSERT_EQ(devoluciones.Devoluciones().size(), 1u);
    devoluciones.FallarConsultas(caso.consultasFallidas);
    if (caso.cerradaEnCorte)
        devoluciones.CerrarEnCorte(900);

    LNDevoluciones::SincronizarDevolucionesAWeb();
    EXPECT_EQ(Marcas(), QStringList({ caso.marcasTrasSegunda }));
    LNDevoluciones::SincronizarDevolucionesAWeb();

    ASSERT_EQ(devoluciones.Devoluciones().size(), 1u);
    EXPECT_EQ(LineasCentrales(), std::vector<std::size_t>({ 1 }));
    EXPECT_EQ(Marcas(), QStringList({ "E1:900<901" }));
    EXPECT_EQ(Operaciones().count("AgregarDevolucionRetornaIdIntegrada"), 1);
    EXPECT_EQ(Operaciones().count("AgregarDetalleDevolucionIntegradoRetornaId"), 1);
}

INSTANTIATE_TEST_SUITE_P(
    Casos, LNDevolucionesConsultaTest, ::testing::ValuesIn(CasosConsulta), NombreCaso);

TEST_F(LNDevolucionesEnvioTest, UnRechazoDelEncabezadoSeRegistraYSeReintenta)
{
    Confirmada(1);
    respuesta rechazo { 3, QStringLiteral("Caja sin permiso"), {} };
    central.Responder("wsDevoluciones.asmx", "AgregarDevolucionRetornaIdIntegrada", rechazo);

    LNDevoluciones::SincronizarDevolucionesAWeb();

    EXPECT_EQ(Marcas(), QStringList({ "E0:0<0" }));
    EXPECT_TRUE(bd.LogExcepciones().contains("Caja sin permiso"));
}

// An answer whose id is 0 or below, or an id that another line of the return already holds,
// does not say what the service stored: nothing is marked and the next run asks again.
struct CasoIdDudoso : CasoTabla {
    const char* operacion; // answered with idRespuesta 0 and this id, every time
    const char* id;
    const char* marcas; // after each run
    const char* consulta; // the look-up the next run makes first
};

const CasoIdDudoso CasosIdDudoso[] = {
    { { "EncabezadoConIdCero" }, "AgregarDevolucionRetornaIdIntegrada", "0", "E0:0<0,0",
        "ObtenerDevolucionesPorFechasPorIdAlmacen" },
    { { "EncabezadoConIdNegativo" }, "AgregarDevolucionRetornaIdIntegrada", "-4", "E0:0<0,0",
        "ObtenerDevolucionesPorFechasPorIdAlmacen" },
    { { "DetalleConIdCero" }, "AgregarDetalleDevolucionIntegradoRetornaId", "0", "E0:900<0,0",
        "ObtenerDetalleDevolucion" },
    { { "DosDetallesConElMismoId" }, "AgregarDetalleDevolucionIntegradoRetornaId", "950",
        "E0:900<950,0", "ObtenerDetalleDevolucion" },
};

class LNDevolucionesIdDudosoTest : public LNDevolucionesEnvioTest,
                                   public ::testing::WithParamInterface<CasoIdDudoso> { };

TEST_P(LNDevolucionesIdDudosoTest, NadaSeMarcaYLaSiguienteSubidaPregunta)
{
    const CasoIdDudoso& caso = GetParam();
    Confirmada(2);
    const bool encabezado = QString::fromLatin1(caso.operacion).startsWith("AgregarDevolucion");
    central.Responder(encabezado ? "wsDevoluciones.asmx" : "wsDetalleDevolucion.asmx",
        caso.operacion, respuesta { 0, QStringLiteral("Exito"), caso.id });

    LNDevoluciones::SincronizarDevolucionesAWeb();
    EXPECT_EQ(Marcas(), QStringList({ caso.marcas }));
    const qsizetype consultas = Operaciones().count(caso.consulta);
    LNDevoluciones::SincronizarDevolucionesAWeb();

    EXPECT_EQ(Marcas(), QStringList({ caso.marcas }));
    EXPECT_EQ(Operaciones().count(caso.consulta), consultas + 1);
    EXPECT_TRUE(bd.LogExcepciones().contains("Respuesta no clara al sincronizar"));
}

INSTANTIATE_TEST_SUITE_P(
    Casos, LNDevolucionesIdDudosoTest, ::testing::ValuesIn(CasosIdDudoso), NombreCaso);

}
