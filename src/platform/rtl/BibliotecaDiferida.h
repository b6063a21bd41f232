#pragma once

// A shared library opened when first used rather than at the program's start, so that the
// start waits neither for it nor for the libraries it loads in turn. It stays loaded until the
// process ends.
class TBibliotecaDiferida {
public:
    // Opens the library by its file name ("libcurl.so.4"); throws std::runtime_error naming it
    // when it cannot be opened.
    explicit TBibliotecaDiferida(const char* nombre);

    // The address of the function `simbolo` as a pointer of type F; throws std::runtime_error
    // when the library does not have it.
    template <class F> F Funcion(const char* simbolo) const
    {
        return reinterpret_cast<F>(Simbolo(simbolo));
    }

private:
    void* Simbolo(const char* simbolo) const;

    const char* nombre_;
    void* manejador_;
};

// The function `nombre` of `biblioteca`, typed as its declaration in the library's header:
// TOVANEL_FUNCION_DIFERIDA(biblioteca, zip_open).
#define TOVANEL_FUNCION_DIFERIDA(biblioteca, nombre)                                               \
    (biblioteca).Funcion<decltype(&nombre)>(#nombre)
