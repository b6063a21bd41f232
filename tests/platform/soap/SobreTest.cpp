/*
 * Checks how SOAP envelopes are written and read back: requests, replies, faults, bodies of the
 * wrong shape, lists whose element zero carries a status, and replies that outgrow the reading
 * budget. Bodies are built as literal bytes by small helpers that nest, a result inside a response
 * inside an envelope, and then go through LeerSobreRespuesta with the operation name "Op", which
 * the helpers' element names match. The tests share no state except the reading budget, which one
 * fixture lowers for its own cases and raises again afterwards.
 */
#include "ClasesDePrueba.h"
#include "support/Casos.h"

#include "platform/soap/Ajustes.h"
#include "platform/soap/ErroresSoap.h"
#include "platform/soap/RespuestaLista.h"
#include "platform/soap/Sobre.h"

#include <gtest/gtest.h>

using namespace prueba;

namespace {

// The envelope declares the xsi prefix, so a body can carry xsi:nil without declaring it. The body
// goes in unescaped: a caller has to pass XML, not plain text.
QByteArray Sobre(const QByteArray& cuerpo)
{
    return "<?xml version=\"1.0\" encoding=\"utf-8\"?><s:Envelope "
           "xmlns:s=\"http://schemas.xmlsoap.org/soap/envelope/\" "
           "xmlns:xsi=\"http://www.w3.org/2001/XMLSchema-instance\"><s:Body>"
        + cuerpo + "</s:Body></s:Envelope>";
}

// The wrapper's name is the operation plus "Response", so these bodies must be read as "Op". The
// OpResult element is left to the caller, which is how an empty argument gives a reply with no
// result at all.
QByteArray Respuesta(const QByteArray& resultado)
{
    return Sobre("<OpResponse xmlns=\"http://tempuri.org/\">" + resultado + "</OpResponse>");
}

TEST(SobreTest, PeticionLlevaLosParametrosEnOrdenYLosTextosVaciosPresentes)
{
    // Qt tells an empty QString from a null one. Both must still appear in the request as an
    // element without text, not be left out.
    const QString vacio = "";
    const QString nulo;
    const int id = 7;
    // A value this small would come out as 1e-05 in the usual short format for doubles; the
    // request has to carry it as plain digits, 0.00001.
    const soap::Decimal importe(1e-5);
    EXPECT_EQ(
        soap::SobrePeticion("Operacion",
            { { "licencia", vacio }, { "usuario", nulo }, { "id", id }, { "importe", importe } }),
        "<?xml version=\"1.0\" encoding=\"utf-8\"?><soap:Envelope "
        "xmlns:soap=\"http://schemas.xmlsoap.org/soap/envelope/\" "
        "xmlns:xsi=\"http://www.w3.org/2001/XMLSchema-instance\" "
        "xmlns:xsd=\"http://www.w3.org/2001/XMLSchema\"><soap:Body>"
        "<Operacion "
        "xmlns=\"http://tempuri.org/\"><licencia></licencia><usuario></usuario><id>7</id>"
        "<importe>0.00001</importe></Operacion></soap:Body></soap:Envelope>");
}

TEST(SobreTest, RespuestaEscritaSeLeeIgual)
{
    // The price is built from text because the trailing zero matters: 9.90 must come back as
    // "9.90", and a double could not hold that difference.
    std::vector<Producto> lista { { 0, "Exito", soap::Decimal() },
        { 5, "P-5", soap::Decimal::DesdeTexto(std::string_view("9.90")) } };
    std::vector<Producto> leida;
    soap::LeerSobreRespuesta(soap::SobreRespuesta("Op", lista), "Op", leida);
    ASSERT_EQ(leida.size(), 2u);
    EXPECT_EQ(leida[1].Codigo, "P-5");
    EXPECT_EQ(leida[1].Precio1.Texto(), "9.90");
}

TEST(SobreTest, ResultadoAusenteDejaListaVaciaYEsErrorParaUnEntero)
{
    const QByteArray sinResultado = Respuesta("");
    std::vector<Producto> lista;
    soap::LeerSobreRespuesta(sinResultado, "Op", lista);
    EXPECT_TRUE(lista.empty());
    // The starting value is there to show that a nil result leaves the variable untouched; a
    // reader that cleared it would give an empty string.
    QString texto = "x";
    soap::LeerSobreRespuesta(Respuesta("<OpResult xsi:nil=\"true\"/>"), "Op", texto);
    EXPECT_EQ(texto, "x");
    int entero = 0;
    // A list can be empty when the result is absent, but an integer or an object has no such
    // reading, so the same body must throw for them instead of passing off a default as an answer.
    EXPECT_THROW(soap::LeerSobreRespuesta(sinResultado, "Op", entero), soap::EConversion);
    Muestra objeto;
    EXPECT_THROW(soap::LeerSobreRespuesta(sinResultado, "Op", objeto), soap::EConversion);
}

TEST(SobreTest, FalloSoapLlevaSuTexto)
{
    int r = 0;
    try {
        soap::LeerSobreRespuesta(
            soap::SobreFallo("soap:Server", "Servidor fuera de línea"), "Op", r);
        FAIL() << "se esperaba EFalloSoap";
    } catch (const soap::EFalloSoap& e) {
        EXPECT_EQ(e.Codigo(), "soap:Server");
        // The text has a non-ASCII letter, so both sides are decoded from UTF-8 before they are
        // compared.
        EXPECT_EQ(QString::fromUtf8(e.what()), QString::fromUtf8("Servidor fuera de línea"));
    }
}

struct CasoCuerpo {
    // Becomes part of the test's name, so it must be unique in the list and hold only letters and
    // digits.
    const char* nombre;
    QByteArray cuerpo;
    bool ilegible; // else a conversion error
};

class CuerpoInesperadoTest : public testing::TestWithParam<CasoCuerpo> { };

// Each handler checks the flag as well as the type, so the wrong one of the two errors fails the
// case too. Any other exception leaves the test body and fails it.
TEST_P(CuerpoInesperadoTest, EsErrorTipadoNuncaUnValorEnCero)
{
    int r = 0;
    try {
        soap::LeerSobreRespuesta(GetParam().cuerpo, "Op", r);
        FAIL() << "se esperaba un error";
    } catch (const soap::ERespuestaIlegible& e) {
        EXPECT_TRUE(GetParam().ilegible) << e.what();
        EXPECT_TRUE(QString::fromUtf8(e.what()).contains("elemento de nivel superior")) << e.what();
    } catch (const soap::EConversion& e) {
        EXPECT_FALSE(GetParam().ilegible) << e.what();
    }
}

// The first four bodies have no complete envelope to read; the last three are well-formed
// envelopes that hold no integer for Op. "Cortado" keeps 60 bytes: 38 of XML declaration and 22 of
// the Envelope tag, which ends just inside the value of its first attribute.
INSTANTIATE_TEST_SUITE_P(Casos, CuerpoInesperadoTest,
    testing::Values(CasoCuerpo { "Vacio", "", true },
        CasoCuerpo { "Html", "<html><body><h1>503</h1></body></html>", true },
        CasoCuerpo { "HtmlMalFormado", "<!DOCTYPE html><html><br></html>", true },
        CasoCuerpo { "Cortado", Respuesta("<OpResult>1</OpResult>").left(60), true },
        CasoCuerpo { "CuerpoVacio", Sobre(""), false },
        CasoCuerpo { "OtraOperacion",
            Sobre("<OtraResponse><OtraResult>1</OtraResult></OtraResponse>"), false },
        CasoCuerpo { "TextoDondeVaNumero", Respuesta("<OpResult>uno</OpResult>"), false }),
    [](const auto& info) { return std::string(info.param.nombre); });

TEST(RespuestaListaTest, EstadoEnElPrimerMiembroDelElementoCero)
{
    soap::RespuestaLista<Producto> r;
    soap::LeerSobreRespuesta(
        Respuesta("<OpResult><Producto><CIDProducto>3</CIDProducto><Codigo>Sin permiso</Codigo>"
                  "</Producto><Producto><CIDProducto>9</CIDProducto></Producto></OpResult>"),
        "Op", r.elementos);
    // Product 3 in element zero is read as status 3, and its Codigo as the message. A non-zero
    // status makes ConFilas() false even though Filas() still holds the element after it.
    EXPECT_EQ(r.Estado(), 3);
    EXPECT_EQ(r.Mensaje(), "Sin permiso");
    EXPECT_FALSE(r.Correcta());
    EXPECT_FALSE(r.ConFilas());
    EXPECT_EQ(r.Filas().size(), 1u);
}

TEST(RespuestaListaTest, EstadoDespuesDeLosDatosEnClaseDerivada)
{
    soap::RespuestaLista<MonedaConEstado> r;
    soap::LeerSobreRespuesta(
        Respuesta(
            "<OpResult><MonedaConEstado><IdMoneda>0</IdMoneda><IdRespuesta>0</IdRespuesta>"
            "<MensajeRespuesta>Exito!</MensajeRespuesta></MonedaConEstado>"
            "<MonedaConEstado><IdMoneda>2</IdMoneda><Clave>USD</Clave><IdRespuesta>0</IdRespuesta>"
            "</MonedaConEstado></OpResult>"),
        "Op", r.elementos);
    EXPECT_EQ(r.Estado(), 0);
    EXPECT_EQ(r.Mensaje(), "Exito!");
    ASSERT_TRUE(r.ConFilas());
    // Row 0 is the second element of the reply, because element zero is kept apart as the status.
    EXPECT_EQ(r.Filas()[0].Clave, "USD");
}

TEST(RespuestaListaTest, SoloElementoDeEstadoYListaVacia)
{
    soap::RespuestaLista<MonedaConEstado> solo;
    soap::LeerSobreRespuesta(
        Respuesta(
            "<OpResult><MonedaConEstado><IdRespuesta>0</IdRespuesta></MonedaConEstado></OpResult>"),
        "Op", solo.elementos);
    EXPECT_TRUE(solo.Correcta());
    EXPECT_FALSE(solo.ConFilas());
    EXPECT_TRUE(solo.Filas().empty());
    soap::RespuestaLista<MonedaConEstado> vacia;
    soap::LeerSobreRespuesta(Respuesta("<OpResult/>"), "Op", vacia.elementos);
    // With no element zero there is no status to read, and -1 keeps an empty list from passing as
    // a success, which is 0.
    EXPECT_EQ(vacia.Estado(), -1);
    EXPECT_FALSE(vacia.Correcta());
    EXPECT_TRUE(vacia.Filas().empty());
}

TEST(RespuestaListaTest, TuplaDeValoresTraeFilasDesdeElElementoCero)
{
    Tupla t;
    soap::LeerSobreRespuesta(
        Respuesta("<OpResult><Item1>0</Item1><Item2>ok</Item2><Item3><Hijo><Id>10</Id></Hijo>"
                  "<Hijo><Id>11</Id></Hijo></Item3></OpResult>"),
        "Op", t);
    // The tuple carries its status in Item1 and Item2, outside the list, so both Hijo elements are
    // rows and none is set aside.
    ASSERT_EQ(t.Item3.size(), 2u);
    EXPECT_EQ(t.Item3[0].Id, 10);
    EXPECT_EQ(t.Item3[1].Id, 11);
}

// Replies read whole are refused before the parse when they would take more memory than the
// reading budget; the budget is 1 MiB here.
constexpr qint64 Presupuesto = 1024 * 1024;

QByteArray Muestras(int cantidad, const QByteArray& item)
{
    QByteArray lista;
    for (int i = 0; i < cantidad; ++i)
        lista += item;
    return Respuesta("<OpResult>" + lista + "</OpResult>");
}

struct CasoPresupuesto : CasoTabla {
    // A function and not a ready-made body, so that the large replies are built only when their
    // case runs.
    QByteArray (*respuesta)();
    bool rechazada;
};

// A record of an empty <Muestra/> costs 64 + 2 * 10 bytes to read; a Muestra object is larger,
// so a long list of them passes the budget only once read.
static_assert(sizeof(Muestra) > 2 * (64 + 2 * 10));

// Accepted cases must hold 100 items, the count the test expects of them. In the list of empty
// items, if a Muestra took 176 bytes there would be 1,048,576 / 176 + 1 = 5,958 of them: 500,472
// bytes as records of 84, under the budget, but 1,048,608 as objects, just past it.
const CasoPresupuesto casosPresupuesto[] = {
    { { "CienMuestrasSeLeen" },
        [] { return Muestras(100, "<Muestra><Texto>abc</Texto></Muestra>"); }, false },
    // 20,000 nodes of 64 bytes = 1,280,000 bytes > 1,048,576.
    { { "VeinteMilElementosDesconocidos" },
        [] { return Muestras(1, "<Muestra>" + QByteArray("<z/>").repeated(20000) + "</Muestra>"); },
        true },
    // 600,000 bytes of text read as 1,200,000 bytes of UTF-16.
    { { "TextoDeSeiscientosMilBytes" },
        [] {
            return Muestras(1, "<Muestra><Texto>" + QByteArray(600000, 'x') + "</Texto></Muestra>");
        },
        true },
    // Cheap to parse, dear once read: one more item than the budget holds.
    { { "ListaDeMuestrasVacias" },
        [] { return Muestras(int(Presupuesto / qint64(sizeof(Muestra))) + 1, "<Muestra/>"); },
        true },
    // Each item costs 3 x 300,000 = 900,000 bytes to read, under the budget, but the four kept
    // hold 4 x 2 x 300,000 = 2,400,000 bytes of UTF-16 text, past it.
    { { "CuatroTextosDeTrescientosMilBytes" },
        [] {
            return Muestras(4, "<Muestra><Texto>" + QByteArray(300000, 'x') + "</Texto></Muestra>");
        },
        true },
    // 100 kept texts of 4,000 characters hold 100 x 2 x 4,000 = 800,000 bytes, under it.
    { { "CienTextosDeCuatroMilBytes" },
        [] {
            return Muestras(100, "<Muestra><Texto>" + QByteArray(4000, 'x') + "</Texto></Muestra>");
        },
        false },
};

class PresupuestoLecturaTest : public ::testing::TestWithParam<CasoPresupuesto> {
protected:
    // GoogleTest builds a new fixture for each case, so the small budget is set before the body
    // runs and undone by the destructor even when an assertion fails.
    PresupuestoLecturaTest() { soap::EstablecerPresupuestoLectura(Presupuesto); }
    ~PresupuestoLecturaTest() override
    {
        soap::EstablecerPresupuestoLectura(soap::PresupuestoLecturaPredeterminado);
    }
};

TEST_P(PresupuestoLecturaTest, RespuestaQuePasaElPresupuestoSeRechazaSinLeerse)
{
    const CasoPresupuesto& caso = GetParam();
    std::vector<Muestra> leidas;
    bool rechazada = false;
    try {
        soap::LeerSobreRespuesta(caso.respuesta(), "Op", leidas);
    } catch (const soap::ERespuestaExcesiva& e) {
        rechazada = true;
        EXPECT_TRUE(QString::fromUtf8(e.what()).contains("demasiado grande")) << e.what();
    }
    EXPECT_EQ(rechazada, caso.rechazada);
    // A refusal that comes after some items were read must still leave the list empty, not partly
    // filled.
    EXPECT_EQ(leidas.size(), caso.rechazada ? 0u : 100u);
}

INSTANTIATE_TEST_SUITE_P(
    Sobre, PresupuestoLecturaTest, ::testing::ValuesIn(casosPresupuesto), NombreCaso);

}
