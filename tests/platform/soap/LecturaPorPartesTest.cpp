/*
 * Compares two ways of reading the same reply, which must agree in rows and in failures. The whole
 * read fills a vector; the other creates a ListaPorPartes first, and LeerSobreRespuesta then
 * leaves the rows in it, to be converted one at a time by Fila. The first half does this for lists
 * whose element 0 is the status, the second for tuples whose rows sit in Item3. A last test lowers
 * the reading budget, a shared setting, to show which parts count towards it.
 */
#include "ClasesDePrueba.h"

#include "platform/soap/Ajustes.h"
#include "platform/soap/ErroresSoap.h"
#include "platform/soap/LecturaPorPartes.h"
#include "platform/soap/Sobre.h"

#include <gtest/gtest.h>

#include <functional>
#include <optional>

using namespace prueba;

namespace {

// The content goes straight inside OpResponse, so each case writes its own OpResult and can leave
// it out, mark it nil or close it wrongly.
QByteArray Sobre(const QByteArray& resultado,
    const QByteArray& declaracion = "<?xml version=\"1.0\" encoding=\"utf-8\"?>")
{
    return declaracion
        + "<s:Envelope xmlns:s=\"http://schemas.xmlsoap.org/soap/envelope/\" "
          "xmlns:xsi=\"http://www.w3.org/2001/XMLSchema-instance\"><s:Body>"
          "<OpResponse xmlns=\"http://tempuri.org/\">"
        + resultado + "</OpResponse></s:Body></s:Envelope>";
}

// Code and price are inserted without escaping, which lets a case pass entities, a CDATA section
// or a price that is not a number.
QByteArray Item(int id, const QByteArray& codigo, const QByteArray& precio)
{
    return "<Producto><CIDProducto>" + QByteArray::number(id) + "</CIDProducto><Codigo>" + codigo
        + "</Codigo><Precio1>" + precio + "</Precio1></Producto>";
}

// Element 0 of the lists below, with the status in CIDProducto and the message in Codigo.
const QByteArray Estado = Item(0, "Exito", "0");

// What a read gave: the items in order, or the exception's type and text.
struct Lectura {
    std::vector<Producto> items;
    QString error;
};

// Runs a read and turns its failure into text. The prefix names the kind of exception, so
// comparing two error strings compares type and message at once. An exception of another type is
// not caught and fails the test.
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
    // A read by parts can fail after some rows were added: with a bad price in the third element,
    // two are already in the list. They are dropped so that both ways of reading compare equal.
    if (!l.error.isEmpty())
        l.items.clear();
    return l;
}

Lectura Completa(const QByteArray& cuerpo)
{
    // No reader exists at this point, so the call converts every row itself.
    return Capturar([&](std::vector<Producto>& v) { soap::LeerSobreRespuesta(cuerpo, "Op", v); });
}

// Element 0 from the answer, then every kept row; `tomada` tells whether the rows were kept.
Lectura PorPartes(const QByteArray& cuerpo, bool& tomada)
{
    // The reader must exist before the read: it is not passed to LeerSobreRespuesta, and being
    // alive is what makes the call leave the rows in it.
    soap::ListaPorPartes<Producto> partes;
    Lectura l = Capturar([&](std::vector<Producto>& v) {
        soap::LeerSobreRespuesta(cuerpo, "Op", v);
        // The rows are converted inside the captured function because an invalid row throws here,
        // in Fila, and not during the read above.
        for (std::size_t i = 0; i < partes.Filas(); ++i)
            v.push_back(partes.Fila(i));
    });
    // Asked after the capture, so it is known for failed reads too: rows can be kept and still
    // turn out to be invalid.
    tomada = partes.Tomada();
    return l;
}

struct CasoLista {
    const char* nombre;
    QByteArray cuerpo;
    bool tomada;
    // Zero stands both for an empty result and for a failed read; the comparison of error texts
    // tells them apart.
    std::size_t items; // items of a successful read
};

class LecturaPorPartesTest : public testing::TestWithParam<CasoLista> { };

TEST_P(LecturaPorPartesTest, LeeLoMismoQueLaLecturaCompleta)
{
    const CasoLista& caso = GetParam();
    const Lectura completa = Completa(caso.cuerpo);
    bool tomada = false;
    const Lectura partes = PorPartes(caso.cuerpo, tomada);
    EXPECT_EQ(tomada, caso.tomada);
    EXPECT_EQ(partes.error, completa.error);
    // Anchors the comparison to a known count, since two reads that were wrong in the same way
    // would still agree.
    EXPECT_EQ(completa.items.size(), caso.items);
    // Stops here on a mismatch, because the loop indexes both lists with one size.
    ASSERT_EQ(partes.items.size(), completa.items.size());
    for (std::size_t i = 0; i < completa.items.size(); ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(partes.items[i].CIDProducto, completa.items[i].CIDProducto);
        EXPECT_EQ(partes.items[i].Codigo, completa.items[i].Codigo);
        EXPECT_EQ(partes.items[i].Precio1.Texto(), completa.items[i].Precio1.Texto());
    }
}

// Rows are kept when the result is well formed, even if empty or holding a row that later fails to
// convert, as with the price "x" or a Moneda element. They are not kept for a nil or absent
// result, a fault, another operation's response or broken XML. The fillers of 1 << 20 bytes are as
// long as a whole block, so with the text around them they must cross its end.
INSTANTIATE_TEST_SUITE_P(Casos, LecturaPorPartesTest,
    testing::Values(
        CasoLista { "Escrita",
            soap::SobreRespuesta("Op",
                std::vector<Producto> { { 0, "Exito", soap::Decimal() },
                    { 5, "P-5", soap::Decimal(9.9) }, { 6, "P-6", soap::Decimal(1.5) } }),
            true, 3 },
        CasoLista { "EntidadesPrefijosYComentarios",
            Sobre("<!-- x --><OpResult>\n  " + Estado
                + " <p:Producto xmlns:p=\"urn:x\"><p:CIDProducto>7</p:CIDProducto>"
                  "<p:Codigo>A&amp;B &lt;1&gt; \"&#233;\"</p:Codigo><p:Precio1>2</p:Precio1>"
                  "</p:Producto>\n"
                + Item(8, "<![CDATA[<c>]]>", " 3 ") + "</OpResult><Otro/>"),
            true, 3 },
        CasoLista { "SoloEstado", Sobre("<OpResult>" + Estado + "</OpResult>"), true, 1 },
        CasoLista { "ResultadoVacio", Sobre("<OpResult></OpResult>"), true, 0 },
        CasoLista { "ResultadoNulo", Sobre("<OpResult xsi:nil=\"true\"></OpResult>"), false, 0 },
        CasoLista { "SinResultado", Sobre(""), false, 0 },
        CasoLista {
            "Truncada", Sobre("<OpResult>" + Estado + Item(1, "a", "1")).chopped(30), false, 0 },
        CasoLista {
            "EtiquetaCruzada", Sobre("<OpResult>" + Estado + "<Producto></OpResult>"), false, 0 },
        CasoLista { "Latin1",
            Sobre("<OpResult>" + Estado + Item(1, "Se\xF1or", "1") + "</OpResult>",
                "<?xml version=\"1.0\" encoding=\"ISO-8859-1\"?>"),
            true, 2 },
        CasoLista { "Fallo", soap::SobreFallo("soap:Server", "Sin licencia") + "", false, 0 },
        CasoLista { "OtraRespuesta", Sobre("").replace("OpResponse", "OtraResponse"), false, 0 },
        CasoLista { "FilaConPrecioInvalido",
            Sobre("<OpResult>" + Estado + Item(1, "a", "1") + Item(2, "b", "x") + "</OpResult>"),
            true, 0 },
        CasoLista {
            "FilaDeOtraClase", Sobre("<OpResult>" + Estado + "<Moneda/></OpResult>"), true, 0 },
        // The body is kept in blocks of 1 MiB: a comment and a CDATA section that run across
        // the first block's end.
        CasoLista { "ComentarioQueCruzaUnBloque",
            Sobre("<!--" + QByteArray(1 << 20, 'c') + "--><OpResult>" + Estado + Item(1, "a", "1")
                + "</OpResult>"),
            true, 2 },
        CasoLista { "TextoQueCruzaUnBloque",
            Sobre("<OpResult>" + Estado
                + Item(1, "<![CDATA[" + QByteArray(1 << 20, 'x') + "]]>", "1") + Item(2, "b", "2")
                + "</OpResult>"),
            true, 3 },
        CasoLista { "EstadoInvalido",
            Sobre("<OpResult>" + Item(0, "Exito", "y") + Item(1, "a", "1") + "</OpResult>"), true,
            0 }),
    [](const testing::TestParamInfo<CasoLista>& info) { return info.param.nombre; });

TEST(LecturaPorPartesTest, FilaSeLeeIgualOtraVezYSinArmarNadaSeLeeCompleta)
{
    const QByteArray cuerpo
        = Sobre("<OpResult>" + Estado + Item(4, "x&amp;y", "1") + "</OpResult>");
    {
        // The braces end the reader's life before the second read, which would otherwise leave its
        // rows there as well.
        soap::ListaPorPartes<Producto> partes;
        std::vector<Producto> v;
        soap::LeerSobreRespuesta(cuerpo, "Op", v);
        ASSERT_EQ(partes.Filas(), 1u);
        // Only the status reaches the vector while the reader is alive.
        EXPECT_EQ(v.size(), 1u);
        EXPECT_EQ(partes.Fila(0).Codigo, "x&y");
        // The repeated call is deliberate: reading a row does not use it up.
        EXPECT_EQ(partes.Fila(0).Codigo, "x&y");
    }
    std::vector<Producto> v;
    soap::LeerSobreRespuesta(cuerpo, "Op", v);
    ASSERT_EQ(v.size(), 2u);
    EXPECT_EQ(v[1].Codigo, "x&y");
}

}

namespace {

QByteArray Hijo(int id, const QByteArray& nombre)
{
    return "<Hijo><Id>" + QByteArray::number(id) + "</Id><Nombre>" + nombre + "</Nombre></Hijo>";
}

struct LecturaTupla {
    Tupla tupla;
    QString error;
};

// The tuple of `cuerpo`, its rows read from an armed reader when `armada` (whether it kept
// them goes to `tomada`), or whole otherwise.
LecturaTupla LeerTupla(const QByteArray& cuerpo, bool armada, bool& tomada)
{
    LecturaTupla l;
    // The function Hijo above hides the struct of the same name here, so the type is written with
    // its namespace.
    std::optional<soap::ListaPorPartes<prueba::Hijo>> partes;
    if (armada)
        partes.emplace();
    try {
        soap::LeerSobreRespuesta(cuerpo, "Op", l.tupla);
        // The condition tests the optional first, so an unarmed read skips the loop and keeps the
        // rows that the call put in Item3.
        for (std::size_t i = 0; partes && i < partes->Filas(); ++i)
            l.tupla.Item3.push_back(partes->Fila(i));
    } catch (const std::exception& e) {
        l.error = MensajeDe(e);
        // A failure can come after the status or some rows were stored; clearing the tuple keeps
        // partial data out of the comparison.
        l.tupla = {};
    }
    tomada = partes && partes->Tomada();
    return l;
}

struct CasoTupla {
    const char* nombre;
    QByteArray cuerpo;
    bool tomada;
    std::size_t filas; // rows of a successful read
};

class TuplaPorPartesTest : public testing::TestWithParam<CasoTupla> { };

TEST_P(TuplaPorPartesTest, LeeLoMismoQueLaLecturaCompleta)
{
    const CasoTupla& caso = GetParam();
    bool tomada = false;
    const LecturaTupla completa = LeerTupla(caso.cuerpo, false, tomada);
    // This call overwrites the flag of the whole read, which is false for lack of a reader, so the
    // check below concerns the armed read.
    const LecturaTupla partes = LeerTupla(caso.cuerpo, true, tomada);
    EXPECT_EQ(tomada, caso.tomada);
    // Here the two reads must agree on whether they fail, not on the wording; the text is printed
    // only to help with a mismatch.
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

// Item3 may come before the status, and its rows are kept all the same. A result without Item3
// counts as kept with zero rows, whereas a nil result does not. An unreadable row leaves the flag
// true because it fails later, in Fila; an unreadable Item1 leaves it false.
INSTANTIATE_TEST_SUITE_P(Casos, TuplaPorPartesTest,
    testing::Values(
        CasoTupla { "Escrita",
            soap::SobreRespuesta("Op",
                Tupla { 0, "Exito", { { 1, "uno" }, { 2, "dos" }, { 3, "tres" } } }),
            true, 3 },
        CasoTupla { "FilasAntesDelEstado",
            Sobre("<OpResult><Item3>" + Hijo(5, "a&amp;b") + Hijo(6, "c")
                + "</Item3><Item1>2</Item1><Item2>Sin existencias</Item2></OpResult>"),
            true, 2 },
        CasoTupla { "SinFilas",
            Sobre("<OpResult><Item1>0</Item1><Item2>Exito</Item2><Item3/></OpResult>"), true,
            0 },
        CasoTupla {
            "SinMiembroDeFilas", Sobre("<OpResult><Item1>3</Item1></OpResult>"), true, 0 },
        CasoTupla {
            "ResultadoNulo", Sobre("<OpResult xsi:nil=\"true\"></OpResult>"), false, 0 },
        CasoTupla { "FilaIlegible",
            Sobre("<OpResult><Item1>0</Item1><Item3>" + Hijo(1, "a")
                + "<Hijo><Id>x</Id></Hijo></Item3></OpResult>"),
            true, 0 },
        CasoTupla { "EstadoIlegible",
            Sobre("<OpResult><Item1>y</Item1><Item3>" + Hijo(1, "a") + "</Item3></OpResult>"),
            false, 0 },
        CasoTupla { "FilasQueCruzanUnBloque",
            Sobre("<OpResult><Item1>0</Item1><Item3>" + Hijo(1, QByteArray(1 << 20, 'n'))
                + Hijo(2, "b") + "</Item3></OpResult>"),
            true, 2 }),
    [](const testing::TestParamInfo<CasoTupla>& info) { return info.param.nombre; });

// The rows of a tuple kept in the reader are never read whole: a list the whole read refuses
// is read row by row, and what sits beside the list is still bounded.
TEST(TuplaPorPartesTest, LasFilasNoCuentanParaElPresupuestoYLoDemasSi)
{
    // Each row takes a little over 60 bytes, so the 40000 rows add up to about 2.6 million bytes
    // of XML, against a budget of 1048576 set below.
    QByteArray filas;
    for (int i = 0; i < 40000; ++i)
        filas += Hijo(i, "existencia de la capa");
    const QByteArray cuerpo
        = Sobre("<OpResult><Item1>0</Item1><Item3>" + filas + "</Item3></OpResult>");
    const qint64 antes = soap::PresupuestoLectura();
    soap::EstablecerPresupuestoLectura(qint64(1) << 20);
    bool tomada = false;
    const LecturaTupla completa = LeerTupla(cuerpo, false, tomada);
    const LecturaTupla partes = LeerTupla(cuerpo, true, tomada);
    // Here the large text is in Item2, beside an empty list, so having a reader does not exempt it
    // from the budget.
    const LecturaTupla junto = LeerTupla(
        Sobre("<OpResult><Item2>" + QByteArray(1 << 20, 'x') + "</Item2><Item3/></OpResult>"),
        true, tomada);
    // Restored before the checks, because a failed ASSERT leaves the function and the small budget
    // would stay in force for later tests. LeerTupla catches the read errors, so this line is
    // reached when the reads fail.
    soap::EstablecerPresupuestoLectura(antes);
    EXPECT_FALSE(completa.error.isEmpty());
    EXPECT_TRUE(partes.error.isEmpty()) << partes.error.toStdString();
    ASSERT_EQ(partes.tupla.Item3.size(), 40000u);
    EXPECT_EQ(partes.tupla.Item3[39999].Id, 39999);
    // The unit in the message shows that the size limit caused the failure and not some other
    // reading error.
    EXPECT_TRUE(junto.error.contains("MB")) << junto.error.toStdString();
}

}
