/*
 * Drives libxml2's push parser over a SOAP reply and turns its events into units handed to the
 * caller. Agregar feeds small chunks; the C callbacks recover the Estado from the parser context
 * and run its methods inside Proteger, which stores an exception until the parser has returned.
 * Abrir follows the path Envelope, Body, response, result by depth and decides for each element
 * whether it belongs to the path, to a tree or to a list item, and Cerrar undoes that decision
 * from the stack. Terminar must follow the last Agregar, since it alone notices a truncated reply.
 */
#include "platform/soap/LectorSobre.h"

#include "platform/soap/Ajustes.h"
#include "platform/soap/ArbolSax.h"
#include "platform/soap/ErroresSoap.h"
#include "platform/soap/FilaPlana.h"

#include <libxml/parser.h>
#include <libxml/parserInternals.h>

#include <algorithm>
#include <cstring>
#include <exception>
#include <mutex>
#include <string_view>
#include <vector>

namespace soap {

namespace {

    // Bytes handed to the parser at once: what it holds unparsed stays near one markup.
    constexpr qsizetype Tramo = 4 << 10;

    QString Megas(qint64 bytes)
    {
        return QString::number(double(bytes) / (1024 * 1024), 'f', 1);
    }

    // Any prefix is accepted, but an unprefixed nil does not count. The value is delimited by two
    // pointers, not by a terminator.
    bool EsNil(const xmlChar** atributo)
    {
        const std::string_view valor(reinterpret_cast<const char*>(atributo[3]),
            std::size_t(atributo[4] - atributo[3]));
        return atributo[1] && VistaXml(atributo[0]) == "nil" && (valor == "true" || valor == "1");
    }

    // libxml2's global state must be set up before parsers run in several threads; call_once makes
    // concurrent first readers wait for it.
    void IniciarLibxml()
    {
        static std::once_flag una;
        std::call_once(una, [] { xmlInitParser(); });
    }

}

struct TLectorSobre::Estado {
    // Where each open element stands on the way to the result.
    struct Nivel {
        bool enRuta; // on the path to the list's items
        bool item; // the element is an item of the list
        TArbolSax* unidad; // the unit it is read into, if any
    };

    QByteArray respuesta;
    QByteArray resultado;
    bool lista;
    AlItem alItem;
    QByteArray miembro;
    qint64 presupuesto = PresupuestoLectura(); // what reading one unit may take

    xmlParserCtxtPtr contexto = nullptr;
    // The first exception raised in a callback. It may not unwind through libxml2's C frames, so
    // it is parked here and rethrown by Agregar or Terminar.
    std::exception_ptr error;
    TEstructuraSobre estructura;
    std::vector<Nivel> pila;
    qint64 pos = 0; // bytes handed to the parser
    qint64 texto = 0; // bytes of the current text node
    bool raiz = false;

    TArbolSax arbol; // the fault or the result read whole
    TArbolSax item; // the list item open
    bool enItem = false;
    bool plana = false; // items are read into `fila`, not built
    TFilaPlana fila;

    [[noreturn]] void Ilegible(const QString& detalle) const
    {
        throw ERespuestaIlegible(
            QStringLiteral("El documento XML debe tener un elemento de nivel superior (%1, posición %2)")
                .arg(detalle)
                .arg(pos));
    }

    [[noreturn]] static void Excesiva(const QString& detalle)
    {
        throw ERespuestaExcesiva(
            QStringLiteral("La respuesta es demasiado grande para leerla: %1").arg(detalle));
    }

    // The item comes first because a tuple's result tree is still open around its rows, and their
    // content must not go into that tree.
    TArbolSax* Unidad() { return enItem ? &item : arbol.Abierto() ? &arbol : nullptr; }

    // Envelope is at level 0, Body at 1, the response at 2 and the result at 3, so items are at 4,
    // or at 5 when a member element wraps them.
    std::size_t NivelItems() const { return miembro.isEmpty() ? 4 : 5; }
    // How deep inside the open item an element at `nivel` is (the item at 0).
    int EnItem(std::size_t nivel) const { return int(nivel) - int(NivelItems()); }

    // Runs a callback's work; an exception stops the parser and waits for Agregar.
    template <class F> void Proteger(F&& trabajo)
    {
        // Events that still arrive after a failure are ignored, so the first exception is the one
        // reported and the half-updated state is not touched again.
        if (error)
            return;
        try {
            trabajo();
        } catch (...) {
            error = std::current_exception();
            xmlStopParser(contexto);
        }
    }

    void Documento();
    void Abrir(std::string_view local, std::string_view prefijo, int espacios,
        const xmlChar** nombresEspacios, int atributos, const xmlChar** valores);
    void Cerrar();
    void Texto(const char* texto, int largo);
    void Revisar() const;
    void RevisarPendiente() const;
    void Fallar();
};

namespace {

    TLectorSobre::Estado& De(void* datos)
    {
        // The context is its own user data because the constructor passes none to libxml2, and its
        // _private field points to the Estado.
        return *static_cast<TLectorSobre::Estado*>(static_cast<xmlParserCtxtPtr>(datos)->_private);
    }

    void AlIniciarDocumento(void* datos)
    {
        TLectorSobre::Estado& e = De(datos);
        e.Proteger([&] { e.Documento(); });
    }

    void AlAbrir(void* datos, const xmlChar* local, const xmlChar* prefijo, const xmlChar*,
        int espacios, const xmlChar** nombresEspacios, int atributos, int,
        const xmlChar** valores)
    {
        TLectorSobre::Estado& e = De(datos);
        e.Proteger([&] {
            e.Abrir(VistaXml(local), VistaXml(prefijo), espacios, nombresEspacios, atributos, valores);
        });
    }

    void AlCerrar(void* datos, const xmlChar*, const xmlChar*, const xmlChar*)
    {
        TLectorSobre::Estado& e = De(datos);
        e.Proteger([&] { e.Cerrar(); });
    }

    void AlTexto(void* datos, const xmlChar* texto, int largo)
    {
        TLectorSobre::Estado& e = De(datos);
        e.Proteger([&] { e.Texto(reinterpret_cast<const char*>(texto), largo); });
    }

    // Both subset callbacks lead here, so a document type declaration makes the reply unreadable.
    void AlDeclararTipo(void* datos, const xmlChar*, const xmlChar*, const xmlChar*)
    {
        TLectorSobre::Estado& e = De(datos);
        e.Proteger([&] { e.Ilegible(QStringLiteral("declaración <!...> no admitida")); });
    }

    // Only the five predefined entities exist: nothing is declared, loaded or expanded.
    xmlEntityPtr AlBuscarEntidad(void*, const xmlChar* nombre)
    {
        return xmlGetPredefinedEntity(nombre);
    }

    // Errors are read from the context once the chunk is parsed; nothing is printed.
    void AlError(void*, xmlErrorPtr) { }

    xmlSAXHandler Manejador()
    {
        // Handlers left null are skipped by libxml2, so comments and processing instructions
        // produce no event. With cdataBlock null, CDATA content arrives through characters like
        // ordinary text.
        xmlSAXHandler m;
        std::memset(&m, 0, sizeof m);
        // Without this mark libxml2 would not use the namespace-aware element callbacks or serror.
        m.initialized = XML_SAX2_MAGIC;
        m.startDocument = AlIniciarDocumento;
        m.startElementNs = AlAbrir;
        m.endElementNs = AlCerrar;
        m.characters = AlTexto;
        m.ignorableWhitespace = AlTexto;
        m.internalSubset = AlDeclararTipo;
        m.externalSubset = AlDeclararTipo;
        m.getEntity = AlBuscarEntidad;
        m.getParameterEntity = AlBuscarEntidad;
        m.serror = AlError;
        return m;
    }

}

// The declaration has been read: UTF-8, or ISO-8859-1 when it says so.
void TLectorSobre::Estado::Documento()
{
    const std::string_view declarada = VistaXml(contexto->encoding);
    const QByteArray nombre = QByteArray(declarada.data(), qsizetype(declarada.size())).toLower();
    // An encoder on the input means libxml2 is converting from another encoding. A reply with a
    // UTF-16 byte order mark and no declared name is caught this way and reported as utf-16.
    const bool convertida = contexto->input && contexto->input->buf && contexto->input->buf->encoder;
    if (nombre == "iso-8859-1" || nombre == "latin1")
        return;
    if (!convertida && (nombre.isEmpty() || nombre == "utf-8" || nombre == "utf8"))
        return;
    Ilegible(QStringLiteral("codificación %1 no admitida")
                 .arg(nombre.isEmpty() ? QStringLiteral("utf-16")
                                       : TextoRecibido(std::string_view(nombre.constData()))));
}

void TLectorSobre::Estado::Abrir(std::string_view local, std::string_view prefijo, int espacios,
    const xmlChar** nombresEspacios, int atributos, const xmlChar** valores)
{
    // Namespace declarations count towards the cap too, and the check comes before any of them is
    // copied into a tree.
    if (atributos + espacios > AtributosMaximos)
        Excesiva(QStringLiteral("un elemento trae más de %1 atributos").arg(AtributosMaximos));
    // The stack does not yet hold this element, so its size is the element's own level; with 64
    // elements open, the next one is refused.
    const std::size_t nivel = pila.size();
    if (nivel >= std::size_t(ProfundidadMaxima))
        Excesiva(QStringLiteral("anida más de %1 elementos").arg(ProfundidadMaxima));
    bool nulo = false;
    for (int i = 0; i < atributos; ++i)
        nulo = nulo || EsNil(valores + 5 * i);
    // Depth alone is not enough: an element with the right name under a sibling that is off the
    // path must not match.
    const bool padre = nivel == 0 || pila.back().enRuta;
    Nivel n { false, false, nullptr };
    bool abrirArbol = false;
    if (nivel == 0) {
        if (local != "Envelope")
            throw ERespuestaIlegible(QStringLiteral("El documento XML debe tener un elemento de "
                                                    "nivel superior Envelope; llegó <%1>")
                                         .arg(TextoRecibido(local)));
        raiz = n.enRuta = true;
    } else if (nivel == 1 && padre && local == "Body" && !estructura.cuerpo) {
        // Only the first Body is followed, because cuerpo is already set when another one arrives.
        estructura.cuerpo = n.enRuta = true;
    } else if (nivel == 2 && padre && estructura.principal.isEmpty()) {
        // The first element of the Body is recorded whatever its name, so the caller can see an
        // unexpected one. The path goes on only through the expected response, while a Fault is
        // built as a tree.
        estructura.principal = QString::fromUtf8(local.data(), qsizetype(local.size()));
        n.enRuta = local == std::string_view(respuesta);
        abrirArbol = local == "Fault";
    } else if (nivel == 3 && padre && local == std::string_view(resultado)
        && !estructura.resultado) {
        estructura.resultado = true;
        estructura.resultadoNulo = nulo;
        const bool tupla = !miembro.isEmpty();
        // A list or tuple result stays on the path so its items are found, unless it is nil. A
        // tuple read without lista also opens the tree, which collects its other members; a plain
        // list opens none.
        n.enRuta = (lista || tupla) && !nulo;
        abrirArbol = !lista;
    } else if (nivel == 4 && padre && !miembro.isEmpty() && local == std::string_view(miembro)) {
        // Being on the path without opening a tree leaves the member element out of the result's
        // tree, so its rows never accumulate there.
        n.enRuta = true;
    } else if (nivel == NivelItems() && padre) {
        // Items are recognised by position alone; their local name is not checked.
        n.item = true;
    }
    if (n.item) {
        enItem = true;
        // The item is opened in flat mode too and keeps receiving events through its unit, so
        // Revisar weighs its cost in both modes.
        item.Abrir(!plana);
        if (plana)
            fila.Abrir(local, TFilaPlana::Nulo(espacios, nombresEspacios, atributos, valores));
    } else if (enItem && plana) {
        fila.Elemento(EnItem(nivel), local,
            TFilaPlana::Nulo(espacios, nombresEspacios, atributos, valores));
    } else if (abrirArbol) {
        arbol.Abrir(true);
    }
    // A newly opened tree takes its own root even when that element is on the path. Other path
    // elements belong to no unit, and the rest go to the open item or tree, or nowhere.
    n.unidad = abrirArbol ? &arbol : n.enRuta ? nullptr : Unidad();
    if (n.unidad)
        n.unidad->Elemento(local, prefijo, espacios, nombresEspacios, atributos, valores);
    // The count restarts at each tag only, so pieces of text delivered separately between two tags
    // add up against TextoMaximo.
    texto = 0;
    pila.push_back(n);
    Revisar();
}

void TLectorSobre::Estado::Cerrar()
{
    // Popping first makes the stack size equal to the closed element's level, the same number
    // Abrir used for it.
    const Nivel n = pila.back();
    pila.pop_back();
    texto = 0;
    if (n.unidad)
        n.unidad->Cerrar();
    if (enItem && plana && !n.item)
        fila.Cerrar(EnItem(pila.size()));
    if (!n.item)
        return;
    enItem = false;
    // Items are counted even when nobody receives them, and the first gets index 0.
    const std::size_t indice = estructura.items++;
    if (alItem && plana)
        alItem(ItemXml { {}, &fila }, indice);
    else if (alItem && item.Construido())
        alItem(ItemXml { item.Raiz() }, indice);
    // The tree is emptied after the callback, so memory holds one item at a time and nodes of it
    // must not be kept.
    item.Vaciar();
}

void TLectorSobre::Estado::Texto(const char* datos, int largo)
{
    // The cap is tested before the piece is appended, and it applies to text outside any unit as
    // well.
    texto += largo;
    if (texto > TextoMaximo)
        Excesiva(QStringLiteral("un texto pasa de %1 MB").arg(Megas(TextoMaximo)));
    if (!pila.empty() && pila.back().unidad)
        pila.back().unidad->Texto(datos, largo);
    // The innermost open element is the top of the stack, at level size - 1; enItem guarantees
    // that the stack is not empty.
    if (enItem && plana)
        fila.Texto(EnItem(pila.size() - 1), datos, largo);
    Revisar();
}

// The unit being read may not pass the reading budget.
void TLectorSobre::Estado::Revisar() const
{
    // A tuple's tree and its current row can be open together; each is compared with the budget on
    // its own, not their sum.
    for (const TArbolSax* unidad : { &arbol, &item })
        if (unidad->Abierto() && unidad->Costo() > presupuesto)
            Excesiva(QStringLiteral("leer el elemento <%1> tomaría más de %2 MB de memoria")
                         .arg(TextoRecibido(unidad->Nombre()), Megas(presupuesto)));
}

// What the parser holds unparsed is one markup waiting for its end: a tag or an instruction
// may not pass EtiquetaMaxima. A comment or CDATA section is held whole by the parser until its
// end, up to its own lookup limit (XML_MAX_LOOKUP_LIMIT, about 10 MB).
void TLectorSobre::Estado::RevisarPendiente() const
{
    const xmlParserInputPtr entrada = contexto->input;
    if (!entrada || entrada->end - entrada->cur <= EtiquetaMaxima)
        return;
    const std::string_view pendiente(
        reinterpret_cast<const char*>(entrada->cur), std::size_t(entrada->end - entrada->cur));
    // Inside a CDATA section the opening mark may already be consumed, so the parser's state is
    // consulted besides the pending bytes.
    const bool seccion = contexto->instate == XML_PARSER_CDATA_SECTION
        || pendiente.starts_with("<!--") || pendiente.starts_with("<![CDATA[");
    if (!seccion)
        Excesiva(QStringLiteral("una etiqueta pasa de %1 KB").arg(EtiquetaMaxima / 1024));
}

// The parser stopped on its own: the reply is not well formed.
void TLectorSobre::Estado::Fallar()
{
    // Specific causes are tried first, and the parser's own message is the last resort. Both
    // Excesiva and Ilegible throw, so this never returns.
    const xmlError* e = xmlCtxtGetLastError(contexto);
    const QString mensaje = e && e->message
        ? TextoRedParaLog(QString::fromUtf8(e->message).trimmed())
        : QStringLiteral("XML mal formado");
    // libxml2 uses the internal error code for other failures too, so the wording of the message
    // tells them apart; a library update that rewords it would turn this case into a plain
    // unreadable reply.
    if (e && e->code == XML_ERR_INTERNAL_ERROR && mensaje.contains(u"Huge input lookup"))
        Excesiva(QStringLiteral("un comentario o una sección CDATA pasa de %1 MB")
                     .arg(Megas(XML_MAX_LOOKUP_LIMIT)));
    if (e && e->code == XML_ERR_RESERVED_XML_NAME)
        Ilegible(QStringLiteral("declaración XML fuera del principio"));
    if (e && (e->code == XML_ERR_INVALID_CHAR || e->code == XML_ERR_INVALID_ENCODING)
        && mensaje.contains(u"UTF-8"))
        Ilegible(QStringLiteral("texto que no es UTF-8"));
    Ilegible(mensaje);
}

TLectorSobre::TLectorSobre(QByteArray respuesta, QByteArray resultado, bool lista,
    AlItem alItem, QByteArray miembro, const Clase* clase)
    : estado_(std::make_unique<Estado>())
{
    IniciarLibxml();
    Estado& e = *estado_;
    e.respuesta = std::move(respuesta);
    e.resultado = std::move(resultado);
    e.lista = lista;
    e.alItem = std::move(alItem);
    e.miembro = std::move(miembro);
    // Flat reading needs a class whose members all qualify; without a class, items are built as
    // trees.
    e.plana = clase && TFilaPlana::Admite(*clase);
    xmlSAXHandler manejador = Manejador();
    // libxml2 copies the handler table, so a local one is enough. No bytes are passed here, so no
    // callback can run before _private is set below.
    e.contexto = xmlCreatePushParserCtxt(&manejador, nullptr, nullptr, 0, nullptr);
    if (!e.contexto)
        throw std::bad_alloc();
    e.contexto->_private = &e;
    // Network access is off. XML_PARSE_HUGE is not given, so libxml2's built-in limits stay in
    // force under the caps of this reader.
    xmlCtxtUseOptions(e.contexto, XML_PARSE_NONET | XML_PARSE_NOCDATA);
    e.contexto->replaceEntities = 0;
}

TLectorSobre::~TLectorSobre()
{
    // The context goes first, while the Estado it points to is still alive.
    xmlFreeParserCtxt(estado_->contexto);
}

void TLectorSobre::Agregar(const char* datos, qsizetype tamano)
{
    Estado& e = *estado_;
    for (qsizetype hecho = 0; hecho < tamano;) {
        // 10000 bytes go in as 4096, 4096 and 1808. The caps on pending markup are checked between
        // chunks, so a larger chunk would let more pile up before a refusal.
        const qsizetype parte = std::min(Tramo, tamano - hecho);
        // Error messages quote this count, which is the end of the chunk being parsed and not the
        // exact place of the error.
        e.pos += parte;
        const int codigo = xmlParseChunk(e.contexto, datos + hecho, int(parte), 0);
        hecho += parte;
        // A stored exception goes first: stopping the parser also leaves it in an error state, and
        // Fallar would hide the real cause.
        if (e.error)
            std::rethrow_exception(e.error);
        if (codigo != 0 || !e.contexto->wellFormed)
            e.Fallar();
        e.RevisarPendiente();
    }
}

const TEstructuraSobre& TLectorSobre::Terminar()
{
    Estado& e = *estado_;
    const int codigo = xmlParseChunk(e.contexto, nullptr, 0, 1);
    if (e.error)
        std::rethrow_exception(e.error);
    // Tested before Fallar so that a reply cut short, or an empty one, is reported as incomplete
    // rather than with the parser's message.
    if (!e.raiz || !e.pila.empty())
        e.Ilegible(QStringLiteral("documento incompleto"));
    if (codigo != 0 || !e.contexto->wellFormed)
        e.Fallar();
    return e.estructura;
}

NodoXml TLectorSobre::Fallo() const
{
    // The fault and the result share one tree, and the name of the Body's first element tells
    // which of them it holds.
    return estado_->estructura.principal == u"Fault" ? estado_->arbol.Raiz() : NodoXml {};
}

NodoXml TLectorSobre::Resultado() const
{
    return estado_->estructura.principal == u"Fault" ? NodoXml {} : estado_->arbol.Raiz();
}

}
