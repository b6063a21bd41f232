#pragma once

#include "fakes/FakeCentral.h"
#include "support/Casos.h"

#include <QProcess>
#include <QProcessEnvironment>
#include <QStringList>

#include <atomic>
#include <chrono>
#include <csignal>
#include <thread>

#include <gtest/gtest.h>
#include <sys/types.h>

// Where a program uploading dies: at the n-th watched call (1 = the first), either once the
// central service kept it (its reply dies with the program) or as the call arrives, before the
// service keeps it (so right after the program marked the call before). 0: the program dies
// once its action returned, after its final mark.
struct CasoMuerte : CasoTabla {
    int llamada;
    bool atendida;
};

// The upload program (subida_interrumpida) run in a child process on a station's folder against
// `central`, killed with SIGKILL at the watched call a case names. `vigiladas` are the calls
// that carry a record up, `repetibles` those of them a later run may make again.
class ProgramaSubida {
public:
    ProgramaSubida(
        FakeCentral& central, QString carpeta, QStringList vigiladas, QStringList repetibles = {})
        : central_(central)
        , carpeta_(std::move(carpeta))
        , vigiladas_(std::move(vigiladas))
        , repetibles_(std::move(repetibles))
    {
        central_.Vigilar(
            [this](const PeticionRecibida& p, bool atendida) { return Vigilar(p, atendida); });
    }

    // Runs the program with that action; false when it ended other than as `muere` says.
    bool Correr(const QStringList& accion, bool muere)
    {
        QProcess hijo;
        pid_ = 0;
        hijo.setProcessChannelMode(QProcess::ForwardedErrorChannel);
        QProcessEnvironment entorno = QProcessEnvironment::systemEnvironment();
        entorno.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
        hijo.setProcessEnvironment(entorno);
        hijo.start(QStringLiteral(SUBIDA_INTERRUMPIDA),
            QStringList { carpeta_, QString::number(central_.Puerto()), " Juan " } + accion);
        if (!hijo.waitForStarted())
            return false;
        pid_ = hijo.processId();
        if (!hijo.waitForFinished(180000))
            return false;
        return muere ? hijo.exitStatus() == QProcess::CrashExit
                     : hijo.exitStatus() == QProcess::NormalExit && hijo.exitCode() == 0;
    }

    // The first run of `accion` dies where the case says.
    void Morir(const CasoMuerte& caso, const QStringList& accion)
    {
        llegadas_ = 0;
        matarEn_ = caso.llamada;
        matarAtendida_ = caso.atendida;
        ASSERT_TRUE(Correr(caso.llamada == 0 ? accion + QStringList { "y-morir" } : accion, true));
        if (caso.llamada > 0) {
            ASSERT_TRUE(muerto_) << "la subida no llegó a la llamada " << caso.llamada;
        }
        matarEn_ = 0;
    }

    // The restarted program runs `accion` to its end; running it once more sends nothing more.
    void Reanudar(const QStringList& accion)
    {
        ASSERT_TRUE(Correr(accion, false));
        const qsizetype subidas = Subidas();
        ASSERT_TRUE(Correr(accion, false));
        EXPECT_EQ(Subidas(), subidas);
    }

    // The watched calls the central service received that no later run may repeat.
    qsizetype Subidas() const
    {
        qsizetype n = 0;
        for (const PeticionRecibida& p : central_.Peticiones())
            if (vigiladas_.contains(p.operacion) && !repetibles_.contains(p.operacion))
                ++n;
        return n;
    }

private:
    bool Vigilar(const PeticionRecibida& p, bool atendida)
    {
        if (!vigiladas_.contains(p.operacion))
            return true;
        if (!atendida)
            ++llegadas_;
        if (muerto_ || llegadas_ != matarEn_ || atendida != matarAtendida_)
            return true;
        while (pid_ == 0)
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        // Marked before the kill: the test may see the program end before this thread goes on.
        muerto_ = true;
        ::kill(pid_t(pid_.load()), SIGKILL);
        return false;
    }

    FakeCentral& central_;
    const QString carpeta_;
    const QStringList vigiladas_;
    const QStringList repetibles_;
    std::atomic<qint64> pid_ { 0 };
    std::atomic<int> llegadas_ { 0 };
    std::atomic<int> matarEn_ { 0 };
    std::atomic<bool> matarAtendida_ { false };
    std::atomic<bool> muerto_ { false };
};
