#pragma once

#include "platform/soap/Decimal.h"

#include <cstddef>
#include <optional>
#include <type_traits>
#include <vector>

#include <QByteArray>
#include <QDateTime>
#include <QString>

// Declarative description of the data classes. A data class is a plain struct; its descriptor
// lists its members in element order (the members of its base class first), and one generic
// serializer reads and writes every class through it.
//
// C++ member types and their wire types:
//   int -> xs:int, QString -> xs:string, bool -> xs:boolean, Decimal -> xs:decimal,
//   QDateTime -> xs:dateTime, float -> xs:float, double -> xs:double,
//   QByteArray -> xs:base64Binary, an enum class with an EnumeracionDe -> its value's name,
//   Opaco -> free XML content, std::optional<C> -> nested object, std::vector<C> -> list of C
//   whose items are elements named after C.
// Text, bytes, opaque, nested and list members are optional: a null QString/QByteArray, an
// empty optional or an empty list is "not specified" and is not written; any assigned value,
// the empty text included, is. Every other member is required and always written.
namespace soap {

enum class Tipo {
    Entero,
    Texto,
    Booleano,
    Decimal,
    FechaHora,
    Flotante,
    Doble,
    Bytes,
    Enumeracion,
    Opaco,
    Objeto, // a class value held directly (results, request parameters)
    Anidado, // std::optional of a class
    Lista, // std::vector of a class
};

// Free XML content that no class maps: the element's inner XML as it came. Null: absent.
struct Opaco {
    QByteArray xml;
};

struct Clase;

// The value names of an enumeration in value order: value i goes out as valores[i].
struct Enumeracion {
    const char* nombre;
    std::vector<const char*> valores;
};

// Reaches the items of a list (or the 0 or 1 object of a nested member) without its type.
struct Contenedor {
    std::size_t (*tamano)(const void* contenedor);
    const void* (*elemento)(const void* contenedor, std::size_t indice);
    void* (*agregar)(void* contenedor); // appends (or creates) a default object
    void (*reservar)(void* contenedor, std::size_t cantidad);
    void (*vaciar)(void* contenedor); // drops every object and the memory they took
    std::size_t bytesElemento = 0; // the size of one item
};

// What a C++ value is on the wire.
struct Forma {
    Tipo tipo;
    const Clase& (*clase)() = nullptr; // Objeto, Anidado, Lista
    const Enumeracion& (*enumeracion)() = nullptr; // Enumeracion
    const Contenedor* contenedor = nullptr; // Anidado, Lista
};

struct Miembro {
    const char* elemento; // local element name, matched with its letter case
    const Forma* forma;
    bool opcional;
    void* (*acceso)(void* objeto); // the member inside an object of the class
};

struct Clase {
    const char* nombre; // XML type name; also the item element name in lists
    std::vector<Miembro> miembros;
    int estado = -1; // member holding the status number of a list answer, -1 none
    int mensaje = -1; // member holding the status message, -1 none
};

// Specialised once per data class and enumeration (by the generated service units).
template <class T> const Clase& DescriptorDe();
template <class T> const Enumeracion& EnumeracionDe();

template <class T>
inline constexpr Contenedor ContenedorLista {
    [](const void* c) { return static_cast<const std::vector<T>*>(c)->size(); },
    [](const void* c, std::size_t i) -> const void* {
        return &(*static_cast<const std::vector<T>*>(c))[i];
    },
    [](void* c) -> void* { return &static_cast<std::vector<T>*>(c)->emplace_back(); },
    [](void* c, std::size_t n) { static_cast<std::vector<T>*>(c)->reserve(n); },
    [](void* c) { std::vector<T>().swap(*static_cast<std::vector<T>*>(c)); },
    sizeof(T),
};

template <class T>
inline constexpr Contenedor ContenedorAnidado {
    [](const void* c) -> std::size_t {
        return static_cast<const std::optional<T>*>(c)->has_value();
    },
    [](const void* c, std::size_t) -> const void* {
        return &**static_cast<const std::optional<T>*>(c);
    },
    [](void* c) -> void* { return &static_cast<std::optional<T>*>(c)->emplace(); },
    [](void*, std::size_t) {},
    [](void* c) { static_cast<std::optional<T>*>(c)->reset(); },
    sizeof(T),
};

template <class T, class = void> struct Rasgos {
    static constexpr Forma forma { Tipo::Objeto, &DescriptorDe<T> };
};
template <class T> struct Rasgos<T, std::enable_if_t<std::is_enum_v<T>>> {
    static_assert(std::is_same_v<std::underlying_type_t<T>, int>, "enumerations are held as int");
    static constexpr Forma forma { Tipo::Enumeracion, nullptr, &EnumeracionDe<T> };
};
template <class T> struct Rasgos<std::vector<T>> {
    static constexpr Forma forma { Tipo::Lista, &DescriptorDe<T>, nullptr, &ContenedorLista<T> };
};
template <class T> struct Rasgos<std::optional<T>> {
    static constexpr Forma forma { Tipo::Anidado, &DescriptorDe<T>, nullptr,
        &ContenedorAnidado<T> };
};
template <> struct Rasgos<int> {
    static constexpr Forma forma { Tipo::Entero };
};
template <> struct Rasgos<QString> {
    static constexpr Forma forma { Tipo::Texto };
};
template <> struct Rasgos<bool> {
    static constexpr Forma forma { Tipo::Booleano };
};
template <> struct Rasgos<Decimal> {
    static constexpr Forma forma { Tipo::Decimal };
};
template <> struct Rasgos<QDateTime> {
    static constexpr Forma forma { Tipo::FechaHora };
};
template <> struct Rasgos<float> {
    static constexpr Forma forma { Tipo::Flotante };
};
template <> struct Rasgos<double> {
    static constexpr Forma forma { Tipo::Doble };
};
template <> struct Rasgos<QByteArray> {
    static constexpr Forma forma { Tipo::Bytes };
};
template <> struct Rasgos<Opaco> {
    static constexpr Forma forma { Tipo::Opaco };
};

template <class T> inline constexpr const Forma* FormaDe = &Rasgos<std::remove_cv_t<T>>::forma;

constexpr bool EsOpcional(Tipo tipo)
{
    return tipo == Tipo::Texto || tipo == Tipo::Bytes || tipo == Tipo::Opaco
        || tipo == Tipo::Anidado || tipo == Tipo::Lista;
}

// One member of class C: `Campo<C, &C::Precio>("Precio")`. Members of a base class are listed
// with the derived class as C.
template <class C, auto Ptr> Miembro Campo(const char* elemento)
{
    using T = std::remove_cvref_t<decltype(std::declval<C&>().*Ptr)>;
    return { elemento, FormaDe<T>, EsOpcional(FormaDe<T>->tipo),
        [](void* objeto) -> void* { return &(static_cast<C*>(objeto)->*Ptr); } };
}

// A value of any described type, for the serializer and the calls.
struct Ref {
    template <class T>
    requires(!std::is_same_v<std::remove_cv_t<T>, Ref>) Ref(T& valor)
        : forma(FormaDe<T>)
        , valor(&valor)
    {
    }
    Ref(const Forma* forma, void* valor)
        : forma(forma)
        , valor(valor)
    {
    }
    const Forma* forma;
    void* valor;
};

struct CRef {
    template <class T>
    requires(!std::is_same_v<std::remove_cv_t<T>, CRef>) CRef(const T& valor)
        : forma(FormaDe<T>)
        , valor(&valor)
    {
    }
    CRef(const Forma* forma, const void* valor)
        : forma(forma)
        , valor(valor)
    {
    }
    const Forma* forma;
    const void* valor;
};

}
