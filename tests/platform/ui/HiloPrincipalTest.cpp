/*
 * Checks that a procedure handed to EjecutarEnHiloPrincipal runs on the main thread whichever
 * thread asks, that the caller waits for it, and that what it throws surfaces in the caller. The
 * worker cases go through EnOtroHilo, which keeps the main thread processing events meanwhile.
 */
#include "platform/ui/HiloPrincipal.h"
#include "platform/rtl/Errores.h"

#include <QCoreApplication>
#include <QTest>
#include <QThread>
#include <gtest/gtest.h>

#include <atomic>
#include <thread>

namespace {

// Runs `cuerpo` on a new thread while the main thread processes events until it ends.
void EnOtroHilo(const std::function<void()>& cuerpo)
{
    std::atomic<bool> terminado { false };
    std::thread hilo([&] {
        cuerpo();
        terminado = true;
    });
    const bool aTiempo = QTest::qWaitFor([&] { return terminado.load(); }, 10000);
    // Joined before the assertion: a failed ASSERT_TRUE returns at once, and destroying a
    // std::thread that is still joinable ends the process.
    hilo.join();
    ASSERT_TRUE(aTiempo);
}

TEST(HiloPrincipal, EnElHiloPrincipalLlamaDirecto)
{
    QThread* hilo = nullptr;
    EjecutarEnHiloPrincipal([&] { hilo = QThread::currentThread(); });
    EXPECT_EQ(hilo, qApp->thread());
    EXPECT_TRUE(EsHiloPrincipal());
}

TEST(HiloPrincipal, DesdeOtroHiloCorreEnElPrincipalYEspera)
{
    QThread* hiloProcedimiento = nullptr;
    QStringList orden;
    bool eraPrincipal = true;
    EnOtroHilo([&] {
        eraPrincipal = EsHiloPrincipal();
        EjecutarEnHiloPrincipal([&] {
            hiloProcedimiento = QThread::currentThread();
            orden << "procedimiento";
        });
        // Lands second only if the call above blocked until the procedure had finished, so the
        // list's order proves the wait.
        orden << "regreso";
    });
    EXPECT_FALSE(eraPrincipal);
    EXPECT_EQ(hiloProcedimiento, qApp->thread());
    EXPECT_EQ(orden, (QStringList { "procedimiento", "regreso" }));
}

TEST(HiloPrincipal, ExcepcionSeRelanzaEnElHiloQueLlama)
{
    QString mensaje;
    EnOtroHilo([&] {
        try {
            EjecutarEnHiloPrincipal([] { throw EConvertError("marcador 42"); });
        } catch (const EConvertError& e) {
            mensaje = MensajeDe(e);
        }
    });
    EXPECT_EQ(mensaje, "marcador 42");
    EXPECT_THROW(EjecutarEnHiloPrincipal([] { throw EConvertError("directo"); }), EConvertError);
}

}
