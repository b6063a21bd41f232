// The memory a coded reply can take: the program's update check against a fake central service
// (in a child process, so that the bodies it makes are not counted here) that answers it with
// each of these in turn: an envelope whose text runs on for 1 GiB of one letter, coded once with
// zstd, gzip and deflate, and the same coded five times over with each (announced so). After
// each, the peak resident memory (VmHWM, started over before each) of this process is printed
// with the time the case took and the line the program logged; the last line compares the
// largest peak with the bound of 300 MB.
#include "PicoMemoria.h"
#include "core/Logs.h"
#include "core/utilities/LNUtilerias.h"
#include "fakes/Codificacion.h"
#include "fakes/FakeCentral.h"
#include "platform/rtl/CarpetaPrograma.h"
#include "platform/soap/Ajustes.h"
#include "services/Credenciales.h"

#include <QApplication>
#include <QByteArrayList>
#include <QFile>
#include <QTemporaryDir>

#include <algorithm>
#include <chrono>
#include <csignal>
#include <cstdio>
#include <sys/prctl.h>
#include <sys/wait.h>
#include <unistd.h>

namespace {

constexpr double CotaMB = 300;
constexpr qint64 Bytes = qint64(1) << 30;
constexpr int Capas = 5;
const QByteArray Operacion = "ConsultarActualizacionDesconectado";

struct Caso {
    QByteArray codificacion;
    int capas;
};

const Caso casos[] = {
    { "zstd", 1 },
    { "gzip", 1 },
    { "deflate", 1 },
    { "zstd", Capas },
    { "gzip", Capas },
    { "deflate", Capas },
};

QByteArray Nombre(const Caso& caso)
{
    return caso.codificacion + (caso.capas > 1 ? " coded five times" : " coded once");
}

// The body of each case: the envelope opens the answer's text, 1 GiB of it follows.
std::vector<RespuestaFake> Respuestas()
{
    const QByteArray inicio
        = "<?xml version=\"1.0\" encoding=\"utf-8\"?><soap:Envelope "
          "xmlns:soap=\"http://schemas.xmlsoap.org/soap/envelope/\"><soap:Body><"
        + Operacion + "Response xmlns=\"http://tempuri.org/\"><" + Operacion
        + "Result><UrlDescarga>";
    std::vector<RespuestaFake> respuestas;
    for (const Caso& caso : casos) {
        RespuestaFake r;
        r.cuerpo = BombaCodificada(Bytes, caso.codificacion, inicio, 'x');
        QByteArrayList anuncio { caso.codificacion };
        for (int capa = 1; capa < caso.capas; ++capa) {
            r.cuerpo = Codificar(r.cuerpo, caso.codificacion);
            anuncio << caso.codificacion;
        }
        r.codificacion = anuncio.join(", ");
        respuestas.push_back(r);
    }
    return respuestas;
}

// The child: answers the update check with each case in turn, writes its port to `salida` and
// waits to be killed.
[[noreturn]] void Servir(int salida)
{
    FakeCentral central;
    auto respuestas = std::make_shared<std::vector<RespuestaFake>>(Respuestas());
    auto siguiente = std::make_shared<std::size_t>(0);
    central.Manejar("wsSeguridad.asmx", QString::fromLatin1(Operacion),
        [respuestas, siguiente](const PeticionRecibida&) {
            const std::size_t i = (*siguiente)++;
            return i < respuestas->size() ? (*respuestas)[i] : RespuestaFake();
        });
    const int puerto = central.Puerto();
    if (write(salida, &puerto, sizeof puerto) != sizeof puerto)
        _exit(1);
    close(salida);
    for (;;)
        pause();
}

QByteArray UltimaLinea()
{
    QFile log(CarpetaPrograma() + "/" + ArchivoLogExcepciones);
    if (!log.open(QIODevice::ReadOnly))
        return {};
    const QList<QByteArray> lineas = log.readAll().trimmed().split('\n');
    return lineas.isEmpty() ? QByteArray() : lineas.last().left(240);
}

}

int main(int argc, char** argv)
{
    int tubo[2];
    if (pipe(tubo) != 0)
        return 1;
    const pid_t hijo = fork();
    if (hijo == 0) {
        prctl(PR_SET_PDEATHSIG, SIGKILL);
        close(tubo[0]);
        Servir(tubo[1]);
    }
    close(tubo[1]);
    int puerto = 0;
    const bool listo = read(tubo[0], &puerto, sizeof puerto) == sizeof puerto;
    close(tubo[0]);
    if (!listo)
        return 1;

    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication aplicacion(argc, argv);
    QTemporaryDir carpeta;
    EstablecerCarpetaPrograma(carpeta.path());
    soap::EstablecerDireccionBase(
        soap::Base::WSDL, FakeCentral::DireccionBase(soap::Base::WSDL, puerto));
    EstablecerCredencialesServicio({ "cuenta", "usuario", "clave" });
    std::printf("reply limit %.0f MB; each reply decodes to %.0f MB\n",
        double(soap::LimiteRespuesta()) / (1 << 20), double(Bytes) / (1 << 20));
    double pico = PicoMemoriaKiB() / 1024.0;
    std::printf("at start: peak %.1f MB\n", pico);
    for (const Caso& caso : casos) {
        const bool reiniciado = ReiniciarPicoMemoria();
        const auto inicio = std::chrono::steady_clock::now();
        LNUtilerias::ValidarActualizacionDesconectado("2.0");
        const std::chrono::duration<double> segundos = std::chrono::steady_clock::now() - inicio;
        const double ahora = PicoMemoriaKiB() / 1024.0;
        pico = std::max(pico, ahora);
        std::printf("update check, %s: peak %.1f MB%s in %.1f s; logged: %s\n",
            Nombre(caso).constData(), ahora, reiniciado ? "" : " (not started over)",
            segundos.count(), UltimaLinea().constData());
        std::fflush(stdout);
    }
    kill(hijo, SIGKILL);
    waitpid(hijo, nullptr, 0);
    std::printf(
        "largest peak: %.1f MB, bound: %.0f MB, ratio: %.2f\n", pico, CotaMB, pico / CotaMB);
    return 0;
}
