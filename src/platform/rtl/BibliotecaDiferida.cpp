/*
 * Opens a shared library with dlopen and looks its symbols up with dlsym, turning a null result
 * from either into a std::runtime_error that ends with dlerror's text.
 */
#include "platform/rtl/BibliotecaDiferida.h"

#include <stdexcept>
#include <string>

#include <dlfcn.h>

namespace {

std::string Error()
{
    const char* detalle = dlerror();
    return detalle ? detalle : "";
}

}

TBibliotecaDiferida::TBibliotecaDiferida(const char* nombre)
    : nombre_(nombre)
    , manejador_(dlopen(nombre, RTLD_NOW | RTLD_GLOBAL))
{
    if (!manejador_)
        throw std::runtime_error(
            "No fue posible cargar la biblioteca " + std::string(nombre) + ": " + Error());
}

void* TBibliotecaDiferida::Simbolo(const char* simbolo) const
{
    // Discards any older error, so the text read after a failed dlsym is its own.
    dlerror();
    void* direccion = dlsym(manejador_, simbolo);
    if (!direccion)
        throw std::runtime_error("La biblioteca " + std::string(nombre_) + " no tiene "
            + std::string(simbolo) + ": " + Error());
    return direccion;
}
