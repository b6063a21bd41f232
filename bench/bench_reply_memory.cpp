// The memory a hostile update-check reply can take: the program's update check against a fake
// central service (in a child process) that answers with well-formed replies of the default
// size limit and past it. Each reply is a different shape: many small elements, one long text,
// and a body past the limit. After each, the peak resident memory (VmHWM) of this process is
// printed with the line the check logged; the last line compares the peak with the bound that
// docs/secretos.md states.
#include "PicoMemoria.h"
#include "app/Logs.h"
#include "app/utilities/LNUtilerias.h"
#include "fakes/FakeCentral.h"
#include "platform/rtl/CarpetaPrograma.h"
#include "platform/soap/Ajustes.h"

#include <QApplication>
#include <QFile>
#include <QTemporaryDir>

#include <csignal>
#include <cstdio>
#include <sys/prctl.h>
#include <sys/wait.h>
#include <unistd.h>
#include <vector>

namespace {

const QString Endpoint = QStringLiteral("wsSeguridad.asmx");
const QString Operacion = QStringLiteral("ConsultarActualizacionDesconectado");
constexpr double CotaMB = 300;

QByteArray Sobre(const QByteArray& resultado)
{
    return "<?xml version=\"1.0\" encoding=\"utf-8\"?><soap:Envelope "
           "xmlns:soap=\"http://schemas.xmlsoap.org/soap/envelope/\"><soap:Body>"
           "<ConsultarActualizacionDesconectadoResponse xmlns=\"http://tempuri.org/\">"
           "<ConsultarActualizacionDesconectadoResult>"
        + resultado
        + "</ConsultarActualizacionDesconectadoResult>"
          "</ConsultarActualizacionDesconectadoResponse></soap:Body></soap:Envelope>";
}

// A well-formed reply of about `bytes` bytes: elements the reader skips, or one long address.
QByteArray Respuesta(qint64 bytes, bool elementos)
{
    const qint64 relleno = bytes - Sobre({}).size() - 64;
    if (!elementos)
        return Sobre("<UrlDescarga>https://" + QByteArray(relleno, 'x') + "</UrlDescarga>");
    return Sobre(QByteArray("<z/>").repeated(relleno / 4));
}

struct Caso {
    const char* nombre;
    qint64 bytes;
    bool elementos;
};

const Caso casos[] = {
    { "just under the limit, 4-byte elements", soap::LimiteRespuestaPredeterminado - 4096, true },
    { "just under the limit, one long text", soap::LimiteRespuestaPredeterminado - 4096, false },
    { "256 MiB of 4-byte elements", qint64(256) << 20, true },
};

// The child: answers the update check with each case's reply in turn, writes its port to
// `salida` and waits to be killed.
[[noreturn]] void Servir(int salida)
{
    FakeCentral central;
    std::vector<QByteArray> respuestas;
    for (const Caso& caso : casos)
        respuestas.push_back(Respuesta(caso.bytes, caso.elementos));
    std::size_t siguiente = 0;
    central.Manejar(Endpoint, Operacion, [&](const PeticionRecibida&) {
        RespuestaFake r;
        if (siguiente < respuestas.size())
            r.cuerpo = std::move(respuestas[siguiente++]);
        return r;
    });
    const int puerto = central.Puerto();
    if (write(salida, &puerto, sizeof puerto) != sizeof puerto)
        _exit(1);
    close(salida);
    for (;;)
        pause();
}

double PicoMemoriaMB()
{
    return PicoMemoriaKiB() / 1024.0;
}

QByteArray UltimaLinea(const QString& archivo)
{
    QFile log(CarpetaPrograma() + "/" + archivo);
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
    std::printf("reply limit %.0f MB, reading budget %.0f MB\n",
        double(soap::LimiteRespuesta()) / (1 << 20),
        double(soap::PresupuestoLectura()) / (1 << 20));
    std::printf("at start: peak %.1f MB\n", PicoMemoriaMB());
    for (const Caso& caso : casos) {
        LNUtilerias::ValidarActualizacionDesconectado("2.0");
        std::printf("%s (%.1f MB): peak %.1f MB; logged: %s\n", caso.nombre,
            double(caso.bytes) / (1 << 20), PicoMemoriaMB(),
            UltimaLinea(ArchivoLogExcepciones).constData());
    }
    kill(hijo, SIGKILL);
    waitpid(hijo, nullptr, 0);
    const double pico = PicoMemoriaMB();
    std::printf("peak memory: %.1f MB, bound: %.0f MB, ratio: %.2f\n", pico, CotaMB, pico / CotaMB);
    return 0;
}
