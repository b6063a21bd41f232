// The streaming XML parsers the program could read its replies with, on the product answer of a
// full synchronisation (250,000 products, about 270 MB): libxml2's push parser (SAX2, what the
// program uses), expat and Qt's QXmlStreamReader, each fed the reply in pieces of 64 KiB as it
// arrives and handing every element and text to a counter. Prints each parser's median of five
// runs and, last, "ratio: R", the fastest other parser's median over libxml2's (above 1: libxml2
// is the fastest).
#include "Mediana.h"
#include "ProductosBench.h"

#include <QXmlStreamReader>

#include <expat.h>
#include <libxml/parser.h>

#include <algorithm>
#include <chrono>
#include <cstring>
#include <cstdio>
#include <vector>

namespace {

constexpr int Productos = 250000;
constexpr int Corridas = 5;
constexpr qsizetype Pieza = 64 << 10;
using Reloj = std::chrono::steady_clock;

// What every parser counts: elements and bytes of text, to check they read the same.
struct Cuenta {
    long elementos = 0;
    long texto = 0;
};

Cuenta ConLibxml2(const QByteArray& xml)
{
    Cuenta c;
    xmlSAXHandler m;
    std::memset(&m, 0, sizeof m);
    m.initialized = XML_SAX2_MAGIC;
    m.startElementNs = [](void* d, const xmlChar*, const xmlChar*, const xmlChar*, int,
                           const xmlChar**, int, int, const xmlChar**) {
        ++static_cast<Cuenta*>(d)->elementos;
    };
    m.characters = [](void* d, const xmlChar*, int n) { static_cast<Cuenta*>(d)->texto += n; };
    xmlParserCtxtPtr contexto = xmlCreatePushParserCtxt(&m, &c, nullptr, 0, nullptr);
    xmlCtxtUseOptions(contexto, XML_PARSE_NONET);
    for (qsizetype i = 0; i < xml.size(); i += Pieza)
        xmlParseChunk(contexto, xml.constData() + i, int(std::min(Pieza, xml.size() - i)), 0);
    xmlParseChunk(contexto, nullptr, 0, 1);
    if (!contexto->wellFormed)
        c.elementos = -1;
    xmlFreeParserCtxt(contexto);
    return c;
}

Cuenta ConExpat(const QByteArray& xml)
{
    Cuenta c;
    XML_Parser p = XML_ParserCreateNS(nullptr, ' ');
    XML_SetUserData(p, &c);
    XML_SetStartElementHandler(
        p, [](void* d, const XML_Char*, const XML_Char**) { ++static_cast<Cuenta*>(d)->elementos; });
    XML_SetCharacterDataHandler(
        p, [](void* d, const XML_Char*, int n) { static_cast<Cuenta*>(d)->texto += n; });
    bool bien = true;
    for (qsizetype i = 0; i < xml.size() && bien; i += Pieza)
        bien = XML_Parse(p, xml.constData() + i, int(std::min(Pieza, xml.size() - i)), 0)
            == XML_STATUS_OK;
    if (!bien || XML_Parse(p, nullptr, 0, 1) != XML_STATUS_OK)
        c.elementos = -1;
    XML_ParserFree(p);
    return c;
}

Cuenta ConQt(const QByteArray& xml)
{
    Cuenta c;
    QXmlStreamReader lector;
    const auto leer = [&] {
        while (!lector.atEnd()) {
            const QXmlStreamReader::TokenType t = lector.readNext();
            if (t == QXmlStreamReader::StartElement)
                ++c.elementos;
            else if (t == QXmlStreamReader::Characters)
                c.texto += lector.text().toUtf8().size();
        }
    };
    for (qsizetype i = 0; i < xml.size(); i += Pieza) {
        lector.addData(xml.mid(i, std::min(Pieza, xml.size() - i)));
        leer();
    }
    if (lector.hasError() && lector.error() != QXmlStreamReader::PrematureEndOfDocumentError)
        c.elementos = -1;
    return c;
}

double Medir(const char* nombre, const QByteArray& xml, Cuenta (*leer)(const QByteArray&),
    Cuenta& cuenta)
{
    std::vector<double> tiempos;
    for (int i = 0; i < Corridas; ++i) {
        const auto inicio = Reloj::now();
        cuenta = leer(xml);
        tiempos.push_back(std::chrono::duration<double>(Reloj::now() - inicio).count());
    }
    const double mediana = Mediana(tiempos);
    std::printf("%-18s median %.3f s (%ld elements, %ld bytes of text)\n", nombre, mediana,
        cuenta.elementos, cuenta.texto);
    std::fflush(stdout);
    return mediana;
}

}

int main()
{
    const QByteArray xml
        = SobreProductos(QStringLiteral("ObtenerProductosPorVendedorPorEmpresa"), Productos);
    std::printf("reply: %d products, %.1f MB, fed in pieces of %lld KiB\n", Productos,
        xml.size() / 1e6, static_cast<long long>(Pieza >> 10));
    Cuenta libxml2, expat, qt;
    const double tLibxml2 = Medir("libxml2 push SAX2", xml, ConLibxml2, libxml2);
    const double tExpat = Medir("expat", xml, ConExpat, expat);
    const double tQt = Medir("QXmlStreamReader", xml, ConQt, qt);
    if (libxml2.elementos <= 0 || libxml2.elementos != expat.elementos
        || libxml2.elementos != qt.elementos) {
        std::printf("the parsers did not read the same elements\n");
        return 1;
    }
    std::printf("ratio: %.2f\n", std::min(tExpat, tQt) / tLibxml2);
    return 0;
}
