/*
 * Makes real calls against a fake server to check how the bytes of a reply become text. The same
 * reply content is read as a whole list, row by row through a sink, and as a single result, under
 * several declared encodings. A reply with bytes that do not fit its declaration must fail without
 * giving out any text.
 */
#include "ClasesDePrueba.h"

#include "fakes/FakeCentral.h"
#include "platform/soap/ErroresSoap.h"
#include "platform/soap/SumideroFilas.h"
#include "platform/soap/Llamada.h"

#include "support/Casos.h"

#include <gtest/gtest.h>

#include <optional>

using namespace prueba;

namespace {

// A reply as the service sends it over HTTP: `declaracion`, then an envelope whose bytes
// `contenido` gives in that encoding.
QByteArray Sobre(const char* operacion, const QByteArray& declaracion, const QByteArray& contenido)
{
    // The declaration goes before everything else because XML accepts it, or a byte order mark,
    // only at the very start. The operation name builds both wrappers, such as
    // ObtenerHijosResponse and ObtenerHijosResult.
    const QByteArray op(operacion);
    return declaracion
        + "<s:Envelope xmlns:s=\"http://schemas.xmlsoap.org/soap/envelope/\"><s:Body><" + op
        + "Response xmlns=\"http://tempuri.org/\"><" + op + "Result>" + contenido + "</" + op
        + "Result></" + op + "Response></s:Body></s:Envelope>";
}

struct CasoCodificacion : CasoTabla {
    QByteArray declaracion;
    QByteArray cafe; // "Café" in the declared encoding
};

// The letter é is two bytes in UTF-8, C3 A9, and one in ISO-8859-1, E9. Without a declaration XML
// means UTF-8, so the second row uses the two bytes as well.
const CasoCodificacion casosCodificacion[] = {
    { { "Utf8Declarada" }, "<?xml version=\"1.0\" encoding=\"utf-8\"?>", "Caf\xC3\xA9" },
    { { "SinDeclaracion" }, "", "Caf\xC3\xA9" },
    { { "Utf8ConMarcaDeOrden" }, "\xEF\xBB\xBF<?xml version=\"1.0\"?>", "Caf\xC3\xA9" },
    { { "Latin1Declarada" }, "<?xml version=\"1.0\" encoding=\"ISO-8859-1\"?>", "Caf\xE9" },
};

class CodificacionTest : public ::testing::TestWithParam<CasoCodificacion> {
protected:
    soap::Destino Destino() const
    {
        // The address comes from the fixture's own fake server, and each case runs with a new one.
        return { central.DireccionBase(soap::Base::WSDL) + "wsPrueba.asmx", { 5000, 5000, 5000 } };
    }
    FakeCentral central;
};

// One decoding for the whole reply: a text reads the same in a list read row by row, in a list
// read whole and in a single result.
TEST_P(CodificacionTest, ElTextoSeLeeIgualEnCadaLectura)
{
    const CasoCodificacion& caso = GetParam();
    // The first element of a list reply carries the status, here 0 and Exito, and the data rows
    // follow it.
    const QByteArray estado = "<Hijo><Id>0</Id><Nombre>Exito</Nombre></Hijo>";
    central.ResponderXml("wsPrueba.asmx", "ObtenerHijos",
        Sobre("ObtenerHijos", caso.declaracion,
            estado + "<Hijo><Id>1</Id><Nombre>" + caso.cafe + " y " + caso.cafe
                + "</Nombre></Hijo>"));
    central.ResponderXml("wsPrueba.asmx", "ObtenerNombre",
        Sobre("ObtenerNombre", caso.declaracion, caso.cafe));

    std::vector<Hijo> enteras;
    soap::Llamar(Destino(), "ObtenerHijos", {}, enteras);
    std::vector<Hijo> partes;
    // The sink acts on calls made while it exists, without being passed to them. It is therefore
    // created after the whole read and held in an optional, so that reset can end it before the
    // single result is requested.
    std::optional<soap::SumideroLista<Hijo>> sumidero;
    sumidero.emplace(nullptr, [&](const Hijo& h) { partes.push_back(h); });
    std::vector<Hijo> estadoPorPartes;
    soap::Llamar(Destino(), "ObtenerHijos", {}, estadoPorPartes);
    sumidero.reset();
    QString nombre;
    soap::Llamar(Destino(), "ObtenerNombre", {}, nombre);

    ASSERT_EQ(enteras.size(), 2u);
    EXPECT_EQ(enteras[1].Nombre, QStringLiteral("Café y Café"));
    // The callback gets one row where the whole read gives two, because the status element is not
    // handed to it.
    ASSERT_EQ(partes.size(), 1u);
    EXPECT_EQ(partes[0].Nombre, QStringLiteral("Café y Café"));
    EXPECT_EQ(nombre, QStringLiteral("Café"));
}

INSTANTIATE_TEST_SUITE_P(
    Casos, CodificacionTest, ::testing::ValuesIn(casosCodificacion), NombreCaso);

// A reply that leaves its declared encoding is refused whole, never read with stand-in
// characters, in a list and in a single result alike.
TEST(CodificacionTest, UnaRespuestaQueCambiaDeCodificacionSeRechaza)
{
    // A plain TEST does not use the fixture of the same name, so it needs its own server and
    // destination.
    FakeCentral central;
    const soap::Destino destino { central.DireccionBase(soap::Base::WSDL) + "wsPrueba.asmx",
        { 5000, 5000, 5000 } };
    const QByteArray declaracion = "<?xml version=\"1.0\" encoding=\"utf-8\"?>";
    // The status element is valid UTF-8 and only the later row breaks the encoding: E9 opens a
    // three-byte sequence, but a tag follows it.
    central.ResponderXml("wsPrueba.asmx", "ObtenerHijos",
        Sobre("ObtenerHijos", declaracion,
            "<Hijo><Id>0</Id><Nombre>Caf\xC3\xA9</Nombre></Hijo><Hijo><Id>1</Id><Nombre>Caf\xE9"
            "</Nombre></Hijo>"));
    central.ResponderXml(
        "wsPrueba.asmx", "ObtenerNombre", Sobre("ObtenerNombre", declaracion, "Caf\xE9"));

    std::vector<Hijo> hijos;
    std::vector<Hijo> partes;
    std::optional<soap::SumideroLista<Hijo>> sumidero;
    sumidero.emplace(nullptr, [&](const Hijo& h) { partes.push_back(h); });
    EXPECT_THROW(soap::Llamar(destino, "ObtenerHijos", {}, hijos), soap::ERespuestaIlegible);
    sumidero.reset();
    // Neither path may keep a partial result: the callback was not called, and the caller's list
    // did not receive even the valid status element.
    EXPECT_TRUE(partes.empty());
    EXPECT_TRUE(hijos.empty());
    QString nombre;
    try {
        soap::Llamar(destino, "ObtenerNombre", {}, nombre);
        // ADD_FAILURE lets the test go on to the last check, and the message shows what was read.
        ADD_FAILURE() << "se leyó " << nombre.toStdString();
    } catch (const soap::ERespuestaIlegible& e) {
        EXPECT_TRUE(QString::fromUtf8(e.what()).contains("texto que no es UTF-8")) << e.what();
    }
    EXPECT_TRUE(nombre.isEmpty());
}

}
