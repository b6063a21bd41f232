/*
 * Checks how one TConexion serves several threads: each thread works on an engine of its own,
 * obtained from the function given to Abrir, and has its own transaction levels. The first tests
 * plug in engines that only log what they receive, so the exact engine, text and order can be
 * compared. The last ones use a SQLCipher file, where the threads' transactions meet on real data.
 */
#include "platform/db/Conexion.h"

#include "platform/db/Consulta.h"
#include "platform/db/ErrorBaseDatos.h"
#include "platform/db/TransaccionesEntreHilos.h"
#include "platform/db/sqlcipher/ControladorSQLCipher.h"

#include "support/ImpresionQt.h"
#include "support/TempDir.h"

#include <gtest/gtest.h>

#include <atomic>
#include <latch>
#include <mutex>
#include <thread>

namespace {

using namespace transacciones_hilos;
using namespace std::chrono_literals;

// Engines that record, under their number, what reaches them and count how many are open.
struct TMotores {
    // Guards Creados and Registro, which engines of different threads change. Abiertos is atomic
    // instead, since destructors lower it and tests read it without the lock. The tests read
    // Registro only once the worker has been joined.
    std::mutex Mutex;
    std::atomic<int> Abiertos = 0;
    int Creados = 0;
    QStringList Registro;

    void Anotar(int motor, const QString& que)
    {
        std::lock_guard bloqueo(Mutex);
        Registro.append(QString("%1 %2").arg(motor).arg(que));
    }
};

// Does no database work: it logs each call under its number and returns an empty result. It keeps
// a reference to the TMotores, which therefore has to outlive it.
class TMotorContado final : public IControlador {
public:
    explicit TMotorContado(TMotores& motores)
        : motores_(motores)
    {
        std::lock_guard bloqueo(motores_.Mutex);
        // Numbers start at 1 and follow the order of creation, so the engine Abrir makes for the
        // main thread is 1 and the first worker's is 2.
        numero_ = ++motores_.Creados;
        ++motores_.Abiertos;
    }
    ~TMotorContado() override { --motores_.Abiertos; }

    TResultado Ejecutar(const TSentenciaSQL& sentencia, const std::vector<TValor>&) override
    {
        motores_.Anotar(numero_, sentencia.Texto);
        return {};
    }
    void EjecutarLote(const QString& lote) override { motores_.Anotar(numero_, lote); }
    void Transaccion(TOperacionTransaccion operacion, int nivel) override
    {
        // Indexed by the value of the operation, so the names must keep the order of
        // TOperacionTransaccion.
        const char* nombres[] = { "Iniciar", "Confirmar", "Deshacer" };
        motores_.Anotar(numero_, QString("%1 %2").arg(nombres[int(operacion)]).arg(nivel));
    }

private:
    TMotores& motores_;
    int numero_ = 0;
};

class ConexionTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        conexion.Abrir([this] { return std::make_unique<TMotorContado>(motores); });
    }

    void Ejecutar(const QString& sql) { TConsulta(conexion, sql).ExecSQL(); }

    // Declared before conexion and so destroyed after it: engines still open at the end lower
    // Abiertos in their destructor.
    TMotores motores;
    TConexion conexion;
};

TEST_F(ConexionTest, CadaHiloUsaSuMotorQueSeCierraAlTerminarElHilo)
{
    EXPECT_EQ(motores.Abiertos, 1);
    int abiertosEnElHilo = 0;
    std::thread([&] {
        Ejecutar("trabajador");
        Ejecutar("trabajador otra vez");
        // Read inside the thread, while its engine is still open: the main one and this one make
        // 2. After the join only the main one is left.
        abiertosEnElHilo = motores.Abiertos;
    }).join();
    Ejecutar("principal");
    EXPECT_EQ(abiertosEnElHilo, 2);
    EXPECT_EQ(motores.Abiertos, 1);
    EXPECT_EQ(
        motores.Registro, QStringList({ "2 trabajador", "2 trabajador otra vez", "1 principal" }));
    conexion.Cerrar();
    EXPECT_EQ(motores.Abiertos, 0);
}

TEST_F(ConexionTest, LaTransaccionYSuNivelSonDelHiloQueLaAbrio)
{
    // The main thread stays at level 1 while the worker opens and undoes its own level 1, not a
    // level 2. The main thread then nests to level 2, and its two commits confirm 2 and then 1.
    // The worker's failed Commit and Rollback reach no engine, so they leave nothing in the log.
    conexion.StartTransaction();
    std::thread([&] {
        EXPECT_FALSE(conexion.InTransaction());
        EXPECT_THROW(conexion.Commit(), EDatabaseError);
        EXPECT_THROW(conexion.Rollback(), EDatabaseError);
        conexion.StartTransaction();
        Ejecutar("del trabajador");
        conexion.Rollback();
    }).join();
    EXPECT_TRUE(conexion.InTransaction());
    conexion.StartTransaction();
    Ejecutar("del principal");
    conexion.Commit();
    conexion.Commit();
    EXPECT_FALSE(conexion.InTransaction());
    EXPECT_EQ(motores.Registro,
        QStringList({ "1 Iniciar 1", "2 Iniciar 1", "2 del trabajador", "2 Deshacer 1",
            "1 Iniciar 2", "1 del principal", "1 Confirmar 2", "1 Confirmar 1" }));
}

TEST_F(ConexionTest, CerrarCierraElMotorDeUnHiloQueSigueVivo)
{
    // The latches fix the order: the worker uses its engine, the main thread closes, the worker
    // fails, the main thread opens again, the worker succeeds. Without them the closing could come
    // before the first use or after the failed one.
    std::latch usado(1);
    std::latch cerrada(1);
    std::latch intentada(1);
    std::latch reabierta(1);
    QStringList errores;
    std::thread trabajador([&] {
        Ejecutar("antes");
        usado.count_down();
        cerrada.wait();
        // Caught here because an exception that leaves a thread's function ends the whole program.
        try {
            Ejecutar("cerrada");
        } catch (const EDatabaseError& e) {
            errores.append(e.what());
        }
        intentada.count_down();
        reabierta.wait();
        Ejecutar("reabierta");
    });
    usado.wait();
    EXPECT_EQ(motores.Abiertos, 2);
    conexion.Cerrar();
    EXPECT_EQ(motores.Abiertos, 0);
    cerrada.count_down();
    intentada.wait();
    conexion.Abrir([this] { return std::make_unique<TMotorContado>(motores); });
    reabierta.count_down();
    trabajador.join();
    EXPECT_EQ(errores, QStringList({ "La conexión a la base de datos no está abierta" }));
    // Engine 3 is the one the second Abrir made for the main thread, which ran nothing on it, so
    // the worker's new one is 4. "cerrada" is missing because no engine received it.
    EXPECT_EQ(motores.Registro, QStringList({ "2 antes", "4 reabierta" }));
}

TEST(ConexionSinAbrirTest, FallaConErrorDeBaseDeDatos)
{
    TConexion conexion;
    EXPECT_FALSE(conexion.Conectada());
    EXPECT_THROW(TConsulta(conexion, "SELECT 1").Open(), EDatabaseError);
    EXPECT_THROW(conexion.StartTransaction(), EDatabaseError);
}

TEST(ConexionSinAbrirTest, AbrirQueFallaDejaLaConexionCerrada)
{
    TConexion conexion;
    // The return type is written out because a body that only throws would be deduced as void.
    EXPECT_THROW(conexion.Abrir([]() -> std::unique_ptr<IControlador> {
        throw EDatabaseError("sin servidor");
    }),
        EDatabaseError);
    EXPECT_FALSE(conexion.Conectada());
    EXPECT_THROW(TConsulta(conexion, "SELECT 1").Open(), EDatabaseError);
}

// The same on the encrypted file, where every thread's engine needs the key.
class ConexionSQLCipherTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        conexion.Abrir(AbridorSQLCipher({ dir.file("hilos.s3db"), "aes-128", "36092" }));
        TConsulta(conexion, "CREATE TABLE T (Nombre TEXT)").ExecSQL();
    }

    TempDir dir;
    TConexion conexion;
};

TEST_F(ConexionSQLCipherTest, LoQueEscribeElPrincipalSobreviveAlDeshacerDelTrabajador)
{
    // On a shared engine this row would fall inside the worker's transaction and vanish with its
    // rollback.
    const TResultadoHilos r = MientrasUnTrabajadorTieneUnaTransaccion(
        conexion, 300ms, [&] { Insertar(conexion, "del principal"); });
    EXPECT_EQ(r.ErrorTrabajador, "");
    EXPECT_EQ(r.Filas, QStringList({ "del principal" }));
}

TEST_F(ConexionSQLCipherTest, ElPrincipalLeeSinEsperarYSinVerLoNoConfirmado)
{
    Insertar(conexion, "confirmada");
    QStringList leidas;
    // The read happens with the worker's transaction still open: in WAL mode a reader sees the
    // last confirmed state and is not held up by a writer.
    const TResultadoHilos r = MientrasUnTrabajadorTieneUnaTransaccion(
        conexion, 60s, [&] { leidas = Nombres(conexion); });
    EXPECT_EQ(r.ErrorTrabajador, "");
    EXPECT_EQ(leidas, QStringList({ "confirmada" }));
    EXPECT_EQ(r.Filas, QStringList({ "confirmada" }));
}

TEST_F(ConexionSQLCipherTest, AnidadasDeDosHilosNoSeMezclan)
{
    constexpr int vueltas = 1000;
    // Both results are needed: a run without errors could still have lost or kept the wrong rows.
    EXPECT_EQ(AnidadasEnDosHilos(conexion, vueltas), QStringList());
    EXPECT_EQ(Nombres(conexion), FilasDeAnidadas(vueltas));
}

TEST_F(ConexionSQLCipherTest, CadaMotorGuardaDieciseisMiBDePaginasDescifradas)
{
    // Run on the calling thread, so it asks that thread's engine.
    const auto cache = [&] {
        TConsulta consulta(conexion, "PRAGMA cache_size");
        consulta.Open();
        return consulta.Fields(0).AsInteger();
    };
    int delTrabajador = 0;
    std::thread([&] { delTrabajador = cache(); }).join();
    // A negative cache_size is in KiB: 16384 KiB are 16 MiB. SQLite keeps this setting per
    // connection, so every new engine has to set it again.
    EXPECT_EQ(cache(), -16384);
    EXPECT_EQ(delTrabajador, -16384);
}

}
