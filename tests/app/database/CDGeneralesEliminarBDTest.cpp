/*
 * Checks when entering with another account empties the local database and when that is refused.
 * The fixture stores the account cuenta1 with a few rows; a test sets the entered account, calls
 * EliminarBD and judges it by the result, the rows left in the local tables and, in some tests,
 * the messages or the log. The same account keeps its data, another one clears it only if no work
 * is waiting to be sent, and a failed delete leaves the tables as they were.
 */
#include "app/database/CDGenerales.h"
#include "app/database/LNGenerales.h"

#include "app/BaseDatosTemporal.h"
#include "platform/ui/Mensajes.h"
#include "services/Credenciales.h"

#include "support/Casos.h"

#include <gtest/gtest.h>

namespace {

class EliminarBDTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        // Three rows in three tables are the base of the counts below: 3 when nothing is erased, 4
        // with one more row added, 0 after erasing.
        bd.Ejecutar("INSERT INTO IdsConfiguracion (Usuario, Password, Licencia, UltimoLogin) "
                    "VALUES ('ana', 'x', 'cuenta1', 1)");
        bd.Ejecutar("INSERT INTO IdsClientes (ID, CIDCliente, RazonSocial) VALUES (1, 1, 'Uno')");
        // This order is already sent and not pending, so by itself it does not stop the erasing.
        bd.Ejecutar("INSERT INTO IdsPedidos (Numero, IdEstatus, Enviado, Pendiente) "
                    "VALUES (1, '2', 1, '0')");
    }

    void IngresaCuenta(const QString& licencia)
    {
        // User and password match the stored row, so the licence alone decides the outcome. This
        // has to run before EliminarBD.
        EstablecerCredencialesServicio({ licencia, "ana", "x" });
    }

    // Rows of all local tables together.
    int FilasLocales() const
    {
        int filas = 0;
        // Walks the list the schema is made from, so a row left in any of its tables shows in the
        // total.
        for (const TTablaLocal& tabla : TablasLocales())
            filas += bd.Filas(QStringLiteral("SELECT COUNT(*) FROM ") + tabla.Nombre)
                         .value(0)
                         .toInt();
        return filas;
    }

    BaseDatosTemporal bd;
    ContestadorMensajes mensajes;
};

TEST_F(EliminarBDTest, LaMismaCuentaEscritaConMayusculasYBlancosNoBorraNada)
{
    // Capitals, a leading space and a trailing tab must all be ignored for this to equal cuenta1.
    IngresaCuenta(" CUENTA1\t");
    EXPECT_TRUE(LNGenerales::EliminarBD());
    EXPECT_EQ(FilasLocales(), 3);
}

TEST_F(EliminarBDTest, OtraCuentaSinTrabajoPendienteVaciaLasSesentaYSieteTablas)
{
    bd.Ejecutar("INSERT INTO IdsConfiguracionesBasculas (IdConfiguracionBascula) VALUES (1)");
    bd.Ejecutar("INSERT INTO IdsPaquetesImpuestos (IdPaqueteImpuesto) VALUES (1)");
    IngresaCuenta("cuenta2");
    EXPECT_TRUE(LNGenerales::EliminarBD());
    EXPECT_EQ(FilasLocales(), 0);
    EXPECT_EQ(mensajes.Textos(), QStringList());
}

struct CasoPendiente : CasoTabla {
    const char* sentencia;
};

// Each case adds a single row, so only that row can cause the refusal. The first has Enviado 0
// with Pendiente '0' and the second Enviado 1 with Pendiente '1', so either column is enough
// alone.
const CasoPendiente casosPendientes[] = {
    { { "VentaSinEnviar" },
        "INSERT INTO IdsPedidos (Numero, IdEstatus, Enviado, Pendiente) VALUES (2, '2', 0, '0')" },
    { { "VentaMarcadaPendiente" },
        "INSERT INTO IdsPedidos (Numero, IdEstatus, Enviado, Pendiente) VALUES (2, '3', 1, '1')" },
    { { "DevolucionCerradaSinEnviar" },
        "INSERT INTO IdsDevoluciones (IdEstatusDevolucion, EnviadoWeb) VALUES (2, 0)" },
    { { "CorteDeCajaSinEnviar" },
        "INSERT INTO IdsCortePagosCompras (TotalPago, IdPedido, FechaCorte, Enviado) "
        "VALUES (10, 1, '2024-01-01', 0)" },
};

class EliminarBDPendienteTest : public EliminarBDTest,
                                public ::testing::WithParamInterface<CasoPendiente> { };

TEST_P(EliminarBDPendienteTest, OtraCuentaConTrabajoSinEnviarSeRechazaSinBorrar)
{
    bd.Ejecutar(GetParam().sentencia);
    IngresaCuenta("cuenta2");
    EXPECT_FALSE(LNGenerales::EliminarBD());
    // The 3 rows of the set-up plus the one of the case.
    EXPECT_EQ(FilasLocales(), 4);
    EXPECT_EQ(mensajes.Textos(), QStringList({ CDGenerales::TextoTrabajoSinEnviar }));
}

INSTANTIATE_TEST_SUITE_P(
    Casos, EliminarBDPendienteTest, ::testing::ValuesIn(casosPendientes), NombreCaso);

TEST_F(EliminarBDTest, LoYaEnviadoYLasDevolucionesAbiertasNoDetienenElBorrado)
{
    // A return holds the erasing back with status 2 and EnviadoWeb 0 together; each of these two
    // rows meets just one of the conditions.
    bd.Ejecutar("INSERT INTO IdsDevoluciones (IdEstatusDevolucion, EnviadoWeb) VALUES (1, 0)");
    bd.Ejecutar("INSERT INTO IdsDevoluciones (IdEstatusDevolucion, EnviadoWeb) VALUES (2, 1)");
    bd.Ejecutar("INSERT INTO IdsCortePagosCompras (TotalPago, IdPedido, FechaCorte, Enviado) "
                "VALUES (10, 1, '2024-01-01', 1)");
    IngresaCuenta("cuenta2");
    EXPECT_TRUE(LNGenerales::EliminarBD());
    EXPECT_EQ(FilasLocales(), 0);
}

TEST_F(EliminarBDTest, UnaSentenciaFallidaDejaTodasLasTablasComoEstaban)
{
    // The last table of the list refuses its delete.
    bd.Ejecutar("INSERT INTO IdsConfiguracionesBasculas (IdConfiguracionBascula) VALUES (1)");
    // The trigger fires per deleted row, so it needs the row inserted above. ABORT undoes only the
    // failing statement; the rows already deleted from earlier tables come back only if all the
    // deletes share one transaction that is rolled back.
    bd.Ejecutar("CREATE TRIGGER NoBorrar BEFORE DELETE ON IdsConfiguracionesBasculas "
                "BEGIN SELECT RAISE(ABORT, 'bascula protegida'); END");
    IngresaCuenta("cuenta2");
    EXPECT_FALSE(LNGenerales::EliminarBD());
    EXPECT_EQ(FilasLocales(), 4);
    EXPECT_TRUE(bd.LogExcepciones().contains("-Error al eliminar BD CDGenerales.EliminarBD: "))
        << bd.LogExcepciones().toStdString();
    EXPECT_TRUE(bd.LogExcepciones().contains("bascula protegida"));
}

}
