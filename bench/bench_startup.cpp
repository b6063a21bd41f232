// Start-up of the real program on an X server of its own (Xvfb), beside a bare Qt Widgets window
// of the same size (bench/ventana_desnuda.cpp) and the same window holding a label, two line
// edits and a button, started the same way on the same server: from starting the executable to
// its mark on stderr that the first window has been painted. The three start in turn, so that
// all meet the same load. Two folders for the program: a new one (the program creates and
// encrypts its database after the window shows) and one whose database holds 250,000 products
// with one tax line each. Each start runs on its own copy of the folder and the program is
// killed once the mark shows; the next start waits until what the killed one left to write is
// on disk and half a second more, or it would pay for the previous one's teardown. Prints the
// medians per folder; the last line holds the new folder's median, the bare window's and their
// ratio.

#include "Mediana.h"
#include "core/Configuracion.h"
#include "core/database/BaseDatosLocal.h"
#include "platform/db/Conexion.h"
#include "platform/rtl/CarpetaPrograma.h"

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QThread>

#include <algorithm>
#include <cstdio>
#include <functional>
#include <unistd.h>
#include <vector>

namespace {

constexpr int Productos = 250000;
constexpr int Arranques = 11;
constexpr int PausaMs = 500; // between two starts
const char* const Marca = "Tovanel: ventana de inicio mostrada";

// An X server of 1366x768 on a free display, stopped with the object.
class TServidorX {
public:
    ~TServidorX()
    {
        proceso_.kill();
        proceso_.waitForFinished(5000);
    }

    bool Iniciar()
    {
        for (int intento = 0; intento < 30; ++intento) {
            const int numero = 300 + (QCoreApplication::applicationPid() * 7 + intento * 13) % 600;
            const QString socket = QString("/tmp/.X11-unix/X%1").arg(numero);
            if (QFile::exists(socket) || QFile::exists(QString("/tmp/.X%1-lock").arg(numero)))
                continue;
            proceso_.start("Xvfb",
                { ":" + QString::number(numero), "-screen", "0", "1366x768x24", "-nolisten",
                    "tcp" });
            if (!proceso_.waitForStarted(10000))
                return false;
            QElapsedTimer espera;
            espera.start();
            while (!QFile::exists(socket) && proceso_.state() == QProcess::Running
                && espera.elapsed() < 30000)
                QThread::msleep(10);
            if (QFile::exists(socket) && proceso_.state() == QProcess::Running) {
                pantalla_ = ":" + QString::number(numero);
                return true;
            }
            proceso_.kill();
            proceso_.waitForFinished(5000);
        }
        return false;
    }

    QString Pantalla() const { return pantalla_; }

private:
    QProcess proceso_;
    QString pantalla_;
};

// The folder with the large catalogue, made once through the program's own database opening.
void CrearCatalogo(const QString& carpeta)
{
    EstablecerCarpetaPrograma(carpeta);
    ObtenerParametrosConexion();
    AbrirBaseDatosLocal({});
    TConexion& bd = DatosBrivalaVR();
    bd.StartTransaction();
    bd.EjecutarScript(QString("INSERT INTO IdsArticulos (ID, CIDProducto, Codigo, Descripcion, "
                              "Barcode, UnidadMedida, Precio1, IdEmpresa) WITH RECURSIVE n(k) AS "
                              "(SELECT 1 UNION ALL SELECT k + 1 FROM n WHERE k < %1) SELECT k, k, "
                              "'P' || k, 'Producto ' || k, printf('75%011d', k), 'PZA', "
                              "10 + k % 500, 1 FROM n")
                          .arg(Productos));
    bd.EjecutarScript("INSERT INTO idsProductosImpuestos (IDProducto, Tipo, Impuesto, TipoFactor, "
                      "TasaOCuota, Desglosar, AplicarEn, Orden) SELECT CIDProducto, 'Trasladado', "
                      "'IVA', 'Tasa', 0.16, 'Desglosar', 'No Afecta SubTotal', 1 FROM "
                      "IdsArticulos");
    bd.Commit();
    bd.Cerrar();
    EstablecerCarpetaPrograma(QString());
}

void CopiarCarpeta(const QString& origen, const QString& destino)
{
    for (const QString& nombre : QDir(origen).entryList(QDir::Files))
        QFile::copy(origen + u'/' + nombre, destino + u'/' + nombre);
}

// Milliseconds from the start of `ejecutable` on `pantalla` to its mark; -1 when it never shows.
double Arrancar(const QString& pantalla, const QString& ejecutable, const QStringList& argumentos,
    const QString& instancia)
{
    QProcess programa;
    QProcessEnvironment entorno = QProcessEnvironment::systemEnvironment();
    entorno.insert("QT_QPA_PLATFORM", "xcb");
    entorno.insert("DISPLAY", pantalla);
    entorno.insert("TOVANEL_CARPETA_INSTANCIA", instancia);
    programa.setProcessEnvironment(entorno);
    QElapsedTimer reloj;
    reloj.start();
    programa.start(ejecutable, argumentos);
    QByteArray salida;
    double milis = -1;
    while (programa.state() != QProcess::NotRunning && reloj.elapsed() < 30000) {
        programa.waitForReadyRead(5);
        salida += programa.readAllStandardError();
        if (salida.contains(Marca)) {
            milis = reloj.nsecsElapsed() / 1e6;
            break;
        }
    }
    if (milis < 0)
        std::fprintf(stderr, "%s: %s (salida %d)\n%s\n", qPrintable(ejecutable),
            qPrintable(programa.errorString()), programa.exitCode(), salida.constData());
    programa.kill();
    programa.waitForFinished(5000);
    // What the start left to write reaches the disk now, and the X server is through with the
    // closed client, before the next start.
    sync();
    QThread::msleep(PausaMs);
    return milis;
}

struct TMedianas {
    double Programa = -1;
    double Desnuda = -1;
    double ConTexto = -1;
};

// The medians of the program's starts, each on a fresh copy of `modelo` (empty for a new
// folder), of the bare window's and of the same window with a little text (a label, two line
// edits and a button: what any sign-in page pays for its first font), started in turn with
// them; each goes first in every third round.
TMedianas MedianasArranques(const QString& pantalla, const QString& modelo, const char* nombre)
{
    std::vector<double> tiempos[3];
    for (int k = 0; k < Arranques; ++k) {
        QTemporaryDir carpeta;
        QTemporaryDir instancia;
        if (!modelo.isEmpty())
            CopiarCarpeta(modelo, carpeta.path());
        const std::function<double()> arranques[3] = {
            [&] {
                return Arrancar(
                    pantalla, TOVANEL_EXE, { "--dir", carpeta.path() }, instancia.path());
            },
            [&] { return Arrancar(pantalla, TOVANEL_VENTANA_DESNUDA, {}, {}); },
            [&] { return Arrancar(pantalla, TOVANEL_VENTANA_DESNUDA, { "--texto" }, {}); },
        };
        for (int i = 0; i < 3; ++i) {
            const int cual = (k + i) % 3;
            const double milis = arranques[cual]();
            if (milis < 0) {
                std::fprintf(stderr, "%s: la ventana no se mostró\n",
                    cual == 0 ? nombre : "ventana desnuda");
                return {};
            }
            tiempos[cual].push_back(milis);
        }
    }
    const TMedianas medianas { Mediana(tiempos[0]), Mediana(tiempos[1]), Mediana(tiempos[2]) };
    std::printf("%s: mediana arranque %.1f ms, ventana desnuda %.1f ms, la misma con texto %.1f "
                "ms (%d arranques de cada uno), ratio %.2f (con texto %.2f)\n",
        nombre, medianas.Programa, medianas.Desnuda, medianas.ConTexto, Arranques,
        medianas.Programa / medianas.Desnuda, medianas.Programa / medianas.ConTexto);
    return medianas;
}

}

int main(int argc, char** argv)
{
    QCoreApplication aplicacion(argc, argv);
    if (QStandardPaths::findExecutable("Xvfb").isEmpty()) {
        std::fprintf(stderr, "hace falta Xvfb (scripts/setup lo instala)\n");
        return 1;
    }
    TServidorX servidor;
    if (!servidor.Iniciar()) {
        std::fprintf(stderr, "no se pudo iniciar Xvfb\n");
        return 1;
    }
    QTemporaryDir catalogo;
    CrearCatalogo(catalogo.path());
    const TMedianas grande
        = MedianasArranques(servidor.Pantalla(), catalogo.path(), "catálogo de 250.000 productos");
    const TMedianas nueva = MedianasArranques(servidor.Pantalla(), QString(), "carpeta nueva");
    if (nueva.Programa < 0 || grande.Programa < 0)
        return 1;
    std::printf("arranque carpeta nueva: %.1f ms, ventana desnuda: %.1f ms, ratio: %.2f\n",
        nueva.Programa, nueva.Desnuda, nueva.Programa / nueva.Desnuda);
    return 0;
}
