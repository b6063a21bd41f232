/*
 * Drives the check for a new version against a simulated central service and looks at what the
 * user sees, what is logged and which address reaches the browser. Most tests prepare a reply,
 * point the station at the fake, show the main window, wait for the background work and then read
 * the banner, the log and the number of requests. The reply and the destination have to be in
 * place before the window is shown, because showing it starts the query. Two tests call the check
 * directly instead, without waiting for a worker.
 */
#include "core/utilities/LNUtilerias.h"
#include "core/ConfiguracionEstacion.h"

#include "core/EntornoApp.h"
#include "core/Logs.h"
#include "fakes/FakeCentral.h"
#include "platform/net/Internet.h"
#include "platform/ui/Mensajes.h"
#include "platform/ui/Trabajadores.h"
#include "services/wsSeguridad.h"
#include "shell/unidadTovanel.h"
#include "shell/utilities/PaginaUtilerias.h"
#include "shell/utilities/PanelActualizacion.h"

#include "support/Esperar.h"

#include <QDesktopServices>
#include <QPushButton>
#include <QStackedWidget>
#include <QUrl>

#include <gtest/gtest.h>

namespace {

struct CasoActualizacion {
    const char* nombre;
    bool actualizar;
    // Has two meanings, like the reply field it fills: the download address when there is an
    // update, otherwise the reason there is none.
    const char* url;
    bool forzar;
    bool banner;
    const char* lineaLog; // expected exception-log text, empty for none
};

// The last row has an update without an address: no banner appears and no validation error is
// logged.
const CasoActualizacion casos[] = {
    { "HayVersionSeMuestraConCancelar", true, "https://descargas/tovanel.exe", false, true, "" },
    { "ForzadaSoloDescargar", true, "https://descargas/tovanel.exe", true, true, "" },
    { "SinVersionSeRegistra", false, "Versión vigente", false, false,
        "Error al Validar actualización del Desconectado. "
        "LNUtilerias.ValidarActualizacionDesconectado: Versión vigente" },
    { "SinDireccionNadaPasa", true, "", false, false, "" },
};

class ActualizacionTest : public ::testing::TestWithParam<CasoActualizacion> {
protected:
    // Members of the fixture, so they exist before the window each test creates and are still
    // there when it is destroyed.
    EntornoApp entorno;
    FakeCentral central;

    // A shown window, online through the fake, after its start-up check ended; updates may come
    // from the host "descargas".
    void MostrarVentana(TfrmTovanel& ventana)
    {
        // Without this entry the host "descargas" would not be allowed and the banner cases would
        // end in a refusal.
        entorno.EscribirArchivo(
            "Configuracion.ini", "[Configuracion]\r\nHostsActualizacion=descargas\r\n");
        central.Apuntar();
        // Makes the station count as online by aiming the connection check at the port where the
        // fake listens; SinInternetNoSeConsulta leaves this step out and no request is sent.
        EstablecerDestinoInternet(
            "127.0.0.1", QUrl(central.DireccionBase(soap::Base::WSDL)).port());
        ventana.show();
        // Waits for the background query, so the caller can read the banner and the log at once.
        ASSERT_TRUE(EsperarTrabajadores(10000));
    }
};

TEST_P(ActualizacionTest, AlMostrarseConsultaLaVersionYMuestraElAviso)
{
    const CasoActualizacion& caso = GetParam();
    wsSeguridad::EActualizaDesconectado respuesta;
    respuesta.Actualizar = caso.actualizar;
    respuesta.UrlDescarga = caso.url;
    respuesta.ForzarActualizacion = caso.forzar;
    central.Responder("wsSeguridad.asmx", "ConsultarActualizacionDesconectado", respuesta);

    TfrmTovanel ventana;
    MostrarVentana(ventana);

    // The first showing asks exactly once.
    ASSERT_EQ(central.Peticiones().size(), 1u);
    EXPECT_EQ(ventana.recFondoActualizaKarvo->isVisible(), caso.banner);
    if (caso.banner) {
        EXPECT_EQ(Estacion().UrlDescargaActualizacion(), QString(caso.url));
        // A forced update hides the cancel button. It is checked only with the banner up, since Qt
        // reports a child of a hidden widget as not visible.
        EXPECT_EQ(
            ventana.recFondoActualizaKarvo->recbtnCancelarActualizar->isVisible(), !caso.forzar);
    }
    const QString log = entorno.LeerArchivo(ArchivoLogExcepciones);
    // An empty expected text means the log must hold no validation error, not that the check is
    // skipped.
    if (*caso.lineaLog)
        EXPECT_TRUE(log.contains(caso.lineaLog)) << log.toStdString();
    else
        EXPECT_FALSE(log.contains("Error al Validar actualización")) << log.toStdString();
}

INSTANTIATE_TEST_SUITE_P(LNUtilerias, ActualizacionTest, ::testing::ValuesIn(casos),
    [](const auto& info) { return std::string(info.param.nombre); });

// Every showing on the sign-in page asks again; not while the banner shows or on another page.
TEST(LNUtilerias, CadaVezQueSeMuestraEnElInicioVuelveAPreguntar)
{
    EntornoApp entorno;
    FakeCentral central;
    wsSeguridad::EActualizaDesconectado respuesta;
    // Answering "no update" keeps the banner hidden, so the next showing is free to ask again.
    respuesta.Actualizar = false;
    respuesta.UrlDescarga = "Versión vigente";
    central.Responder("wsSeguridad.asmx", "ConsultarActualizacionDesconectado", respuesta);
    TfrmTovanel ventana;
    central.Apuntar();
    EstablecerDestinoInternet("127.0.0.1", QUrl(central.DireccionBase(soap::Base::WSDL)).port());
    ventana.show();
    ASSERT_TRUE(EsperarTrabajadores(10000));
    ASSERT_EQ(central.Peticiones().size(), 1u);

    // Hiding first turns the following show() into a new showing; on a window already visible it
    // would do nothing.
    ventana.hide();
    ventana.show();
    ASSERT_TRUE(EsperarTrabajadores(10000));
    EXPECT_EQ(central.Peticiones().size(), 2u);

    // Brings the banner up without any reply, so it is the one thing that changed before the next
    // showing.
    ventana.MostrarBannerActualizacion(false);
    ventana.hide();
    ventana.show();
    ASSERT_TRUE(EsperarTrabajadores(10000));
    EXPECT_EQ(central.Peticiones().size(), 2u) << "the banner already shows";

    // Cancelling removes the banner first, which leaves the page as the only reason for not asking
    // a third time.
    ventana.recFondoActualizaKarvo->spdbtnCancelarActualizacion->click();
    ventana.TabControl1->setCurrentWidget(ventana.tbItemUtilerias);
    ventana.hide();
    ventana.show();
    ASSERT_TRUE(EsperarTrabajadores(10000));
    EXPECT_EQ(central.Peticiones().size(), 2u) << "not on the sign-in page";
}

// The "no update" reason comes from the network: it is logged on one line, its line breaks
// escaped, cut to 300 characters and marked with its length. "Sin versión" (11), CR LF (4 once
// escaped) and "15/12/2026 05:00:00-Entrada forjada" (35) make 50, so 250 of the 2,000 x follow;
// the reason had 11 + 2 + 35 + 2,000 = 2,048 characters.
TEST(LNUtilerias, ElMotivoSinActualizacionSeRegistraEnUnaLineaEscapadaYCortada)
{
    EntornoApp entorno;
    FakeCentral central;
    // Written as raw XML to control the exact characters: CR LF goes as character references
    // because an XML parser turns a literal CR LF into a single LF. The ó is given as its two
    // UTF-8 bytes.
    central.ResponderXml("wsSeguridad.asmx", "ConsultarActualizacionDesconectado",
        "<?xml version=\"1.0\" encoding=\"utf-8\"?><soap:Envelope "
        "xmlns:soap=\"http://schemas.xmlsoap.org/soap/envelope/\"><soap:Body>"
        "<ConsultarActualizacionDesconectadoResponse xmlns=\"http://tempuri.org/\">"
        "<ConsultarActualizacionDesconectadoResult><Actualizar>false</Actualizar><UrlDescarga>"
        "Sin versi\xC3\xB3n&#13;&#10;15/12/2026 05:00:00-Entrada forjada"
            + QByteArray(2000, 'x')
            + "</UrlDescarga></ConsultarActualizacionDesconectadoResult>"
              "</ConsultarActualizacionDesconectadoResponse></soap:Body></soap:Envelope>");
    central.Apuntar();

    // Called without a window; the log is read right after it returns.
    LNUtilerias::ValidarActualizacionDesconectado("2.0.0.42");

    const QString log = entorno.LeerArchivo(ArchivoLogExcepciones);
    EXPECT_TRUE(log.contains("LNUtilerias.ValidarActualizacionDesconectado: Sin versión\\r\\n"
                             "15/12/2026 05:00:00-Entrada forjada"
        + QString(250, u'x') + "... (2048 caracteres)\r\n"))
        << log.toStdString();
    // The forged entry must not begin a line of its own, where it would look like a real one.
    EXPECT_FALSE(log.contains("\n15/12/2026 05:00:00-Entrada")) << log.toStdString();
}

// Receives what the program opens in the browser, for every scheme a hostile address might use.
class Navegador : public QObject {
    Q_OBJECT
public:
    Navegador()
    {
        // Takes over each listed scheme, so a click in a test ends in Abrir and not in a real
        // browser.
        for (const char* esquema : Esquemas)
            QDesktopServices::setUrlHandler(esquema, this, "Abrir");
    }
    // Qt keeps a pointer to the handler, so the schemes must be released before this object goes
    // away.
    ~Navegador() override
    {
        for (const char* esquema : Esquemas)
            QDesktopServices::unsetUrlHandler(esquema);
    }
    // Addresses in the order they were opened; an empty list means that nothing reached the
    // browser.
    QStringList abiertas;

public slots:
    // Qt finds this slot by the name given in the constructor, so renaming it means changing that
    // string too.
    void Abrir(const QUrl& direccion) { abiertas.append(direccion.toString()); }

private:
    // Shared by the constructor and the destructor, so what is registered and what is released
    // stay the same.
    static constexpr const char* Esquemas[]
        = { "https", "http", "ftp", "file", "javascript", "smb" };
};

// "{servicio}" and "{puerto}" stand for the host and port of the central services the station is
// configured with (the fake's, 127.0.0.1 and the port it listens on).
struct CasoDescarga {
    const char* nombre;
    const char* url;
    // Hosts separated by commas, each with an optional port; upper and lower case are treated
    // alike.
    const char* hostsConfigurados; // value of HostsActualizacion, empty for none
    // True when the banner must appear and its button must open the address.
    bool abre;
};

// An entry without a port stands for 443: "descargas.example.com" accepts the address with ":443"
// and refuses ":8443", while "descargas.example.com:8443" accepts 8443 and refuses the address
// without a port. The services' own host is accepted on the services' port alone. User names,
// schemes other than https and hosts that merely begin like an allowed one are refused, even where
// the host itself is allowed.
const CasoDescarga casosDescarga[] = {
    { "HttpsEnElHostYPuertoDeLosServicios", "https://{servicio}:{puerto}/setup", "", true },
    { "HttpsEnUnHostDeLaConfiguracion", "https://descargas.example.com/tovanel.exe",
        "otro.example.com, Descargas.Example.com", true },
    { "ElPuerto443EsElDeUnHostSinPuerto", "https://descargas.example.com:443/tovanel.exe",
        "descargas.example.com", true },
    { "HttpsEnElPuertoConfigurado", "https://descargas.example.com:8443/tovanel.exe",
        "descargas.example.com:8443", true },
    { "OtroPuertoDelHostDeLosServiciosSeRechaza", "https://{servicio}:631/admin", "", false },
    { "ElHostDeLosServiciosSinSuPuertoSeRechaza", "https://{servicio}/setup", "", false },
    { "OtroPuertoDeUnHostConfiguradoSeRechaza", "https://descargas.example.com:8443/x",
        "descargas.example.com", false },
    { "ElPuerto443DeUnHostConPuertoSeRechaza", "https://descargas.example.com/x",
        "descargas.example.com:8443", false },
    { "UsuarioYClaveSeRechazan", "https://admin:secreto@{servicio}:{puerto}/setup", "", false },
    { "UsuarioSinClaveSeRechaza", "https://admin@descargas.example.com/x", "descargas.example.com",
        false },
    { "HttpSinCifrarSeRechaza", "http://x", "", false },
    { "HttpEnElHostDeLosServiciosSeRechaza", "http://{servicio}/setup", "", false },
    { "HttpsEnOtroHostSeRechaza", "https://other.host/", "", false },
    { "HostQueSoloEmpiezaIgualSeRechaza", "https://descargas.example.com.evil/x",
        "descargas.example.com", false },
    { "FtpSeRechaza", "ftp://{servicio}/tovanel.exe", "", false },
    { "ArchivoLocalSeRechaza", "file:///usr/bin/xterm", "", false },
    { "JavascriptSeRechaza", "javascript:alert(1)", "", false },
    { "RecursoDeRedSeRechaza", "smb://servidor/tovanel.exe", "servidor", false },
    // The reply's XML turns CR LF into LF.
    { "SaltoDeLineaSeRechazaSinPartirElLog", "https://{servicio}/x\nhttps://evil/", "", false },
};

class DescargaActualizacionTest : public ::testing::TestWithParam<CasoDescarga> { };

// A forced update offers "Descargar" only for an address the station allows; any other is said
// in words, logged once, and leaves the window open for the sign-in.
TEST_P(DescargaActualizacionTest, DescargarAbreSoloHttpsEnLosHostsDeLaEstacion)
{
    const CasoDescarga& caso = GetParam();
    EntornoApp entorno;
    FakeCentral central;
    Navegador navegador;
    ContestadorMensajes mensajes;
    // With no configured hosts the file is not written, leaving the services' own address as the
    // one that can be accepted.
    if (*caso.hostsConfigurados)
        entorno.EscribirArchivo("Configuracion.ini",
            QByteArray("[Configuracion]\r\nHostsActualizacion=") + caso.hostsConfigurados + "\r\n");
    const QUrl servicios(central.DireccionBase(soap::Base::WSDL));
    // The placeholders are filled here because the table is built before any fake exists. An
    // address without them passes through unchanged.
    const QString url = QString::fromUtf8(caso.url)
                            .replace("{servicio}", servicios.host())
                            .replace("{puerto}", QString::number(servicios.port()));
    wsSeguridad::EActualizaDesconectado respuesta;
    respuesta.Actualizar = true;
    respuesta.UrlDescarga = url;
    // Forced in every case, to show that even a mandatory update gives no way to open a refused
    // address.
    respuesta.ForzarActualizacion = true;
    central.Responder("wsSeguridad.asmx", "ConsultarActualizacionDesconectado", respuesta);
    TfrmTovanel ventana;
    central.Apuntar();
    EstablecerDestinoInternet("127.0.0.1", QUrl(central.DireccionBase(soap::Base::WSDL)).port());
    ventana.show();
    ASSERT_TRUE(EsperarTrabajadores(10000));

    // Stops the test on a mismatch, since the steps below depend on whether the banner is up.
    ASSERT_EQ(ventana.recFondoActualizaKarvo->isVisible(), caso.abre);
    const QString log = entorno.LeerArchivo(ArchivoLogExcepciones);
    // One line for a refused address and none for an accepted one, counted rather than searched so
    // a repeated line also fails.
    EXPECT_EQ(
        log.count("Se rechazó la dirección de descarga de la actualización: "), caso.abre ? 0 : 1)
        << log.toStdString();
    // Matters for the address with a line feed: its second half must not start a new line in the
    // log.
    EXPECT_FALSE(log.contains("\nhttps://evil"));
    if (!caso.abre) {
        EXPECT_EQ(mensajes.Textos(),
            QStringList({ "Hay disponible una nueva versión de Tovanel Desconectado, pero su "
                          "dirección de descarga no está permitida en esta estación y no se "
                          "abrirá. Avise a su administrador." }));
        // Being forced does not close the window: the user stays on the sign-in page and can go on
        // working.
        EXPECT_TRUE(ventana.isVisible());
        EXPECT_EQ(ventana.TabControl1->currentWidget()->objectName(), "tbiLogin2");
        // What follows clicks the download button, which is offered for accepted addresses only.
        return;
    }
    ventana.recFondoActualizaKarvo->spdbtnAceptarActualizar->click();
    // Opened once, and with the same text the service sent.
    EXPECT_EQ(navegador.abiertas, QStringList({ url }));
    EXPECT_EQ(mensajes.Textos(), QStringList());
}

INSTANTIATE_TEST_SUITE_P(LNUtilerias, DescargaActualizacionTest, ::testing::ValuesIn(casosDescarga),
    [](const auto& info) { return std::string(info.param.nombre); });

// A refused address is told once per start: each showing of the sign-in asks the service again,
// but its message and its log line do not come back.
TEST(LNUtilerias, LaDireccionRechazadaSeAvisaUnaVezPorArranque)
{
    EntornoApp entorno;
    FakeCentral central;
    ContestadorMensajes mensajes;
    wsSeguridad::EActualizaDesconectado respuesta;
    respuesta.Actualizar = true;
    // Neither the services' host nor a configured one, as this test writes no HostsActualizacion,
    // so it is refused.
    respuesta.UrlDescarga = "https://fuera.example.com/una-vez.exe";
    respuesta.ForzarActualizacion = true;
    central.Responder("wsSeguridad.asmx", "ConsultarActualizacionDesconectado", respuesta);
    TfrmTovanel ventana;
    central.Apuntar();
    EstablecerDestinoInternet("127.0.0.1", QUrl(central.DireccionBase(soap::Base::WSDL)).port());

    // Three showings give three requests, while the message and the log line must both stay at
    // one. In the first pass hide() has nothing to hide, and show() is the first showing.
    for (int vez = 0; vez < 3; ++vez) {
        ventana.hide();
        ventana.show();
        ASSERT_TRUE(EsperarTrabajadores(10000));
    }

    EXPECT_EQ(central.Peticiones().size(), 3u);
    EXPECT_EQ(entorno.LeerArchivo(ArchivoLogExcepciones)
                  .count("Se rechazó la dirección de descarga de la actualización: "
                         "https://fuera.example.com/una-vez.exe"),
        1);
    EXPECT_EQ(mensajes.Textos(),
        QStringList({ "Hay disponible una nueva versión de Tovanel Desconectado, pero su dirección "
                      "de descarga no está permitida en esta estación y no se abrirá. Avise a su "
                      "administrador." }));
    // The refused address must not bring up the banner in the later showings either.
    EXPECT_FALSE(ventana.recFondoActualizaKarvo->isVisible());
}

TEST(LNUtilerias, FalloDelServicioSeRegistraYCancelarOcultaElAviso)
{
    EntornoApp entorno;
    FakeCentral central;
    // An HTTP 500 reply must end as a line in the log under the method's name, not as an error
    // that leaves the call.
    central.Fallar("wsSeguridad.asmx", "ConsultarActualizacionDesconectado", Fallo::Http500);
    TfrmTovanel ventana;
    central.Apuntar();
    LNUtilerias::ValidarActualizacionDesconectado("2.0.0.42");
    EXPECT_TRUE(entorno.LeerArchivo(ArchivoLogExcepciones)
                    .contains("LNUtilerias.ValidarActualizacionDesconectado: "));
    EXPECT_FALSE(ventana.recFondoActualizaKarvo->isVisible());

    ventana.show();
    ASSERT_TRUE(EsperarTrabajadores(10000));
    // The banner is called up directly, so this half tests the cancel button without depending on
    // a reply.
    ventana.MostrarBannerActualizacion(false);
    ASSERT_TRUE(ventana.recFondoActualizaKarvo->isVisible());
    ventana.recFondoActualizaKarvo->spdbtnCancelarActualizacion->click();
    EXPECT_FALSE(ventana.recFondoActualizaKarvo->isVisible());
}

TEST(LNUtilerias, SinInternetNoSeConsulta)
{
    EntornoApp entorno;
    FakeCentral central;
    TfrmTovanel ventana;
    // The services point at the fake, but the connection check is not aimed at it, so the window
    // counts as offline and the fake must receive nothing.
    central.Apuntar();
    ventana.show();
    ASSERT_TRUE(EsperarTrabajadores(10000));
    EXPECT_TRUE(central.Peticiones().empty());
}

}

#include "LNUtileriasTest.moc"
