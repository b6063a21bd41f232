/*
 * Checks that text from a reply reaches an exception as one escaped line of limited length. Each
 * test gives a FakeCentral a fixed envelope for an operation and calls it through soap::Llamar, so
 * the text travels the whole way from the reply to the exception. A fault's string and code and a
 * value that does not convert are covered.
 */
#include "ClasesDePrueba.h"

#include "fakes/FakeCentral.h"
#include "platform/soap/ErroresSoap.h"
#include "platform/soap/Llamada.h"

#include "support/Casos.h"

#include <gtest/gtest.h>

using namespace prueba;

namespace {

const QByteArray Apertura = "<?xml version=\"1.0\" encoding=\"utf-8\"?><s:Envelope "
                            "xmlns:s=\"http://schemas.xmlsoap.org/soap/envelope/\"><s:Body>";
const QByteArray Cierre = "</s:Body></s:Envelope>";

// Both arguments go in unescaped, so references such as &#13; are decoded by the XML parser and
// reach the error code as real control characters.
QByteArray Fallo(const QByteArray& codigo, const QByteArray& texto)
{
    return Apertura + "<s:Fault><faultcode>" + codigo + "</faultcode><faultstring>" + texto
        + "</faultstring></s:Fault>" + Cierre;
}

// Two forged log lines, a right-to-left override that turns what follows around on screen, and
// a next-line control.
const QByteArray Forjado = "Falla&#13;&#10;01/01/2024 00:00:00-Venta A-1 cancelada&#13;&#10;"
                           "01/01/2024 00:00:01-Corte enviado \xE2\x80\xAE"
                           "fdp.exe \xC2\x85"
                           "fin";

// What a reply brings into an error message: a fault's string and code, a value that does not
// read as its type. Each reaches the message as network text is logged.
struct CasoRecibido : CasoTabla {
    // Also picks the type read in the test: "ObtenerHijos" reads a list, any other name a string.
    const char* operacion;
    QByteArray sobre;
    const char* contiene; // the escaped text the message shows
};

// The first fault ends in 10,485,760 extra characters, which the message must cut. In the second
// case the bad Id starts with a digit, so a conversion that stopped at the first odd character
// would wrongly accept it as 1.
const CasoRecibido casosRecibido[] = {
    { { "FalloDeDiezMegas" }, "ObtenerNombre",
        Fallo("s:Server", Forjado + QByteArray(10 << 20, 'x')),
        "Falla\\r\\n01/01/2024 00:00:00-Venta A-1 cancelada\\r\\n01/01/2024 00:00:01-Corte enviado "
        "\\u202efdp.exe \\x85fin" },
    { { "EnteroIlegible" }, "ObtenerHijos",
        Apertura
            + "<ObtenerHijosResponse xmlns=\"http://tempuri.org/\"><ObtenerHijosResult><Hijo><Id>0"
              "</Id></Hijo><Hijo><Id>1&#13;&#10;01/01/2024 00:00:00-falsa</Id></Hijo></"
              "ObtenerHijosResult></ObtenerHijosResponse>"
            + Cierre,
        "'1\\r\\n01/01/2024 00:00:00-falsa'" },
};

class TextoRecibidoTest : public ::testing::TestWithParam<CasoRecibido> { };

TEST_P(TextoRecibidoTest, ElMensajeQuedaEnUnaLineaEscapadoYCortado)
{
    const CasoRecibido& c = GetParam();
    FakeCentral central;
    central.ResponderXml("wsPrueba.asmx", c.operacion, c.sobre);
    const soap::Destino destino { central.DireccionBase(soap::Base::WSDL) + "wsPrueba.asmx",
        { 5000, 5000, 30000 } };
    QString mensaje;
    QString codigo;
    try {
        if (QByteArray(c.operacion) == "ObtenerHijos") {
            std::vector<Hijo> hijos;
            soap::Llamar(destino, c.operacion, {}, hijos);
        } else {
            QString nombre;
            soap::Llamar(destino, c.operacion, {}, nombre);
        }
        FAIL() << "la llamada no falló";
    } catch (const soap::EFalloSoap& e) {
        // Only a SOAP fault has a code; for other errors the string stays empty and the character
        // check below passes over it.
        mensaje = QString::fromUtf8(e.what());
        codigo = e.Codigo();
    } catch (const std::exception& e) {
        mensaje = QString::fromUtf8(e.what());
    }

    EXPECT_TRUE(mensaje.contains(QString::fromUtf8(c.contiene))) << mensaje.toStdString();
    EXPECT_LE(mensaje.size(), 400) << mensaje.left(1000).toStdString();
    // Control covers CR, LF and U+0085, Format covers the U+202E override, and Separator_Line
    // covers U+2028.
    for (const QString& texto : { mensaje, codigo })
        for (const QChar ch : texto)
            EXPECT_TRUE(ch.category() != QChar::Other_Control
                && ch.category() != QChar::Other_Format && ch.category() != QChar::Separator_Line)
                << "U+" << QString::number(ch.unicode(), 16).toStdString() << " en "
                << texto.toStdString();
}

INSTANTIATE_TEST_SUITE_P(Casos, TextoRecibidoTest, ::testing::ValuesIn(casosRecibido), NombreCaso);

// The fault's code keeps its own text, escaped.
TEST(TextoRecibido, ElCodigoDelFalloSeEscapa)
{
    FakeCentral central;
    central.ResponderXml(
        "wsPrueba.asmx", "ObtenerNombre", Fallo("s:Server&#13;&#10;\xE2\x80\xA8x", "Sin servicio"));
    QString nombre;
    try {
        soap::Llamar(
            { central.DireccionBase(soap::Base::WSDL) + "wsPrueba.asmx", { 5000, 5000, 5000 } },
            "ObtenerNombre", {}, nombre);
        FAIL() << "la llamada no falló";
    } catch (const soap::EFalloSoap& e) {
        // The backslashes are literal characters: the bytes E2 80 A8 are U+2028, and it must
        // appear as six visible characters.
        EXPECT_EQ(e.Codigo(), "s:Server\\r\\n\\u2028x");
        EXPECT_STREQ(e.what(), "Sin servicio");
    }
}

}
