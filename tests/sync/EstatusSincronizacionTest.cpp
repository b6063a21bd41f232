/*
 * Exercises the per-user synchronisation mark kept in IdsConfiguracion: claiming it, reading it
 * and releasing it, plus the check that the web services answer. Each test starts from one user
 * row whose mark is 0 and reads the mark back straight from the table, so results and stored state
 * are checked apart. The mark only takes part after CargarMotorPrueba(2), which therefore comes
 * before the calls under test. One test races two claims on separate threads, and another breaks
 * the table to see how errors surface.
 */
#include "sync/EstatusSincronizacion.h"
#include "support/ConexionPrueba.h"

#include "core/BaseDatosTemporal.h"
#include "fakes/FakeCentral.h"
#include "platform/ui/Mensajes.h"
#include "services/Credenciales.h"
#include "services/wsSeguridad.h"
#include "support/Casos.h"

#include <array>
#include <thread>

#include <gtest/gtest.h>

namespace {

// The SQL Server mode's statements run here on the encrypted file: the mark's SQL is plain SQL
// that both engines take alike (no SQL Server is available to the tests).
class EstatusSincronizacionTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        // The column of the SQL Server schema only.
        bd.Ejecutar("ALTER TABLE IdsConfiguracion ADD COLUMN Sincronizando INT");
        // One row only, so Marca() yields a single value. The lower-case, unpadded texts are what
        // the tests' " Juan" and "CUENTA1" must still match.
        bd.Ejecutar("INSERT INTO IdsConfiguracion (Usuario, Password, Licencia, Sincronizando) "
                    "VALUES ('juan', 'clave', 'cuenta1', 0)");
    }
    // The engine choice outlives the fixture, so a test that switched to 2 has to be undone here.
    // TearDown also runs when an ASSERT ends the test early.
    void TearDown() override { CargarMotorPrueba(1); }

    // Joins the marks of all rows with commas: one row gives "0", and a null mark reads as "nulo"
    // instead of an empty text.
    QString Marca() const
    {
        return bd.Filas("SELECT COALESCE(Sincronizando, 'nulo') FROM IdsConfiguracion").join(",");
    }

    BaseDatosTemporal bd;
};

TEST_F(EstatusSincronizacionTest, EnModoSQLiteNiLeeNiEscribeLaMarca)
{
    // Starting from 1 makes a use of the mark show: a read would return true, a claim would answer
    // OtraEnCurso and the release would leave 0.
    bd.Ejecutar("UPDATE IdsConfiguracion SET Sincronizando = 1");
    EXPECT_FALSE(ObtenerEstatusSincronizacion(" Juan", "CUENTA1", "clave"));
    EXPECT_EQ(
        ReclamarSincronizacion(" Juan", "CUENTA1", "clave"), EReclamoSincronizacion::SinMarca);
    CambiaEstatusControl(" Juan", "CUENTA1", 0, "clave");
    EXPECT_EQ(Marca(), "1");
}

struct CasoReclamo : CasoTabla {
    const char* marcaAntes; // SQL value of the user's mark before the claim
    const char* password; // the password typed
    EReclamoSincronizacion esperado;
    // Compared with the text of Marca(), hence "1" and not a number.
    const char* marcaDespues;
};

// A null mark counts as free, the same as 0. In the last case the mark is free too, but the
// password matches no row, so the claim gets SinMarca and the 0 stays.
const CasoReclamo CasosReclamo[] = {
    { { "MarcaLibre" }, "0", "clave", EReclamoSincronizacion::Propia, "1" },
    { { "MarcaNula" }, "NULL", "clave", EReclamoSincronizacion::Propia, "1" },
    { { "OtraCorrida" }, "1", "clave", EReclamoSincronizacion::OtraEnCurso, "1" },
    { { "SinFilaDelUsuario" }, "0", "otra", EReclamoSincronizacion::SinMarca, "0" },
};

class ReclamoSincronizacionTest : public EstatusSincronizacionTest,
                                  public ::testing::WithParamInterface<CasoReclamo> { };

TEST_P(ReclamoSincronizacionTest, ReclamaSoloUnaMarcaLibreDelUsuario)
{
    const CasoReclamo& caso = GetParam();
    // The value goes in unquoted so that NULL arrives as the SQL keyword and not as a text.
    bd.Ejecutar(QString("UPDATE IdsConfiguracion SET Sincronizando = %1").arg(caso.marcaAntes));
    CargarMotorPrueba(2);
    ContestadorMensajes mensajes;
    EXPECT_EQ(ReclamarSincronizacion(" Juan ", "CUENTA1", caso.password), caso.esperado);
    EXPECT_EQ(Marca(), caso.marcaDespues);
    // Losing the claim or having no row is an ordinary answer, so no message box may appear.
    EXPECT_EQ(mensajes.Textos(), QStringList());
}

INSTANTIATE_TEST_SUITE_P(
    Casos, ReclamoSincronizacionTest, ::testing::ValuesIn(CasosReclamo), NombreCaso);

TEST_F(EstatusSincronizacionTest, DosConexionesReclamanALaVezYSoloUnaGana)
{
    CargarMotorPrueba(2);
    // Each thread writes its own element, so no lock is needed; the joins below must come before
    // the results are read.
    std::array<EReclamoSincronizacion, 2> resultados {};
    // Each thread works on its own engine of the file: two sessions, as two terminals.
    std::thread a([&] { resultados[0] = ReclamarSincronizacion("juan", "cuenta1", "clave"); });
    std::thread b([&] { resultados[1] = ReclamarSincronizacion("juan", "cuenta1", "clave"); });
    a.join();
    b.join();
    // Each comparison adds 0 or 1. Were both sessions to see the mark free before either wrote it,
    // this would be 2.
    const int ganadores = int(resultados[0] == EReclamoSincronizacion::Propia)
        + int(resultados[1] == EReclamoSincronizacion::Propia);
    const int rechazados = int(resultados[0] == EReclamoSincronizacion::OtraEnCurso)
        + int(resultados[1] == EReclamoSincronizacion::OtraEnCurso);
    EXPECT_EQ(ganadores, 1);
    // The loser must be told that another run is active; a claim that ended in SinMarca would
    // leave this at 0.
    EXPECT_EQ(rechazados, 1);
    EXPECT_EQ(Marca(), "1");
}

TEST_F(EstatusSincronizacionTest, ElFinDeLaCorridaLiberaLaMarcaParaLaSiguiente)
{
    CargarMotorPrueba(2);
    ASSERT_EQ(ReclamarSincronizacion("juan", "cuenta1", "clave"), EReclamoSincronizacion::Propia);
    EXPECT_TRUE(ObtenerEstatusSincronizacion("juan", "cuenta1", "clave"));
    // Releases with another case and a leading blank in the password, so the match has to be as
    // tolerant here as in the claim.
    CambiaEstatusControl("JUAN", "cuenta1", 0, " clave");
    EXPECT_EQ(Marca(), "0");
    EXPECT_FALSE(ObtenerEstatusSincronizacion("juan", "cuenta1", "clave"));
    EXPECT_EQ(ReclamarSincronizacion("juan", "cuenta1", "clave"), EReclamoSincronizacion::Propia);
}

TEST_F(EstatusSincronizacionTest, UnErrorDeLecturaSeMuestraYCuentaComoSinOtraCorrida)
{
    CargarMotorPrueba(2);
    // With the table gone by that name, both the claim and the read fail in the engine.
    bd.Ejecutar("ALTER TABLE IdsConfiguracion RENAME TO IdsConfiguracionVieja");
    ContestadorMensajes mensajes;
    EXPECT_EQ(ReclamarSincronizacion("juan", "cuenta1", "clave"), EReclamoSincronizacion::SinMarca);
    EXPECT_FALSE(ObtenerEstatusSincronizacion("juan", "cuenta1", "clave"));
    // One message per call, in call order. The ASSERT also guards the two indexes used below.
    ASSERT_EQ(mensajes.Textos().size(), 2);
    EXPECT_TRUE(
        mensajes.Textos()[0].startsWith("Error al actualizar estatus de sincronización motivo: "))
        << mensajes.Textos()[0].toStdString();
    EXPECT_TRUE(mensajes.Textos()[1].startsWith("Error al verificar sincronización motivo: "))
        << mensajes.Textos()[1].toStdString();
    EXPECT_TRUE(bd.LogExcepciones().contains("Error al verificar sincronización motivo: "));
}

TEST_F(EstatusSincronizacionTest, LaConexionConLosServiciosCuentaSiResponderSinImportarLaRespuesta)
{
    FakeCentral central;
    central.Apuntar();
    // The service rejects these credentials, yet the check must be true: an answer of any content
    // proves the connection.
    EstablecerCredencialesServicio({ "cuenta1", "juan", "mala" });
    central.Responder("wsSeguridad.asmx", "ValidaCredencialesUsuario",
        respuesta { -1, QStringLiteral("Credenciales incorrectas"), QStringLiteral("False") });
    EXPECT_TRUE(VerificarConexionServiciosWeb());
    central.Detener();
    EXPECT_FALSE(VerificarConexionServiciosWeb());
    EXPECT_TRUE(bd.LogExcepciones().contains(
        "No se pudo conectar con los servicios web de Tovanel para continuar la operación"));
    // The closing entry is logged once per call, for the successful check as well as for the
    // failed one.
    EXPECT_EQ(
        bd.LogOperaciones().count("Se terminó la verificación de conexión con los servicios web"),
        2);
}

}
