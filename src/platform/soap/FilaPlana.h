#pragma once

#include "platform/soap/Descriptor.h"

#include <libxml/xmlstring.h>

#include <string>
#include <string_view>
#include <vector>

namespace soap {

// A list item whose members are all plain values, read from the parser's events into one
// record of its child elements' texts, reused from item to item, instead of a tree. A child's
// text is the one the tree would give: its first text beside its own child elements, blanks
// beside them dropped.
class TFilaPlana {
public:
    struct Campo {
        std::string nombre; // local name
        std::string texto;
        bool nulo = false; // xsi:nil="true"
        bool fijado = false; // the text is final
        bool hijos = false; // it has child elements
    };

    // Items of `clase` can be read this way: no member is a class, a list or free XML.
    static bool Admite(const Clase& clase);
    // Whether an element with these namespace declarations and attributes is nil.
    static bool Nulo(int espacios, const xmlChar** nombresEspacios, int atributos,
        const xmlChar** valores);

    // The item's element opened: the record starts over.
    void Abrir(std::string_view local, bool nulo);
    // An element opened `profundidad` levels inside the item (its children are at 1).
    void Elemento(int profundidad, std::string_view local, bool nulo);
    // Text whose innermost open element is `profundidad` levels inside the item.
    void Texto(int profundidad, const char* datos, int largo);
    // The element `profundidad` levels inside the item closed.
    void Cerrar(int profundidad);

    const std::string& Nombre() const { return nombre_; }
    bool Nula() const { return nulo_; }
    // The item's child elements in order.
    const Campo* begin() const { return campos_.data(); }
    const Campo* end() const { return campos_.data() + usados_; }

private:
    void Volcar(bool antesDeHijo);

    std::string nombre_;
    bool nulo_ = false;
    std::vector<Campo> campos_; // kept with their buffers between items
    std::size_t usados_ = 0;
};

}
