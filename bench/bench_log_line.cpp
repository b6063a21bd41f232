// The cost of one log line: the program's appender (AgregarLineaLog: stamp, lock, the news of the
// path, the write) against the bare write of a line of the same length to a file open for
// appending. Each writes its own log in the folder "logs", in batches of 1,000 lines, each line
// timed by itself. "ocupada" does the same while a file of the folder above is made and removed
// before each line (not timed): a busy folder on the log's path. Prints the median nanoseconds
// per line of each; the last lines are "ratio: R", the appender's over the bare write's, and
// "ocupada: D", what the appender adds to the bare write in the busy folder, in nanoseconds.

#include "Mediana.h"
#include "platform/rtl/ArchivoLog.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

#include <fcntl.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <map>
#include <string>
#include <vector>

namespace {

constexpr int Lote = 1000;
const QString Mensaje = QStringLiteral("Se agregó el producto 7501000123456 a la venta 42");

using Reloj = std::chrono::steady_clock;

std::map<std::string, std::vector<double>> nanosPorLinea;

QTemporaryDir& Carpeta()
{
    static QTemporaryDir carpeta;
    return carpeta;
}

QString EnLogs(const std::string& nombre)
{
    return Carpeta().filePath("logs/" + QString::fromStdString(nombre));
}

// A file of the folder above the logs: made and removed.
void HacerYQuitar(const QByteArray& ruta)
{
    const int d = ::open(ruta.constData(), O_WRONLY | O_CREAT | O_CLOEXEC, 0600);
    if (d >= 0)
        ::close(d);
    ::unlink(ruta.constData());
}

template <class FLinea>
void Medir(benchmark::State& state, const std::string& nombre, bool ocupada, FLinea&& linea)
{
    const QByteArray otro
        = QFile::encodeName(Carpeta().filePath(QString::fromStdString(nombre) + ".tmp"));
    std::vector<double>& tiempos = nanosPorLinea[nombre];
    for (auto _ : state) {
        Reloj::duration lote {};
        for (int i = 0; i < Lote; ++i) {
            if (ocupada)
                HacerYQuitar(otro);
            const auto inicio = Reloj::now();
            linea();
            lote += Reloj::now() - inicio;
        }
        tiempos.push_back(std::chrono::duration<double, std::nano>(lote).count() / Lote);
    }
}

void Agregar(benchmark::State& state, const std::string& nombre, bool ocupada)
{
    const QString ruta = EnLogs(nombre + ".txt");
    Medir(state, nombre, ocupada, [&] { AgregarLineaLog(ruta, Mensaje); });
}

void EscribirDesnudo(benchmark::State& state, const std::string& nombre, bool ocupada)
{
    const QByteArray linea = ("05/03/2024 12:00:00-" + Mensaje + "\r\n").toUtf8();
    const QByteArray ruta = QFile::encodeName(EnLogs(nombre));
    const int d = ::open(ruta.constData(), O_WRONLY | O_APPEND | O_CREAT | O_CLOEXEC, 0600);
    Medir(state, nombre, ocupada, [&] {
        benchmark::DoNotOptimize(::write(d, linea.constData(), std::size_t(linea.size())));
    });
    ::close(d);
}

void LineaLog(benchmark::State& state)
{
    Agregar(state, "linea", false);
}

void EscrituraDesnuda(benchmark::State& state)
{
    EscribirDesnudo(state, "desnuda", false);
}

void LineaLogCarpetaOcupada(benchmark::State& state)
{
    Agregar(state, "linea ocupada", true);
}

void EscrituraDesnudaCarpetaOcupada(benchmark::State& state)
{
    EscribirDesnudo(state, "desnuda ocupada", true);
}

}

BENCHMARK(LineaLog);
BENCHMARK(EscrituraDesnuda);
BENCHMARK(LineaLogCarpetaOcupada);
BENCHMARK(EscrituraDesnudaCarpetaOcupada);

int main(int argc, char** argv)
{
    benchmark::Initialize(&argc, argv);
    QDir(Carpeta().path()).mkdir("logs");
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    for (const auto& [nombre, tiempos] : nanosPorLinea)
        std::printf("mediana %s: %.0f ns por línea\n", nombre.c_str(), Mediana(tiempos));
    const double desnuda = Mediana(nanosPorLinea["desnuda"]);
    std::printf("ratio: %.2f\n", desnuda > 0 ? Mediana(nanosPorLinea["linea"]) / desnuda : 0.0);
    std::printf("ocupada: %.0f\n",
        Mediana(nanosPorLinea["linea ocupada"]) - Mediana(nanosPorLinea["desnuda ocupada"]));
    return 0;
}
