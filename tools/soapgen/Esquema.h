#pragma once

#include <optional>
#include <string>
#include <vector>

// The model of one service schema (*.soap): its data classes, enumerations and operations.

struct Tipo {
    std::string palabra; // int, text, Boolean, decimal, date-time, float, double, bytes,
                         // opaque, or the name of a class or an enumeration
    bool lista = false; // "list of X"
};

struct Miembro {
    std::string nombre; // C++ member; the element name lacks a trailing underscore
    Tipo tipo;
    int linea = 0;
};

struct Clase {
    std::string nombre;
    std::string base;
    std::string estado; // status members of list answers (empty: IdRespuesta if present)
    std::string mensaje;
    std::vector<Miembro> miembros;
    int linea = 0;
};

struct Enumeracion {
    std::string nombre;
    std::vector<std::string> valores;
};

struct Parametro {
    enum class Origen { Propio, Licencia, Usuario, Clave, Dispositivo };
    Origen origen = Origen::Propio;
    std::string nombre;
    Tipo tipo; // Propio only
    std::string constante; // Dispositivo: the named device identifier
};

struct Operacion {
    int ranura = 0;
    std::string nombre;
    bool conFirma = false; // declared with parameters and result: gets a typed function
    std::vector<Parametro> parametros;
    Tipo resultado;
    bool credencialesTalCual = false; // "as-typed": credentials not trimmed
    int linea = 0;
};

struct Inclusion {
    std::string cabecera;
    std::vector<std::string> clases;
};

struct Unidad {
    std::string archivoEsquema;
    std::vector<std::string> comentario;
    std::string nombre;
    std::string interfaz;
    std::string endpoint; // empty: registered only, no factory
    std::string base;
    std::vector<Inclusion> inclusiones;
    std::vector<Enumeracion> enumeraciones;
    std::vector<Clase> clases;
    std::vector<Operacion> operaciones;
};

// Reads and checks a schema; throws std::runtime_error "file:line: message".
Unidad LeerEsquema(const std::string& ruta);

// The unit's header and source text.
std::string EmitirCabecera(const Unidad& unidad);
std::string EmitirFuente(const Unidad& unidad);
