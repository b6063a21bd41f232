/*
 * Demangles the name of the exception's dynamic type, keeping the raw name if that fails; the
 * demangled buffer is malloc'd, hence free.
 */
#include "platform/rtl/Errores.h"

#include <cstdlib>
#include <cxxabi.h>
#include <typeinfo>

QString NombreClase(const std::exception& e)
{
    int estado = 0;
    char* nombre = abi::__cxa_demangle(typeid(e).name(), nullptr, nullptr, &estado);
    const QString texto = QString::fromLatin1(estado == 0 ? nombre : typeid(e).name());
    std::free(nombre);
    return texto;
}
