#pragma once

#include "platform/soap/CuerpoPorBloques.h"
#include "platform/soap/Descriptor.h"

#include <optional>
#include <string_view>
#include <utility>
#include <vector>

#include <QByteArray>

namespace soap {

// A list answer read one item at a time. While one is alive, the next list answer of its item
// class that this thread reads through Llamar is not turned into a whole vector: the result
// gets element 0 (the status) only, and the data rows stay here as the reply's bytes, kept
// compressed as they arrived (TCuerpoPorBloques), each read when asked for. Memory stays a
// fraction of the reply's size however long the list. A reply of
// another shape (a fault, a nil or missing result, a declared encoding other than UTF-8 ...)
// is read whole, as usual, and nothing is kept here.
class LecturaPorPartes {
public:
    explicit LecturaPorPartes(const Clase& clase);
    ~LecturaPorPartes();
    LecturaPorPartes(const LecturaPorPartes&) = delete;
    LecturaPorPartes& operator=(const LecturaPorPartes&) = delete;

    // An answer's data rows are kept here.
    bool Tomada() const { return tomada_; }
    // The data rows kept (element 0 not counted).
    std::size_t Filas() const { return items_.empty() ? 0 : items_.size() - 1; }

    // The reader armed on this thread for lists of `clase`, if any.
    static LecturaPorPartes* Armada(const Clase& clase);
    // Keeps the reply and its items' byte ranges (element 0 first); `resultado` names the
    // result element in conversion messages.
    void Tomar(TCuerpoPorBloques cuerpo, std::vector<std::pair<qsizetype, qsizetype>> items,
        QByteArray resultado);
    // Reads list element `indice` (0 is the status element) into `objeto`; a conversion error
    // reads as it would in a whole read.
    void LeerElemento(std::size_t indice, void* objeto);

private:
    const Clase& clase_;
    LecturaPorPartes* anterior_;
    bool tomada_ = false;
    TCuerpoPorBloques cuerpo_;
    std::vector<std::pair<qsizetype, qsizetype>> items_;
    QByteArray resultado_;
    QByteArray copia_;
};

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
        LeerElemento(fila + 1, &valor);
        return valor;
    }
};

// Where the list items of a SOAP reply lie: the content of <resultado> (first such child of
// <respuesta>, the first element of the envelope's Body) and each item's byte range. Nothing
// when the reply is not laid out so plainly (the whole read then decides).
struct TPartesLista {
    qsizetype inicio = -1; // first byte of the result's content
    qsizetype fin = -1; // its end tag
    std::vector<std::pair<qsizetype, qsizetype>> items;
};
std::optional<TPartesLista> SepararLista(
    std::string_view cuerpo, std::string_view respuesta, std::string_view resultado);
std::optional<TPartesLista> SepararLista(
    const TCuerpoPorBloques& cuerpo, std::string_view respuesta, std::string_view resultado);

}
