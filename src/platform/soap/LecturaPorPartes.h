#pragma once

#include "platform/soap/CuerpoPorBloques.h"
#include "platform/soap/Descriptor.h"
#include "platform/soap/LectorSobre.h"

#include <deque>
#include <memory>
#include <optional>

#include <QByteArray>

namespace pugi {
class xml_document;
}

namespace soap {

// The items of a list result, found again in a kept reply one after another: a second pass of
// the reply's reading over its blocks, holding the items of one stretch of it at most.
class TCursorItems {
public:
    TCursorItems(const TCuerpoPorBloques& cuerpo, const QByteArray& respuesta,
        const QByteArray& resultado, const QByteArray& miembro, std::size_t desde);
    ~TCursorItems();
    // Hands the next item (from `desde` on) to `leer`.
    void Siguiente(const std::function<void(NodoXml)>& leer);

private:
    const TCuerpoPorBloques& cuerpo_;
    std::deque<std::unique_ptr<pugi::xml_document>> listos_;
    TLectorSobre lector_;
    std::size_t bloque_ = 0;
    qsizetype enBloque_ = 0;
};

// A list answer read one item at a time. While one is alive, the next list answer of its item
// class that this thread reads through Llamar is not turned into a whole vector: the result
// gets element 0 (the status) only, and the data rows stay here in the reply's bytes, kept
// compressed as they arrived (TCuerpoPorBloques), each read when asked for. Memory stays the
// compressed reply and one item however long the list. A result class with a list member of
// the item class (a tuple: status in its other members, rows in the list) is read the same
// way: the result gets its other members, and every item of the member is a data row.
class LecturaPorPartes {
public:
    explicit LecturaPorPartes(const Clase& clase);
    ~LecturaPorPartes();
    LecturaPorPartes(const LecturaPorPartes&) = delete;
    LecturaPorPartes& operator=(const LecturaPorPartes&) = delete;

    // An answer's data rows are kept here.
    bool Tomada() const { return tomada_; }
    // The data rows kept (a list answer's element 0 not counted).
    std::size_t Filas() const { return items_ <= primera_ ? 0 : items_ - primera_; }

    // The reader armed on this thread for lists of `clase`, if any.
    static LecturaPorPartes* Armada(const Clase& clase);
    // Keeps the reply with `items` list elements; `respuesta` and `resultado` name its response
    // and result elements. Without `miembro` the result is the list (element 0 the status);
    // with it, the list is that member of the result and every element is a data row.
    void Tomar(TCuerpoPorBloques cuerpo, std::size_t items, QByteArray respuesta,
        QByteArray resultado, QByteArray miembro = {});
    // Reads list element `indice` (0 is a list answer's status element) into `objeto`; a
    // conversion error reads as it would in a whole read. Fastest in order.
    void LeerElemento(std::size_t indice, void* objeto);
    // The element of data row 0.
    std::size_t Primera() const { return primera_; }

private:
    const Clase& clase_;
    LecturaPorPartes* anterior_;
    bool tomada_ = false;
    TCuerpoPorBloques cuerpo_;
    std::size_t items_ = 0;
    QByteArray respuesta_;
    QByteArray resultado_;
    QByteArray miembro_;
    std::size_t primera_ = 1;
    std::optional<TCursorItems> cursor_;
    std::size_t siguiente_ = 0; // the element the cursor gives next
};

// The list member of a result of `forma` whose item class has a reader armed on this thread:
// its element name, or empty.
QByteArray MiembroArmado(const Forma& forma);

template <class T> class ListaPorPartes : public LecturaPorPartes {
public:
    ListaPorPartes()
        : LecturaPorPartes(DescriptorDe<T>())
    {
    }
    // Data row `fila` (0 for the first row after the status element).
    T Fila(std::size_t fila)
    {
        T valor;
        LeerElemento(fila + Primera(), &valor);
        return valor;
    }
};

}
