/*
 * Scans a SOAP reply as its bytes arrive and notes where the parts of interest lie, building no
 * tree. Agregar takes the chunks in order, cut anywhere, and hands them to the reader for the
 * current mode (text, tag, comment or CDATA); a finished tag goes through CerrarMarca to Abrir,
 * Cerrar or Instruccion. Those keep the stack of open elements and the unit under watch, whose
 * reading cost Vigilar holds within the budget. Input that is refused ends in an exception, and
 * Terminar must follow the last chunk to detect a reply that stopped early.
 */
#include "platform/soap/AnalizadorSobre.h"

#include "platform/soap/Ajustes.h"
#include "platform/soap/ErroresSoap.h"

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <string_view>
#include <utility>

namespace soap {

namespace {

    constexpr std::string_view AperturaComentario = "<!--";
    constexpr std::string_view AperturaCData = "<![CDATA[";

    bool EsBlanco(char c)
    {
        return c == ' ' || c == '\t' || c == '\r' || c == '\n';
    }

    std::string_view Local(std::string_view nombre)
    {
        const std::size_t dosPuntos = nombre.find(':');
        return dosPuntos == std::string_view::npos ? nombre : nombre.substr(dosPuntos + 1);
    }

    QString Cadena(std::string_view texto)
    {
        return QString::fromUtf8(texto.data(), qsizetype(texto.size()));
    }

    QString Megas(qint64 bytes)
    {
        return QString::number(double(bytes) / (1024 * 1024), 'f', 1);
    }

    QByteArray Minusculas(std::string_view texto)
    {
        return QByteArray(texto.data(), qsizetype(texto.size())).toLower();
    }

    // One attribute of a start tag, read from `i` on; false at the tag's end.
    struct Atributo {
        std::string_view nombre;
        std::string_view valor;
    };

    // Returns false in two cases: at the end of the tag, with `valido` untouched, and at a
    // malformed attribute, with `valido` set to false. Callers must therefore check `valido` after
    // a false. On true, `i` stands after the closing quote.
    bool SiguienteAtributo(std::string_view marca, std::size_t& i, Atributo& a, bool& valido)
    {
        while (i < marca.size() && EsBlanco(marca[i]))
            ++i;
        if (i >= marca.size() || marca[i] == '/' || marca[i] == '>')
            return false;
        const std::size_t inicio = i;
        while (i < marca.size() && !EsBlanco(marca[i]) && marca[i] != '=' && marca[i] != '>')
            ++i;
        a.nombre = marca.substr(inicio, i - inicio);
        while (i < marca.size() && EsBlanco(marca[i]))
            ++i;
        if (i >= marca.size() || marca[i] != '=')
            return valido = false;
        ++i;
        while (i < marca.size() && EsBlanco(marca[i]))
            ++i;
        if (i >= marca.size() || (marca[i] != '"' && marca[i] != '\''))
            return valido = false;
        const std::size_t fin = marca.find(marca[i], i + 1);
        if (fin == std::string_view::npos)
            return valido = false;
        a.valor = marca.substr(i + 1, fin - i - 1);
        i = fin + 1;
        return true;
    }

    bool EsNil(const Atributo& a)
    {
        // Any prefix is accepted ("xsi:nil", "i:nil"), but a plain "nil" without one does not
        // count.
        return a.nombre.find(':') != std::string_view::npos && Local(a.nombre) == "nil"
            && (a.valor == "true" || a.valor == "1");
    }

}

TAnalizadorSobre::TAnalizadorSobre(QByteArray respuesta, QByteArray resultado, bool lista,
    std::function<void(TRango)> alItem, QByteArray miembro)
    : respuesta_(std::move(respuesta))
    , resultado_(std::move(resultado))
    , lista_(lista)
    , alItem_(std::move(alItem))
    , miembro_(std::move(miembro))
    , presupuesto_(PresupuestoLectura())
{
}

void TAnalizadorSobre::Agregar(const char* datos, qsizetype tamano)
{
    qsizetype i = 0;
    // Each reader returns how many bytes it used, at least one, and may change the mode; what it
    // left is offered to the reader of the new mode.
    while (i < tamano) {
        switch (modo_) {
        case Modo::Texto:
            i += LeerTexto(datos + i, tamano - i);
            break;
        case Modo::Marca:
            i += LeerMarca(datos + i, tamano - i);
            break;
        case Modo::Comentario:
            i += LeerTerminador(datos + i, tamano - i, "-->");
            break;
        case Modo::CData:
            i += LeerTerminador(datos + i, tamano - i, "]]>");
            break;
        }
    }
}

const TEstructuraSobre& TAnalizadorSobre::Terminar()
{
    // Besides open elements and a missing root, this catches a reply cut inside a tag, comment or
    // CDATA section and one cut inside a UTF-8 character (faltan_ > 0).
    if (modo_ != Modo::Texto || !pila_.empty() || !raiz_ || faltan_ > 0)
        Ilegible(QStringLiteral("documento incompleto"));
    return estructura_;
}

// Text up to the next '<', which opens a markup.
qsizetype TAnalizadorSobre::LeerTexto(const char* p, qsizetype n)
{
    n = std::min<qsizetype>(n, TextoMaximo + 1 - texto_);
    const void* menor = std::memchr(p, '<', std::size_t(n));
    const qsizetype k = menor ? static_cast<const char*>(menor) - p : n;
    Validar(p, k);
    if (pila_.empty())
        for (qsizetype j = 0; j < k; ++j) {
            const qsizetype absoluta = pos_ + j;
            // Comparing by position in the whole reply finds a UTF-8 byte order mark even when its
            // three bytes come in different chunks.
            const bool bom = absoluta < 3 && p[j] == "\xEF\xBB\xBF"[absoluta];
            if (!EsBlanco(p[j]) && !bom)
                Ilegible(QStringLiteral("texto fuera del elemento raíz"));
        }
    // Only a start or end tag resets this count, so text interrupted by comments or CDATA sections
    // is measured as one.
    texto_ += k;
    if (texto_ > TextoMaximo)
        Excesiva(QStringLiteral("un texto pasa de %1 MB").arg(Megas(TextoMaximo)));
    pos_ += k;
    Vigilar();
    if (!menor)
        return k;
    modo_ = Modo::Marca;
    marca_.assign(1, '<');
    inicioMarca_ = pos_;
    comilla_ = 0;
    ++pos_;
    return k + 1;
}

qsizetype TAnalizadorSobre::LeerMarca(const char* p, qsizetype n)
{
    // After "<!" the first bytes decide what the markup is; they are taken one at a time.
    if ((marca_.size() == 1 && p[0] == '!')
        || (marca_.size() > 1 && marca_[1] == '!' && marca_.size() < AperturaCData.size())) {
        Validar(p, 1);
        marca_.push_back(p[0]);
        ++pos_;
        Decidir();
        return 1;
    }
    const bool instruccion = (marca_.size() > 1 ? marca_[1] : p[0]) == '?';
    // No more than one byte past the cap is looked at.
    n = std::min<qsizetype>(n, EtiquetaMaxima + 1 - qsizetype(marca_.size()));
    // Carried over from the previous chunk, so a "?>" split between two chunks is still seen.
    char anterior = marca_.back();
    qsizetype k = 0;
    bool fin = false;
    for (; k < n && !fin; ++k) {
        const char c = p[k];
        // The size test keeps the '?' of "<?" from serving as the closing one too: "<?>" does not
        // end here.
        if (instruccion)
            fin = c == '>' && anterior == '?' && marca_.size() + std::size_t(k) > 2;
        else if (comilla_)
            comilla_ = c == comilla_ ? 0 : comilla_;
        else if (c == '"' || c == '\'')
            comilla_ = c;
        else
            fin = c == '>';
        anterior = c;
    }
    Validar(p, k);
    marca_.append(p, std::size_t(k));
    pos_ += k;
    if (qint64(marca_.size()) > EtiquetaMaxima)
        Excesiva(QStringLiteral("una etiqueta pasa de %1 KB").arg(EtiquetaMaxima / 1024));
    Vigilar();
    if (fin)
        CerrarMarca();
    return k;
}

// After "<!": a comment, a CDATA section or, refused, a document type or other declaration.
void TAnalizadorSobre::Decidir()
{
    if (marca_[1] != '!')
        return;
    // Until one opening matches in full, a beginning of either keeps the mode: "<![C" waits for
    // more, while "<!D" fits neither and is refused.
    const std::string_view m(marca_);
    if (m == AperturaComentario || m == AperturaCData) {
        modo_ = m == AperturaComentario ? Modo::Comentario : Modo::CData;
        coincide_ = 0;
        primeraMarca_ = false;
        marca_.clear();
    } else if (!AperturaComentario.starts_with(m) && !AperturaCData.starts_with(m)) {
        Ilegible(QStringLiteral("declaración <!...> no admitida"));
    }
}

// Up to the end of a comment or CDATA section ("-->", "]]>").
qsizetype TAnalizadorSobre::LeerTerminador(const char* p, qsizetype n, const char* fin)
{
    if (modo_ == Modo::CData)
        n = std::min<qsizetype>(n, TextoMaximo + 1 - texto_);
    qsizetype k = 0;
    bool cerrado = false;
    while (k < n && !cerrado) {
        const char c = p[k++];
        // coincide_ is how many characters of the ending have matched. In "]]]>" the third ']'
        // leaves it at 2, so the '>' still completes the ending; resetting to 1 would miss it.
        if (c == fin[coincide_])
            cerrado = ++coincide_ == 3;
        else if (!(coincide_ == 2 && c == fin[0]))
            coincide_ = c == fin[0] ? 1 : 0;
    }
    Validar(p, k);
    pos_ += k;
    if (modo_ == Modo::CData) {
        texto_ += k;
        if (texto_ > TextoMaximo)
            Excesiva(QStringLiteral("un texto pasa de %1 MB").arg(Megas(TextoMaximo)));
    }
    Vigilar();
    if (cerrado)
        modo_ = Modo::Texto;
    return k;
}

void TAnalizadorSobre::CerrarMarca()
{
    if (marca_[1] == '?')
        Instruccion();
    else if (marca_[1] == '/')
        Cerrar();
    else
        Abrir();
    primeraMarca_ = false;
    marca_.clear();
    modo_ = Modo::Texto;
}

// A processing instruction; the XML declaration, first in the reply, sets the encoding.
void TAnalizadorSobre::Instruccion()
{
    const std::string_view m(marca_);
    std::size_t finNombre = 2;
    while (finNombre < m.size() && !EsBlanco(m[finNombre]) && m[finNombre] != '?')
        ++finNombre;
    if (Minusculas(m.substr(2, finNombre - 2)) != "xml")
        return;
    // An offset of up to 3 leaves room for a byte order mark before the declaration.
    if (!primeraMarca_ || inicioMarca_ > 3)
        Ilegible(QStringLiteral("declaración XML fuera del principio"));
    std::size_t i = m.find("encoding", finNombre);
    if (i == std::string_view::npos)
        return;
    i += 8;
    Atributo a;
    bool valido = true;
    // What follows "encoding", without the final "?>", is given the name x so that
    // SiguienteAtributo can parse it: ="utf-8" becomes x="utf-8".
    std::string declaracion = "x" + std::string(m.substr(i, m.size() - 2 - i));
    std::size_t j = 0;
    if (!SiguienteAtributo(declaracion, j, a, valido) || a.nombre != "x")
        Ilegible(QStringLiteral("declaración XML mal formada"));
    // Latin-1 is accepted only at offset 0, since a byte order mark would say UTF-8. LeerMarca
    // stopped at this tag's '>', so the bytes after it are already validated by the encoding set
    // here.
    const QByteArray codificacion = Minusculas(a.valor);
    if (codificacion == "utf-8" || codificacion == "utf8")
        estructura_.codificacion = TCodificacion::Utf8;
    else if ((codificacion == "iso-8859-1" || codificacion == "latin1") && inicioMarca_ == 0)
        estructura_.codificacion = TCodificacion::Latin1;
    else
        Ilegible(QStringLiteral("codificación %1 no admitida").arg(TextoRecibido(a.valor)));
}

void TAnalizadorSobre::Abrir()
{
    const std::string_view m(marca_);
    std::size_t i = 1;
    while (i < m.size() && !EsBlanco(m[i]) && m[i] != '/' && m[i] != '>')
        ++i;
    const std::string_view nombre = m.substr(1, i - 1);
    if (nombre.empty())
        Ilegible(QStringLiteral("etiqueta sin nombre"));
    int atributos = 0;
    bool nulo = false;
    bool valido = true;
    for (Atributo a; SiguienteAtributo(m, i, a, valido);) {
        if (++atributos > AtributosMaximos)
            Excesiva(QStringLiteral("un elemento trae más de %1 atributos").arg(AtributosMaximos));
        nulo = nulo || EsNil(a);
    }
    if (!valido || (m[i] == '/' && i + 2 != m.size()))
        Ilegible(QStringLiteral("etiqueta <%1> mal formada").arg(TextoRecibido(nombre)));
    const bool vacio = m[i] == '/';
    const std::size_t nivel = pila_.size();
    if (nivel >= ProfundidadMaxima)
        Excesiva(QStringLiteral("anida más de %1 elementos").arg(ProfundidadMaxima));
    // enRuta marks the elements on the way Envelope, Body, response, result; the level rules below
    // apply only to children of such an element, so equal names elsewhere are ignored.
    const bool padre = nivel == 0 || pila_.back().enRuta;
    const std::string_view local = Local(nombre);
    bool enRuta = false;
    bool vigilar = false;
    if (nivel == 0) {
        if (raiz_)
            Ilegible(QStringLiteral("más de un elemento raíz"));
        if (local != "Envelope")
            throw ERespuestaIlegible(QStringLiteral("El documento XML debe tener un elemento de "
                                                    "nivel superior Envelope; llegó <%1>")
                                         .arg(TextoRecibido(local)));
        raiz_ = enRuta = true;
    } else if (nivel == 1 && padre && local == "Body" && !estructura_.cuerpo) {
        estructura_.cuerpo = enRuta = true;
    } else if (nivel == 2 && padre && estructura_.principal.isEmpty()) {
        estructura_.principal = Cadena(local);
        estructura_.rangoPrincipal.inicio = inicioMarca_;
        enRuta = local == std::string_view(respuesta_);
        vigilar = local == "Fault";
    } else if (nivel == 3 && padre && local == std::string_view(resultado_)
        && !estructura_.resultado) {
        estructura_.resultado = true;
        estructura_.resultadoNulo = nulo;
        estructura_.rangoResultado.inicio = inicioMarca_;
        // A list result is entered so that its children become units one by one; any other result
        // is a single unit, and a null list is not entered.
        enRuta = lista_ && !nulo;
        vigilar = !lista_;
    } else if (nivel >= 4 && padre) {
        enRuta = AbrirBajoResultado(nivel, local);
        // Children of a unit opened here have no parent on the route, so they do not start units
        // of their own and are counted in this one.
        vigilar = !enRuta;
    }
    if (vigilar) {
        vigilado_ = int(nivel);
        inicioVigilado_ = inicioMarca_;
        nombreVigilado_.assign(local);
        nodosVigilado_ = atributosVigilado_ = 0;
    }
    if (vigilado_ >= 0) {
        ++nodosVigilado_;
        atributosVigilado_ += atributos;
        Vigilar();
    }
    texto_ = 0;
    // Names of open elements lie end to end in one string and each stack entry keeps its start and
    // length, which avoids a separate string per element.
    pila_.push_back({ nombres_.size(), nombre.size(), enRuta });
    nombres_.append(nombre);
    // An empty element has no end tag, so it is closed at once; Cerrar sees no '/' in second place
    // and skips the name check.
    if (vacio)
        Cerrar();
}

// Under a list result: true when the element opened is the list member the analysis looks for
// (its children are the items); any other element there is a unit held whole.
bool TAnalizadorSobre::AbrirBajoResultado(std::size_t nivel, std::string_view local)
{
    if (nivel != 4 || miembro_.isEmpty() || local != std::string_view(miembro_)
        || estructura_.rangoMiembro.inicio >= 0)
        return false;
    estructura_.rangoMiembro.inicio = inicioMarca_;
    return true;
}

void TAnalizadorSobre::Cerrar()
{
    if (marca_[1] == '/') {
        std::string_view nombre = std::string_view(marca_).substr(2, marca_.size() - 3);
        while (!nombre.empty() && EsBlanco(nombre.back()))
            nombre.remove_suffix(1);
        if (pila_.empty()
            || std::string_view(nombres_).substr(pila_.back().inicio, pila_.back().largo) != nombre)
            Ilegible(QStringLiteral("etiqueta </%1> sin abrir").arg(TextoRecibido(nombre)));
    }
    nombres_.resize(pila_.back().inicio);
    const bool enRuta = pila_.back().enRuta;
    pila_.pop_back();
    texto_ = 0;
    // After the pop, the stack size is the level the element had when it was opened, which makes
    // it comparable with vigilado_.
    const int nivel = int(pila_.size());
    if (vigilado_ == nivel) {
        vigilado_ = -1;
        // Units at level 4 sit beside the list member and are read along with it, so their costs
        // add up instead of starting from zero each time.
        if (nivel == 4 && !miembro_.isEmpty()) {
            nodosJunto_ += nodosVigilado_;
            atributosJunto_ += atributosVigilado_;
            bytesJunto_ += pos_ - inicioVigilado_;
        }
        if (std::size_t(nivel) == NivelItems()) {
            ++estructura_.items;
            // The range is half-open, counted in bytes from the start of the reply: from the '<'
            // of the start tag to just past the end tag. pos_ is already past it because LeerMarca
            // moves it before calling CerrarMarca.
            if (alItem_)
                alItem_({ inicioVigilado_, pos_ });
        }
    }
    if (nivel == 4 && enRuta && estructura_.rangoMiembro.fin < 0)
        estructura_.rangoMiembro.fin = pos_;
    // Siblings before the result close while `resultado` is still false, and later ones find `fin`
    // set, so only the result's own end is stored.
    if (nivel == 3 && estructura_.resultado && estructura_.rangoResultado.fin < 0)
        estructura_.rangoResultado.fin = pos_;
    if (nivel == 2 && estructura_.rangoPrincipal.fin < 0)
        estructura_.rangoPrincipal.fin = pos_;
}

// Reading the unit held whole (with those read beside a list member) may not pass the budget.
void TAnalizadorSobre::Vigilar()
{
    if (vigilado_ < 0)
        return;
    const bool junto = vigilado_ == 4 && !miembro_.isEmpty();
    if (CostoLectura(nodosVigilado_ + (junto ? nodosJunto_ : 0),
            atributosVigilado_ + (junto ? atributosJunto_ : 0),
            pos_ - inicioVigilado_ + (junto ? bytesJunto_ : 0), estructura_.codificacion)
        > presupuesto_)
        Excesiva(QStringLiteral("leer el elemento <%1> tomaría más de %2 MB de memoria")
                     .arg(TextoRecibido(nombreVigilado_), Megas(presupuesto_)));
}

// Every byte is checked as UTF-8 unless the reply declared ISO-8859-1.
void TAnalizadorSobre::Validar(const char* p, qsizetype n)
{
    if (estructura_.codificacion == TCodificacion::Latin1)
        return;
    for (qsizetype i = 0; i < n;) {
        // Eight ASCII bytes pass at once when none has its top bit set. This holds only between
        // characters, as a pending sequence needs its next byte checked singly.
        if (faltan_ == 0 && i + 8 <= n) {
            std::uint64_t ocho;
            std::memcpy(&ocho, p + i, 8);
            if ((ocho & 0x8080808080808080ULL) == 0) {
                i += 8;
                continue;
            }
        }
        const auto c = static_cast<unsigned char>(p[i++]);
        if (faltan_ > 0) {
            // The narrowed range holds only for the byte after the lead: E0 80 is refused because
            // E0 asks for at least A0. Later bytes go back to 80-BF. The state lives in members,
            // so a character may be split between chunks.
            if (c < minimo_ || c > maximo_)
                Ilegible(QStringLiteral("texto que no es UTF-8"));
            --faltan_;
            minimo_ = 0x80;
            maximo_ = 0xBF;
        } else if (c >= 0x80) {
            if (c >= 0xC2 && c <= 0xDF)
                faltan_ = 1;
            else if (c >= 0xE0 && c <= 0xEF)
                faltan_ = 2;
            else if (c >= 0xF0 && c <= 0xF4)
                faltan_ = 3;
            else
                Ilegible(QStringLiteral("texto que no es UTF-8"));
            // No overlong form, no surrogate, nothing past U+10FFFF.
            minimo_ = c == 0xE0 ? 0xA0 : c == 0xF0 ? 0x90 : 0x80;
            maximo_ = c == 0xED ? 0x9F : c == 0xF4 ? 0x8F : 0xBF;
        }
    }
}

// Never returns, and callers rely on it: Cerrar uses the top of the stack right after its check
// for an empty one. The position is the count of bytes taken so far, which can lie before or after
// the offending byte.
void TAnalizadorSobre::Ilegible(const QString& detalle) const
{
    throw ERespuestaIlegible(
        QStringLiteral("El documento XML debe tener un elemento de nivel superior (%1, posición %2)")
            .arg(detalle)
            .arg(pos_));
}

void TAnalizadorSobre::Excesiva(const QString& detalle) const
{
    throw ERespuestaExcesiva(
        QStringLiteral("La respuesta es demasiado grande para leerla: %1").arg(detalle));
}

}
