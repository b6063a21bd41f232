#pragma once

#include "platform/soap/Serializador.h"

#include <libxml/xmlstring.h>
#include <pugixml.hpp>

#include <algorithm>
#include <string>
#include <string_view>

namespace soap {

// A text of libxml2's; empty for none.
inline std::string_view VistaXml(const xmlChar* texto)
{
    return texto ? std::string_view(reinterpret_cast<const char*>(texto)) : std::string_view();
}

// Whether a text is only blanks (spaces, tabs, line ends).
inline bool SoloBlancos(std::string_view texto)
{
    return std::all_of(texto.begin(), texto.end(),
        [](char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\n'; });
}

// One unit of a reply (an item, a result, a fault) built as a small tree from the parser's
// events, with what reading it costs counted as it grows (CostoLectura). A unit that is not
// built is only counted.
class TArbolSax {
public:
    // Starts a new unit; the previous one is dropped.
    void Abrir(bool construir);
    // The unit's element has not closed yet.
    bool Abierto() const { return abiertos_ > 0; }
    bool Construido() const { return construir_; }

    // An element opened inside the unit (the first is the unit's own), with its namespace
    // declarations and its attributes as libxml2 gives them.
    void Elemento(std::string_view local, std::string_view prefijo, int espacios,
        const xmlChar** nombresEspacios, int atributos, const xmlChar** valores);
    void Texto(const char* datos, int largo);
    void Cerrar();

    qint64 Costo() const;
    // The local name of the unit's element.
    const std::string& Nombre() const { return nombre_; }
    // The unit's element: null before it opened or when it is not built.
    NodoXml Raiz() const;
    // Frees what the unit holds.
    void Vaciar();

private:
    void Volcar(bool antesDeHijo);

    pugi::xml_document documento_;
    pugi::xml_node actual_;
    int abiertos_ = 0;
    bool construir_ = false;
    std::string texto_; // text not yet put in the tree
    std::string nombre_;
    qint64 elementos_ = 0;
    qint64 atributos_ = 0;
    qint64 bytes_ = 0;
};

}
