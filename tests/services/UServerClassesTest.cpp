/*
 * Exercises the REST client of a scale against FakeBascula, a server started inside each test that
 * needs one. Such a test takes the connection data from the fake, sets the weight, body or failure
 * it should produce, calls the client, and then checks the returned value, the exception type or
 * the requests the fake recorded. Address building and body parsing are also tested directly,
 * without a server. Most cases are table rows derived from CasoTabla, and NombreCaso turns each
 * row into a test name.
 */
#include "services/UServerClasses.h"
#include "fakes/FakeBascula.h"
#include "services/RespuestaRest.h"
#include "support/Casos.h"

#include <QLocale>

#include <gtest/gtest.h>

#include <functional>

namespace {

struct CasoDireccion : CasoTabla {
    ConexionRest conexion;
    const char* esperada;
};

// The dot in the method name becomes a slash. Port 0 leaves the port out of the address, as in
// bascula.local, and a non-empty path such as caja1 goes between the host and /datasnap.
const CasoDireccion Direcciones[] = {
    { { "ConPuerto" }, { "https", "192.168.1.20", 8080, "" },
        "https://192.168.1.20:8080/datasnap/rest/TServerMethods1/DamePeso/" },
    { { "SinPuerto" }, { "https", "bascula.local", 0, "" },
        "https://bascula.local/datasnap/rest/TServerMethods1/DamePeso/" },
    { { "ConRutaUrl" }, { "http", "127.0.0.1", 211, "caja1" },
        "http://127.0.0.1:211/caja1/datasnap/rest/TServerMethods1/DamePeso/" },
};

class DireccionMetodoTest : public testing::TestWithParam<CasoDireccion> { };

TEST_P(DireccionMetodoTest, ComponeLaDireccionDelMetodo)
{
    EXPECT_EQ(
        DireccionMetodo(GetParam().conexion, "TServerMethods1.DamePeso"), GetParam().esperada);
}

INSTANTIATE_TEST_SUITE_P(
    Conexiones, DireccionMetodoTest, testing::ValuesIn(Direcciones), NombreCaso);

// Each reader returns a QString so that numeric and text methods can share one test body;
// QString::number turns the weight 1.235 into "1.235" with its default six significant digits.
struct CasoMetodo : CasoTabla {
    const char* ruta;
    std::function<QString(TServerMethods1Client&)> leer;
    const char* esperado;
};

const CasoMetodo Metodos[] = {
    { { "DamePeso" }, "/datasnap/rest/TServerMethods1/DamePeso/",
        [](TServerMethods1Client& c) { return QString::number(c.DamePeso()); }, "1.235" },
    { { "DamePesoS" }, "/datasnap/rest/TServerMethods1/DamePesoS/",
        [](TServerMethods1Client& c) { return c.DamePesoS(); }, "1.235" },
    { { "DameUnidad" }, "/datasnap/rest/TServerMethods1/DameUnidad/",
        [](TServerMethods1Client& c) { return c.DameUnidad(); }, "kg" },
};

class MetodoBasculaTest : public testing::TestWithParam<CasoMetodo> { };

TEST_P(MetodoBasculaTest, PideConGetYLeeElResultado)
{
    FakeBascula bascula;
    bascula.Pesar(1.235, "kg");
    // The client gets its address from the running fake, so the fake is built first and, being
    // destroyed in reverse order, also outlives the client.
    TServerMethods1Client cliente(bascula.Conexion());

    EXPECT_EQ(GetParam().leer(cliente), GetParam().esperado);

    const std::vector<PeticionBascula> peticiones = bascula.Peticiones();
    // This has to be an ASSERT, because the lines below index the first element and would read
    // outside an empty vector.
    ASSERT_EQ(peticiones.size(), 1u);
    EXPECT_EQ(peticiones[0].metodo, "GET");
    EXPECT_EQ(peticiones[0].ruta, GetParam().ruta);
    EXPECT_EQ(peticiones[0].consulta, "");
}

INSTANTIATE_TEST_SUITE_P(Metodos, MetodoBasculaTest, testing::ValuesIn(Metodos), NombreCaso);

TEST(TServerMethods1ClientTest, DosLecturasRepitenElComandoPreparadoSobreLaMismaConexion)
{
    FakeBascula bascula;
    TServerMethods1Client cliente(bascula.Conexion());
    bascula.Pesar(0.5, "kg");
    const double primera = cliente.DamePeso();
    bascula.Pesar(2.75, "kg");
    // The optional argument ends up as the query string of this request only; the path must stay
    // the one used by the first reading.
    const double segunda = cliente.DamePeso("t=json");

    EXPECT_EQ(primera, 0.5);
    EXPECT_EQ(segunda, 2.75);
    const std::vector<PeticionBascula> peticiones = bascula.Peticiones();
    ASSERT_EQ(peticiones.size(), 2u);
    EXPECT_EQ(peticiones[1].ruta, peticiones[0].ruta);
    EXPECT_EQ(peticiones[1].consulta, "t=json");
    // An equal client port means that both requests travelled over the same TCP connection; a
    // client that reconnected for each call would normally show a new port.
    EXPECT_EQ(peticiones[1].puertoCliente, peticiones[0].puertoCliente);
}

// Numbers of the answer are read with '.' as the decimal point whatever the regional settings.
TEST(TServerMethods1ClientTest, PesoSeLeeIgualConComaDecimalRegional)
{
    // German uses the decimal comma, so a parser that followed the default locale would misread
    // 12.5. The destructor sets the default back to the C locale even when the test leaves by an
    // exception, which keeps the change from reaching later tests in the process.
    struct ComaDecimal {
        ComaDecimal() { QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany)); }
        ~ComaDecimal() { QLocale::setDefault(QLocale::c()); }
    } comaDecimal;
    FakeBascula bascula;
    bascula.ResponderCuerpo("{\"result\":[12.5]}");

    EXPECT_EQ(TServerMethods1Client(bascula.Conexion()).DamePeso(), 12.5);
}

// The setup function receives both ends, so a case can alter the server, the client's connection
// settings, or both, before the client is built.
struct CasoFalla : CasoTabla {
    std::function<void(FakeBascula&, ConexionRest&)> preparar;
    bool tiempoAgotado;
    const char* marca; // in the error's message
};

const CasoFalla Fallas[] = {
    { { "TiempoAgotado" },
        [](FakeBascula& b, ConexionRest& c) {
            // The answer is held back for 30 s while the client waits only 100 ms, so the limit
            // expires long before any reply could arrive.
            b.Demorar(30000);
            c.conectarMs = 100;
            c.leerMs = 100;
        },
        true, "tiempo de espera" },
    { { "PuertoCerrado" }, [](FakeBascula& b, ConexionRest&) { b.Detener(); }, false,
        "No fue posible comunicarse" },
    { { "ErrorDelServidor" },
        [](FakeBascula& b, ConexionRest&) { b.Fallar("Báscula desconectada"); }, false,
        "HTTP 500: Báscula desconectada" },
    { { "JsonMalformado" },
        [](FakeBascula& b, ConexionRest&) { b.ResponderCuerpo("{\"result\":[1.5"); }, false,
        "no trae resultado" },
    { { "ResultadoVacio" },
        [](FakeBascula& b, ConexionRest&) { b.ResponderCuerpo("{\"result\":[]}"); }, false,
        "no trae resultado" },
    { { "PesoComoTexto" },
        [](FakeBascula& b, ConexionRest&) { b.ResponderCuerpo("{\"result\":[\"1.5\"]}"); }, false,
        "no es un número" },
};

class FallaBasculaTest : public testing::TestWithParam<CasoFalla> { };

TEST_P(FallaBasculaTest, LlegaAlLlamadorComoExcepcion)
{
    FakeBascula bascula;
    // The connection is copied out while the server is still running, since the closed-port case
    // stops it in the setup that follows.
    ConexionRest conexion = bascula.Conexion();
    GetParam().preparar(bascula, conexion);
    TServerMethods1Client cliente(conexion);

    try {
        cliente.DamePeso();
        // Reached only when the call returns normally; without it a missing exception would let
        // the test pass.
        ADD_FAILURE() << "sin excepción";
    } catch (const EServidorRest& e) {
        // The handler catches the base type by reference, so the cast sees the real type.
        // Comparing with the flag checks both directions: a timeout must be ETiempoAgotadoRest,
        // and the other failures must not be.
        EXPECT_EQ(dynamic_cast<const ETiempoAgotadoRest*>(&e) != nullptr, GetParam().tiempoAgotado);
        EXPECT_TRUE(QString::fromUtf8(e.what()).contains(QString::fromUtf8(GetParam().marca)))
            << e.what();
    }
}

INSTANTIATE_TEST_SUITE_P(Fallas, FallaBasculaTest, testing::ValuesIn(Fallas), NombreCaso);

// A negative weight can stand for refusal because the parser never accepts one, as the Negativo
// row requires.
struct CasoRespuesta : CasoTabla {
    QByteArray cuerpo;
    double peso; // -1: refused
};

// An accepted body is an object whose result array holds exactly one finite, non-negative number.
// 1e999 is valid JSON but overflows a double. The last row is a good answer followed by 71680
// spaces, so only its size, above 65536 bytes, can cause the refusal.
const CasoRespuesta Respuestas[] = {
    { { "Numero" }, "{\"result\":[1.5]}", 1.5 },
    { { "Cero" }, "{\"result\":[0]}", 0 },
    { { "Cortada" }, "{\"result\":[1.5", -1 },
    { { "ResultadoVacio" }, "{\"result\":[]}", -1 },
    { { "DosResultados" }, "{\"result\":[1.5,2]}", -1 },
    { { "Texto" }, "{\"result\":[\"1.5\"]}", -1 },
    { { "ArregloSuelto" }, "[1.5]", -1 },
    { { "Negativo" }, "{\"result\":[-0.5]}", -1 },
    { { "FueraDeRango" }, "{\"result\":[1e999]}", -1 },
    { { "Vacia" }, "", -1 },
    { { "Mayor64KiB" }, "{\"result\":[1.5]}" + QByteArray(70 * 1024, ' '), -1 },
};

class RespuestaRestTest : public testing::TestWithParam<CasoRespuesta> { };

TEST_P(RespuestaRestTest, UnSoloNumeroFinitoNoNegativo)
{
    // Zero is a valid weight and has to take the first branch, hence >= and not >.
    if (GetParam().peso >= 0)
        EXPECT_EQ(LeerPesoRest(GetParam().cuerpo), GetParam().peso);
    else
        EXPECT_THROW(LeerPesoRest(GetParam().cuerpo), EServidorRest);
}

INSTANTIATE_TEST_SUITE_P(Casos, RespuestaRestTest, testing::ValuesIn(Respuestas), NombreCaso);

TEST(TServerMethods1ClientTest, UnCuerpoDeMasDe64KiBSeRechazaSinLeerlo)
{
    FakeBascula bascula;
    bascula.ResponderCuerpo("{\"result\":[1.5]}" + QByteArray(70 * 1024, ' '));

    EXPECT_THROW(TServerMethods1Client(bascula.Conexion()).DamePeso(), EServidorRest);
}

TEST(TServerMethods1ClientTest, PuertoCerradoEsFallaDeConexion)
{
    FakeBascula bascula;
    // The address must be taken before the stop, so that the client aims at a port that was just
    // closed.
    const ConexionRest conexion = bascula.Conexion();
    bascula.Detener();

    EXPECT_THROW(TServerMethods1Client(conexion).DamePeso(), ESinConexionRest);
}

struct CasoCertificado : CasoTabla {
    // A function rather than a string delays obtaining the certificate until the test runs,
    // instead of during static initialization of the table.
    std::function<QString()> certificado;
    bool lee;
};

const CasoCertificado Certificados[] = {
    { { "SuCertificado" }, [] { return FakeBascula::Certificado(); }, true },
    { { "SinCertificadoNoConfiaEnElAutofirmado" }, [] { return QString(); }, false },
    { { "OtroCertificado" }, [] { return FakeBascula::OtroCertificado(); }, false },
};

class CertificadoBasculaTest : public testing::TestWithParam<CasoCertificado> { };

// The named certificate's key is trusted at 127.0.0.1 though it was issued by no authority.
TEST_P(CertificadoBasculaTest, SoloLaLlaveDelCertificadoNombrado)
{
    FakeBascula bascula(ProtocoloBascula::Https);
    bascula.Pesar(1.25, "kg");
    ConexionRest conexion = bascula.Conexion();
    conexion.certificado = GetParam().certificado();

    if (GetParam().lee)
        EXPECT_EQ(TServerMethods1Client(conexion).DamePeso(), 1.25);
    else {
        EXPECT_THROW(TServerMethods1Client(conexion).DamePeso(), EServidorRest);
        // The refusal must happen before any HTTP request is sent, so the server has recorded
        // nothing.
        EXPECT_EQ(bascula.Peticiones().size(), 0u);
    }
}

INSTANTIATE_TEST_SUITE_P(
    Casos, CertificadoBasculaTest, testing::ValuesIn(Certificados), NombreCaso);

TEST(TServerMethods1ClientTest, UnCertificadoIlegibleSeRechaza)
{
    // The last field names a certificate file that is expected not to exist.
    ConexionRest conexion { "https", "127.0.0.1", 9, "", 100, 100, "/no/existe.pem" };

    EXPECT_THROW(TServerMethods1Client(conexion).DamePeso(), EServidorRest);
}

}
