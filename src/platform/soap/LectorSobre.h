#pragma once

#include "platform/soap/Serializador.h"

#include <QByteArray>
#include <QString>

#include <functional>
#include <memory>

// One pass over a SOAP reply as its bytes arrive, by libxml2's push parser: checks that it is
// well formed in one encoding, refuses a reply that crosses a cap, and builds the units the
// reading needs (a list's item, a single result, a fault) one at a time as small trees. Nothing
// else of the reply is kept. Every reply is read through it.
namespace soap {

// Caps far above what the central services send.
inline constexpr int ProfundidadMaxima = 64; // open elements
inline constexpr int AtributosMaximos = 64; // attributes of one element
inline constexpr qint64 TextoMaximo = qint64(16) << 20; // bytes of one text node or CDATA
inline constexpr qint64 EtiquetaMaxima = qint64(64) << 10; // bytes of one tag, comment or instruction

// What the pass found on the way to the result.
struct TEstructuraSobre {
    bool cuerpo = false; // <Body> under <Envelope>
    QString principal; // local name of the Body's first element; empty when none
    bool resultado = false; // the result element under the expected <...Response>
    bool resultadoNulo = false;
    std::size_t items = 0; // elements of a list result
};

class TLectorSobre {
public:
    // Hands an item of a list, by its place in the list, as it closes; the item is valid during
    // the call only.
    using AlItem = std::function<void(const ItemXml& item, std::size_t indice)>;

    // `respuesta` and `resultado` are the local names of <...Response> and <...Result>. A list
    // result hands each of its elements to `alItem` as it closes; otherwise the result element
    // (or the fault) is the unit built. With a `miembro`, the list is that child of the result
    // (a tuple's rows) and the result is built without it. A unit whose reading would cost more
    // than PresupuestoLectura() (CostoLectura) is refused. Items of `clase` whose members are all
    // plain values are read into a record of their texts (TFilaPlana) rather than a tree.
    TLectorSobre(QByteArray respuesta, QByteArray resultado, bool lista, AlItem alItem = {},
        QByteArray miembro = {}, const Clase* clase = nullptr);
    ~TLectorSobre();
    TLectorSobre(const TLectorSobre&) = delete;
    TLectorSobre& operator=(const TLectorSobre&) = delete;

    // The next bytes. Throws ERespuestaIlegible for malformed XML or another encoding, and
    // ERespuestaExcesiva when a cap is crossed; the exception of an `alItem` passes through.
    void Agregar(const char* datos, qsizetype tamano);
    // The end of the reply: throws ERespuestaIlegible when it is unfinished.
    const TEstructuraSobre& Terminar();

    // The fault element, the result element (without its list member) when read whole: null
    // when the reply has none. Valid while the reader lives.
    NodoXml Fallo() const;
    NodoXml Resultado() const;

    struct Estado;

private:
    std::unique_ptr<Estado> estado_;
};

}
