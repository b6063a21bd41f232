/*
 * Flattens one list item into a row of child texts while parser events arrive. Abrir empties the
 * row, Elemento at depth 1 takes a slot, Texto appends to the newest slot, and Volcar settles the
 * run when a nested element opens or the child closes. Text at deeper levels is dropped. Slots are
 * reused by later items, so a row must be consumed before the next Abrir.
 */
#include "platform/soap/FilaPlana.h"

#include "platform/soap/ArbolSax.h"

#include <algorithm>

namespace soap {

namespace {

    bool NilVerdadero(std::string_view valor) { return valor == "true" || valor == "1"; }

}

bool TFilaPlana::Admite(const Clase& clase)
{
    return std::none_of(clase.miembros.begin(), clase.miembros.end(), [](const Miembro& m) {
        const Tipo t = m.forma->tipo;
        return t == Tipo::Opaco || t == Tipo::Objeto || t == Tipo::Anidado || t == Tipo::Lista;
    });
}

// A prefixed "nil" that is "true" or "1", a namespace declaration of that prefix included, as
// the tree reads its attributes.
bool TFilaPlana::Nulo(
    int espacios, const xmlChar** nombresEspacios, int atributos, const xmlChar** valores)
{
    for (int i = 0; i < espacios; ++i)
        if (VistaXml(nombresEspacios[2 * i]) == "nil" && NilVerdadero(VistaXml(nombresEspacios[2 * i + 1])))
            return true;
    for (int i = 0; i < atributos; ++i) {
        // libxml2 passes five pointers per attribute: local name, prefix, URI, value start and
        // value end. The value has no terminator, so its length is a[4] - a[3].
        const xmlChar** a = valores + 5 * i;
        const std::string_view valor(
            reinterpret_cast<const char*>(a[3]), std::size_t(a[4] - a[3]));
        if (!VistaXml(a[1]).empty() && VistaXml(a[0]) == "nil" && NilVerdadero(valor))
            return true;
    }
    return false;
}

void TFilaPlana::Abrir(std::string_view local, bool nulo)
{
    nombre_.assign(local);
    nulo_ = nulo;
    usados_ = 0;
}

void TFilaPlana::Elemento(int profundidad, std::string_view local, bool nulo)
{
    if (profundidad == 2 && usados_ > 0) {
        Volcar(true);
        campos_[usados_ - 1].hijos = true;
    }
    if (profundidad != 1)
        return;
    if (usados_ == campos_.size())
        campos_.emplace_back();
    // A reused slot still holds an earlier item's data, so each field is reset here.
    Campo& c = campos_[usados_++];
    c.nombre.assign(local);
    c.texto.clear();
    c.nulo = nulo;
    c.fijado = false;
    c.hijos = false;
}

void TFilaPlana::Texto(int profundidad, const char* datos, int largo)
{
    if (profundidad == 1 && usados_ > 0 && !campos_[usados_ - 1].fijado)
        campos_[usados_ - 1].texto.append(datos, std::size_t(largo));
}

void TFilaPlana::Cerrar(int profundidad)
{
    if (profundidad == 1 && usados_ > 0)
        Volcar(false);
}

// A run of text ends: the first one kept is the child's text.
void TFilaPlana::Volcar(bool antesDeHijo)
{
    Campo& c = campos_[usados_ - 1];
    if (c.fijado || c.texto.empty())
        return;
    // A blank run beside a nested element is dropped, which leaves room for a later run; a child
    // holding nothing but blanks keeps them.
    if ((antesDeHijo || c.hijos) && SoloBlancos(c.texto))
        c.texto.clear();
    else
        c.fijado = true;
}

}
