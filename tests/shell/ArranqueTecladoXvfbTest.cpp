// The real program on an X server of its own (Xvfb), typed at with xdotool the moment its window
// shows, while the rest of the window is still being built.

#include "core/Logs.h"
#include "fakes/CuentaDemo.h"
#include "fakes/FakeCentral.h"
#include "shell/login/PaginaLogin2.h"

#include "support/Casos.h"
#include "support/Esperar.h"
#include "support/TempDir.h"

#include <QFile>
#include <QLineEdit>
#include <QProcess>
#include <QRegularExpression>
#include <QStandardPaths>

#include <memory>

#include <gtest/gtest.h>

namespace {

const QByteArray MarcaVentana = "Tovanel: ventana de inicio mostrada";

// A loaded machine may take long to start an X server or the program: generous limits.
constexpr int LimiteArranqueMs = 60000;
constexpr int LimiteRespuestaMs = 60000;

bool HayHerramientas()
{
    return !QStandardPaths::findExecutable("Xvfb").isEmpty()
        && !QStandardPaths::findExecutable("xdotool").isEmpty();
}

void Detener(QProcess& proceso)
{
    if (proceso.state() == QProcess::NotRunning)
        return;
    proceso.terminate();
    if (!proceso.waitForFinished(5000)) {
        proceso.kill();
        proceso.waitForFinished(5000);
    }
}

// An X server of 1366x768 on a free display, stopped with the object.
class ServidorX {
public:
    ~ServidorX() { Detener(proceso_); }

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
            const bool listo = EsperarHasta(
                [&] { return QFile::exists(socket) || proceso_.state() != QProcess::Running; },
                LimiteArranqueMs);
            if (listo && proceso_.state() == QProcess::Running) {
                pantalla_ = ":" + QString::number(numero);
                return true;
            }
            Detener(proceso_);
        }
        return false;
    }

    QString Pantalla() const { return pantalla_; }

private:
    QProcess proceso_;
    QString pantalla_;
};

struct CasoTeclado : CasoTabla {
    bool clicEnCorreo; // a click into "Correo Electrónico" before typing
};

const CasoTeclado CasosTeclado[] = {
    { { "ClicEnElCorreoYTeclas" }, true },
    { { "SoloTeclas" }, false },
};

class ArranqueTecladoXvfb : public ::testing::TestWithParam<CasoTeclado> {
protected:
    void SetUp() override
    {
        if (!HayHerramientas())
            GTEST_SKIP() << "Xvfb and xdotool are needed to drive the program on an X server";
        CuentaDemo::Cargar(central);
        // Online: the internet check reaches the fake, so the sign-in asks its identity service.
        QByteArray ini = "[Configuracion]\r\n";
        ini += "WSDL=" + central.DireccionBase(soap::Base::WSDL).toUtf8() + "\r\n";
        ini += "WSDLIdentidades=" + central.DireccionBase(soap::Base::WSDLIdentidades).toUtf8()
            + "\r\n";
        ini += "HostInternet=127.0.0.1:" + QByteArray::number(central.Puerto()) + "\r\n";
        QFile archivo(carpeta.file("Configuracion.ini"));
        ASSERT_TRUE(archivo.open(QIODevice::WriteOnly));
        archivo.write(ini);
        archivo.close();
        ASSERT_TRUE(servidor.Iniciar()) << "no X server could be started";
    }

    void TearDown() override { Detener(programa); }

    void IniciarPrograma()
    {
        QProcessEnvironment entorno = QProcessEnvironment::systemEnvironment();
        entorno.insert("QT_QPA_PLATFORM", "xcb");
        entorno.insert("DISPLAY", servidor.Pantalla());
        entorno.insert("TOVANEL_CARPETA_INSTANCIA", instancia.path());
        programa.setProcessEnvironment(entorno);
        programa.start(TOVANEL_EXE, { "--dir", carpeta.path() });
        ASSERT_TRUE(programa.waitForStarted(LimiteArranqueMs));
    }

    // Waits for the program's mark of its first paint on stderr.
    bool EsperarVentana()
    {
        return EsperarHasta(
                   [&] {
                       errores += programa.readAllStandardError();
                       return errores.contains(MarcaVentana)
                           || programa.state() == QProcess::NotRunning;
                   },
                   LimiteArranqueMs)
            && errores.contains(MarcaVentana);
    }

    // Runs xdotool on the program's display and returns its output.
    QString Xdotool(const QStringList& argumentos)
    {
        QProcess xdotool;
        QProcessEnvironment entorno = QProcessEnvironment::systemEnvironment();
        entorno.insert("DISPLAY", servidor.Pantalla());
        xdotool.setProcessEnvironment(entorno);
        xdotool.start("xdotool", argumentos);
        EXPECT_TRUE(xdotool.waitForFinished(LimiteArranqueMs));
        return QString::fromUtf8(xdotool.readAllStandardOutput());
    }

    // The window's id and size as the X server has them.
    void Ventana(QString& id, QSize& tamano)
    {
        const QString salida = Xdotool({ "search", "--sync", "--onlyvisible", "--name", "^Tovanel$",
            "getwindowgeometry", "%1" });
        const auto ventana = QRegularExpression("Window (\\d+)").match(salida);
        const auto geometria = QRegularExpression("Geometry: (\\d+)x(\\d+)").match(salida);
        ASSERT_TRUE(ventana.hasMatch() && geometria.hasMatch()) << salida.toStdString();
        id = ventana.captured(1);
        tamano = QSize(geometria.captured(1).toInt(), geometria.captured(2).toInt());
    }

    // Where "Correo Electrónico" lies in a window of `tamano`: the sign-in page fills the window
    // while the toolbar is hidden, and its card stays centred whatever the size.
    static QPoint CentroCorreo(const QSize& tamano)
    {
        TPaginaLogin2 pagina;
        pagina.resize(tamano);
        pagina.grab(); // lays the page out without showing it
        return pagina.edtUsr->mapTo(&pagina, pagina.edtUsr->rect().center());
    }

    int Peticiones(const QString& operacion) const
    {
        int cuenta = 0;
        for (const PeticionRecibida& p : central.Peticiones())
            cuenta += p.operacion == operacion;
        return cuenta;
    }

    QString Log(const char* nombre) const
    {
        QFile archivo(carpeta.file(nombre));
        return archivo.open(QIODevice::ReadOnly) ? QString::fromUtf8(archivo.readAll()) : QString();
    }

    FakeCentral central;
    TempDir carpeta;
    TempDir instancia;
    ServidorX servidor;
    QProcess programa;
    QByteArray errores;
};

// The keys go out as a barcode reader or a fast typist sends them, one xdotool run after another
// (its "type" takes every argument after it as text), right after the window shows.
TEST_P(ArranqueTecladoXvfb, LoTecleadoAlMostrarseLaVentanaLlegaASuCampo)
{
    const CasoTeclado& caso = GetParam();
    IniciarPrograma();
    ASSERT_TRUE(EsperarVentana()) << errores.toStdString();

    QString id;
    QSize tamano;
    Ventana(id, tamano);
    if (caso.clicEnCorreo) {
        const QPoint correo = CentroCorreo(tamano);
        Xdotool({ "mousemove", "--window", id, QString::number(correo.x()),
            QString::number(correo.y()), "click", "1" });
    }
    Xdotool({ "type", "--delay", "8", CuentaDemo::Usuario });
    Xdotool({ "key", "Tab" });
    Xdotool({ "type", "--delay", "8", CuentaDemo::Password });
    Xdotool({ "key", "Return" });

    // Enter in the password box asks the identity service once, with the e-mail as the user
    // and the password as the password: each box held what was typed into it.
    const QString identidad = "validaUsuarioRetLicencias";
    ASSERT_TRUE(EsperarHasta([&] { return Peticiones(identidad) > 0; }, LimiteRespuestaMs))
        << errores.toStdString();
    PeticionRecibida inicio;
    for (const PeticionRecibida& p : central.Peticiones())
        if (p.operacion == identidad)
            inicio = p;
    EXPECT_EQ(inicio.Texto("usuario"), CuentaDemo::Usuario);
    EXPECT_EQ(inicio.Texto("password"), CuentaDemo::Password);

    // Enter on the account offered enters the system; its log line names the user. The list
    // shows once the reply is read: an Enter before it meets the sign-in still running and does
    // nothing, so the user's Enter is repeated until the system is entered.
    ASSERT_TRUE(EsperarHasta(
        [&] {
            Xdotool({ "key", "Return" });
            return EsperarHasta(
                [&] {
                    return Log(ArchivoLogOperaciones).contains("Inicio de sesión por usuario :");
                },
                1000);
        },
        LimiteRespuestaMs))
        << Log(ArchivoLogOperaciones).toStdString();
    EXPECT_EQ(Peticiones(identidad), 1);
    EXPECT_TRUE(Log(ArchivoLogOperaciones).contains(CuentaDemo::Usuario));
    for (const char* log : { ArchivoLogOperaciones, ArchivoLogExcepciones })
        EXPECT_FALSE(Log(log).contains(CuentaDemo::Password)) << log;
}

INSTANTIATE_TEST_SUITE_P(Casos, ArranqueTecladoXvfb, ::testing::ValuesIn(CasosTeclado), NombreCaso);

}
