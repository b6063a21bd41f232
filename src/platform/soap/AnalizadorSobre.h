#pragma once

#include "platform/soap/Serializador.h"

#include <QByteArray>
#include <QString>

#include <functional>
#include <string>
#include <vector>

// One pass over a SOAP reply as its bytes arrive: checks that it is well formed in one encoding,
// finds the elements the reading needs and refuses a reply that crosses a cap, holding nothing
// but an unfinished tag and the open elements' names. Every reply is read through it.
namespace soap {

// Caps far above what the central services send.
inline constexpr std::size_t ProfundidadMaxima = 64; // open elements
inline constexpr int AtributosMaximos = 64; // attributes of one element
inline constexpr qint64 TextoMaximo = qint64(16) << 20; // bytes of one text node or CDATA
inline constexpr qint64 EtiquetaMaxima = qint64(64) << 10; // bytes of one tag or instruction

// Bytes [inicio, fin) of the reply.
struct TRango {
    qsizetype inicio = -1;
    qsizetype fin = -1;
};

// What the pass found on the way to the result.
struct TEstructuraSobre {
    TCodificacion codificacion = TCodificacion::Utf8;
    bool cuerpo = false; // <Body> under <Envelope>
    QString principal; // local name of the Body's first element; empty when none
    TRango rangoPrincipal;
    bool resultado = false; // the result element under the expected <...Response>
    bool resultadoNulo = false;
    TRango rangoResultado;
    std::size_t items = 0; // elements of a list result
    TRango rangoMiembro; // the list member of a result class, when the analysis looks for one
};

class TAnalizadorSobre {
public:
    // `respuesta` and `resultado` are the local names of <...Response> and <...Result>. A list
    // result hands each of its elements to `alItem` (which may be empty) as it closes; its
    // elements are the units held whole, otherwise the result element (or the fault) is. A unit
    // whose reading would cost more than PresupuestoLectura() (CostoLectura) is refused. With a
    // `miembro`, the list is that child of the result (a tuple's rows): its elements are the
    // items, and each other child of the result is a unit held whole.
    TAnalizadorSobre(QByteArray respuesta, QByteArray resultado, bool lista,
        std::function<void(TRango)> alItem = {}, QByteArray miembro = {});

    // The next bytes. Throws ERespuestaIlegible for malformed XML or another encoding, and
    // ERespuestaExcesiva when a cap is crossed.
    void Agregar(const char* datos, qsizetype tamano);
    // The end of the reply: throws ERespuestaIlegible when it is unfinished.
    const TEstructuraSobre& Terminar();

private:
    enum class Modo { Texto, Marca, Comentario, CData };
    struct Nivel {
        std::size_t inicio; // of its name in nombres_
        std::size_t largo;
        bool enRuta;
    };

    qsizetype LeerTexto(const char* p, qsizetype n);
    qsizetype LeerMarca(const char* p, qsizetype n);
    qsizetype LeerTerminador(const char* p, qsizetype n, const char* fin);
    void Decidir();
    void CerrarMarca();
    void Instruccion();
    void Abrir();
    bool AbrirBajoResultado(std::size_t nivel, std::string_view local);
    void Cerrar();
    std::size_t NivelItems() const { return miembro_.isEmpty() ? 4 : 5; }
    void Validar(const char* p, qsizetype n);
    void Vigilar();
    [[noreturn]] void Ilegible(const QString& detalle) const;
    [[noreturn]] void Excesiva(const QString& detalle) const;

    QByteArray respuesta_;
    QByteArray resultado_;
    bool lista_;
    std::function<void(TRango)> alItem_;
    QByteArray miembro_;
    qint64 presupuesto_; // what reading one unit held whole may take (PresupuestoLectura)

    TEstructuraSobre estructura_;
    Modo modo_ = Modo::Texto;
    qsizetype pos_ = 0; // bytes read so far
    std::string marca_; // the unfinished tag or instruction, from its '<'
    qsizetype inicioMarca_ = 0;
    char comilla_ = 0; // open quote inside the tag
    int coincide_ = 0; // characters of a comment's or CDATA's end matched
    qint64 texto_ = 0; // bytes of the current text node
    bool raiz_ = false; // the document element was opened
    bool primeraMarca_ = true;
    std::vector<Nivel> pila_;
    std::string nombres_; // the open elements' names, one after another
    // The unit held whole that is open: its depth (or -1), start, name, and the elements and
    // attributes in it so far.
    int vigilado_ = -1;
    qsizetype inicioVigilado_ = 0;
    std::string nombreVigilado_;
    qint64 nodosVigilado_ = 0;
    qint64 atributosVigilado_ = 0;
    // The units closed beside a list member, read whole together: their elements, attributes
    // and bytes.
    qint64 nodosJunto_ = 0;
    qint64 atributosJunto_ = 0;
    qint64 bytesJunto_ = 0;
    // UTF-8 sequence in progress: continuation bytes still due and the range of the next one.
    int faltan_ = 0;
    unsigned char minimo_ = 0x80, maximo_ = 0xBF;
};

}
