/*
 * Reaches an object's status number and message through member indexes in its class descriptor,
 * where a negative index stands for an absent member.
 */
#include "platform/soap/RespuestaLista.h"

#include <stdexcept>

namespace soap {

int EstadoDe(const Clase& clase, const void* objeto)
{
    if (clase.estado < 0)
        throw std::logic_error(std::string(clase.nombre) + " no tiene miembro de estado");
    // The cast is unchecked: the member must be an int.
    return *static_cast<const int*>(
        clase.miembros[std::size_t(clase.estado)].acceso(const_cast<void*>(objeto)));
}

QString MensajeEstadoDe(const Clase& clase, const void* objeto)
{
    if (clase.mensaje < 0)
        return QString();
    return *static_cast<const QString*>(
        clase.miembros[std::size_t(clase.mensaje)].acceso(const_cast<void*>(objeto)));
}

}
