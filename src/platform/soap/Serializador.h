#pragma once

#include "platform/soap/Descriptor.h"

#include <functional>
#include <string_view>

#include <QByteArray>
#include <QString>

// The one serializer of the data classes and values described in Descriptor.h.
//
// Reading matches local element names (any namespace prefix dropped) with their letter case,
// takes the members in any order, skips unknown elements and treats xsi:nil="true" as absent.
// A list item must be an element named after the item class and cannot be nil. A value that
// does not read as its type throws EConversion naming the element path.
namespace soap {

// The one decoding of a reply, from its declaration: UTF-8 when it declares none.
enum class TCodificacion { Utf8, Latin1 };

// An element of a document the SOAP layer is reading or writing; opaque outside its sources.
struct NodoXml {
    void* interno = nullptr;
};

// Writes the value as the content of `elemento` (text, or child elements of a class).
void EscribirContenido(NodoXml elemento, CRef valor);

// Reads the content of `elemento` into the value; a nil element leaves the value untouched.
void LeerContenido(NodoXml elemento, Ref valor);

bool EsNulo(NodoXml elemento);

class TFilaPlana;

// A list item as the reading hands it over: a small tree, or the record of a plain item.
struct ItemXml {
    NodoXml arbol;
    const TFilaPlana* plana = nullptr;
};

// Reads item `indice` of a list (an element named after `clase`, not nil) into `objeto`.
void LeerElementoLista(const ItemXml& item, const Clase& clase, void* objeto, std::size_t indice);

// A standalone element `<nombre>...</nombre>` holding the value, without XML declaration.
QByteArray EscribirXml(const char* nombre, CRef valor);

// Reads the document element of `xml` into the value. Malformed XML throws ERespuestaIlegible.
void LeerXml(QByteArray xml, Ref valor);

// Parses `xml` (UTF-8) and hands its document element to `leer` (valid during the call only).
// Empty or malformed XML throws ERespuestaIlegible, whose text says "elemento de nivel superior".
// The document is parsed inside `xml` itself: a body moved in is never copied.
void LeerDocumento(QByteArray xml, const std::function<void(NodoXml)>& leer);

// As LeerDocumento, on `tamano` bytes at `xml` in `codificacion` that the parse may overwrite.
// A document whose CostoLectura passes PresupuestoLectura() throws ERespuestaExcesiva before
// it is parsed.
void LeerEnSitio(char* xml, std::size_t tamano, TCodificacion codificacion,
    const std::function<void(NodoXml)>& leer);

// An upper bound of the memory that reading `xml` takes: two parsed nodes (an element and the
// text after it) for every '<', an attribute for every '=', and for every byte its copy, two
// bytes of UTF-16 text and, from ISO-8859-1, two more of its conversion to UTF-8.
qint64 CostoLectura(std::string_view xml, TCodificacion codificacion = TCodificacion::Utf8);
// The same from the counts of elements ('<') and attributes ('=') and the length in bytes.
qint64 CostoLectura(qint64 elementos, qint64 atributos, qint64 bytes, TCodificacion codificacion);

// Navigation for the envelope: a null NodoXml (interno nullptr) when there is no such element.
NodoXml PrimerElemento(NodoXml padre);
NodoXml Elemento(NodoXml padre, const char* nombreLocal);
QString NombreLocal(NodoXml elemento);
QString Texto(NodoXml elemento);

}
