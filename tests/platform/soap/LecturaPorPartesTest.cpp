#include "ClasesDePrueba.h"

#include "platform/soap/ErroresSoap.h"
#include "platform/soap/LecturaPorPartes.h"
#include "platform/soap/Sobre.h"

#include <gtest/gtest.h>

#include <functional>

using namespace prueba;

namespace {

QByteArray Sobre(const QByteArray& resultado,
    const QByteArray& declaracion = "<?xml version=\"1.0\" encoding=\"utf-8\"?>")
{
    return declaracion
        + "<s:Envelope xmlns:s=\"http://schemas.xmlsoap.org/soap/envelope/\" "
          "xmlns:xsi=\"http://www.w3.org/2001/XMLSchema-instance\"><s:Body>"
          "<OpResponse xmlns=\"http://tempuri.org/\">"
        + resultado + "</OpResponse></s:Body></s:Envelope>";
}

QByteArray Item(int id, const QByteArray& codigo, const QByteArray& precio)
{
    return "<Producto><CIDProducto>" + QByteArray::number(id) + "</CIDProducto><Codigo>" + codigo
        + "</Codigo><Precio1>" + precio + "</Precio1></Producto>";
}

const QByteArray Estado = Item(0, "Exito", "0");

// What a read gave: the items in order, or the exception's type and text.
struct Lectura {
    std::vector<Producto> items;
    QString error;
};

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
    if (!l.error.isEmpty())
        l.items.clear();
    return l;
}

Lectura Completa(const QByteArray& cuerpo)
{
    return Capturar([&](std::vector<Producto>& v) { soap::LeerSobreRespuesta(cuerpo, "Op", v); });
}

// Element 0 from the answer, then every kept row; `tomada` tells whether the rows were kept.
Lectura PorPartes(const QByteArray& cuerpo, bool& tomada)
{
    soap::ListaPorPartes<Producto> partes;
    Lectura l = Capturar([&](std::vector<Producto>& v) {
        soap::LeerSobreRespuesta(cuerpo, "Op", v);
        for (std::size_t i = 0; i < partes.Filas(); ++i)
            v.push_back(partes.Fila(i));
    });
    tomada = partes.Tomada();
    return l;
}

struct CasoLista {
    const char* nombre;
    QByteArray cuerpo;
    bool tomada;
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
    EXPECT_EQ(completa.items.size(), caso.items);
    ASSERT_EQ(partes.items.size(), completa.items.size());
    for (std::size_t i = 0; i < completa.items.size(); ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(partes.items[i].CIDProducto, completa.items[i].CIDProducto);
        EXPECT_EQ(partes.items[i].Codigo, completa.items[i].Codigo);
        EXPECT_EQ(partes.items[i].Precio1.Texto(), completa.items[i].Precio1.Texto());
    }
}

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
        soap::ListaPorPartes<Producto> partes;
        std::vector<Producto> v;
        soap::LeerSobreRespuesta(cuerpo, "Op", v);
        ASSERT_EQ(partes.Filas(), 1u);
        EXPECT_EQ(v.size(), 1u);
        EXPECT_EQ(partes.Fila(0).Codigo, "x&y");
        EXPECT_EQ(partes.Fila(0).Codigo, "x&y");
    }
    std::vector<Producto> v;
    soap::LeerSobreRespuesta(cuerpo, "Op", v);
    ASSERT_EQ(v.size(), 2u);
    EXPECT_EQ(v[1].Codigo, "x&y");
}

}
