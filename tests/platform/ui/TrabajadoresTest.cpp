/*
 * Runs background workers against a recording busy indicator and error handler, and checks what
 * each of them hears and when. Latches hold a worker inside its job so that the assertions see it
 * running, and counting the latch down lets it finish. The records are read again after a wait for
 * the worker count to drop, because the job ends on another thread.
 */
#include "platform/ui/Trabajadores.h"

#include <QCoreApplication>
#include <QMutex>
#include <QTest>
#include <QThread>
#include <gtest/gtest.h>

#include <latch>
#include <stdexcept>

namespace {

// Records the busy indicator's calls and the error handler's messages.
class TrabajadoresTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        EstablecerIndicadorOcupado([this](bool ocupado) {
            indicador.push_back(ocupado);
            // One call from another thread turns this false for good, so a single check after the
            // run covers every call before it.
            indicadorEnPrincipal
                = indicadorEnPrincipal && QThread::currentThread() == qApp->thread();
        });
        EstablecerManejadorErrorTrabajador([this](const QString& m) {
            QMutexLocker bloqueo(&mutexErrores); // workers report from their own threads
            errores.append(m);
        });
    }

    void TearDown() override
    {
        // Workers must be over before the handlers go: both lambdas capture this fixture, whose
        // lists are destroyed after the test.
        EXPECT_TRUE(EsperarTrabajadores(10000));
        EstablecerIndicadorOcupado(nullptr);
        EstablecerManejadorErrorTrabajador(nullptr);
    }

    std::vector<bool> indicador;
    bool indicadorEnPrincipal = true;
    QMutex mutexErrores;
    QStringList errores;
};

TEST_F(TrabajadoresTest, TrabajoCorreAparteConIndicadorEncendidoMientrasDura)
{
    // Without the latch the job could end before the count of 1 is read.
    std::latch liberar(1);
    QThread* hiloTrabajo = nullptr;
    IniciarTrabajador([&] {
        hiloTrabajo = QThread::currentThread();
        liberar.wait();
    });
    EXPECT_EQ(indicador, std::vector<bool> { true });
    EXPECT_EQ(TrabajadoresEnCurso(), 1);

    liberar.count_down();
    ASSERT_TRUE(EsperarTrabajadores(10000));
    EXPECT_EQ(indicador, (std::vector<bool> { true, false }));
    EXPECT_TRUE(indicadorEnPrincipal);
    EXPECT_NE(hiloTrabajo, qApp->thread());
    EXPECT_EQ(TrabajadoresEnCurso(), 0);
    EXPECT_TRUE(errores.isEmpty());
}

TEST_F(TrabajadoresTest, IndicadorSeApagaAlTerminarElUltimo)
{
    std::latch primero(1);
    std::latch segundo(1);
    IniciarTrabajador([&] { primero.wait(); });
    IniciarTrabajador([&] { segundo.wait(); });
    EXPECT_EQ(TrabajadoresEnCurso(), 2);

    primero.count_down();
    // qWaitFor keeps processing events while it polls, so work queued for the main thread can
    // still run.
    ASSERT_TRUE(QTest::qWaitFor([] { return TrabajadoresEnCurso() == 1; }, 10000));
    // Two starts and one finish leave a single true: the second start adds no entry and the first
    // finish adds no false.
    EXPECT_EQ(indicador, std::vector<bool> { true });

    segundo.count_down();
    ASSERT_TRUE(EsperarTrabajadores(10000));
    EXPECT_EQ(indicador, (std::vector<bool> { true, false }));
}

// A background check counts as running (the window waits for it before closing) but leaves the
// busy indicator alone; a worker started while it runs switches it on and off as usual.
TEST_F(TrabajadoresTest, TrabajoDeFondoCuentaSinEncenderElIndicador)
{
    std::latch fondo(1);
    std::latch visible(1);
    IniciarTrabajadorDeFondo([&] { fondo.wait(); });
    EXPECT_EQ(TrabajadoresEnCurso(), 1);
    EXPECT_TRUE(indicador.empty());

    IniciarTrabajador([&] { visible.wait(); });
    EXPECT_EQ(indicador, std::vector<bool> { true });
    visible.count_down();
    ASSERT_TRUE(QTest::qWaitFor([] { return TrabajadoresEnCurso() == 1; }, 10000));
    // The background job still holds the count at 1, yet the indicator is already off.
    EXPECT_EQ(indicador, (std::vector<bool> { true, false }));

    fondo.count_down();
    ASSERT_TRUE(EsperarTrabajadores(10000));
    EXPECT_EQ(indicador, (std::vector<bool> { true, false }));
}

TEST_F(TrabajadoresTest, ExcepcionDelTrabajoVaAlManejador)
{
    IniciarTrabajador([] { throw std::runtime_error("marcador 7"); });
    // An int has no what(), so this covers a throw that is not a std::exception; only its arrival
    // is checked, through the size of 2.
    IniciarTrabajador([] { throw 42; });
    ASSERT_TRUE(EsperarTrabajadores(10000));
    ASSERT_EQ(errores.size(), 2);
    EXPECT_TRUE(errores.contains("marcador 7")) << errores.join('|').toStdString();
    EXPECT_EQ(indicador, (std::vector<bool> { true, false }));
}

TEST_F(TrabajadoresTest, ExcepcionDelIndicadorVaAlManejador)
{
    // Replaces the recording lambda, so the evidence here is the two messages: one throw from
    // switching on, one from switching off. The job must run in spite of the first.
    EstablecerIndicadorOcupado([](bool) { throw std::runtime_error("indicador roto"); });
    bool corrio = false;
    IniciarTrabajador([&] { corrio = true; });
    ASSERT_TRUE(EsperarTrabajadores(10000));
    EXPECT_TRUE(corrio);
    EXPECT_EQ(errores, (QStringList { "indicador roto", "indicador roto" }));
}

}
