#include "platform/rtl/ArchivoLog.h"
#include "platform/rtl/Fechas.h"
#include "support/PermisosArchivo.h"
#include "support/TempDir.h"

#include "support/Esperar.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <gtest/gtest.h>

#include <fcntl.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>

#include <atomic>
#include <csignal>
#include <cstdio>
#include <optional>
#include <thread>
#include <vector>

namespace {

QString Leer(const QString& ruta)
{
    QFile archivo(ruta);
    EXPECT_TRUE(archivo.open(QIODevice::ReadOnly)) << ruta.toStdString();
    return QString::fromUtf8(archivo.readAll());
}

// Splits on CR LF; every piece must be "dd/mm/yyyy hh:nn:ss-message".
QStringList Mensajes(const QString& contenido)
{
    static const QRegularExpression linea(
        QStringLiteral(R"(^(\d\d/\d\d/\d{4} \d\d:\d\d:\d\d)-(.*)$)"),
        QRegularExpression::DotMatchesEverythingOption);
    EXPECT_TRUE(contenido.endsWith(QStringLiteral("\r\n")));
    QStringList mensajes;
    for (const QString& texto : contenido.split(QStringLiteral("\r\n"), Qt::SkipEmptyParts)) {
        const QRegularExpressionMatch m = linea.match(texto);
        EXPECT_TRUE(m.hasMatch()) << texto.toStdString();
        mensajes.append(m.captured(2));
    }
    return mensajes;
}

TEST(RtlArchivoLog, PrimeraLineaCreaElArchivoConFechaYGuion)
{
    TempDir carpeta;
    const QString ruta = carpeta.file("log.txt");
    const QDateTime antes = QDateTime::currentDateTime().addSecs(-1);
    AgregarLineaLog(ruta, QString::fromUtf8("Se inició"));
    const QString contenido = Leer(ruta);
    EXPECT_EQ(Mensajes(contenido), QStringList { QString::fromUtf8("Se inició") });
    const QDateTime sello = StrToDateTimeSqlLite(contenido.left(19));
    EXPECT_LE(antes, sello);
    EXPECT_LE(sello, QDateTime::currentDateTime());
}

TEST(RtlArchivoLog, ArchivoNuevoSoloLoLeeSuDueno)
{
    const MascaraPermisiva mascara;
    TempDir dir;
    const QString ruta = dir.file("LogExcepcionesPosDesconectado.txt");
    AgregarLineaLog(ruta, QStringLiteral("uno"));
    EXPECT_EQ(PermisosDe(ruta), 0600);
}

TEST(RtlArchivoLog, AgregaEnOrdenDeLlamada)
{
    TempDir carpeta;
    const QString ruta = carpeta.file("log.txt");
    for (const char* mensaje : { "uno", "dos", "tres" })
        AgregarLineaLog(ruta, mensaje);
    EXPECT_EQ(Mensajes(Leer(ruta)), (QStringList { "uno", "dos", "tres" }));
}

TEST(RtlArchivoLog, MensajeConSaltosSeEscribeTalCual)
{
    TempDir carpeta;
    const QString ruta = carpeta.file("log.txt");
    AgregarLineaLog(ruta, "a\nb\r\nc");
    EXPECT_TRUE(Leer(ruta).endsWith(QStringLiteral("-a\nb\r\nc\r\n")));
}

// The log's folders are made when missing, open to their owner only, and the line is kept.
TEST(RtlArchivoLog, CarpetaInexistenteSeHace)
{
    const MascaraPermisiva mascara;
    TempDir carpeta;
    const QString ruta = carpeta.file("no/existe/log.txt");
    AgregarLineaLog(ruta, "primera");
    EXPECT_EQ(Mensajes(Leer(ruta)), QStringList { "primera" });
    EXPECT_EQ(PermisosDe(carpeta.file("no")), 0700);
    EXPECT_EQ(PermisosDe(carpeta.file("no/existe")), 0700);
    EXPECT_EQ(PermisosDe(ruta), 0600);
}

// The folder of an open log removed with all it held: the next line makes it again.
TEST(RtlArchivoLog, CarpetaBorradaSeHaceDeNuevoConLaLinea)
{
    TempDir carpeta;
    ASSERT_TRUE(QDir(carpeta.path()).mkdir("logs"));
    const QString ruta = carpeta.file("logs/log.txt");
    AgregarLineaLog(ruta, "antes");
    ASSERT_TRUE(QDir(carpeta.file("logs")).removeRecursively());
    AgregarLineaLog(ruta, "despues");
    AgregarLineaLog(ruta, "otra");
    EXPECT_EQ(Mensajes(Leer(ruta)), (QStringList { "despues", "otra" }));
    EXPECT_EQ(PermisosDe(carpeta.file("logs")), 0700);
}

// The folder of the log, "logs" in the test's folder.
void CarpetaLogs(const QString& carpeta)
{
    ASSERT_TRUE(QDir(carpeta).mkdir("logs"));
}

// "logs" a symbolic link to the folder "A".
void EnlaceLogs(const QString& carpeta)
{
    ASSERT_TRUE(QDir(carpeta).mkdir("A"));
    ASSERT_TRUE(QFile::link(carpeta + "/A", carpeta + "/logs"));
}

// A disk that fills up while a line is written: the file may grow by `holgura` bytes more, then
// writes fail (EFBIG, with SIGXFSZ ignored) until the object goes.
class DiscoLleno {
public:
    DiscoLleno(const QString& ruta, rlim_t holgura)
        : senal_(std::signal(SIGXFSZ, SIG_IGN))
    {
        EXPECT_EQ(::getrlimit(RLIMIT_FSIZE, &antes_), 0);
        rlimit limite = antes_;
        limite.rlim_cur = rlim_t(QFileInfo(ruta).size()) + holgura;
        EXPECT_EQ(::setrlimit(RLIMIT_FSIZE, &limite), 0);
    }
    ~DiscoLleno()
    {
        ::setrlimit(RLIMIT_FSIZE, &antes_);
        std::signal(SIGXFSZ, senal_);
    }
    DiscoLleno(const DiscoLleno&) = delete;
    DiscoLleno& operator=(const DiscoLleno&) = delete;

private:
    rlimit antes_ {};
    void (*senal_)(int);
};

// The file stays open between lines: whatever happened to the path in between, the next lines
// land in the file the path names then. Two lines go first, so that the change finds the file
// open and already checked; "dos" is written right after the change, "tres" after what the case
// does next.
TEST(RtlArchivoLog, ArchivoQuitadoReemplazadoORenombradoRecibeLasLineasSiguientes)
{
    struct TCaso {
        const char* Nombre;
        void (*Cambiar)(const QString& carpeta);
        QStringList Esperados; // in logs/log.txt
        const char* Apartado = nullptr; // where the first lines went, in the test's folder
        void (*Preparar)(const QString& carpeta) = CarpetaLogs;
        rlim_t Holgura = 0; // the disk fills up this many bytes into "dos"; 0: it does not
    };
    const TCaso casos[] = {
        { "borrado", [](const QString& c) { QFile::remove(c + "/logs/log.txt"); },
            { "dos", "tres" } },
        { "reemplazado",
            [](const QString& c) {
                const QString ruta = c + "/logs/log.txt";
                const QString otro = ruta + ".nuevo";
                QFile archivo(otro);
                ASSERT_TRUE(archivo.open(QIODevice::WriteOnly));
                archivo.write("01/02/2026 10:00:00-ajena\r\n");
                archivo.close();
                ASSERT_TRUE(::rename(QFile::encodeName(otro), QFile::encodeName(ruta)) == 0);
            },
            { "ajena", "dos", "tres" } },
        { "renombrado (rotado)",
            [](const QString& c) {
                ASSERT_TRUE(QFile::rename(c + "/logs/log.txt", c + "/logs/log.txt.1"));
            },
            { "dos", "tres" }, "logs/log.txt.1" },
        { "vaciado",
            [](const QString& c) {
                QFile archivo(c + "/logs/log.txt");
                ASSERT_TRUE(archivo.open(QIODevice::WriteOnly | QIODevice::Truncate));
            },
            { "dos", "tres" } },
        { "permisos y fecha cambiados",
            [](const QString& c) {
                const QString ruta = c + "/logs/log.txt";
                ASSERT_TRUE(QFile::setPermissions(ruta, QFile::ReadOwner | QFile::WriteOwner));
                QFile archivo(ruta);
                ASSERT_TRUE(archivo.open(QIODevice::Append));
                ASSERT_TRUE(archivo.setFileTime(
                    QDateTime(QDate(2026, 1, 2), QTime(3, 4)), QFileDevice::FileModificationTime));
            },
            { "uno", "uno bis", "dos", "tres" } },
        { "carpeta renombrada y otra nueva en su lugar",
            [](const QString& c) {
                ASSERT_TRUE(QDir(c).rename("logs", "logs.viejo"));
                ASSERT_TRUE(QDir(c).mkdir("logs"));
            },
            { "dos", "tres" }, "logs.viejo/log.txt" },
        // "dos" finds no folder at the path: it makes one, never writing in the renamed one.
        { "carpeta renombrada y ninguna en su lugar",
            [](const QString& c) { ASSERT_TRUE(QDir(c).rename("logs", "logs.viejo")); },
            { "dos", "tres" }, "logs.viejo/log.txt" },
        // As "ln -sfn B logs" does it: a new link renamed over the old one.
        { "enlace a la carpeta redirigido",
            [](const QString& c) {
                ASSERT_TRUE(QDir(c).mkdir("B"));
                ASSERT_TRUE(QFile::link(c + "/B", c + "/logs.nuevo"));
                ASSERT_EQ(
                    ::rename(QFile::encodeName(c + "/logs.nuevo"), QFile::encodeName(c + "/logs")),
                    0);
            },
            { "dos", "tres" }, "A/log.txt", EnlaceLogs },
        { "enlace a la carpeta borrado y hecho de nuevo",
            [](const QString& c) {
                ASSERT_TRUE(QDir(c).mkdir("B"));
                ASSERT_TRUE(QFile::remove(c + "/logs"));
                ASSERT_TRUE(QFile::link(c + "/B", c + "/logs"));
            },
            { "dos", "tres" }, "A/log.txt", EnlaceLogs },
        // The disk fills 10 bytes into "dos" ("dd/mm/yyyy"): the cut line is taken back and
        // "tres" starts on a line of its own.
        { "disco lleno a media línea", [](const QString&) {}, { "uno", "uno bis", "tres" }, nullptr,
            CarpetaLogs, 10 },
    };
    for (const TCaso& caso : casos) {
        SCOPED_TRACE(caso.Nombre);
        TempDir carpeta;
        caso.Preparar(carpeta.path());
        const QString ruta = carpeta.file("logs/log.txt");
        AgregarLineaLog(ruta, "uno");
        AgregarLineaLog(ruta, "uno bis");
        caso.Cambiar(carpeta.path());
        {
            std::optional<DiscoLleno> lleno;
            if (caso.Holgura > 0)
                lleno.emplace(ruta, caso.Holgura);
            AgregarLineaLog(ruta, "dos");
        }
        AgregarLineaLog(ruta, "tres");
        EXPECT_EQ(Mensajes(Leer(ruta)), caso.Esperados);
        if (caso.Apartado) {
            EXPECT_EQ(
                Mensajes(Leer(carpeta.file(caso.Apartado))), (QStringList { "uno", "uno bis" }));
        }
    }
}

// A log left inside a line by a crash: the next line starts on a line of its own.
TEST(RtlArchivoLog, ArchivoCortadoPorUnaCaidaSigueEnLineaPropia)
{
    TempDir carpeta;
    const QString ruta = carpeta.file("log.txt");
    const QByteArray antes = "01/02/2026 10:00:00-completa\r\n01/02/2026 10:00:01-a me";
    {
        QFile archivo(ruta);
        ASSERT_TRUE(archivo.open(QIODevice::WriteOnly));
        archivo.write(antes);
    }
    AgregarLineaLog(ruta, "nueva");
    const QString contenido = Leer(ruta);
    EXPECT_TRUE(contenido.startsWith(QString::fromLatin1(antes + "\r\n")))
        << contenido.toStdString();
    EXPECT_EQ(Mensajes(contenido), (QStringList { "completa", "a me", "nueva" }));
}

// A change no watch sees: the folder a symbolic link leads to is moved with the folder above it,
// and another is made in its place. The path is checked once a second whatever the news, so the
// lines go where the path names within about a second; none is lost on the way.
TEST(RtlArchivoLog, UnCambioQueNingunaVigilanciaVeLlegaEnUnSegundo)
{
    TempDir carpeta;
    ASSERT_TRUE(QDir(carpeta.path()).mkpath("destino/logs"));
    ASSERT_TRUE(QFile::link(carpeta.file("destino/logs"), carpeta.file("enlace")));
    const QString ruta = carpeta.file("enlace/log.txt");
    AgregarLineaLog(ruta, "uno");
    AgregarLineaLog(ruta, "uno bis");
    ASSERT_TRUE(QDir(carpeta.path()).rename("destino", "destino.viejo"));
    ASSERT_TRUE(QDir(carpeta.path()).mkpath("destino/logs"));

    int escritas = 0;
    const bool llego = EsperarHasta([&] {
        AgregarLineaLog(ruta, QStringLiteral("linea %1").arg(escritas++));
        return QFile::exists(ruta);
    });

    ASSERT_TRUE(llego) << escritas << " lines written to the old folder";
    const QStringList viejas = Mensajes(Leer(carpeta.file("destino.viejo/logs/log.txt")));
    const QStringList nuevas = Mensajes(Leer(ruta));
    QStringList esperadas { "uno", "uno bis" };
    for (int i = 0; i < escritas; ++i)
        esperadas.append(QStringLiteral("linea %1").arg(i));
    EXPECT_EQ(viejas + nuevas, esperadas);
    EXPECT_EQ(nuevas.size(), 1);
}

// More files than stay open at once, written in turns: none loses a line.
TEST(RtlArchivoLog, VariosArchivosAlternadosConservanCadaLinea)
{
    TempDir carpeta;
    constexpr int archivos = 9;
    for (int vuelta = 0; vuelta < 3; ++vuelta)
        for (int a = 0; a < archivos; ++a)
            AgregarLineaLog(carpeta.file(QStringLiteral("log%1.txt").arg(a)),
                QStringLiteral("vuelta %1").arg(vuelta));
    for (int a = 0; a < archivos; ++a) {
        SCOPED_TRACE(a);
        EXPECT_EQ(Mensajes(Leer(carpeta.file(QStringLiteral("log%1.txt").arg(a)))),
            (QStringList { "vuelta 0", "vuelta 1", "vuelta 2" }));
    }
}

// The standard error goes to the file `ruta` for the life of the object.
class ErrorEstandarEnArchivo {
public:
    explicit ErrorEstandarEnArchivo(const QString& ruta)
        : guardado_(::dup(2))
    {
        const int archivo = ::open(
            QFile::encodeName(ruta).constData(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0600);
        EXPECT_GE(archivo, 0);
        EXPECT_EQ(::dup2(archivo, 2), 2);
        ::close(archivo);
    }
    ~ErrorEstandarEnArchivo()
    {
        ::dup2(guardado_, 2);
        ::close(guardado_);
    }
    ErrorEstandarEnArchivo(const ErrorEstandarEnArchivo&) = delete;
    ErrorEstandarEnArchivo& operator=(const ErrorEstandarEnArchivo&) = delete;

private:
    int guardado_;
};

// The bytes a FIFO's reader can take now, without waiting.
QByteArray LeerSinEsperar(int lector)
{
    QByteArray leidos;
    char datos[4096];
    ssize_t n;
    while ((n = ::read(lector, datos, sizeof datos)) > 0)
        leidos.append(datos, n);
    return leidos;
}

// Something other than a regular file at "logs/log.txt": every line to it is refused at once,
// from any thread, nothing reaches what stands there, and the refusal is told once on the
// standard error. Once a regular file can be made there again, lines are written.
TEST(RtlArchivoLog, RutaQueNoEsArchivoRegularSeRechazaSinEsperar)
{
    struct TCaso {
        const char* Nombre;
        void (*Poner)(const QString& ruta); // makes the path name something else
        bool Fifo = false;
        bool ConLector = false; // a reader holds the FIFO open
    };
    const auto fifo = [](const QString& ruta) {
        ASSERT_EQ(::mkfifo(QFile::encodeName(ruta).constData(), 0600), 0);
    };
    const TCaso casos[] = {
        { "FIFO sin lector", fifo, true },
        { "FIFO con lector", fifo, true, true },
        { "enlace a un archivo",
            [](const QString& ruta) {
                QFile otro(QFileInfo(ruta).dir().filePath("A.txt"));
                ASSERT_TRUE(otro.open(QIODevice::WriteOnly));
                otro.write("ajeno\r\n");
                otro.close();
                ASSERT_TRUE(QFile::link("A.txt", ruta));
            } },
        { "enlace colgante", [](const QString& ruta) { ASSERT_TRUE(QFile::link("A.txt", ruta)); } },
        // The log was open when a link was renamed over it.
        { "enlace puesto sobre el log abierto",
            [](const QString& ruta) {
                AgregarLineaLog(ruta, "propia");
                const QString nuevo = ruta + ".nuevo";
                ASSERT_TRUE(QFile::link("A.txt", nuevo));
                ASSERT_EQ(::rename(QFile::encodeName(nuevo), QFile::encodeName(ruta)), 0);
            } },
        { "carpeta", [](const QString& ruta) { ASSERT_TRUE(QDir().mkdir(ruta)); } },
    };
    constexpr int hilos = 4;
    constexpr int lineas = 25;
    for (const TCaso& caso : casos) {
        SCOPED_TRACE(caso.Nombre);
        TempDir carpeta;
        TempDir salida;
        ASSERT_TRUE(QDir(carpeta.path()).mkdir("logs"));
        const QString ruta = carpeta.file("logs/log.txt");
        const QString otro = carpeta.file("logs/A.txt");
        caso.Poner(ruta);
        const QByteArray antes = QFile::exists(otro) ? Leer(otro).toUtf8() : QByteArray();
        const int lector = caso.ConLector
            ? ::open(QFile::encodeName(ruta).constData(), O_RDONLY | O_NONBLOCK | O_CLOEXEC)
            : -1;
        ASSERT_EQ(caso.ConLector, lector >= 0);

        std::atomic<int> terminados = 0;
        std::vector<std::thread> trabajadores;
        bool aTiempo = false;
        {
            const ErrorEstandarEnArchivo error(salida.file("stderr.txt"));
            for (int h = 0; h < hilos; ++h)
                trabajadores.emplace_back([&ruta, &terminados, h] {
                    for (int l = 0; l < lineas; ++l)
                        AgregarLineaLog(ruta, QStringLiteral("hilo %1 linea %2").arg(h).arg(l));
                    ++terminados;
                });
            // A hang, not a speed: the lines take microseconds; a writer blocked on the FIFO
            // would wait for ever.
            aTiempo = EsperarHasta([&terminados] { return terminados == hilos; }, 20000);
            if (!aTiempo && caso.Fifo) {
                // Writers blocked on the FIFO are let go: a reader drains it until they end.
                const int rescate = ::open(
                    QFile::encodeName(ruta).constData(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
                while (rescate >= 0 && terminados < hilos) {
                    LeerSinEsperar(rescate);
                    QThread::msleep(1);
                }
                ::close(rescate);
            }
            for (std::thread& t : trabajadores)
                t.join();
        }
        EXPECT_TRUE(aTiempo) << "the log waited on what stands at its path";
        if (lector >= 0) {
            EXPECT_EQ(LeerSinEsperar(lector), QByteArray());
            ::close(lector);
        }
        EXPECT_EQ(QFile::exists(otro) ? Leer(otro).toUtf8() : QByteArray(), antes);
        const QStringList avisos = Leer(salida.file("stderr.txt")).split(u'\n', Qt::SkipEmptyParts);
        EXPECT_EQ(avisos,
            QStringList {
                "Tovanel: no se escribe en el log " + ruta + ": no es un archivo regular" });

        // A regular file at the path again: the next line is written there.
        QFileInfo(ruta).isDir() ? QDir().rmdir(ruta) : QFile::remove(ruta);
        AgregarLineaLog(ruta, "de nuevo");
        EXPECT_EQ(Mensajes(Leer(ruta)), QStringList { "de nuevo" });
    }
}

TEST(RtlArchivoLog, OchoHilosNuncaMezclanLineas)
{
    TempDir carpeta;
    const QString ruta = carpeta.file("log.txt");
    constexpr int hilos = 8;
    constexpr int lineas = 200;
    std::vector<std::thread> trabajadores;
    for (int h = 0; h < hilos; ++h) {
        trabajadores.emplace_back([&ruta, h] {
            for (int l = 0; l < lineas; ++l)
                AgregarLineaLog(ruta,
                    QStringLiteral("hilo %1 linea %2 %3")
                        .arg(h)
                        .arg(l)
                        .arg(QString(40, QChar(u'a' + h))));
        });
    }
    for (std::thread& t : trabajadores)
        t.join();

    const QStringList mensajes = Mensajes(Leer(ruta));
    ASSERT_EQ(mensajes.size(), hilos * lineas);
    std::vector<int> siguiente(hilos, 0);
    static const QRegularExpression patron(
        QStringLiteral(R"(^hilo (\d) linea (\d+) ([a-h]{40})$)"));
    for (const QString& mensaje : mensajes) {
        const QRegularExpressionMatch m = patron.match(mensaje);
        ASSERT_TRUE(m.hasMatch()) << mensaje.toStdString();
        const int h = m.captured(1).toInt();
        EXPECT_EQ(m.captured(2).toInt(), siguiente[h]++) << "per-thread order";
        EXPECT_EQ(m.captured(3), QString(40, QChar(u'a' + h)));
    }
}

}
