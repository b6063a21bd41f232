/*
 * Checks the wrapper that opens a shared library by name at run time and hands out its functions
 * as typed pointers. Failures arrive as std::runtime_error, which Error turns into text so that
 * the cases can look for the name of what was missing.
 */
#include "platform/rtl/BibliotecaDiferida.h"

#include <gtest/gtest.h>

#include <functional>
#include <stdexcept>
#include <string>

namespace {

std::string Error(const std::function<void()>& accion)
{
    try {
        accion();
    } catch (const std::runtime_error& e) {
        return e.what();
    }
    // This text holds neither expected message, so an action that fails to throw also fails the
    // search.
    return "sin error";
}

// zlib is loaded with Qt already: opening it again gives the same library.
TEST(BibliotecaDiferidaTest, DaLaFuncionQueLaBibliotecaTiene)
{
    const TBibliotecaDiferida zlib("libz.so.1");
    const auto version = zlib.Funcion<const char* (*)()>("zlibVersion");
    ASSERT_NE(version, nullptr);
    EXPECT_EQ(std::string(version()).substr(0, 2), "1.");
}

TEST(BibliotecaDiferidaTest, LoQueFaltaSeNombraEnElError)
{
    const std::string sinBiblioteca
        = Error([] { TBibliotecaDiferida biblioteca("libtovanel-no-existe.so.9"); });
    EXPECT_NE(sinBiblioteca.find("No fue posible cargar la biblioteca libtovanel-no-existe.so.9"),
        std::string::npos)
        << sinBiblioteca;
    // The library itself opens here, so the error comes from looking up the function.
    const std::string sinFuncion = Error(
        [] { TBibliotecaDiferida("libz.so.1").Funcion<void (*)()>("funcion_que_no_existe"); });
    EXPECT_NE(sinFuncion.find("La biblioteca libz.so.1 no tiene funcion_que_no_existe"),
        std::string::npos)
        << sinFuncion;
}

}
