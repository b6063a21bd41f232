/*
 * Checks that rows handed to a sink as they arrive equal the rows read whole, for lists and for
 * tuples whose Item3 is the list. A SumideroLista is never passed to LeerSobreRespuesta:
 * constructing it is enough for the next read to use it, so it must be built first and outlive
 * that read. The comparisons read one body with and without a sink, then append the sunk rows to
 * the result so that both have the same shape. Further tests cover single rows, reuse of a sink, a
 * refused status and the budget.
 */
#include "ClasesDePrueba.h"

#include "platform/soap/Ajustes.h"
#include "platform/soap/ErroresSoap.h"
#include "platform/soap/Sobre.h"
#include "platform/soap/SumideroFilas.h"

#include <gtest/gtest.h>

#include <functional>
#include <stdexcept>
#include <optional>

using namespace prueba;

namespace {

// The result is inserted as given, element and all, so a case can omit it, put siblings beside it
// or leave it broken. The declaration is a parameter so that a case can name another encoding.
QByteArray Sobre(const QByteArray& resultado,
    const QByteArray& declaracion = "<?xml version=\"1.0\" encoding=\"utf-8\"?>")
{
    return declaracion
        + "<s:Envelope xmlns:s=\"http://schemas.xmlsoap.org/soap/envelope/\" "
          "xmlns:xsi=\"http://www.w3.org/2001/XMLSchema-instance\"><s:Body>"
          "<OpResponse xmlns=\"http://tempuri.org/\">"
        + resultado + "</OpResponse></s:Body></s:Envelope>";
}

// Code and price go in as raw XML: a code may hold entities or CDATA, and a price may be text that
// is no number, which is how the conversion failures are made.
QByteArray Item(int id, const QByteArray& codigo, const QByteArray& precio)
{
    return "<Producto><CIDProducto>" + QByteArray::number(id) + "</CIDProducto><Codigo>" + codigo
        + "</Codigo><Precio1>" + precio + "</Precio1></Producto>";
}

// Stands as element zero of the lists below, so it counts towards their expected number of items.
const QByteArray Estado = Item(0, "Exito", "0");

// What a read gave: the items in order, or the exception's type and text.
struct Lectura {
    // Empty whenever error is set, so a failed read never shows part of a list.
    std::vector<Producto> items;
    QString error;
};

// The prefix puts the kind of exception into the string, so comparing two errors compares type and
// text at once. Exceptions of other types pass through and fail the test that called.
Lectura Capturar(const std::function<void(std::vector<Producto>&)>& leer)
{
    Lectura l;
    try {
        leer(l.items);
    } catch (const soap::EFalloSoap& e) {
        l.error = "fallo " + MensajeDe(e);
    } catch (const soap::ERespuestaIlegible& e) {
        l.error = "ilegible " + MensajeDe(e);
    } catch (const soap::EConversion& e) {
        l.error = "conversion " + MensajeDe(e);
    }
    // The two ways of reading may have stored a different number of items by the time they fail;
    // dropping them leaves only the error to compare.
    if (!l.error.isEmpty())
        l.items.clear();
    return l;
}

// Must run with no unused sink alive, or the rows would go to that sink and not to the vector.
Lectura Completa(const QByteArray& cuerpo)
{
    return Capturar([&](std::vector<Producto>& v) { soap::LeerSobreRespuesta(cuerpo, "Op", v); });
}

// Element 0 from the result, then every row the sink took as it arrived; the result holds no
// data row and the sink gets the same status element.
Lectura PorPartes(const QByteArray& cuerpo)
{
    std::vector<Producto> estados;
    std::vector<Producto> filas;
    // Declared after the two vectors its callbacks write to, so it is destroyed before them.
    const soap::SumideroLista<Producto> sumidero(
        [&](const Producto& p) { estados.push_back(p); },
        [&](const Producto& p) { filas.push_back(p); });
    Lectura l = Capturar([&](std::vector<Producto>& v) {
        // If this throws, the lines after it are skipped, so rows the sink had already taken never
        // reach the result.
        soap::LeerSobreRespuesta(cuerpo, "Op", v);
        EXPECT_LE(v.size(), 1u);
        // The status element goes to both places: one in each, or none in either when the reply
        // has no elements.
        EXPECT_EQ(estados.size(), v.size());
        // Puts the rows after element zero, which restores the order they had in the reply.
        v.insert(v.end(), filas.begin(), filas.end());
    });
    // Holds for the failing and empty replies too: a sink is used up by the read itself, not by
    // the rows it gets.
    EXPECT_TRUE(sumidero.Tomado());
    return l;
}

struct CasoLista {
    const char* nombre;
    QByteArray cuerpo;
    // Counts the status element, so a status and two rows make 3. Failing cases use 0, since
    // Capturar clears what they read.
    std::size_t items; // items of a successful read
};

class SumideroFilasTest : public testing::TestWithParam<CasoLista> { };

TEST_P(SumideroFilasTest, LeeLoMismoQueLaLecturaCompleta)
{
    const CasoLista& caso = GetParam();
    const Lectura completa = Completa(caso.cuerpo);
    const Lectura partes = PorPartes(caso.cuerpo);
    EXPECT_EQ(partes.error, completa.error);
    // Fixes the whole read against a known count; otherwise two reads that failed alike would pass
    // a case that should give rows.
    EXPECT_EQ(completa.items.size(), caso.items);
    ASSERT_EQ(partes.items.size(), completa.items.size());
    for (std::size_t i = 0; i < completa.items.size(); ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(partes.items[i].CIDProducto, completa.items[i].CIDProducto);
        EXPECT_EQ(partes.items[i].Codigo, completa.items[i].Codigo);
        // Compared as text, so a difference in the digits shown counts even where the numbers are
        // equal.
        EXPECT_EQ(partes.items[i].Precio1.Texto(), completa.items[i].Precio1.Texto());
    }
}

// "Truncada" drops 30 of the 35 closing bytes and ends in "</OpR", so the failure comes after the
// status and one row were complete. In "Latin1" the byte F1 is a letter of ISO-8859-1 but is not
// valid UTF-8 there, so the row reads properly only if the declared encoding is followed.
INSTANTIATE_TEST_SUITE_P(Casos, SumideroFilasTest,
    testing::Values(
        CasoLista { "Escrita",
            soap::SobreRespuesta("Op",
                std::vector<Producto> { { 0, "Exito", soap::Decimal() },
                    { 5, "P-5", soap::Decimal(9.9) }, { 6, "P-6", soap::Decimal(1.5) } }), 3 },
        CasoLista { "EntidadesPrefijosYComentarios",
            Sobre("<!-- x --><OpResult>\n  " + Estado
                + " <p:Producto xmlns:p=\"urn:x\"><p:CIDProducto>7</p:CIDProducto>"
                  "<p:Codigo>A&amp;B &lt;1&gt; \"&#233;\"</p:Codigo><p:Precio1>2</p:Precio1>"
                  "</p:Producto>\n"
                + Item(8, "<![CDATA[<c>]]>", " 3 ") + "</OpResult><Otro/>"), 3 },
        CasoLista { "SoloEstado", Sobre("<OpResult>" + Estado + "</OpResult>"), 1 },
        CasoLista { "ResultadoVacio", Sobre("<OpResult></OpResult>"), 0 },
        CasoLista { "ResultadoNulo", Sobre("<OpResult xsi:nil=\"true\"></OpResult>"), 0 },
        CasoLista { "SinResultado", Sobre(""), 0 },
        CasoLista {
            "Truncada", Sobre("<OpResult>" + Estado + Item(1, "a", "1")).chopped(30), 0 },
        CasoLista {
            "EtiquetaCruzada", Sobre("<OpResult>" + Estado + "<Producto></OpResult>"), 0 },
        CasoLista { "Latin1",
            Sobre("<OpResult>" + Estado + Item(1, "Se\xF1or", "1") + "</OpResult>",
                "<?xml version=\"1.0\" encoding=\"ISO-8859-1\"?>"), 2 },
        CasoLista { "Fallo", soap::SobreFallo("soap:Server", "Sin licencia") + "", 0 },
        CasoLista { "OtraRespuesta", Sobre("").replace("OpResponse", "OtraResponse"), 0 },
        CasoLista { "FilaConPrecioInvalido",
            Sobre("<OpResult>" + Estado + Item(1, "a", "1") + Item(2, "b", "x") + "</OpResult>"), 0 },
        CasoLista {
            "FilaDeOtraClase", Sobre("<OpResult>" + Estado + "<Moneda/></OpResult>"), 0 },
        // A comment and a CDATA section longer than what the parser is handed at once.
        CasoLista { "ComentarioQueCruzaUnBloque",
            Sobre("<!--" + QByteArray(1 << 20, 'c') + "--><OpResult>" + Estado + Item(1, "a", "1")
                + "</OpResult>"), 2 },
        CasoLista { "TextoQueCruzaUnBloque",
            Sobre("<OpResult>" + Estado
                + Item(1, "<![CDATA[" + QByteArray(1 << 20, 'x') + "]]>", "1") + Item(2, "b", "2")
                + "</OpResult>"), 3 },
        CasoLista { "EstadoInvalido",
            Sobre("<OpResult>" + Item(0, "Exito", "y") + Item(1, "a", "1") + "</OpResult>"),
            0 }),
    [](const testing::TestParamInfo<CasoLista>& info) { return info.param.nombre; });

struct CasoFila {
    const char* nombre;
    QByteArray item; // the data row, after the status element
    int id; // what the row reads as
    QString codigo;
    const char* precio;
};

// The row as the tree of a whole document reads it (LeerXml) and as the reply's reading does,
// a record of its texts; both give the expected values.
class FilaPlanaTest : public testing::TestWithParam<CasoFila> { };

// Both readings are held to written-out values and not just to each other, so a mistake they
// shared would still show.
TEST_P(FilaPlanaTest, LeeLoMismoQueElArbol)
{
    const CasoFila& caso = GetParam();
    // The prefix is declared on the list itself because LeerXml gets it without the envelope.
    // Declaring it again inside the envelope changes nothing.
    const QByteArray lista = "<OpResult xmlns:xsi=\"http://www.w3.org/2001/XMLSchema-instance\">"
        + Estado + caso.item + "</OpResult>";
    std::vector<Producto> arbol;
    soap::LeerXml(lista, arbol);
    const Lectura plana = Completa(Sobre(lista));
    ASSERT_EQ(plana.error, "");
    ASSERT_EQ(arbol.size(), 2u);
    ASSERT_EQ(plana.items.size(), 2u);
    // Index 1 in both lists, as index 0 is the status element.
    for (const Producto& p : { arbol[1], plana.items[1] }) {
        EXPECT_EQ(p.CIDProducto, caso.id);
        EXPECT_EQ(p.Codigo, caso.codigo);
        EXPECT_EQ(p.Precio1.Texto(), caso.precio);
    }
}

// Members that are missing or nil show the defaults, an empty Codigo and a price of "0". In
// "NuloPorDeclaracion" the attribute declares a namespace whose prefix happens to be nil, and the
// expected empty code shows that it counts as a nil mark.
INSTANTIATE_TEST_SUITE_P(Casos, FilaPlanaTest,
    testing::Values(
        // Blanks that are a member's whole text are its value.
        CasoFila { "SoloBlancos", Item(1, "   ", "2"), 1, "   ", "2" },
        // Text beside a child element: the first run is the value, blanks beside it dropped.
        CasoFila { "TextoConHijo", Item(2, "ab<x>zz</x>cd", "2"), 2, "ab", "2" },
        CasoFila { "BlancosAntesDeHijo", Item(3, " \n <x/>cd", "2"), 3, "cd", "2" },
        CasoFila { "SoloHijo", Item(4, "<x>zz</x>", "2"), 4, "", "2" },
        // A nil member keeps its default; an unknown one is skipped; a repeated one wins last.
        CasoFila { "MiembroNulo",
            "<Producto><CIDProducto>5</CIDProducto><Codigo xsi:nil=\"true\">q</Codigo>"
            "<Otro>9</Otro><Precio1>1</Precio1><Precio1>7.5</Precio1></Producto>",
            5, "", "7.5" },
        CasoFila { "NuloPorDeclaracion",
            "<Producto><CIDProducto>6</CIDProducto><Codigo xmlns:nil=\"1\">q</Codigo>"
            "</Producto>",
            6, "", "0" },
        CasoFila { "ConPrefijosYEntidades",
            "<p:Producto xmlns:p=\"urn:x\"><p:Precio1> 3 </p:Precio1><p:CIDProducto>7"
            "</p:CIDProducto><p:Codigo>A&amp;B &#233;</p:Codigo></p:Producto>",
            7, QStringLiteral("A&B é"), "3" }),
    [](const testing::TestParamInfo<CasoFila>& info) { return info.param.nombre; });

// A sink takes one answer: the next one is read whole.
TEST(SumideroFilasTest, TomaUnaSolaRespuestaYLaSiguienteSeLeeCompleta)
{
    const QByteArray cuerpo
        = Sobre("<OpResult>" + Estado + Item(4, "x&amp;y", "1") + "</OpResult>");
    std::vector<Producto> filas;
    // The status callback may be left empty; the status element still reaches the result, which is
    // the one item expected in v.
    const soap::SumideroLista<Producto> sumidero({}, [&](const Producto& p) { filas.push_back(p); });
    std::vector<Producto> v;
    soap::LeerSobreRespuesta(cuerpo, "Op", v);
    ASSERT_EQ(filas.size(), 1u);
    EXPECT_EQ(filas[0].Codigo, "x&y");
    EXPECT_EQ(v.size(), 1u);
    std::vector<Producto> otra;
    // The sink is still alive here, so it is its earlier use, not its destruction, that makes this
    // read keep the row in the vector.
    soap::LeerSobreRespuesta(cuerpo, "Op", otra);
    ASSERT_EQ(otra.size(), 2u);
    EXPECT_EQ(otra[1].Codigo, "x&y");
    EXPECT_EQ(filas.size(), 1u);
}

// A sink that refuses the status element stops the reading there: no row reaches it, and the
// refusal leaves the read.
TEST(SumideroFilasTest, UnEstadoRechazadoDetieneLaLectura)
{
    // Two good rows follow the refused status, so a count of zero shows that the reading stopped
    // and not that there was nothing to deliver.
    const QByteArray cuerpo = Sobre("<OpResult>" + Item(3, "Sin licencia", "0")
        + Item(1, "a", "1") + Item(2, "b", "2") + "</OpResult>");
    int filas = 0;
    const soap::SumideroLista<Producto> sumidero(
        [](const Producto& p) {
            if (p.CIDProducto != 0)
                throw std::runtime_error(p.Codigo.toStdString());
        },
        [&](const Producto&) { ++filas; });
    std::vector<Producto> v;
    try {
        soap::LeerSobreRespuesta(cuerpo, "Op", v);
        // Records the failure without returning, so the checks on the rows and the vector still
        // run.
        ADD_FAILURE() << "la lectura siguió";
    } catch (const std::runtime_error& e) {
        EXPECT_STREQ(e.what(), "Sin licencia");
    }
    EXPECT_EQ(filas, 0);
    EXPECT_TRUE(v.empty());
}

}

namespace {

// Inside this unnamed namespace the function hides the type of the same name, which is why the
// code below has to write prueba::Hijo for the type.
QByteArray Hijo(int id, const QByteArray& nombre)
{
    return "<Hijo><Id>" + QByteArray::number(id) + "</Id><Nombre>" + nombre + "</Nombre></Hijo>";
}

struct LecturaTupla {
    Tupla tupla;
    // Only the message, without the kind of exception that Lectura puts in front.
    QString error;
};

// The tuple of `cuerpo`, its rows taken by a sink as they arrive when `armada` (the result's
// list then stays empty), or read whole otherwise.
LecturaTupla LeerTupla(const QByteArray& cuerpo, bool armada)
{
    LecturaTupla l;
    std::vector<prueba::Hijo> filas;
    // Optional so that a sink exists only in the armed reading: constructing one at all would
    // divert the rows. Declared after the vector its callback fills, so it goes first.
    std::optional<soap::SumideroLista<prueba::Hijo>> sumidero;
    if (armada)
        sumidero.emplace(
            nullptr, [&](const prueba::Hijo& h) { filas.push_back(h); });
    try {
        soap::LeerSobreRespuesta(cuerpo, "Op", l.tupla);
        if (armada) {
            EXPECT_TRUE(l.tupla.Item3.empty());
        }
        // Adds nothing in the whole reading, where the vector stayed empty. In the armed one it
        // gives Item3 the shape the other reading has.
        l.tupla.Item3.insert(l.tupla.Item3.end(), filas.begin(), filas.end());
    } catch (const std::exception& e) {
        l.error = MensajeDe(e);
        // Members read before the failure are discarded, so two failed readings compare equal
        // wherever each one stopped.
        l.tupla = {};
    }
    return l;
}

struct CasoTupla {
    const char* nombre;
    QByteArray cuerpo;
    std::size_t filas; // rows of a successful read
};

class TuplaPorPartesTest : public testing::TestWithParam<CasoTupla> { };

TEST_P(TuplaPorPartesTest, LeeLoMismoQueLaLecturaCompleta)
{
    const CasoTupla& caso = GetParam();
    const LecturaTupla completa = LeerTupla(caso.cuerpo, false);
    const LecturaTupla partes = LeerTupla(caso.cuerpo, true);
    // Only whether each reading failed is compared, not the message as in the list test.
    EXPECT_EQ(partes.error.isEmpty(), completa.error.isEmpty()) << partes.error.toStdString();
    EXPECT_EQ(partes.tupla.Item1, completa.tupla.Item1);
    EXPECT_EQ(partes.tupla.Item2, completa.tupla.Item2);
    EXPECT_EQ(completa.tupla.Item3.size(), caso.filas);
    ASSERT_EQ(partes.tupla.Item3.size(), completa.tupla.Item3.size());
    for (std::size_t i = 0; i < completa.tupla.Item3.size(); ++i) {
        EXPECT_EQ(partes.tupla.Item3[i].Id, completa.tupla.Item3[i].Id);
        EXPECT_EQ(partes.tupla.Item3[i].Nombre, completa.tupla.Item3[i].Nombre);
    }
}

// "FilasAntesDelEstado" sends the rows before Item1 and Item2, so the sink gets them while the
// status is still unread. "FilaIlegible" has one good row before the bad one and still expects 0,
// because LeerTupla joins the sunk rows only after a read that succeeds.
INSTANTIATE_TEST_SUITE_P(Casos, TuplaPorPartesTest,
    testing::Values(
        CasoTupla { "Escrita",
            soap::SobreRespuesta("Op",
                Tupla { 0, "Exito", { { 1, "uno" }, { 2, "dos" }, { 3, "tres" } } }), 3 },
        CasoTupla { "FilasAntesDelEstado",
            Sobre("<OpResult><Item3>" + Hijo(5, "a&amp;b") + Hijo(6, "c")
                + "</Item3><Item1>2</Item1><Item2>Sin existencias</Item2></OpResult>"), 2 },
        CasoTupla { "SinFilas",
            Sobre("<OpResult><Item1>0</Item1><Item2>Exito</Item2><Item3/></OpResult>"),
            0 },
        CasoTupla {
            "SinMiembroDeFilas", Sobre("<OpResult><Item1>3</Item1></OpResult>"), 0 },
        CasoTupla {
            "ResultadoNulo", Sobre("<OpResult xsi:nil=\"true\"></OpResult>"), 0 },
        CasoTupla { "FilaIlegible",
            Sobre("<OpResult><Item1>0</Item1><Item3>" + Hijo(1, "a")
                + "<Hijo><Id>x</Id></Hijo></Item3></OpResult>"), 0 },
        CasoTupla { "EstadoIlegible",
            Sobre("<OpResult><Item1>y</Item1><Item3>" + Hijo(1, "a") + "</Item3></OpResult>"), 0 },
        CasoTupla { "FilaLarga",
            Sobre("<OpResult><Item1>0</Item1><Item3>" + Hijo(1, QByteArray(1 << 20, 'n'))
                + Hijo(2, "b") + "</Item3></OpResult>"), 2 }),
    [](const testing::TestParamInfo<CasoTupla>& info) { return info.param.nombre; });

// The rows of a tuple taken by a sink are never read whole: a list the whole read refuses
// is read row by row, and what sits beside the list is still bounded.
TEST(TuplaPorPartesTest, LasFilasNoCuentanParaElPresupuestoYLoDemasSi)
{
    // Each row takes 60 bytes plus the digits of its id, so 40,000 rows are over 2,400,000 bytes
    // of XML against a budget of 1,048,576.
    QByteArray filas;
    for (int i = 0; i < 40000; ++i)
        filas += Hijo(i, "existencia de la capa");
    const QByteArray cuerpo
        = Sobre("<OpResult><Item1>0</Item1><Item3>" + filas + "</Item3></OpResult>");
    // Saved here and put back before the first assertion, since an ASSERT that fails returns at
    // once and would leave the small budget to later tests.
    const qint64 antes = soap::PresupuestoLectura();
    soap::EstablecerPresupuestoLectura(qint64(1) << 20);
    const LecturaTupla completa = LeerTupla(cuerpo, false);
    const LecturaTupla partes = LeerTupla(cuerpo, true);
    // Here the size is in Item2, beside an empty list: 1,048,576 characters, or 2,097,152 bytes as
    // UTF-16. The sink does not take that text, so the budget applies to it.
    const LecturaTupla junto = LeerTupla(
        Sobre("<OpResult><Item2>" + QByteArray(1 << 20, 'x') + "</Item2><Item3/></OpResult>"),
        true);
    soap::EstablecerPresupuestoLectura(antes);
    EXPECT_FALSE(completa.error.isEmpty());
    EXPECT_TRUE(partes.error.isEmpty()) << partes.error.toStdString();
    ASSERT_EQ(partes.tupla.Item3.size(), 40000u);
    EXPECT_EQ(partes.tupla.Item3[39999].Id, 39999);
    // Looks for the unit of size in the message, because a failure of another kind would also
    // leave an error.
    EXPECT_TRUE(junto.error.contains("MB")) << junto.error.toStdString();
}

}
