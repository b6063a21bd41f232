/*
 * Lets a caller read the rows of a long list answer one by one from the kept reply. A
 * LecturaPorPartes arms itself for its thread on construction, is found by item class through
 * Armada, and receives the reply in Tomar. LeerElemento then moves a forward-only cursor over the
 * reply's blocks and converts the element it stops at. Tomar must come before any read.
 */
#include "platform/soap/LecturaPorPartes.h"

#include "platform/soap/ErroresSoap.h"
#include "platform/soap/Serializador.h"

#include <pugixml.hpp>

#include <QString>

#include <algorithm>
#include <stdexcept>
#include <utility>

namespace soap {

namespace {

    // Head of this thread's chain of live readers, linked through anterior_, the innermost first.
    thread_local LecturaPorPartes* armada = nullptr;

    // Bytes of the kept reply read again at a time: the items waiting stay few.
    constexpr qsizetype TramoRelectura = 64 << 10;

}

TCursorItems::TCursorItems(const TCuerpoPorBloques& cuerpo, const QByteArray& respuesta,
    const QByteArray& resultado, const QByteArray& miembro, std::size_t desde)
    : cuerpo_(cuerpo)
    , lector_(
          respuesta, resultado, true,
          [this](NodoXml elemento, std::size_t) {
              auto copia = std::make_unique<pugi::xml_document>();
              copia->append_copy(pugi::xml_node(static_cast<pugi::xml_node_struct*>(elemento.interno)));
              listos_.push_back(std::move(copia));
          },
          miembro, [desde](std::size_t indice) { return indice >= desde; })
{
}

TCursorItems::~TCursorItems() = default;

void TCursorItems::Siguiente(const std::function<void(NodoXml)>& leer)
{
    // Feeding stops as soon as an item is ready. One stretch may complete several, and the others
    // wait in the queue for later calls.
    while (listos_.empty() && bloque_ < cuerpo_.Bloques()) {
        const QByteArray& bloque = cuerpo_.Bloque(bloque_);
        const qsizetype parte = std::min(TramoRelectura, bloque.size() - enBloque_);
        lector_.Agregar(bloque.constData() + enBloque_, parte);
        enBloque_ += parte;
        if (enBloque_ >= bloque.size()) {
            ++bloque_;
            enBloque_ = 0;
        }
    }
    if (listos_.empty())
        throw std::logic_error("la lista no tiene más elementos");
    // The item leaves the queue before it is read, so an exception from leer does not make it come
    // back.
    const std::unique_ptr<pugi::xml_document> item = std::move(listos_.front());
    listos_.pop_front();
    leer({ item->first_child().internal_object() });
}

LecturaPorPartes::LecturaPorPartes(const Clase& clase)
    : clase_(clase)
    , anterior_(armada)
{
    armada = this;
}

LecturaPorPartes::~LecturaPorPartes()
{
    // Restores the head saved at construction, so readers must be destroyed in reverse order and
    // on the thread that created them.
    armada = anterior_;
}

LecturaPorPartes* LecturaPorPartes::Armada(const Clase& clase)
{
    // Classes are compared by address, and a reader that already took an answer is passed over in
    // favour of an outer one.
    for (LecturaPorPartes* l = armada; l; l = l->anterior_)
        if (&l->clase_ == &clase && !l->tomada_)
            return l;
    return nullptr;
}

QByteArray MiembroArmado(const Forma& forma)
{
    if (forma.tipo != Tipo::Objeto)
        return {};
    for (const Miembro& m : forma.clase().miembros)
        if (m.forma->tipo == Tipo::Lista && LecturaPorPartes::Armada(m.forma->clase()))
            return m.elemento;
    return {};
}

void LecturaPorPartes::Tomar(TCuerpoPorBloques cuerpo, std::size_t items, QByteArray respuesta,
    QByteArray resultado, QByteArray miembro)
{
    tomada_ = true;
    cuerpo_ = std::move(cuerpo);
    items_ = items;
    respuesta_ = std::move(respuesta);
    resultado_ = std::move(resultado);
    // Has to be worked out before miembro is moved from. Element 0 is the status only when the
    // result itself is the list.
    primera_ = miembro.isEmpty() ? 1 : 0;
    miembro_ = std::move(miembro);
}

void LecturaPorPartes::LeerElemento(std::size_t indice, void* objeto)
{
    if (indice >= items_)
        throw std::out_of_range("elemento fuera de la lista");
    // The cursor cannot go back, so asking for an earlier element starts a new pass over the
    // reply.
    if (!cursor_ || indice < siguiente_) {
        cursor_.reset();
        cursor_.emplace(cuerpo_, respuesta_, resultado_, miembro_, indice);
        siguiente_ = indice;
    }
    // With the cursor at 5 and element 7 wanted, 5 and 6 are taken out and discarded.
    for (; siguiente_ < indice; ++siguiente_)
        cursor_->Siguiente([](NodoXml) {});
    // Advanced before the conversion, because the element is consumed even if converting it
    // throws.
    ++siguiente_;
    cursor_->Siguiente([&](NodoXml elemento) {
        try {
            LeerElementoLista(elemento, clase_, objeto, indice);
        } catch (const EConversion& e) {
            throw EConversion(
                QStringLiteral("<%1> %2").arg(QString::fromUtf8(resultado_), MensajeDe(e)));
        }
    });
}

}
