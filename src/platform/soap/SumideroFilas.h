#pragma once

#include "platform/soap/Descriptor.h"
#include "platform/soap/Serializador.h"

#include <functional>

namespace soap {

// Where the items of a list answer go as they are parsed, one at a time, while the reply
// arrives. While one is alive, the next answer of its item class that this thread reads through
// Llamar hands it every item as it closes and keeps none: a list answer's element 0 (the status)
// is also read into the result, its data rows only here; the rows of a result's list member of
// the item class (a tuple's) all come here. An exception of the sink stops the transfer and
// leaves the call with it.
class SumideroFilas {
public:
    explicit SumideroFilas(const Clase& clase);
    virtual ~SumideroFilas();
    SumideroFilas(const SumideroFilas&) = delete;
    SumideroFilas& operator=(const SumideroFilas&) = delete;

    // The sink armed on this thread for items of `clase` that has taken no answer yet, if any.
    static SumideroFilas* Armado(const Clase& clase);
    // The next answer is handed to this sink.
    void Tomar() { tomado_ = true; }
    bool Tomado() const { return tomado_; }

    // An item read as it closed: the status element of a list answer, or a data row. A
    // conversion error throws EConversion.
    virtual void Recibir(const ItemXml& item, std::size_t indice, bool estado) = 0;

private:
    const Clase& clase_;
    SumideroFilas* anterior_;
    bool tomado_ = false;
};

// The list member of a result of `forma` whose item class has a sink armed on this thread: its
// element name, or empty.
QByteArray MiembroArmado(const Forma& forma);

template <class T> class SumideroLista : public SumideroFilas {
public:
    using AlElemento = std::function<void(const T&)>;
    // `alEstado` judges a list answer's status element; `alFila` takes each data row.
    SumideroLista(AlElemento alEstado, AlElemento alFila)
        : SumideroFilas(DescriptorDe<T>())
        , alEstado_(std::move(alEstado))
        , alFila_(std::move(alFila))
    {
    }

    void Recibir(const ItemXml& item, std::size_t indice, bool estado) override
    {
        T valor;
        LeerElementoLista(item, DescriptorDe<T>(), &valor, indice);
        const AlElemento& destino = estado ? alEstado_ : alFila_;
        if (destino)
            destino(valor);
    }

private:
    AlElemento alEstado_;
    AlElemento alFila_;
};

}
