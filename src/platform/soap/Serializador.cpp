/*
 * Converts C++ values to XML and back by following class descriptors, with pugixml as the tree.
 * EscribirContenido and LeerContenido switch on a value's form and recurse through EscribirObjeto,
 * LeerObjeto and LeerLista for objects and lists. Whole documents go through LeerEnSitio, which
 * weighs the text against the reading budget, parses it and lends the root to a callback. NodoXml
 * handles own nothing and are good only while their document lives. A conversion error gathers the
 * path to its value on the way out, as the levels it passes add their steps.
 */
#include "platform/soap/Serializador.h"

#include "platform/soap/Ajustes.h"
#include "platform/soap/ErroresSoap.h"
#include "platform/soap/FilaPlana.h"
#include "platform/soap/Lexico.h"

#include <cstring>
#include <string_view>
#include <utility>

#include <pugixml.hpp>

namespace soap {

namespace {

    // Text content is kept inside its element instead of a node of its own: half the nodes
    // for the large lists, and child_value() reads it the same way. A text made only of
    // blanks is kept when it is the element's whole content ("   " is a value, not empty);
    // the indentation between elements is still dropped.
    constexpr unsigned OpcionesAnalisis
        = pugi::parse_default | pugi::parse_embed_pcdata | pugi::parse_ws_pcdata_single;

    pugi::xml_node Pugi(NodoXml nodo)
    {
        return pugi::xml_node(static_cast<pugi::xml_node_struct*>(nodo.interno));
    }

    NodoXml Nodo(pugi::xml_node nodo)
    {
        return NodoXml { nodo.internal_object() };
    }

    // Points into the same buffer, after the first colon: "soap:Body" gives "Body", and a name
    // without a colon comes back unchanged. The namespace is not looked at.
    const char* SinPrefijo(const char* nombre)
    {
        const char* dosPuntos = std::strchr(nombre, ':');
        return dosPuntos ? dosPuntos + 1 : nombre;
    }

    // pugixml hands its output over in blocks, so write appends. The array is held by reference
    // and must outlive the writer.
    class EscritorBytes : public pugi::xml_writer {
    public:
        explicit EscritorBytes(QByteArray& destino)
            : destino_(destino)
        {
        }
        void write(const void* datos, std::size_t tamano) override
        {
            destino_.append(static_cast<const char*>(datos), qsizetype(tamano));
        }

    private:
        QByteArray& destino_;
    };

    // Decides whether an optional member is written. Null and empty differ: an empty, non-null
    // text goes out as an element without text, a null one is left out. Lists and nested objects
    // need at least one element; numbers and dates always count as given.
    bool Especificado(const Forma& forma, const void* valor)
    {
        switch (forma.tipo) {
        case Tipo::Texto:
            return !static_cast<const QString*>(valor)->isNull();
        case Tipo::Bytes:
            return !static_cast<const QByteArray*>(valor)->isNull();
        case Tipo::Opaco:
            return !static_cast<const Opaco*>(valor)->xml.isNull();
        case Tipo::Anidado:
        case Tipo::Lista:
            return forma.contenedor->tamano(valor) > 0;
        default:
            return true;
        }
    }

    void EscribirObjeto(pugi::xml_node elemento, const Clase& clase, const void* objeto)
    {
        for (const Miembro& m : clase.miembros) {
            const void* valor = m.acceso(const_cast<void*>(objeto));
            if (m.opcional && !Especificado(*m.forma, valor))
                continue;
            // A member that is not optional gets its element even when its value is null or empty.
            EscribirContenido(Nodo(elemento.append_child(m.elemento)), CRef { m.forma, valor });
        }
    }

    const char* NombreEnumerado(const Enumeracion& e, int valor)
    {
        // The value is an index into the names: with three of them, 0 to 2 pass and -1 or 3
        // throws.
        if (valor < 0 || std::size_t(valor) >= e.valores.size())
            throw EConversion(
                QStringLiteral("%1 no es un valor de %2").arg(valor).arg(QLatin1String(e.nombre)));
        return e.valores[std::size_t(valor)];
    }

    // The position of the name is the value, so the table must follow the enumeration's numeric
    // order. The match is exact: letter case and surrounding blanks count.
    int ValorEnumerado(const Enumeracion& e, std::string_view nombre)
    {
        for (std::size_t i = 0; i < e.valores.size(); ++i)
            if (nombre == e.valores[i])
                return int(i);
        throw EConversion(QStringLiteral("'%1' no es un valor de %2")
                              .arg(TextoRecibido(nombre), QLatin1String(e.nombre)));
    }

    // A plain value (not a class, a list or free XML) from its text.
    void LeerSimple(const Forma& forma, void* p, const char* texto)
    {
        switch (forma.tipo) {
        case Tipo::Entero:
            *static_cast<int*>(p) = LeerEntero(texto);
            break;
        case Tipo::Texto:
            *static_cast<QString*>(p) = QString::fromUtf8(texto);
            break;
        case Tipo::Booleano:
            *static_cast<bool*>(p) = LeerBooleano(texto);
            break;
        case Tipo::Decimal:
            *static_cast<Decimal*>(p) = Decimal::DesdeTexto(std::string_view(texto));
            break;
        case Tipo::FechaHora:
            *static_cast<QDateTime*>(p) = LeerFechaHora(texto);
            break;
        case Tipo::Flotante:
            *static_cast<float*>(p) = LeerFlotante(texto);
            break;
        case Tipo::Doble:
            *static_cast<double*>(p) = LeerDoble(texto);
            break;
        case Tipo::Bytes:
            *static_cast<QByteArray*>(p) = LeerBytes(texto);
            break;
        case Tipo::Enumeracion:
            *static_cast<int*>(p) = ValorEnumerado(forma.enumeracion(), texto);
            break;
        default:
            // Forms with members, items or free XML need a node and cannot be read from a text.
            throw EConversion(QStringLiteral("no es un valor simple"));
        }
    }

    // Searches from just after the previous match and wraps round once, so elements in descriptor
    // order are found at the first comparison and others are still found. With 5 members and the
    // cursor at 3, the order is 3, 4, 0, 1, 2. A miss leaves the cursor where it was.
    const Miembro* Buscar(const Clase& clase, const char* nombre, std::size_t& cursor)
    {
        const std::size_t n = clase.miembros.size();
        for (std::size_t k = 0; k < n; ++k) {
            std::size_t i = cursor + k;
            if (i >= n)
                i -= n;
            if (std::strcmp(clase.miembros[i].elemento, nombre) == 0) {
                cursor = i + 1;
                return &clase.miembros[i];
            }
        }
        return nullptr;
    }

    [[noreturn]] void ConRuta(const char* elemento, const EConversion& e)
    {
        throw EConversion(QStringLiteral("<%1> %2").arg(QLatin1String(elemento), MensajeDe(e)));
    }

    // Absent members keep the value the object came with, and elements the class does not know are
    // skipped without an error.
    void LeerObjeto(pugi::xml_node elemento, const Clase& clase, void* objeto)
    {
        std::size_t cursor = 0;
        for (pugi::xml_node hijo = elemento.first_child(); hijo; hijo = hijo.next_sibling()) {
            if (hijo.type() != pugi::node_element)
                continue;
            const Miembro* m = Buscar(clase, SinPrefijo(hijo.name()), cursor);
            if (m == nullptr)
                continue;
            try {
                LeerContenido(Nodo(hijo), Ref { m->forma, m->acceso(objeto) });
            } catch (const EConversion& e) {
                ConRuta(m->elemento, e);
            }
        }
    }

    // The members of a plain item, from its record.
    void LeerPlana(const TFilaPlana& fila, const Clase& clase, void* objeto)
    {
        std::size_t cursor = 0;
        for (const TFilaPlana::Campo& campo : fila) {
            // The search comes before the null test so that a null field still moves the cursor
            // on. Its member keeps the value it had, as with a nil element in LeerContenido.
            const Miembro* m = Buscar(clase, campo.nombre.c_str(), cursor);
            if (m == nullptr || campo.nulo)
                continue;
            try {
                LeerSimple(*m->forma, m->acceso(objeto), campo.texto.c_str());
            } catch (const EConversion& e) {
                ConRuta(m->elemento, e);
            }
        }
    }

    // Goes over the children twice: the first pass counts the elements, so that the list can be
    // refused or its room reserved before an item is read.
    void LeerLista(pugi::xml_node elemento, const Forma& forma, void* lista)
    {
        const Clase& clase = forma.clase();
        std::size_t cantidad = 0;
        for (pugi::xml_node hijo = elemento.first_child(); hijo; hijo = hijo.next_sibling())
            cantidad += hijo.type() == pugi::node_element;
        // Short items of a large class would otherwise grow far past the reply's own cost.
        const qint64 bytes = qint64(cantidad) * qint64(forma.contenedor->bytesElemento);
        // Only the elements' own size is weighed: 100000 items of 800 bytes make 80000000 bytes.
        if (bytes > PresupuestoLectura())
            throw ERespuestaExcesiva(
                QStringLiteral("La lista de %1 elementos <%2> es demasiado grande para leerla")
                    .arg(cantidad)
                    .arg(QLatin1String(clase.nombre)));
        forma.contenedor->reservar(lista, cantidad);
        std::size_t indice = 0;
        for (pugi::xml_node hijo = elemento.first_child(); hijo; hijo = hijo.next_sibling())
            if (hijo.type() == pugi::node_element)
                LeerElementoLista(
                    ItemXml { Nodo(hijo) }, clase, forma.contenedor->agregar(lista), indice++);
    }

    QByteArray ContenidoXml(pugi::xml_node elemento)
    {
        // Text before the first child is embedded in the element itself, not among its children,
        // so it has to be taken first. The parser has already resolved its entities; without
        // escaping them again, a less-than sign in the text would turn into markup.
        QByteArray xml = QString::fromUtf8(elemento.value()).toHtmlEscaped().toUtf8();
        EscritorBytes escritor(xml);
        for (pugi::xml_node hijo = elemento.first_child(); hijo; hijo = hijo.next_sibling())
            hijo.print(escritor, "", pugi::format_raw);
        return xml;
    }

}

// Reads one item that comes either as a flat record (plana) or as a tree node (arbol), with the
// same checks for both. A null item is refused, unlike a null member, which just keeps its value.
void LeerElementoLista(const ItemXml& item, const Clase& clase, void* objeto, std::size_t indice)
{
    const std::string_view nombre = item.plana
        ? std::string_view(item.plana->Nombre())
        : std::string_view(SinPrefijo(Pugi(item.arbol).name()));
    if (nombre != clase.nombre)
        throw EConversion(QStringLiteral("se esperaba <%1> y llegó <%2>")
                              .arg(QLatin1String(clase.nombre), TextoRecibido(nombre)));
    if (item.plana ? item.plana->Nula() : EsNulo(item.arbol))
        throw EConversion(QStringLiteral("el elemento %1 de la lista es nulo").arg(indice));
    try {
        if (item.plana)
            LeerPlana(*item.plana, clase, objeto);
        else
            LeerObjeto(Pugi(item.arbol), clase, objeto);
    } catch (const EConversion& e) {
        // The index goes before the member's name: an error in the third item starts with [2],
        // then names the member.
        throw EConversion(QStringLiteral("[%1] %2").arg(indice).arg(MensajeDe(e)));
    }
}

void EscribirContenido(NodoXml nodo, CRef valor)
{
    pugi::xml_node elemento = Pugi(nodo);
    const Forma& forma = *valor.forma;
    const void* p = valor.valor;
    switch (forma.tipo) {
    case Tipo::Entero:
        elemento.text().set(TextoEntero(*static_cast<const int*>(p)).c_str());
        break;
    case Tipo::Texto:
        elemento.text().set(static_cast<const QString*>(p)->toUtf8().constData());
        break;
    case Tipo::Booleano:
        elemento.text().set(TextoBooleano(*static_cast<const bool*>(p)));
        break;
    case Tipo::Decimal:
        // Copied to a string because set needs a terminated text.
        elemento.text().set(std::string(static_cast<const Decimal*>(p)->Vista()).c_str());
        break;
    case Tipo::FechaHora:
        elemento.text().set(TextoFechaHora(*static_cast<const QDateTime*>(p)).c_str());
        break;
    case Tipo::Flotante:
        elemento.text().set(TextoFlotante(*static_cast<const float*>(p)).c_str());
        break;
    case Tipo::Doble:
        elemento.text().set(TextoDoble(*static_cast<const double*>(p)).c_str());
        break;
    case Tipo::Bytes:
        elemento.text().set(TextoBytes(*static_cast<const QByteArray*>(p)).constData());
        break;
    case Tipo::Enumeracion:
        elemento.text().set(NombreEnumerado(forma.enumeracion(), *static_cast<const int*>(p)));
        break;
    case Tipo::Opaco: {
        const QByteArray& xml = static_cast<const Opaco*>(p)->xml;
        // parse_fragment accepts text or several elements without a single root, as inner XML may
        // be. An empty value is not parsed and leaves the element empty.
        if (!xml.isEmpty()
            && !elemento.append_buffer(xml.constData(), std::size_t(xml.size()),
                pugi::parse_default | pugi::parse_fragment))
            throw EConversion(QStringLiteral("contenido XML opaco mal formado"));
        break;
    }
    case Tipo::Objeto:
        EscribirObjeto(elemento, forma.clase(), p);
        break;
    case Tipo::Anidado:
        // Only element 0 of the container is written; with none, the XML element stays without
        // children.
        if (forma.contenedor->tamano(p) > 0)
            EscribirObjeto(elemento, forma.clase(), forma.contenedor->elemento(p, 0));
        break;
    case Tipo::Lista: {
        // Items are named after their class, which is the name LeerElementoLista demands when
        // reading.
        const Clase& clase = forma.clase();
        for (std::size_t i = 0, n = forma.contenedor->tamano(p); i < n; ++i)
            EscribirObjeto(
                elemento.append_child(clase.nombre), clase, forma.contenedor->elemento(p, i));
        break;
    }
    }
}

void LeerContenido(NodoXml nodo, Ref valor)
{
    // A nil element leaves the value as the caller set it up.
    if (EsNulo(nodo))
        return;
    const pugi::xml_node elemento = Pugi(nodo);
    const Forma& forma = *valor.forma;
    void* p = valor.valor;
    switch (forma.tipo) {
    case Tipo::Opaco:
        static_cast<Opaco*>(p)->xml = ContenidoXml(elemento);
        break;
    case Tipo::Objeto:
        LeerObjeto(elemento, forma.clase(), p);
        break;
    case Tipo::Anidado:
        LeerObjeto(elemento, forma.clase(), forma.contenedor->agregar(p));
        break;
    case Tipo::Lista:
        LeerLista(elemento, forma, p);
        break;
    default:
        LeerSimple(forma, p, elemento.child_value());
        break;
    }
}

// Any prefix will do, but there must be one: xsi:nil counts, a bare nil does not. The value must
// be exactly "true" or "1". An empty handle has no attributes and gives false.
bool EsNulo(NodoXml nodo)
{
    for (pugi::xml_attribute a = Pugi(nodo).first_attribute(); a; a = a.next_attribute()) {
        const char* nombre = a.name();
        const char* local = SinPrefijo(nombre);
        const bool nil = local != nombre && std::strcmp(local, "nil") == 0;
        if (nil && (std::strcmp(a.value(), "true") == 0 || std::strcmp(a.value(), "1") == 0))
            return true;
    }
    return false;
}

QByteArray EscribirXml(const char* nombre, CRef valor)
{
    pugi::xml_document documento;
    EscribirContenido(Nodo(documento.append_child(nombre)), valor);
    QByteArray xml;
    EscritorBytes escritor(xml);
    // Without indentation or XML declaration, so the bytes can be placed inside another document.
    documento.save(escritor, "", pugi::format_raw | pugi::format_no_declaration);
    return xml;
}

void LeerXml(QByteArray xml, Ref valor)
{
    LeerDocumento(std::move(xml), [&](NodoXml raiz) { LeerContenido(raiz, valor); });
}

// Parsing rewrites the text in place. The array comes by value and data() detaches it, so copies
// that share its bytes are not changed, and it outlives the callback.
void LeerDocumento(QByteArray xml, const std::function<void(NodoXml)>& leer)
{
    LeerEnSitio(xml.data(), std::size_t(xml.size()), TCodificacion::Utf8, leer);
}

// Estimates the cost from a count of characters, without parsing. Closing tags and equals signs
// inside texts are counted too, which can only raise the figure.
qint64 CostoLectura(std::string_view xml, TCodificacion codificacion)
{
    qint64 nodos = 0;
    qint64 atributos = 0;
    for (const char c : xml) {
        nodos += c == '<';
        atributos += c == '=';
    }
    return CostoLectura(nodos, atributos, qint64(xml.size()), codificacion);
}

// Two '<', one '=' and 14 bytes of UTF-8 give 2 * 2 * 64 + 40 + 3 * 14 = 338 bytes; the same in
// Latin-1, at 5 a byte, gives 366.
qint64 CostoLectura(qint64 elementos, qint64 atributos, qint64 bytes, TCodificacion codificacion)
{
    // pugixml's node and attribute records on a 64-bit build.
    constexpr qint64 BytesNodo = 64;
    constexpr qint64 BytesAtributo = 40;
    const qint64 porByte = codificacion == TCodificacion::Latin1 ? 5 : 3;
    return 2 * elementos * BytesNodo + atributos * BytesAtributo + porByte * bytes;
}

// The cost is checked first, so an oversized text is refused before a tree is built. The tree
// points into the buffer, which must stay writable and alive until `leer` returns; the callback
// must not keep nodes, as the document ends with this call.
void LeerEnSitio(char* xml, std::size_t tamano, TCodificacion codificacion,
    const std::function<void(NodoXml)>& leer)
{
    const qint64 costo = CostoLectura(std::string_view(xml, tamano), codificacion);
    const qint64 presupuesto = PresupuestoLectura();
    if (costo > presupuesto)
        throw ERespuestaExcesiva(
            QStringLiteral("La respuesta es demasiado grande para leerla: tomaría %1 MB de "
                           "memoria y el máximo es de %2 MB")
                .arg(double(costo) / (1024 * 1024), 0, 'f', 1)
                .arg(double(presupuesto) / (1024 * 1024), 0, 'f', 1));
    pugi::xml_document documento;
    const pugi::xml_parse_result resultado
        = documento.load_buffer_inplace(xml, tamano, OpcionesAnalisis,
            codificacion == TCodificacion::Latin1 ? pugi::encoding_latin1 : pugi::encoding_utf8);
    if (!resultado || !documento.document_element())
        throw ERespuestaIlegible(QStringLiteral("El documento XML debe tener un elemento de nivel "
                                                "superior (%1, posición %2)")
                                     .arg(QLatin1String(resultado.description()))
                                     .arg(resultado.offset));
    leer(Nodo(documento.document_element()));
}

// Gives an empty handle when there is no element. pugixml treats an empty node as one without
// children, so lookups can be chained without a test between them.
NodoXml PrimerElemento(NodoXml padre)
{
    pugi::xml_node hijo = Pugi(padre).first_child();
    while (hijo && hijo.type() != pugi::node_element)
        hijo = hijo.next_sibling();
    return Nodo(hijo);
}

// Takes the first match among the direct children; deeper elements are not searched and the prefix
// plays no part.
NodoXml Elemento(NodoXml padre, const char* nombreLocal)
{
    for (pugi::xml_node hijo = Pugi(padre).first_child(); hijo; hijo = hijo.next_sibling())
        if (hijo.type() == pugi::node_element
            && std::strcmp(SinPrefijo(hijo.name()), nombreLocal) == 0)
            return Nodo(hijo);
    return {};
}

QString NombreLocal(NodoXml elemento)
{
    return QString::fromUtf8(SinPrefijo(Pugi(elemento).name()));
}

// Gives the element's own first text, not that of its descendants, and an empty string when it has
// none.
QString Texto(NodoXml elemento)
{
    return QString::fromUtf8(Pugi(elemento).child_value());
}

}
