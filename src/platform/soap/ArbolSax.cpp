/*
 * Builds one unit of a reply as a pugixml tree from SAX events, counting its elements, attributes
 * and bytes for CostoLectura. After Abrir, Elemento and Cerrar move the cursor actual_ down and up
 * while abiertos_ tracks the depth. Text gathers in texto_ until an element opens or closes, when
 * Volcar adds it to the tree. A unit that is not built skips the tree work.
 */
#include "platform/soap/ArbolSax.h"

namespace soap {

namespace {

    std::string Calificado(std::string_view prefijo, std::string_view local)
    {
        std::string nombre;
        if (!prefijo.empty())
            nombre.append(prefijo).push_back(':');
        return nombre.append(local);
    }

}

void TArbolSax::Abrir(bool construir)
{
    // Vaciar also resets construir_, so it must run before the new value is set.
    Vaciar();
    construir_ = construir;
    actual_ = documento_;
}

void TArbolSax::Elemento(std::string_view local, std::string_view prefijo, int espacios,
    const xmlChar** nombresEspacios, int atributos, const xmlChar** valores)
{
    if (abiertos_ == 0)
        nombre_.assign(local);
    ++abiertos_;
    ++elementos_;
    atributos_ += espacios + atributos;
    // An unprefixed name of one letter costs 2 * 1 + 5 = 7: the name in its start and end tags
    // plus the five marks around them.
    bytes_ += 2 * qint64(prefijo.size() + local.size()) + 5;
    if (!construir_)
        return;
    // Text that came before this child must enter the tree first, or it would end up after it.
    Volcar(true);
    actual_ = actual_.append_child(Calificado(prefijo, local).c_str());
    for (int i = 0; i < espacios; ++i) {
        const std::string_view p = VistaXml(nombresEspacios[2 * i]);
        const std::string_view uri = VistaXml(nombresEspacios[2 * i + 1]);
        actual_.append_attribute(Calificado(p.empty() ? "" : "xmlns", p.empty() ? "xmlns" : p).c_str())
            .set_value(std::string(uri).c_str());
        bytes_ += qint64(p.size() + uri.size()) + 10;
    }
    for (int i = 0; i < atributos; ++i) {
        // Each attribute takes five pointers: local name, prefix, URI, value start and value end.
        // The value is not null-terminated, so its length is a[4] - a[3].
        const xmlChar** a = valores + 5 * i;
        const std::string valor(reinterpret_cast<const char*>(a[3]), std::size_t(a[4] - a[3]));
        const std::string nombre = Calificado(VistaXml(a[1]), VistaXml(a[0]));
        actual_.append_attribute(nombre.c_str()).set_value(valor.c_str());
        bytes_ += qint64(nombre.size() + valor.size()) + 4;
    }
}

void TArbolSax::Texto(const char* datos, int largo)
{
    bytes_ += largo;
    if (construir_)
        texto_.append(datos, std::size_t(largo));
}

void TArbolSax::Cerrar()
{
    --abiertos_;
    if (!construir_)
        return;
    Volcar(false);
    actual_ = actual_.parent();
}

// Blanks beside child elements are dropped; an element's only text is kept whole.
void TArbolSax::Volcar(bool antesDeHijo)
{
    if (texto_.empty())
        return;
    const bool conHijos = antesDeHijo || actual_.find_child([](pugi::xml_node n) {
        return n.type() == pugi::node_element;
    });
    if (!(conHijos && SoloBlancos(texto_)))
        actual_.append_child(pugi::node_pcdata).set_value(texto_.c_str());
    texto_.clear();
}

qint64 TArbolSax::Costo() const
{
    return CostoLectura(elementos_, atributos_, bytes_, TCodificacion::Utf8);
}

NodoXml TArbolSax::Raiz() const
{
    if (!construir_)
        return {};
    return { documento_.first_child().internal_object() };
}

void TArbolSax::Vaciar()
{
    documento_.reset();
    actual_ = pugi::xml_node();
    abiertos_ = 0;
    construir_ = false;
    texto_.clear();
    // clear() may keep the capacity; swapping with an empty string lets it go.
    std::string().swap(texto_);
    nombre_.clear();
    elementos_ = atributos_ = bytes_ = 0;
}

}
