/*
 * Exercises soap::LeerXml and soap::EscribirXml directly, with no call or server between. Most
 * cases give a fragment of XML to Leer, which wraps it in a Muestra, a class whose members cover
 * the kinds of value the serializer handles. The tests then look at the members, at the path named
 * by an EConversion, or at the XML written back from what was read. Null and empty are kept apart
 * throughout, because that difference decides whether an optional text is written.
 */
#include "ClasesDePrueba.h"

#include "platform/soap/ErroresSoap.h"
#include "platform/soap/Serializador.h"

#include <gtest/gtest.h>

using namespace prueba;

namespace {

// The root declares the xsi prefix so that fragments can use xsi:nil. Exceptions from LeerXml pass
// straight through, which ConversionTest relies on.
Muestra Leer(const QByteArray& contenido)
{
    Muestra m;
    soap::LeerXml("<Muestra xmlns:xsi=\"http://www.w3.org/2001/XMLSchema-instance\">" + contenido
            + "</Muestra>",
        m);
    return m;
}

TEST(SerializadorTest, LeeCadaTipoDeMiembroDesdeXmlLiteral)
{
    const Muestra m
        = Leer("<IdRespuesta>0</IdRespuesta><MensajeRespuesta>Exito!</MensajeRespuesta>"
               "<Entero> -42 </Entero><Texto>a &amp; b ñ</Texto><Bandera>true</Bandera>"
               "<Importe>12.50</Importe><Momento>2024-05-01T10:20:30.1234567-06:00</Momento>"
               "<Flotante>1.5E2</Flotante><Doble>-0.25</Doble><Foto>AAEC</Foto>"
               "<Color>Token_Invalido</Color><Libre><a x=\"1\">t</a><b/></Libre>"
               "<Detalle><Id>7</Id><Nombre>siete</Nombre></Detalle>"
               "<Hijos><Hijo><Id>1</Id></Hijo><Hijo><Id>2</Id><Nombre>dos</Nombre></Hijo></Hijos>");
    EXPECT_EQ(m.MensajeRespuesta, "Exito!");
    EXPECT_EQ(m.Entero, -42);
    EXPECT_EQ(m.Texto, QString::fromUtf8("a & b ñ"));
    EXPECT_TRUE(m.Bandera);
    EXPECT_EQ(m.Importe.Texto(), "12.50");
    // QDateTime equality compares instants, so the same moment in UTC would pass as well; the next
    // check fixes the offset itself. The seven decimals .1234567 are cut to 123 ms.
    EXPECT_EQ(m.Momento,
        QDateTime(QDate(2024, 5, 1), QTime(10, 20, 30, 123), Qt::OffsetFromUTC, -6 * 3600));
    EXPECT_EQ(m.Momento.offsetFromUtc(), -6 * 3600);
    EXPECT_EQ(m.Flotante, 150.0f);
    EXPECT_EQ(m.Doble, -0.25);
    // The length is given because the first byte is zero and would otherwise end the literal at
    // once.
    EXPECT_EQ(m.Foto, QByteArray("\x00\x01\x02", 3));
    EXPECT_EQ(m.Color, Tono::Token_Invalido);
    // Libre keeps its inner markup as text, without the enclosing element.
    EXPECT_EQ(m.Libre.xml, "<a x=\"1\">t</a><b/>");
    ASSERT_TRUE(m.Detalle.has_value());
    EXPECT_EQ(m.Detalle->Id, 7);
    EXPECT_EQ(m.Detalle->Nombre, "siete");
    ASSERT_EQ(m.Hijos.size(), 2u);
    // An element missing inside a list row leaves a null text, not an empty one.
    EXPECT_TRUE(m.Hijos[0].Nombre.isNull());
    EXPECT_EQ(m.Hijos[1].Nombre, "dos");
}

// presente tells whether Texto must be non-null, and texto what it must hold.
struct CasoOpcional {
    const char* nombre;
    QByteArray xml;
    bool presente;
    QString texto;
};

class MiembroOpcionalTest : public testing::TestWithParam<CasoOpcional> { };

TEST_P(MiembroOpcionalTest, DistingueAusenteVacioYNulo)
{
    const Muestra m = Leer(GetParam().xml);
    // A null QString equals an empty one under ==, so the comparison below could not tell an
    // absent element from an empty one without this check.
    EXPECT_EQ(!m.Texto.isNull(), GetParam().presente);
    EXPECT_EQ(m.Texto, GetParam().texto);
    // The expectation comes from the fragment itself: an element with xsi:nil is written "<Detalle
    // xsi", which does not contain "<Detalle>", so it counts as absent.
    EXPECT_EQ(m.Detalle.has_value(), GetParam().xml.contains("<Detalle>"));
}

// Blanks inside a text are content and stay as sent, tabs and line ends included. Absent and nil
// both read as null, while an empty element, closed either way, is present.
INSTANTIATE_TEST_SUITE_P(Casos, MiembroOpcionalTest,
    testing::Values(
        CasoOpcional { "Presente", "<Texto>x</Texto><Detalle><Id>1</Id></Detalle>", true, "x" },
        CasoOpcional { "Vacio", "<Texto></Texto>", true, "" },
        CasoOpcional { "VacioCerrado", "<Texto/><Detalle xsi:nil=\"true\"/>", true, "" },
        CasoOpcional { "SoloBlancos", "<Texto>   </Texto>", true, "   " },
        CasoOpcional { "BlancosYControles", "<Texto> \t\n </Texto>", true, " \t\n " },
        CasoOpcional { "BlancosAlRededor", "<Texto>  a  </Texto>", true, "  a  " },
        CasoOpcional { "Ausente", "<Entero>1</Entero>", false, QString() },
        CasoOpcional { "Nulo", "<Texto xsi:nil=\"true\"/>", false, QString() }),
    [](const auto& info) { return std::string(info.param.nombre); });

TEST(SerializadorTest, DistingueNombresQueSoloDifierenEnMayusculas)
{
    // Both orders are tried so that a reader ignoring case cannot pass just because of which
    // element came last.
    for (const QByteArray& xml :
        { QByteArray("<precioProducto>12.5</precioProducto><PrecioProducto>3</PrecioProducto>"),
            QByteArray(
                "<PrecioProducto>3</PrecioProducto><precioProducto>12.5</precioProducto>") }) {
        SCOPED_TRACE(xml.constData());
        const Muestra m = Leer(xml);
        EXPECT_EQ(m.precioProducto.Texto(), "12.5");
        EXPECT_EQ(m.PrecioProducto_, 3);
    }
}

TEST(SerializadorTest, AceptaCualquierOrdenPrefijosYElementosDesconocidos)
{
    Muestra m;
    // Calls LeerXml itself because the root needs its own prefix. Elements are matched by local
    // name, and an unknown one is skipped with its contents: the Entero 9 inside Nuevo belongs to
    // Nuevo, and the member takes the 5.
    soap::LeerXml(
        "<a:Muestra xmlns:a=\"urn:x\"><a:Nuevo><Entero>9</Entero></a:Nuevo><a:Texto>t</a:Texto>"
        "<a:Otro/><a:Entero>5</a:Entero><!-- nota --><a:IdRespuesta>3</a:IdRespuesta></a:Muestra>",
        m);
    EXPECT_EQ(m.Entero, 5);
    EXPECT_EQ(m.Texto, "t");
    EXPECT_EQ(m.IdRespuesta, 3);
}

TEST(SerializadorTest, SangriaEntreElementosNoEsContenido)
{
    // The same blanks mean different things by member: Texto keeps its single space, Entero drops
    // the tab and space around 5, and Libre loses the indentation around its child.
    const Muestra m = Leer("\n  <Texto> </Texto>\n  <Entero>\t5 </Entero>\n  <Detalle>\n"
                           "    <Id>7</Id>\n  </Detalle>\n  <Libre>\n    <a/>\n  </Libre>\n"
                           "  <Hijos>\n    <Hijo>\n      <Id>1</Id>\n    </Hijo>\n  </Hijos>\n");
    EXPECT_EQ(m.Texto, " ");
    EXPECT_EQ(m.Entero, 5);
    ASSERT_TRUE(m.Detalle.has_value());
    EXPECT_EQ(m.Detalle->Id, 7);
    EXPECT_EQ(m.Libre.xml, "<a/>");
    ASSERT_EQ(m.Hijos.size(), 1u);
    EXPECT_EQ(m.Hijos[0].Id, 1);
}

// ruta is how the message must begin: the elements leading to the bad value, outermost first, as
// in "<Detalle> <Id>". List cases go on with what was wrong in the list.
struct CasoConversion {
    const char* nombre;
    QByteArray xml;
    const char* ruta;
};

class ConversionTest : public testing::TestWithParam<CasoConversion> { };

TEST_P(ConversionTest, ValorQueNoEsDeSuTipoEsErrorDeConversion)
{
    try {
        Leer(GetParam().xml);
        FAIL() << "se esperaba EConversion";
    } catch (const soap::EConversion& e) {
        EXPECT_TRUE(QString::fromUtf8(e.what()).startsWith(GetParam().ruta)) << e.what();
    }
}

// 2147483648 is one more than a 32-bit int holds, and it must fail instead of wrapping. An empty
// number is an error too, not zero. February 30 is well formed but not a real date. A decimal
// refuses the exponent that Flotante accepts, and list positions count from 0.
INSTANTIATE_TEST_SUITE_P(Casos, ConversionTest,
    testing::Values(CasoConversion { "TextoEnEntero", "<Entero>doce</Entero>", "<Entero>" },
        CasoConversion { "EnteroVacio", "<Entero/>", "<Entero>" },
        CasoConversion { "EnteroDesbordado", "<Entero>2147483648</Entero>", "<Entero>" },
        CasoConversion { "BooleanoInvalido", "<Bandera>si</Bandera>", "<Bandera>" },
        CasoConversion { "DecimalConExponente", "<Importe>1E-5</Importe>", "<Importe>" },
        CasoConversion { "DecimalVacio", "<Importe></Importe>", "<Importe>" },
        CasoConversion { "FechaSinHora", "<Momento>2024-05-01</Momento>", "<Momento>" },
        CasoConversion { "FechaImposible", "<Momento>2024-02-30T00:00:00</Momento>", "<Momento>" },
        CasoConversion { "EnumeradoDesconocido", "<Color>Azul</Color>", "<Color>" },
        CasoConversion { "Base64Invalido", "<Foto>@@</Foto>", "<Foto>" },
        CasoConversion { "EnteroEnAnidado", "<Detalle><Id>x</Id></Detalle>", "<Detalle> <Id>" },
        CasoConversion {
            "ElementoAjenoEnLista", "<Hijos><Hijo/><Otro/></Hijos>", "<Hijos> se esperaba <Hijo>" },
        CasoConversion { "ElementoNuloEnLista", "<Hijos><Hijo xsi:nil=\"true\"/></Hijos>",
            "<Hijos> el elemento 0" }),
    [](const auto& info) { return std::string(info.param.nombre); });

TEST(SerializadorTest, EscribeSoloLosOpcionalesEspecificadosYLosRequeridosSiempre)
{
    Muestra m;
    // Empty but not null, so the element is written. MensajeRespuesta stays null and does not
    // appear in the expected XML.
    m.Texto = "";
    // Must come out as 0.00001 and not in exponent form, which the reader refuses for a decimal.
    m.Importe = soap::Decimal(0.00001);
    // A local time is written with no offset.
    m.Momento = QDateTime(QDate(2024, 5, 1), QTime(10, 20, 30), Qt::LocalTime);
    m.Foto = QByteArray("\x00\x01\x02", 3);
    m.Color = Tono::Verde;
    // The null Nombre is left out, so Detalle carries its Id alone.
    m.Detalle = Hijo { 4, QString() };
    m.Hijos = { Hijo { 1, "a<b" } };
    EXPECT_EQ(soap::EscribirXml("Muestra", m),
        "<Muestra><IdRespuesta>0</IdRespuesta><Entero>0</Entero><Texto></Texto><Bandera>false</"
        "Bandera>"
        "<Importe>0.00001</Importe><Momento>2024-05-01T10:20:30</Momento><Flotante>0</Flotante>"
        "<Doble>0</Doble><Foto>AAEC</Foto><Color>Verde</Color><Detalle><Id>4</Id></Detalle>"
        "<Hijos><Hijo><Id>1</Id><Nombre>a&lt;b</Nombre></Hijo></Hijos>"
        "<precioProducto>0</precioProducto><PrecioProducto>0</PrecioProducto></Muestra>");
}

TEST(SerializadorTest, ContenidoOpacoSeEscribeComoLlego)
{
    // Content must come back byte for byte: &amp; stays escaped, the UTF-8 bytes are untouched,
    // and <Libre/> does not become an open and close pair.
    for (const QByteArray& libre : { QByteArray("<Libre><Token><Valor>abc</Valor></Token></Libre>"),
             QByteArray("<Libre>solo texto &amp; m\xC3\xA1s</Libre>"),
             QByteArray("<Libre/>") }) {
        SCOPED_TRACE(libre.constData());
        const QByteArray xml = soap::EscribirXml("Muestra", Leer(libre));
        EXPECT_TRUE(xml.contains(libre)) << xml.constData();
    }
}

struct CasoFecha {
    const char* nombre;
    const char* leido;
    const char* escrito;
};

class FechaHoraTest : public testing::TestWithParam<CasoFecha> { };

TEST_P(FechaHoraTest, ConservaSuDesplazamientoOSuAusencia)
{
    // Reads the date and writes it back, so a case passes when both directions agree on the offset
    // or on its absence.
    Muestra m = Leer(QByteArray("<Momento>") + GetParam().leido + "</Momento>");
    EXPECT_TRUE(soap::EscribirXml("Muestra", m)
                    .contains(QByteArray("<Momento>") + GetParam().escrito + "</Momento>"));
}

// Decimals past the millisecond are cut, not rounded: .1239999 gives .123 and not .124. Z stays Z
// instead of turning into +00:00, a date without a zone gains none, and surrounding blanks are
// dropped.
INSTANTIATE_TEST_SUITE_P(Casos, FechaHoraTest,
    testing::Values(CasoFecha { "SinZona", "2024-05-01T10:20:30", "2024-05-01T10:20:30" },
        CasoFecha { "Utc", "2024-05-01T10:20:30Z", "2024-05-01T10:20:30Z" },
        CasoFecha { "Negativo", "2024-05-01T10:20:30-06:00", "2024-05-01T10:20:30-06:00" },
        CasoFecha { "MediaHora", "2024-05-01T10:20:30+05:30", "2024-05-01T10:20:30+05:30" },
        CasoFecha { "SieteDecimales", "2024-05-01T10:20:30.1239999", "2024-05-01T10:20:30.123" },
        CasoFecha { "ConBlancos", " 2024-05-01T00:00:00 ", "2024-05-01T00:00:00" }),
    [](const auto& info) { return std::string(info.param.nombre); });

}
