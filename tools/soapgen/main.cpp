// soapgen: turns a service schema (*.soap) into its unit services/<name>.h and .cpp.
// Usage: soapgen SCHEMA OUTPUT_FOLDER. Files are rewritten only when their text changes.
#include "Esquema.h"

#include <fstream>
#include <iostream>
#include <sstream>

namespace {

void Escribir(const std::string& ruta, const std::string& texto)
{
    std::ifstream anterior(ruta);
    std::ostringstream contenido;
    contenido << anterior.rdbuf();
    if (anterior && contenido.str() == texto)
        return;
    std::ofstream salida(ruta);
    salida << texto;
    if (!salida)
        throw std::runtime_error(ruta + ": no se puede escribir");
}

}

int main(int argc, char** argv)
{
    if (argc != 3) {
        std::cerr << "uso: soapgen ESQUEMA CARPETA_DE_SALIDA\n";
        return 2;
    }
    try {
        const Unidad unidad = LeerEsquema(argv[1]);
        const std::string base = std::string(argv[2]) + "/" + unidad.nombre;
        Escribir(base + ".h", EmitirCabecera(unidad));
        Escribir(base + ".cpp", EmitirFuente(unidad));
    } catch (const std::exception& e) {
        std::cerr << e.what() << "\n";
        return 1;
    }
    return 0;
}
