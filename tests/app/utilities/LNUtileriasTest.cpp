/*
 * Drives the update notice of the main window against a fake central service. Showing the window
 * starts a background check; its answer either raises the banner and stores the download address,
 * or writes a line to the exception log. Each test therefore sets the fake's answer first, then
 * shows the window, waits for the workers and only then reads the banner, the log or the request
 * count. The later tests cover repeated showings, a failing service and a station without
 * internet.
 */
#include "app/utilities/LNUtilerias.h"

#include "app/EntornoApp.h"
#include "app/Logs.h"
#include "app/unidadTovanel.h"
#include "app/utilities/PaginaUtilerias.h"
#include "app/utilities/PanelActualizacion.h"
#include "fakes/FakeCentral.h"
#include "platform/net/Internet.h"
#include "platform/ui/Trabajadores.h"
#include "services/wsSeguridad.h"

#include "support/Esperar.h"

#include <QPushButton>
#include <QStackedWidget>
#include <QUrl>

#include <gtest/gtest.h>

namespace {

struct CasoActualizacion {
    const char* nombre;
    bool actualizar;
    const char* url;
    bool forzar;
    bool banner;
    const char* lineaLog; // expected exception-log text, empty for none
};

// When Actualizar is false, UrlDescarga carries a message instead of an address: "Versión vigente"
// ends up in the log line. An update with an empty address gives neither banner nor log line.
const CasoActualizacion casos[] = {
    { "HayVersionSeMuestraConCancelar", true, "http://descargas/tovanel.exe", false, true, "" },
    { "ForzadaSoloDescargar", true, "http://descargas/tovanel.exe", true, true, "" },
    { "SinVersionSeRegistra", false, "Versión vigente", false, false,
        "Error al Validar actualización del Desconectado. "
        "LNUtilerias.ValidarActualizacionDesconectado: Versión vigente" },
    { "SinDireccionNadaPasa", true, "", false, false, "" },
};

class ActualizacionTest : public ::testing::TestWithParam<CasoActualizacion> {
protected:
    EntornoApp entorno;
    FakeCentral central;

    // A shown window, online through the fake, after its start-up check ended.
    void MostrarVentana(TfrmTovanel& ventana)
    {
        central.Apuntar();
        // The connection check is aimed at the fake's own port, so the window counts as online.
        // SinInternetNoSeConsulta leaves this call out and gets no request.
        EstablecerDestinoInternet(
            "127.0.0.1", QUrl(central.DireccionBase(soap::Base::WSDL)).port());
        ventana.show();
        // The check runs in a worker, so nothing may be asserted before it ends. A failed ASSERT
        // here leaves only this helper; the calling test goes on.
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
    // The answer must be in place before the window is shown, because the showing itself sends the
    // request.
    central.Responder("wsSeguridad.asmx", "ConsultarActualizacionDesconectado", respuesta);

    TfrmTovanel ventana;
    MostrarVentana(ventana);

    ASSERT_EQ(central.Peticiones().size(), 1u);
    EXPECT_EQ(ventana.recFondoActualizaKarvo->isVisible(), caso.banner);
    if (caso.banner) {
        EXPECT_EQ(UrlDescargaActualizacion, QString(caso.url));
        // A forced update hides the cancel button. isVisible() also needs every parent shown, so
        // this is read only in the cases with a banner.
        EXPECT_EQ(
            ventana.recFondoActualizaKarvo->recbtnCancelarActualizar->isVisible(), !caso.forzar);
    }
    const QString log = entorno.LeerArchivo(ArchivoLogExcepciones);
    if (*caso.lineaLog)
        EXPECT_TRUE(log.contains(caso.lineaLog)) << log.toStdString();
    else
        EXPECT_FALSE(log.contains("Error al Validar actualización")) << log.toStdString();
}

// CasoActualizacion does not derive from CasoTabla, so the test name is taken from its own nombre
// field.
INSTANTIATE_TEST_SUITE_P(LNUtilerias, ActualizacionTest, ::testing::ValuesIn(casos),
    [](const auto& info) { return std::string(info.param.nombre); });

// Every showing on the sign-in page asks again; not while the banner shows or on another page.
TEST(LNUtilerias, CadaVezQueSeMuestraEnElInicioVuelveAPreguntar)
{
    EntornoApp entorno;
    FakeCentral central;
    wsSeguridad::EActualizaDesconectado respuesta;
    respuesta.Actualizar = false;
    respuesta.UrlDescarga = "Versión vigente";
    central.Responder("wsSeguridad.asmx", "ConsultarActualizacionDesconectado", respuesta);
    TfrmTovanel ventana;
    central.Apuntar();
    EstablecerDestinoInternet("127.0.0.1", QUrl(central.DireccionBase(soap::Base::WSDL)).port());
    ventana.show();
    ASSERT_TRUE(EsperarTrabajadores(10000));
    ASSERT_EQ(central.Peticiones().size(), 1u);

    // Peticiones() accumulates over the whole test: the first showing made one request and this
    // one brings the count to two.
    ventana.hide();
    ventana.show();
    ASSERT_TRUE(EsperarTrabajadores(10000));
    EXPECT_EQ(central.Peticiones().size(), 2u);

    ventana.MostrarBannerActualizacion(false);
    ventana.hide();
    ventana.show();
    ASSERT_TRUE(EsperarTrabajadores(10000));
    EXPECT_EQ(central.Peticiones().size(), 2u) << "the banner already shows";

    // The banner is closed first, so that the page is the only thing left that can hold back the
    // request.
    ventana.recFondoActualizaKarvo->spdbtnCancelarActualizacion->click();
    ventana.TabControl1->setCurrentWidget(ventana.tbItemUtilerias);
    ventana.hide();
    ventana.show();
    ASSERT_TRUE(EsperarTrabajadores(10000));
    EXPECT_EQ(central.Peticiones().size(), 2u) << "not on the sign-in page";
}

TEST(LNUtilerias, FalloDelServicioSeRegistraYCancelarOcultaElAviso)
{
    EntornoApp entorno;
    FakeCentral central;
    central.Fallar("wsSeguridad.asmx", "ConsultarActualizacionDesconectado", Fallo::Http500);
    TfrmTovanel ventana;
    central.Apuntar();
    // Called directly with the window still hidden, so the failure must be logged without any
    // showing.
    LNUtilerias::ValidarActualizacionDesconectado("2.0.0.42");
    EXPECT_TRUE(entorno.LeerArchivo(ArchivoLogExcepciones)
                    .contains("LNUtilerias.ValidarActualizacionDesconectado: "));
    EXPECT_FALSE(ventana.recFondoActualizaKarvo->isVisible());

    ventana.show();
    ASSERT_TRUE(EsperarTrabajadores(10000));
    // The service gave no update, so the banner is raised by hand to have something to cancel.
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
    central.Apuntar();
    ventana.show();
    ASSERT_TRUE(EsperarTrabajadores(10000));
    EXPECT_TRUE(central.Peticiones().empty());
}

}
