/*
 * Checks LNGenerales::EliminarBD, which empties the local tables when a different account signs in
 * and declines while work is still unsent. The fixture stores cuenta1 with three rows in all; a
 * test may add rows, sets the incoming account through the service credentials and then calls
 * EliminarBD, which takes no argument, so the credentials must be set first. The outcome is read
 * back from the tables named by TablasLocales, from the messages shown and from the logs.
 */
#include "core/database/CDGenerales.h"
#include "core/database/LNGenerales.h"

#include "core/BaseDatosTemporal.h"
#include "platform/ui/Mensajes.h"
#include "services/Credenciales.h"

#include "support/Casos.h"

#include <gtest/gtest.h>

namespace {

class EliminarBDTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        // Three rows in three tables, the baseline the tests count from. The sale has Enviado 1
        // and Pendiente '0', so it does not hold up a deletion by itself.
        bd.Ejecutar("INSERT INTO IdsConfiguracion (Usuario, Password, Licencia, UltimoLogin) "
                    "VALUES ('ana', 'x', 'cuenta1', 1)");
        bd.Ejecutar("INSERT INTO IdsClientes (ID, CIDCliente, RazonSocial) VALUES (1, 1, 'Uno')");
        bd.Ejecutar("INSERT INTO IdsPedidos (Numero, IdEstatus, Enviado, Pendiente) "
                    "VALUES (1, '2', 1, '0')");
    }

    void IngresaCuenta(const QString& licencia)
    {
        EstablecerCredencialesServicio({ licencia, "ana", "x" });
    }

    // Rows of all local tables together.
    int FilasLocales() const
    {
        int filas = 0;
        for (const TTablaLocal& tabla : TablasLocales())
            filas += bd.Filas(QStringLiteral("SELECT COUNT(*) FROM ") + tabla.Nombre)
                         .value(0)
                         .toInt();
        return filas;
    }

    // Every row of every local table, each line led by its table's name.
    QStringList Contenido() const
    {
        // The full text of the rows is kept, so a value changed in place shows up where a row
        // count would miss it. A table without rows adds no line, so an empty list means empty
        // tables.
        QStringList contenido;
        for (const TTablaLocal& tabla : TablasLocales())
            for (const QString& fila : bd.Filas(QStringLiteral("SELECT * FROM ") + tabla.Nombre))
                contenido.append(QLatin1String(tabla.Nombre) + u':' + fila);
        return contenido;
    }

    BaseDatosTemporal bd;
    ContestadorMensajes mensajes;
};

// The stored account is cuenta1. Case and surrounding blanks, a tab included, are ignored, so this
// counts as the same account and the three rows stay.
TEST_F(EliminarBDTest, LaMismaCuentaEscritaConMayusculasYBlancosNoBorraNada)
{
    IngresaCuenta(" CUENTA1\t");
    EXPECT_TRUE(LNGenerales::EliminarBD());
    EXPECT_EQ(FilasLocales(), 3);
}

TEST_F(EliminarBDTest, OtraCuentaSinTrabajoPendienteVaciaLasSesentaYOchoTablas)
{
    // With these two rows the database holds five in five tables. The stored account in
    // IdsConfiguracion must go too for the count to reach 0.
    bd.Ejecutar("INSERT INTO IdsConfiguracionesBasculas (IdConfiguracionBascula) VALUES (1)");
    bd.Ejecutar("INSERT INTO IdsPaquetesImpuestos (IdPaqueteImpuesto) VALUES (1)");
    IngresaCuenta("cuenta2");
    EXPECT_TRUE(LNGenerales::EliminarBD());
    EXPECT_EQ(FilasLocales(), 0);
    EXPECT_EQ(mensajes.Textos(), QStringList());
}

struct CasoPendiente : CasoTabla {
    const char* sentencias;
};

// Each case adds rows to the fixture's sent sale, and these alone must cause the refusal. A null
// flag counts as unsent: a sale with Enviado 1 but Pendiente null is held back. For the cash cut,
// Enviado 2 is as unsent as 0. In LineaDeDevolucionSinEnviar the return itself has EnviadoWeb 1
// and the web id 40, which leaves its line as the cause. For skims, a server id of 0 or null marks
// the row as unsent.
const CasoPendiente casosPendientes[] = {
    { { "VentaSinEnviar" },
        "INSERT INTO IdsPedidos (Numero, IdEstatus, Enviado, Pendiente) VALUES (2, '2', 0, '0')" },
    { { "VentaMarcadaPendiente" },
        "INSERT INTO IdsPedidos (Numero, IdEstatus, Enviado, Pendiente) VALUES (2, '3', 1, '1')" },
    { { "VentaConMarcasNulas" }, "INSERT INTO IdsPedidos (Numero, IdEstatus) VALUES (2, '2')" },
    { { "VentaEnviadaConPendienteNulo" },
        "INSERT INTO IdsPedidos (Numero, IdEstatus, Enviado) VALUES (2, '2', 1)" },
    { { "VentaEnEspera" },
        "INSERT INTO IdsPedidos (Numero, IdEstatus, Enviado, Pendiente) VALUES (2, '1', 0, '0')" },
    { { "LineaDeVentaSinEnviar" },
        "INSERT INTO IdsPedidosDetalle (IDPEd, IDPEdidoDetalle, EnviadoWeb, Baja) "
        "VALUES (1, 0, 0, 0)" },
    { { "LineaDeVentaConMarcasNulas" }, "INSERT INTO IdsPedidosDetalle (IDPEd) VALUES (1)" },
    { { "PagoSinEnviar" },
        "INSERT INTO idsMovtosVentas (TipoMovimiento, IdVenta, Referencia, EnviadoWeb) "
        "VALUES ('A', 1, 'PAGO', 0)" },
    { { "PagoConMarcaNula" },
        "INSERT INTO idsMovtosVentas (TipoMovimiento, IdVenta, Referencia) "
        "VALUES ('A', 1, 'PAGO')" },
    { { "DevolucionCerradaSinEnviar" },
        "INSERT INTO IdsDevoluciones (IdEstatusDevolucion, EnviadoWeb) VALUES (2, 0)" },
    { { "DevolucionAbierta" },
        "INSERT INTO IdsDevoluciones (IdEstatusDevolucion, EnviadoWeb) VALUES (1, 0)" },
    { { "DevolucionConMarcaNula" },
        "INSERT INTO IdsDevoluciones (IdEstatusDevolucion) VALUES (2)" },
    { { "LineaDeDevolucionSinEnviar" },
        "INSERT INTO IdsDevoluciones (IdEstatusDevolucion, EnviadoWeb, IdDevolucionWeb) "
        "VALUES (2, 1, 40);"
        "INSERT INTO IdsDevolucionesDetalle (IdDevolucion, IdDetalleDevolucionWeb, EnviadoWeb) "
        "VALUES (1, 0, 0)" },
    { { "CorteDeCajaSinEnviar" },
        "INSERT INTO IdsCortesEncabezado (ID, IdTurno) VALUES (1, 0);"
        "INSERT INTO IdsCortePagosCompras (TotalPago, IdPedido, FechaCorte, Enviado, "
        "IdEncabezadoCorte) VALUES (10, 1, '2024-01-01', 0, 1)" },
    { { "CorteDeCajaConDetalleSinEnviar" },
        "INSERT INTO IdsCortesEncabezado (ID, IdTurno) VALUES (1, 0);"
        "INSERT INTO IdsCortePagosCompras (TotalPago, IdPedido, FechaCorte, Enviado, "
        "IdEncabezadoCorte) VALUES (10, 1, '2024-01-01', 2, 1)" },
    { { "TurnoCerradoSinEnviar" },
        "INSERT INTO IdsTurnos (IdTurnoServidor, IdCorteCaja, IdCorteCajaServidor, FechaCierre) "
        "VALUES (0, 1, 0, '01/01/2024 20:00:00')" },
    { { "TurnoAbierto" },
        "INSERT INTO IdsTurnos (IdTurnoServidor, IdCaja, FechaHoraAperturaCaja) "
        "VALUES (0, 1, '01/01/2024 08:00:00')" },
    { { "SkimSinEnviar" },
        "INSERT INTO IdsSkims (IdSkimServidor, IdTurno, Importe, Baja) VALUES (0, 1, 500, '0')" },
    { { "SkimConServidorNulo" }, "INSERT INTO IdsSkims (IdTurno, Importe) VALUES (1, 500)" },
};

class EliminarBDPendienteTest : public EliminarBDTest,
                                public ::testing::WithParamInterface<CasoPendiente> { };

// The copy is taken after the case's rows go in, so it covers them as well. A refusal must leave
// the data untouched and give the same text to the user and to the operations log.
TEST_P(EliminarBDPendienteTest, OtraCuentaConTrabajoSinEnviarSeRechazaSinCambiarNada)
{
    bd.Ejecutar(GetParam().sentencias);
    const QStringList antes = Contenido();
    IngresaCuenta("cuenta2");
    EXPECT_FALSE(LNGenerales::EliminarBD());
    EXPECT_EQ(Contenido(), antes);
    EXPECT_EQ(mensajes.Textos(), QStringList({ CDGenerales::TextoTrabajoSinEnviar }));
    EXPECT_TRUE(bd.LogOperaciones().contains(CDGenerales::TextoTrabajoSinEnviar));
}

// GoogleTest needs these names to be unique and made of letters, digits or underscores, so a new
// case needs a name of that form.
INSTANTIATE_TEST_SUITE_P(
    Casos, EliminarBDPendienteTest, ::testing::ValuesIn(casosPendientes), NombreCaso);

// The sent flag alone does not decide. The sale line with IDPEdidoDetalle 71 has EnviadoWeb 0 yet
// passes, as it already has a server id, while the same flag with id 0 blocks in
// LineaDeVentaSinEnviar. The line with Baja 1, the 'C' movement with null marks and the return in
// status 3 pass too.
TEST_F(EliminarBDTest, ConTodoEnviadoOSinEnvioPropioLaOtraCuentaBorraTodo)
{
    // The same kinds of rows once the central service took them, and the rows that never go
    // up on their own: a removed line, a sale's charge row, a cancelled return.
    bd.Ejecutar(
        "INSERT INTO IdsPedidos (Numero, IdEstatus, Enviado, Pendiente) VALUES (2, '3', 1, '0');"
        "INSERT INTO IdsPedidosDetalle (IDPEd, IDPEdidoDetalle, EnviadoWeb, Baja) "
        "VALUES (1, 70, 1, 0), (1, 0, 0, 1), (1, 71, 0, 0);"
        "INSERT INTO idsMovtosVentas (TipoMovimiento, IdVenta, Referencia, EnviadoWeb, IdPagoWeb) "
        "VALUES ('C', 1, 'Monto Total Pedido Nuevo', NULL, NULL), ('A', 1, 'PAGO', 1, 80), "
        "('A', 1, 'CANCELACION', 1, NULL);"
        "INSERT INTO IdsDevoluciones (IdEstatusDevolucion, EnviadoWeb, IdDevolucionWeb) "
        "VALUES (2, 1, 40), (3, 0, NULL);"
        "INSERT INTO IdsDevolucionesDetalle (IdDevolucion, IdDetalleDevolucionWeb, EnviadoWeb) "
        "VALUES (1, 41, 1);"
        "INSERT INTO IdsCortesEncabezado (ID, IdTurno) VALUES (1, 1);"
        "INSERT INTO IdsCortePagosCompras (TotalPago, IdPedido, FechaCorte, Enviado, "
        "IdEncabezadoCorte) VALUES (10, 1, '2024-01-01', 1, 1);"
        "INSERT INTO IdsTurnos (IdTurnoServidor, IdCorteCaja, IdCorteCajaServidor, FechaCierre) "
        "VALUES (30, 1, 31, '01/01/2024 20:00:00');"
        "INSERT INTO IdsSkims (IdSkimServidor, IdTurno, IdTurnoServidor, Importe) "
        "VALUES (50, 1, 30, 500)");
    IngresaCuenta("cuenta2");
    EXPECT_TRUE(LNGenerales::EliminarBD());
    EXPECT_EQ(Contenido(), QStringList());
    EXPECT_EQ(mensajes.Textos(), QStringList());
}

TEST_F(EliminarBDTest, UnaSentenciaFallidaDejaTodasLasTablasComoEstaban)
{
    // The last table of the list refuses its delete.
    bd.Ejecutar("INSERT INTO IdsTiposCambioDia (IdEmpresa, ClaveMoneda, Dia, Valor) VALUES (1, "
                "'USD', '2024-03-04', 17.5)");
    // The trigger fires per deleted row, which is why a row is inserted first. ABORT undoes only
    // the statement that raised it, so rows already deleted from other tables come back only if
    // those deletes are rolled back as well. The 3 fixture rows plus this one make the 4 counted
    // below.
    bd.Ejecutar("CREATE TRIGGER NoBorrar BEFORE DELETE ON IdsTiposCambioDia "
                "BEGIN SELECT RAISE(ABORT, 'tipo de cambio protegido'); END");
    IngresaCuenta("cuenta2");
    EXPECT_FALSE(LNGenerales::EliminarBD());
    EXPECT_EQ(FilasLocales(), 4);
    EXPECT_TRUE(bd.LogExcepciones().contains("-Error al eliminar BD CDGenerales.EliminarBD: "))
        << bd.LogExcepciones().toStdString();
    EXPECT_TRUE(bd.LogExcepciones().contains("tipo de cambio protegido"));
}

}
