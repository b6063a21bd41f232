/*
 * Drives the scale reader against a fake HTTPS scale and checks what it writes into the Qt
 * controls. A test sets the weight or delay on the fake, then starts a reading through a tab
 * change, a direct call, a manual click or the trial button. Readings finish later, from the event
 * loop, so tests wait with EsperarHasta or EsperarLectura before they look at the texts. The
 * request count of the fake shows whether a reading really went out, and the parameterised suites
 * reuse the same fixture for tables of tabs, addresses, delays and error texts.
 */
#include "printing/LecturaBascula.h"

#include "core/EntornoApp.h"
#include "core/Logs.h"
#include "fakes/FakeBascula.h"
#include "platform/rtl/CarpetaPrograma.h"
#include "platform/ui/Mensajes.h"
#include "support/Casos.h"
#include "support/Esperar.h"

#include <QFile>

#include <gtest/gtest.h>

#include <memory>

namespace {

// The scale controls of the sale screens and the settings page, a reader on them and a fake
// scale over HTTPS weighing 1.25 whose certificate the reader trusts.
class LecturaBasculaTest : public testing::Test {
public:
    LecturaBasculaTest()
        : bascula(ProtocoloBascula::Https)
    {
        // Both starting texts differ from what a successful reading writes, so a weight seen later
        // must come from the reader.
        edtBascula.setText("Error...");
        edtPesoBasculaConfig.setText("Click para probar");
        bascula.Pesar(1.25, "kg");
        // The controls are passed by position. The four line edits have the same pointer type, so
        // swapping two of them would still compile and send the weight to the wrong control.
        lector = std::make_unique<TLectorBascula>(
            TControlesBascula { &edtBascula, &edtPesoBasculaConfig, &edtBasculaAgil,
                &edtCantidadProducto, &imgBascula, &spdbtnBascula });
        lector->UrlBascula = Url();
        lector->Certificado = FakeBascula::Certificado();
    }

    // The port is asked of the fake at each call, so the address is known only once the fixture
    // exists.
    QString Url() const { return QStringLiteral("https://127.0.0.1:%1").arg(bascula.Puerto()); }

    size_t Peticiones() const { return bascula.Peticiones().size(); }

    // Returns false if the reading is still running after 8 seconds, well above the 3 seconds that
    // connecting and answering may take together. It also returns true at once when no reading was
    // started, so it does not prove that one took place.
    bool EsperarLectura()
    {
        return EsperarHasta([this] { return !lector->LecturaEnCurso(); }, 8000);
    }

    // A log that cannot be opened gives an empty string, so a test looking for a message in it
    // fails with a plain expectation.
    QString Log() const
    {
        QFile log(RutaEnCarpetaPrograma(ArchivoLogExcepciones));
        return log.open(QIODevice::ReadOnly) ? QString::fromUtf8(log.readAll()) : QString();
    }

    EntornoApp entorno;
    ContestadorMensajes mensajes;
    QLineEdit edtBascula, edtPesoBasculaConfig, edtBasculaAgil, edtCantidadProducto;
    QWidget imgBascula, spdbtnBascula;
    FakeBascula bascula;
    // Declared last so that it is destroyed first: the reader holds pointers to the controls
    // above, and a reading in progress still needs the fake scale.
    std::unique_ptr<TLectorBascula> lector;
};

TEST_F(LecturaBasculaTest, LaVentaGeneralLeeLaBasculaYSigueLeyendo)
{
    lector->TabControl1Change(TPestanaBascula::VentaGeneral, false);
    EXPECT_TRUE(lector->ComprobarBascula.isActive());

    ASSERT_TRUE(EsperarHasta([this] { return edtBascula.text() == "1.25"; }));
    EXPECT_EQ(edtPesoBasculaConfig.text(), "Peso en báscula: 1.25");
    EXPECT_EQ(edtBascula.toolTip(), "");
    // No further call is made after the weight changes, so 2.5 can only arrive through a later
    // tick of the timer.
    bascula.Pesar(2.5, "kg");
    EXPECT_TRUE(EsperarHasta([this] { return edtBascula.text() == "2.5"; }));
    EXPECT_EQ(edtBasculaAgil.text(), ""); // the agile tab is not active
}

TEST_F(LecturaBasculaTest, SalirDeLaVentaGeneralDetieneLaLectura)
{
    // The 300 ms delay keeps the reading in flight while the tab changes. Leaving the tab stops
    // the timer but does not cancel that reading, which still delivers 1.25.
    bascula.Demorar(300);
    lector->TabControl1Change(TPestanaBascula::VentaGeneral, false);
    ASSERT_TRUE(EsperarHasta([this] { return lector->LecturaEnCurso(); }));

    lector->TabControl1Change(TPestanaBascula::Otra, false);

    ASSERT_TRUE(EsperarLectura());
    EXPECT_FALSE(lector->ComprobarBascula.isActive());
    EXPECT_EQ(edtBascula.text(), "1.25");
}

struct CasoPestana : CasoTabla {
    TPestanaBascula pestana;
    // Counts only for VentaAgil: the table expects VentaGeneral to poll with false here and Otra
    // to stay idle with true.
    bool agilVisible;
    bool activo;
};

// The inner braces fill the CasoTabla base with the case name; the values after them follow the
// order of the fields.
const CasoPestana Pestanas[] = {
    { { "VentaGeneral" }, TPestanaBascula::VentaGeneral, false, true },
    { { "AgilConBascula" }, TPestanaBascula::VentaAgil, true, true },
    { { "AgilSinBascula" }, TPestanaBascula::VentaAgil, false, false },
    { { "OtraPestana" }, TPestanaBascula::Otra, true, false },
};

class PestanaBasculaTest : public LecturaBasculaTest,
                           public testing::WithParamInterface<CasoPestana> { };

TEST_P(PestanaBasculaTest, ElTemporizadorSigueALaPestana)
{
    lector->TabControl1Change(GetParam().pestana, GetParam().agilVisible);

    EXPECT_EQ(lector->ComprobarBascula.isActive(), GetParam().activo);
    // The interval is 500 ms in the idle cases too, so it does not depend on the timer having been
    // started.
    EXPECT_EQ(lector->ComprobarBascula.interval(), 500);
}

INSTANTIATE_TEST_SUITE_P(Casos, PestanaBasculaTest, testing::ValuesIn(Pestanas), NombreCaso);

TEST_F(LecturaBasculaTest, LaVentaAgilMuestraElPesoALaDerechaYElErrorALaIzquierda)
{
    lector->TabControl1Change(TPestanaBascula::VentaAgil, true);
    ASSERT_TRUE(EsperarHasta([this] { return edtBasculaAgil.text() == "1.25"; }));
    EXPECT_TRUE(edtBasculaAgil.alignment() & Qt::AlignRight);

    // With the fake stopped, the next tick fails to connect. A polled reading reports this with
    // the same hint as a malformed address, unlike the trial button, which has its own text for a
    // failed connection.
    bascula.Detener();

    ASSERT_TRUE(EsperarHasta([this] { return edtBasculaAgil.text() == "Error..."; }));
    EXPECT_TRUE(edtBasculaAgil.alignment() & Qt::AlignLeft);
    EXPECT_EQ(edtBasculaAgil.toolTip(), "Error: La Url de la báscula no es válida");
    EXPECT_EQ(edtPesoBasculaConfig.text(), "Click para probar");
}

struct CasoUrlInvalida : CasoTabla {
    const char* url;
};

const CasoUrlInvalida UrlsInvalidas[] = {
    { { "SinProtocolo" }, "127.0.0.1:4050" },
    { { "SinPuerto" }, "https://127.0.0.1" },
    { { "PuertoNoNumerico" }, "https://127.0.0.1:abc" },
};

class UrlInvalidaTest : public LecturaBasculaTest,
                        public testing::WithParamInterface<CasoUrlInvalida> { };

// A malformed address is rejected before any network work. The expectations follow
// CompruebaBascula without a wait, so the error must be written before that call returns. The
// timer stays active, so polling goes on and a corrected address could be picked up by a later
// tick.
TEST_P(UrlInvalidaTest, ErrorEnCadaLecturaSinPeticion)
{
    lector->UrlBascula = GetParam().url;
    // Replaces the "Error..." set by the fixture, which would otherwise satisfy the check below
    // without any reading.
    edtBascula.setText("1.0");
    lector->TabControl1Change(TPestanaBascula::VentaGeneral, false);

    lector->CompruebaBascula();

    EXPECT_EQ(edtBascula.text(), "Error...");
    EXPECT_EQ(edtBascula.toolTip(), "Error: La Url de la báscula no es válida");
    EXPECT_TRUE(lector->ComprobarBascula.isActive());
    EXPECT_FALSE(lector->LecturaEnCurso());
    EXPECT_EQ(Peticiones(), 0u);
}

INSTANTIATE_TEST_SUITE_P(Casos, UrlInvalidaTest, testing::ValuesIn(UrlsInvalidas), NombreCaso);

struct CasoDemora : CasoTabla {
    // Time the fake holds back its answer. 1000 ms fits in the 1500 ms allowed for the answer and
    // gives the weight; 2500 ms exceeds it and gives the error text.
    int demoraMs;
    const char* texto;
};

// 1500 ms to connect, then 1500 ms for the answer once connected.
const CasoDemora Demoras[] = {
    { { "RespuestaA1000ms" }, 1000, "1.25" },
    { { "RespuestaA2500ms" }, 2500, "Error..." },
};

class DemoraBasculaTest : public LecturaBasculaTest,
                          public testing::WithParamInterface<CasoDemora> { };

TEST_P(DemoraBasculaTest, ElTiempoDeLecturaCuentaDesdeLaConexion)
{
    bascula.Demorar(GetParam().demoraMs);
    // Cleared because the fixture starts with "Error...", the very text the slow case expects.
    edtBascula.setText("");

    lector->CompruebaBascula();
    ASSERT_TRUE(EsperarLectura());

    EXPECT_EQ(edtBascula.text(), GetParam().texto);
}

INSTANTIATE_TEST_SUITE_P(Casos, DemoraBasculaTest, testing::ValuesIn(Demoras), NombreCaso);

// A click during a reading is queued instead of being dropped or sent in parallel. The count is
// still 1 right after the click and reaches 2 when the quantity appears, so timer ticks in between
// added no request of their own.
TEST_F(LecturaBasculaTest, LaLecturaManualEsperaALaQueEstaEnCurso)
{
    bascula.Demorar(400);
    lector->TabControl1Change(TPestanaBascula::VentaGeneral, false);
    lector->CompruebaBascula();
    // Waiting for the first request to arrive makes sure the click below lands during a reading,
    // which the 400 ms delay keeps open.
    ASSERT_TRUE(EsperarHasta([this] { return Peticiones() == 1; }));

    lector->DamePesoImagenBasculaClick(true, 0.5);

    EXPECT_EQ(Peticiones(), 1u);
    EXPECT_TRUE(imgBascula.isEnabled());
    // The quantity is the weight divided by the factor: 1.25 / 0.5 = 2.5. The scale edit keeps the
    // undivided 1.25.
    ASSERT_TRUE(EsperarHasta([this] { return edtCantidadProducto.text() == "2.5"; }, 8000));
    EXPECT_EQ(Peticiones(), 2u);
    EXPECT_TRUE(imgBascula.isEnabled());
    EXPECT_EQ(edtBascula.text(), "1.25");
}

struct CasoManual : CasoTabla {
    bool pestanaManual;
    // Divisor that turns the weight into a quantity. An empty optional means there is nothing to
    // divide by, so the click must not read at all.
    std::optional<double> factor;
};

const CasoManual SinLecturaManual[] = {
    { { "FueraDeLaPestanaManual" }, false, 1.0 },
    { { "ProductoSinUnidades" }, true, std::nullopt },
};

class SinLecturaManualTest : public LecturaBasculaTest,
                             public testing::WithParamInterface<CasoManual> { };

// Each row fails just one condition, so the manual tab and the factor are both shown to be
// required.
TEST_P(SinLecturaManualTest, NoLee)
{
    lector->DamePesoImagenBasculaClick(GetParam().pestanaManual, GetParam().factor);

    EXPECT_FALSE(lector->LecturaEnCurso());
    EXPECT_EQ(Peticiones(), 0u);
}

INSTANTIATE_TEST_SUITE_P(
    Casos, SinLecturaManualTest, testing::ValuesIn(SinLecturaManual), NombreCaso);

// A weight of zero is a valid reading and is displayed, but it must not overwrite the quantity the
// user already has.
TEST_F(LecturaBasculaTest, UnPesoDeCeroNoEsCantidad)
{
    bascula.Pesar(0, "kg");
    edtCantidadProducto.setText("3");

    lector->DamePesoImagenBasculaClick(true, 1);
    ASSERT_TRUE(EsperarLectura());

    EXPECT_EQ(edtBascula.text(), "0");
    EXPECT_EQ(edtCantidadProducto.text(), "3");
}

// Destroying the reader with a 500 ms answer pending must neither crash nor let the late result
// reach the edit.
TEST_F(LecturaBasculaTest, CerrarConUnaLecturaEnCursoLaEsperaYNoTocaLosControles)
{
    bascula.Demorar(500);
    edtBascula.setText("antes");
    lector->CompruebaBascula();

    lector.reset();
    // The condition is never true, so this simply runs the event loop for 300 ms and lets any
    // leftover update arrive; the false result is ignored.
    EsperarHasta([] { return false; }, 300);

    EXPECT_EQ(edtBascula.text(), "antes");
}

struct CasoPrueba : CasoTabla {
    // A function and not a string, because the valid address needs the port of the running fake,
    // which does not exist yet when the table is built.
    std::function<QString(LecturaBasculaTest&)> url;
    const char* config;
    const char* bascula;
    const char* hint;
    const char* mensaje; // "" when no message box
    // True when the attempt must reach the scale as a request; the failing addresses must stop
    // before that.
    bool pide;
};

const QString UrlInvalida = "La URL de la báscula no es válida";

// An empty address or one without https is reported only in the controls, while a bad port or a
// refused connection also opens a message box. Ports 0 and 70000 fall outside 1 to 65535, and a
// missing port is an error even though https has a default one. Texts are compared exactly,
// including the differences in capitals and the final full stop between the hint and the box.
const CasoPrueba Pruebas[] = {
    { { "Lee" }, [](LecturaBasculaTest& t) { return t.Url(); }, "Peso en báscula: 1.25", "1.25", "",
        "", true },
    { { "Vacia" }, [](LecturaBasculaTest&) { return QString(); }, "Campo URL no puede quedar vacío",
        "", "", "", false },
    { { "SinHttps" }, [](LecturaBasculaTest&) { return QString("127.0.0.1:4050"); },
        "URL inválida, el protocolo debe ser \"https\"", "Error...",
        "Error: la Url de la báscula no es válida", "", false },
    { { "PuertoAbc" }, [](LecturaBasculaTest&) { return QString("https://127.0.0.1:abc"); },
        "Error... La URL de la báscula no es válida", "Error...",
        "Error: La URL de la báscula no es válida", "La URL de la báscula no es válida", false },
    { { "PuertoCero" }, [](LecturaBasculaTest&) { return QString("https://127.0.0.1:0"); },
        "Error... La URL de la báscula no es válida", "Error...",
        "Error: La URL de la báscula no es válida", "La URL de la báscula no es válida", false },
    { { "Puerto70000" }, [](LecturaBasculaTest&) { return QString("https://127.0.0.1:70000"); },
        "Error... La URL de la báscula no es válida", "Error...",
        "Error: La URL de la báscula no es válida", "La URL de la báscula no es válida", false },
    { { "SinPuerto" }, [](LecturaBasculaTest&) { return QString("https://127.0.0.1"); },
        "Error... La URL de la báscula no es válida", "Error...",
        "Error: La URL de la báscula no es válida", "La URL de la báscula no es válida", false },
    { { "PuertoCerrado" },
        [](LecturaBasculaTest& t) {
            // The fake stops listening before the address is used, so the address is well formed
            // but nothing answers on it.
            t.bascula.Detener();
            return t.Url();
        },
        "Error... No fue posible hacer la conexión con la báscula", "Error...",
        "Error: No fue posible hacer la conexión con la báscula",
        "No fue posible hacer la conexión con la báscula.", false },
};

class PruebaBasculaTest : public LecturaBasculaTest,
                          public testing::WithParamInterface<CasoPrueba> { };

TEST_P(PruebaBasculaTest, ProbarLaDireccionEscrita)
{
    edtBascula.setText("");
    // With the stored address empty, a successful trial proves that the address passed to the
    // click is the one used.
    lector->UrlBascula.clear();

    lector->spdbtnBasculaClick(GetParam().url(*this));
    // The button being enabled is taken as the end of the trial; for addresses rejected at once
    // the wait ends immediately.
    ASSERT_TRUE(EsperarHasta([this] { return spdbtnBascula.isEnabled(); }, 8000));

    EXPECT_EQ(edtPesoBasculaConfig.text(), GetParam().config);
    EXPECT_EQ(edtBascula.text(), GetParam().bascula);
    EXPECT_EQ(edtBascula.toolTip(), GetParam().hint);
    // No boxes joins to an empty string, and a second box would add a '|', so this checks the
    // number of messages as well as their text.
    EXPECT_EQ(mensajes.Textos().join('|'), GetParam().mensaje);
    EXPECT_EQ(Peticiones(), GetParam().pide ? 1u : 0u);
}

INSTANTIATE_TEST_SUITE_P(Casos, PruebaBasculaTest, testing::ValuesIn(Pruebas), NombreCaso);

// A certificate mismatch breaks the TLS handshake, so no HTTP request is counted. Unlike a closed
// port it opens no box and leaves the settings text at its prompt; the cause is found only in the
// exception log.
TEST_F(LecturaBasculaTest, OtroCertificadoSoloDaElEstadoDeErrorYRegistraElDetalle)
{
    lector->Certificado = FakeBascula::OtroCertificado();
    edtBascula.clear();

    lector->spdbtnBasculaClick(Url());
    ASSERT_TRUE(EsperarHasta([this] { return spdbtnBascula.isEnabled(); }, 8000));

    EXPECT_EQ(edtBascula.text(), "Error...");

    EXPECT_EQ(edtPesoBasculaConfig.text(), "Click para probar");
    EXPECT_TRUE(mensajes.Textos().isEmpty()) << mensajes.Textos().join('|').toStdString();
    EXPECT_EQ(Peticiones(), 0u);
    EXPECT_TRUE(Log().contains("Error al probar la báscula: ")) << Log().toStdString();
}

}
