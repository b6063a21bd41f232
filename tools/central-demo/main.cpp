// The demo central service: the fake central service of the tests with the demo account, on
// 127.0.0.1, so that the program can be tried on a machine without the real services. Beside it
// runs the demo register's scale, over https with the test-only certificate, weighing 1.25 kg.
//
//   central-demo --port-file FILE [--scale-port-file FILE2] [--id-file FILE3]
//                [--invoice-file FILE4]
//                                            serve until stopped; FILE receives the port; the
//                                            scale keeps the port FILE2 holds when it is free
//                                            and FILE2 receives the scale's port; the sales'
//                                            ids go on from the counter FILE3 keeps; the
//                                            invoices stamped are kept in FILE4
//   central-demo --write-config FILE --port PORT
//                                            write a Configuracion.ini pointing at that port

#include "fakes/CuentaDemo.h"
#include "fakes/CuentaDemoBascula.h"
#include "fakes/FacturacionCentral.h"
#include "fakes/FakeBascula.h"
#include "fakes/FakeCentral.h"
#include "fakes/FakeSmtp.h"
#include "fakes/VentasCentrales.h"
#include "platform/ini/IniFile.h"

#include <QCommandLineParser>
#include <QCoreApplication>
#include <QFile>
#include <QSaveFile>

#include <csignal>
#include <cstdio>
#include <utility>

#include <pthread.h>

namespace {

const QString Seccion = QStringLiteral("Configuracion");

void EscribirConfiguracion(const QString& ruta, int puerto)
{
    const TIniFile ini(ruta);
    ini.EscribirTexto(Seccion, "WSDL", FakeCentral::DireccionBase(soap::Base::WSDL, puerto));
    ini.EscribirTexto(Seccion, "WSDLIdentidades",
        FakeCentral::DireccionBase(soap::Base::WSDLIdentidades, puerto));
    ini.EscribirTexto(Seccion, "WSDLEnvioCorreos",
        FakeCentral::DireccionBase(soap::Base::WSDLEnvioCorreos, puerto));
    // The internet check then asks the demo service, so the program works online.
    ini.EscribirTexto(Seccion, "HostInternet", QStringLiteral("127.0.0.1:%1").arg(puerto));
    // The demo scale serves the test-only certificate; only its key is trusted.
    ini.EscribirTexto(Seccion, "CertificadoBascula", FakeBascula::Certificado());
    // The demo mail server turns to TLS with the same test-only certificate.
    ini.EscribirTexto(Seccion, "CertificadoCorreo", FakeSmtp::Certificado());
}

// The port a file holds; 0 when there is none.
int LeerPuerto(const QString& ruta)
{
    QFile archivo(ruta);
    if (ruta.isEmpty() || !archivo.open(QIODevice::ReadOnly))
        return 0;
    const int puerto = archivo.read(16).trimmed().toInt();
    return puerto > 0 && puerto <= 65535 ? puerto : 0;
}

bool EscribirPuerto(const QString& ruta, int puerto)
{
    QSaveFile archivo(ruta);
    if (!archivo.open(QIODevice::WriteOnly))
        return false;
    archivo.write(QByteArray::number(puerto) + '\n');
    return archivo.commit();
}

// The register keeps the scale's address it downloaded, so the scale takes the port of the
// previous run again when it can.
int Servir(const QString& archivoPuerto, const QString& archivoPuertoBascula,
    const QString& archivoIds, const QString& archivoFacturas)
{
    // Blocked before the server threads start, so that they inherit the mask and the stop
    // signals reach sigwait below.
    sigset_t senales;
    sigemptyset(&senales);
    sigaddset(&senales, SIGTERM);
    sigaddset(&senales, SIGINT);
    pthread_sigmask(SIG_BLOCK, &senales, nullptr);
    FakeBascula bascula(ProtocoloBascula::Https, LeerPuerto(archivoPuertoBascula));
    bascula.Pesar(1.25, QStringLiteral("kg"));
    FakeCentral central;
    const CuentaDemo::TCentralDemo demo
        = CuentaDemo::Cargar(central, CuentaDemo::UrlBasculaDemo(bascula.Puerto()));
    // A second run on the same folder must not give an uploaded sale's id to another sale.
    if (!archivoIds.isEmpty())
        demo.Ventas->ContarIdsEn(archivoIds);
    // Nor stamp a sale twice, nor give a folio twice.
    if (!archivoFacturas.isEmpty())
        demo.Facturas->GuardarEn(archivoFacturas);
    for (const auto& [ruta, numero] : { std::pair(archivoPuertoBascula, bascula.Puerto()),
             std::pair(archivoPuerto, central.Puerto()) }) {
        if (!ruta.isEmpty() && !EscribirPuerto(ruta, numero)) {
            std::fprintf(stderr, "central-demo: no se pudo escribir %s\n", qPrintable(ruta));
            return 1;
        }
    }
    std::printf("central-demo: cuenta \"%s\", usuarios %s, %s y %s, escuchando en "
                "127.0.0.1:%d, báscula en %s\n",
        qPrintable(CuentaDemo::Licencia), qPrintable(CuentaDemo::Usuario),
        qPrintable(CuentaDemo::Usuario2), qPrintable(CuentaDemo::Usuario3), central.Puerto(),
        qPrintable(CuentaDemo::UrlBasculaDemo(bascula.Puerto())));
    std::fflush(stdout);
    int senal = 0;
    sigwait(&senales, &senal);
    return 0;
}

}

int main(int argc, char** argv)
{
    QCoreApplication aplicacion(argc, argv);
    QCommandLineParser parametros;
    parametros.setApplicationDescription("Servicio central de demostración de Tovanel");
    parametros.addHelpOption();
    const QCommandLineOption archivoPuerto("port-file", "Escribe el puerto en FILE.", "FILE");
    const QCommandLineOption archivoPuertoBascula("scale-port-file",
        "La báscula toma el puerto que guarda FILE, si está libre, y escribe en FILE el suyo.",
        "FILE");
    const QCommandLineOption configuracion(
        "write-config", "Escribe un Configuracion.ini que apunta al puerto.", "FILE");
    const QCommandLineOption puerto("port", "Puerto del servicio de demostración.", "PORT");
    const QCommandLineOption archivoIds(
        "id-file", "Los ids de las ventas siguen del contador que guarda FILE.", "FILE");
    const QCommandLineOption archivoFacturas(
        "invoice-file", "Las facturas timbradas se guardan en FILE.", "FILE");
    parametros.addOptions({ archivoPuerto, archivoPuertoBascula, archivoIds, archivoFacturas,
        configuracion, puerto });
    parametros.process(aplicacion);

    if (parametros.isSet(configuracion)) {
        bool valido = false;
        const int numero = parametros.value(puerto).toInt(&valido);
        if (!valido || numero <= 0 || numero > 65535) {
            std::fprintf(stderr, "central-demo: --write-config necesita --port PORT\n");
            return 2;
        }
        EscribirConfiguracion(parametros.value(configuracion), numero);
        return 0;
    }
    if (parametros.isSet(archivoPuerto))
        return Servir(parametros.value(archivoPuerto), parametros.value(archivoPuertoBascula),
            parametros.value(archivoIds), parametros.value(archivoFacturas));
    parametros.showHelp(2);
}
