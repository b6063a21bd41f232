/*
 * Describes the test classes to the SOAP layer by pairing each XML element name with a member
 * pointer. Each specialisation builds its descriptor once, on the first call, and returns a
 * reference that stays valid afterwards. Where a class carries a status, two trailing numbers give
 * the positions of the status and message fields in the list.
 */
#include "ClasesDePrueba.h"

using namespace prueba;
using soap::Campo;

template <> const soap::Enumeracion& soap::EnumeracionDe<Tono>()
{
    // The names follow the order of the enumerators, whose values start at 0.
    static const Enumeracion e { "Tono", { "Rojo", "Verde", "Token_Invalido" } };
    return e;
}

template <> const soap::Clase& soap::DescriptorDe<Hijo>()
{
    static const Clase c { "Hijo",
        { Campo<Hijo, &Hijo::Id>("Id"), Campo<Hijo, &Hijo::Nombre>("Nombre") } };
    return c;
}

template <> const soap::Clase& soap::DescriptorDe<Muestra>()
{
    using M = Muestra;
    // Two element names here differ only in the case of their first letter, so they must be told
    // apart by case.
    static const Clase c { "Muestra",
        {
            Campo<M, &M::IdRespuesta>("IdRespuesta"),
            Campo<M, &M::MensajeRespuesta>("MensajeRespuesta"),
            Campo<M, &M::Entero>("Entero"),
            Campo<M, &M::Texto>("Texto"),
            Campo<M, &M::Bandera>("Bandera"),
            Campo<M, &M::Importe>("Importe"),
            Campo<M, &M::Momento>("Momento"),
            Campo<M, &M::Flotante>("Flotante"),
            Campo<M, &M::Doble>("Doble"),
            Campo<M, &M::Foto>("Foto"),
            Campo<M, &M::Color>("Color"),
            Campo<M, &M::Libre>("Libre"),
            Campo<M, &M::Detalle>("Detalle"),
            Campo<M, &M::Hijos>("Hijos"),
            Campo<M, &M::precioProducto>("precioProducto"),
            Campo<M, &M::PrecioProducto_>("PrecioProducto"),
        },
        0, 1 };
    return c;
}

template <> const soap::Clase& soap::DescriptorDe<Producto>()
{
    using P = Producto;
    // Positions 0 and 1 make CIDProducto and Codigo double as status and message.
    static const Clase c { "Producto",
        { Campo<P, &P::CIDProducto>("CIDProducto"), Campo<P, &P::Codigo>("Codigo"),
            Campo<P, &P::Precio1>("Precio1") },
        0, 1 };
    return c;
}

template <> const soap::Clase& soap::DescriptorDe<MonedaConEstado>()
{
    using M = MonedaConEstado;
    // Inherited members are listed first, which puts the status at positions 2 and 3. Inserting a
    // field before them means changing both numbers.
    static const Clase c { "MonedaConEstado",
        { Campo<M, &M::IdMoneda>("IdMoneda"), Campo<M, &M::Clave>("Clave"),
            Campo<M, &M::IdRespuesta>("IdRespuesta"),
            Campo<M, &M::MensajeRespuesta>("MensajeRespuesta") },
        2, 3 };
    return c;
}

template <> const soap::Clase& soap::DescriptorDe<Tupla>()
{
    static const Clase c { "Tupla",
        { Campo<Tupla, &Tupla::Item1>("Item1"), Campo<Tupla, &Tupla::Item2>("Item2"),
            Campo<Tupla, &Tupla::Item3>("Item3") } };
    return c;
}
