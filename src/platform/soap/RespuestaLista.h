#pragma once

#include "platform/soap/Descriptor.h"

#include <span>
#include <vector>

#include <QString>

namespace soap {

// The status number and message of an element of a class with status members (its class
// descriptor names them); a class without a message member gives an empty message.
int EstadoDe(const Clase& clase, const void* objeto);
QString MensajeEstadoDe(const Clase& clase, const void* objeto);

// The answer of an operation that returns a list. Element 0 is the status element: its status
// member says 0 for success, anything else for failure, and its message member explains; the
// data rows follow from element 1. Which members hold the status is part of the item class's
// descriptor (IdRespuesta and MensajeRespuesta wherever the class has them, or the members the
// service names, such as CIDProducto and Codigo). An absent answer is an empty list.
template <class T> class RespuestaLista {
public:
    std::vector<T> elementos;

    std::size_t size() const { return elementos.size(); }
    bool empty() const { return elementos.empty(); }
    const T& operator[](std::size_t i) const { return elementos[i]; }
    auto begin() const { return elementos.begin(); }
    auto end() const { return elementos.end(); }

    // Status number of element 0; -1 when the list is empty.
    int Estado() const { return empty() ? -1 : EstadoDe(DescriptorDe<T>(), &elementos.front()); }
    QString Mensaje() const
    {
        return empty() ? QString() : MensajeEstadoDe(DescriptorDe<T>(), &elementos.front());
    }
    // Element 0 present with status 0 (data rows may or may not follow).
    bool Correcta() const { return Estado() == 0; }
    // Status 0 and at least one data row: the test most downloads make.
    bool ConFilas() const { return Correcta() && size() >= 2; }
    // The data rows, from element 1 on.
    std::span<const T> Filas() const
    {
        return empty() ? std::span<const T>() : std::span<const T>(elementos).subspan(1);
    }
};

}
