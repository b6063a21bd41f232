#pragma once

// The bare reading of a list answer with libxml2's push parser, the parser the program reads
// every reply with: each row (an element at a given depth) is handed over with its children's
// texts, the reply fed in the pieces the program hands its own parser. A row's fields keep their
// buffers from row to row, and a field is looked for from the one after the last found, as the
// columns follow the row's order.
#include <libxml/parser.h>

#include <QByteArray>

#include <cstring>
#include <functional>
#include <string>
#include <utility>
#include <vector>

// One row: its child elements' local names and texts.
class TFilaSax {
public:
    // The text of the child `nombre`, "" when absent (as pugixml's child_value).
    const char* child_value(const char* nombre) const
    {
        for (std::size_t k = 0; k < usados; ++k) {
            const std::size_t i = (cursor_ + k) % usados;
            if (campos[i].first == nombre) {
                cursor_ = i + 1;
                return campos[i].second.c_str();
            }
        }
        return "";
    }

    // A new child element: the first unused field, its buffers kept.
    void Agregar(const char* nombre)
    {
        if (usados == campos.size())
            campos.emplace_back();
        campos[usados].first.assign(nombre);
        campos[usados++].second.clear();
    }

    void Vaciar()
    {
        usados = 0;
        cursor_ = 0;
    }

    std::vector<std::pair<std::string, std::string>> campos;
    std::size_t usados = 0;

private:
    mutable std::size_t cursor_ = 0;
};

class TFilasSax {
public:
    // `nivel`: the depth of the rows, the document element being 1.
    TFilasSax(int nivel, std::function<void(const TFilaSax&)> alFila)
        : nivel_(nivel)
        , alFila_(std::move(alFila))
    {
        xmlSAXHandler m;
        std::memset(&m, 0, sizeof m);
        m.initialized = XML_SAX2_MAGIC;
        m.startElementNs = &TFilasSax::Abrir;
        m.endElementNs = &TFilasSax::Cerrar;
        m.characters = &TFilasSax::Texto;
        contexto_ = xmlCreatePushParserCtxt(&m, this, nullptr, 0, nullptr);
        xmlCtxtUseOptions(contexto_, XML_PARSE_NONET);
    }
    ~TFilasSax() { xmlFreeParserCtxt(contexto_); }
    TFilasSax(const TFilasSax&) = delete;
    TFilasSax& operator=(const TFilasSax&) = delete;

    // The whole reply, in pieces of 4 KiB (the program's); false when it is not well formed.
    bool Leer(const QByteArray& respuesta)
    {
        constexpr qsizetype Pieza = 4 << 10;
        for (qsizetype i = 0; i < respuesta.size(); i += Pieza)
            if (xmlParseChunk(contexto_, respuesta.constData() + i,
                    int(std::min(Pieza, respuesta.size() - i)), 0)
                != 0)
                return false;
        return xmlParseChunk(contexto_, nullptr, 0, 1) == 0;
    }

private:
    static void Abrir(void* datos, const xmlChar* local, const xmlChar*, const xmlChar*, int,
        const xmlChar**, int, int, const xmlChar**)
    {
        auto* f = static_cast<TFilasSax*>(datos);
        if (++f->profundidad_ == f->nivel_ + 1)
            f->fila_.Agregar(reinterpret_cast<const char*>(local));
    }

    static void Cerrar(void* datos, const xmlChar*, const xmlChar*, const xmlChar*)
    {
        auto* f = static_cast<TFilasSax*>(datos);
        if (f->profundidad_-- == f->nivel_) {
            f->alFila_(f->fila_);
            f->fila_.Vaciar();
        }
    }

    static void Texto(void* datos, const xmlChar* texto, int largo)
    {
        auto* f = static_cast<TFilasSax*>(datos);
        if (f->profundidad_ == f->nivel_ + 1)
            f->fila_.campos[f->fila_.usados - 1].second.append(
                reinterpret_cast<const char*>(texto), std::size_t(largo));
    }

    int nivel_;
    std::function<void(const TFilaSax&)> alFila_;
    xmlParserCtxtPtr contexto_;
    int profundidad_ = 0;
    TFilaSax fila_;
};
