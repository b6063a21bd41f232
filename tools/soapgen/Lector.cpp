/*
 * Parses a *.soap schema into a Unidad and checks it, stopping at the first error. LeerEsquema
 * goes line by line, cuts comments, and uses the indentation and the current block to pass each
 * line to the class, operation or directive reader; these judge only the form of their own line.
 * Comprobar then runs once over the complete unit, so a member may use a class declared further
 * down. It also fills in default status members, so it changes the unit besides checking it. One
 * Contexto carries the file name and current line for the error messages.
 */
#include "Esquema.h"

#include <algorithm>
#include <fstream>
#include <map>
#include <set>
#include <sstream>
#include <stdexcept>

namespace {

const std::set<std::string> TiposSimples { "int", "text", "Boolean", "decimal", "date-time",
    "float", "double", "bytes", "opaque" };

const std::set<std::string> Bases { "WSDL", "WSDLIdentidades", "WSDLEnvioCorreos" };

struct Contexto {
    std::string archivo;
    int linea = 0;

    // An enLinea of 0 means the line being read. The checks run after the whole file is read, when
    // linea is already the last line, so they pass the line stored with the item instead. LeerTipo
    // relies on the noreturn to end without a value.
    [[noreturn]] void Error(const std::string& mensaje, int enLinea = 0) const
    {
        throw std::runtime_error(
            archivo + ":" + std::to_string(enLinea ? enLinea : linea) + ": " + mensaje);
    }
};

std::vector<std::string> Palabras(const std::string& texto)
{
    std::istringstream flujo(texto);
    std::vector<std::string> palabras;
    for (std::string p; flujo >> p;)
        palabras.push_back(p);
    return palabras;
}

// The trailing \r goes too, so header comments come out the same from a file with Windows line
// ends.
std::string Recortado(const std::string& t)
{
    const auto inicio = t.find_first_not_of(" \t");
    const auto fin = t.find_last_not_of(" \t\r");
    return inicio == std::string::npos ? std::string() : t.substr(inicio, fin - inicio + 1);
}

// Takes all the words from desde on, so a stray word after the type is an error. Callers guarantee
// that at least one word is left, as the subtraction is unsigned. Whether the type exists is left
// to ComprobarTipo.
Tipo LeerTipo(const std::vector<std::string>& palabras, std::size_t desde, const Contexto& ctx)
{
    const std::size_t n = palabras.size() - desde;
    if (n == 1)
        return { palabras[desde], false };
    if (n == 3 && palabras[desde] == "list" && palabras[desde + 1] == "of")
        return { palabras[desde + 2], true };
    ctx.Error("se esperaba un tipo o \"list of Clase\"");
}

Parametro LeerParametro(const std::string& texto, const Contexto& ctx)
{
    const std::vector<std::string> palabras = Palabras(texto);
    if (palabras.empty())
        ctx.Error("parámetro vacío");
    Parametro p;
    p.nombre = palabras[0];
    // With a type it is the operation's own parameter whatever its name: "usuario text" stays
    // Propio, while a bare "usuario" is the credential.
    if (palabras.size() > 1) {
        p.tipo = LeerTipo(palabras, 1, ctx);
        return p;
    }
    if (p.nombre == "licencia")
        p.origen = Parametro::Origen::Licencia;
    else if (p.nombre == "usuario")
        p.origen = Parametro::Origen::Usuario;
    else if (p.nombre == "clave")
        p.origen = Parametro::Origen::Clave;
    else if (p.nombre.rfind("idDispositivo", 0) == 0) {
        p.origen = Parametro::Origen::Dispositivo;
        // "idDispositivo=Otro" gives the constant Otro and a bare "idDispositivo" the default one;
        // the name ends up the same in both cases.
        const auto igual = p.nombre.find('=');
        p.constante = igual == std::string::npos ? "IdDispositivoPredeterminado"
                                                 : p.nombre.substr(igual + 1);
        p.nombre = "idDispositivo";
    } else
        ctx.Error("el parámetro " + p.nombre + " no tiene tipo");
    return p;
}

// For example, "3 Alta(credentials, total decimal) -> int as-typed" gives slot 3, five parameters,
// an int result and untrimmed credentials. A plain "3 Alta" only takes the slot, with conFirma
// left false.
Operacion LeerOperacion(const std::string& linea, const Contexto& ctx)
{
    Operacion op;
    op.linea = ctx.linea;
    const auto abre = linea.find('(');
    const std::vector<std::string> cabeza = Palabras(linea.substr(0, abre));
    // Without a '(' the head is the whole line, so a result with no parameter list, as in "3 Alta
    // -> int", is refused here. The digits test keeps signs and letters away from stoi.
    if (cabeza.size() != 2 || cabeza[0].find_first_not_of("0123456789") != std::string::npos)
        ctx.Error("se esperaba \"ranura Nombre\" o \"ranura Nombre(parámetros) -> tipo\"");
    op.ranura = std::stoi(cabeza[0]);
    op.nombre = cabeza[1];
    if (abre == std::string::npos)
        return op;
    const auto cierra = linea.find(')', abre);
    if (cierra == std::string::npos)
        ctx.Error("falta ')'");
    op.conFirma = true;
    std::istringstream lista(linea.substr(abre + 1, cierra - abre - 1));
    // Empty parentheses give no pass at all: the operation has no parameters but still counts as
    // having a signature.
    for (std::string texto; std::getline(lista, texto, ',');) {
        if (Recortado(texto) == "credentials") {
            for (const char* c : { "licencia", "usuario", "clave", "idDispositivo" })
                op.parametros.push_back(LeerParametro(c, ctx));
        } else
            op.parametros.push_back(LeerParametro(texto, ctx));
    }
    std::vector<std::string> cola = Palabras(linea.substr(cierra + 1));
    // Taken off before the type is read, because LeerTipo would count it as one more word of the
    // type.
    if (!cola.empty() && cola.back() == "as-typed") {
        op.credencialesTalCual = true;
        cola.pop_back();
    }
    if (cola.size() < 2 || cola[0] != "->")
        ctx.Error("se esperaba \"-> tipo\" tras los parámetros");
    op.resultado = LeerTipo(cola, 1, ctx);
    return op;
}

// The ':' must stand alone between blanks. In "class A : B status C D" i goes from 2 to 4 past the
// base and to 7 past the two status members, which equals the word count; any word left over is an
// error.
Clase LeerClase(const std::vector<std::string>& p, const Contexto& ctx)
{
    Clase c;
    c.linea = ctx.linea;
    if (p.size() < 2)
        ctx.Error("falta el nombre de la clase");
    c.nombre = p[1];
    std::size_t i = 2;
    if (i + 1 < p.size() && p[i] == ":") {
        c.base = p[i + 1];
        i += 2;
    }
    if (i < p.size() && p[i] == "status" && i + 1 < p.size()) {
        c.estado = p[i + 1];
        c.mensaje = i + 2 < p.size() ? p[i + 2] : "";
        i += 2 + (c.mensaje.empty() ? 0 : 1);
    }
    if (i != p.size())
        ctx.Error("se esperaba \"class Nombre [: Base] [status Miembro [Mensaje]]\"");
    return c;
}

// The word count is part of each match, so a known directive with too few or too many words also
// ends as not recognised. Repeating a single-value directive replaces the earlier value, while
// include and enum add up.
void Directiva(Unidad& u, const std::vector<std::string>& p, const Contexto& ctx)
{
    const std::string& clave = p[0];
    const bool unValor = p.size() == 2;
    if (clave == "service" && unValor)
        u.nombre = p[1];
    else if (clave == "interface" && unValor)
        u.interfaz = p[1];
    else if (clave == "endpoint" && unValor)
        u.endpoint = p[1];
    else if (clave == "base" && unValor)
        u.base = p[1];
    else if (clave == "include" && p.size() >= 3)
        u.inclusiones.push_back({ p[1], { p.begin() + 2, p.end() } });
    else if (clave == "enum" && p.size() >= 3)
        u.enumeraciones.push_back({ p[1], { p.begin() + 2, p.end() } });
    else
        ctx.Error("directiva no reconocida: " + clave);
}

}

void Comprobar(Unidad& u, const Contexto& ctx);

Unidad LeerEsquema(const std::string& ruta)
{
    std::ifstream archivo(ruta);
    Contexto ctx { ruta };
    if (!archivo)
        ctx.Error("no se puede abrir");
    Unidad u;
    u.archivoEsquema = ruta.substr(ruta.find_last_of('/') + 1);
    enum class Bloque { Ninguno, Clase, Operaciones } bloque = Bloque::Ninguno;
    bool cabecera = true;
    for (std::string linea; std::getline(archivo, linea);) {
        ++ctx.linea;
        const auto almohadilla = linea.find('#');
        // Only whole-line comments above the first directive are kept; blank lines among them do
        // not end the header. Later ones are cut to nothing below and skipped.
        if (cabecera && almohadilla != std::string::npos
            && Recortado(linea.substr(0, almohadilla)).empty()) {
            u.comentario.push_back(Recortado(linea.substr(almohadilla + 1)));
            continue;
        }
        const std::string texto = linea.substr(0, almohadilla);
        const std::vector<std::string> palabras = Palabras(texto);
        if (palabras.empty())
            continue;
        cabecera = false;
        // texto has at least one word here, so its first character exists.
        const bool sangrada = texto[0] == ' ' || texto[0] == '\t';
        if (sangrada && bloque == Bloque::Clase) {
            if (palabras.size() < 2)
                ctx.Error("se esperaba \"Miembro tipo\"");
            // back() is valid because the Clase block is entered only right after a class has been
            // added.
            u.clases.back().miembros.push_back(
                { palabras[0], LeerTipo(palabras, 1, ctx), ctx.linea });
        } else if (sangrada && bloque == Bloque::Operaciones)
            u.operaciones.push_back(LeerOperacion(texto, ctx));
        else if (sangrada)
            ctx.Error("línea sangrada fuera de una clase o de las operaciones");
        else if (palabras[0] == "class") {
            u.clases.push_back(LeerClase(palabras, ctx));
            bloque = Bloque::Clase;
        } else if (palabras[0] == "operations" && palabras.size() == 1)
            bloque = Bloque::Operaciones;
        else {
            // A directive closes the open block, so an indented line after it is an error until
            // another class or operations line.
            Directiva(u, palabras, ctx);
            bloque = Bloque::Ninguno;
        }
    }
    Comprobar(u, ctx);
    return u;
}

namespace {

bool EsEnumeracion(const Unidad& u, const std::string& nombre)
{
    return std::any_of(u.enumeraciones.begin(), u.enumeraciones.end(),
        [&](const Enumeracion& e) { return e.nombre == nombre; });
}

// Finds only classes declared in this schema, not those named by an include; the pointer is into
// u.clases.
const Clase* BuscarClase(const Unidad& u, const std::string& nombre)
{
    const auto c = std::find_if(
        u.clases.begin(), u.clases.end(), [&](const Clase& c) { return c.nombre == nombre; });
    return c == u.clases.end() ? nullptr : &*c;
}

bool EsClase(const Unidad& u, const std::string& nombre)
{
    if (BuscarClase(u, nombre))
        return true;
    return std::any_of(u.inclusiones.begin(), u.inclusiones.end(), [&](const Inclusion& i) {
        return std::find(i.clases.begin(), i.clases.end(), nombre) != i.clases.end();
    });
}

// A list may hold only classes, own or included: "list of int" and a list of an enumeration are
// both rejected.
void ComprobarTipo(const Unidad& u, const Tipo& t, const Contexto& ctx, int linea)
{
    if (t.lista ? !EsClase(u, t.palabra)
                : !TiposSimples.count(t.palabra) && !EsClase(u, t.palabra)
                && !EsEnumeracion(u, t.palabra))
        ctx.Error("tipo desconocido: " + std::string(t.lista ? "list of " : "") + t.palabra, linea);
}

// Members of the class and its bases, base first.
std::vector<Miembro> Todos(const Unidad& u, const Clase& c)
{
    std::vector<Miembro> todos;
    // The base is sure to be found, and the recursion to end, because Comprobar accepts only a
    // base declared earlier in this schema.
    if (!c.base.empty())
        todos = Todos(u, *BuscarClase(u, c.base));
    todos.insert(todos.end(), c.miembros.begin(), c.miembros.end());
    return todos;
}

const Miembro* BuscarMiembro(const std::vector<Miembro>& miembros, const std::string& nombre)
{
    const auto m = std::find_if(
        miembros.begin(), miembros.end(), [&](const Miembro& m) { return m.nombre == nombre; });
    return m == miembros.end() ? nullptr : &*m;
}

void ComprobarClase(const Unidad& u, Clase& c, const Contexto& ctx)
{
    const std::vector<Miembro> todos = Todos(u, c);
    std::set<std::string> nombres;
    // Base members come first, so when a class repeats an inherited name the error points at the
    // class's own line.
    for (const Miembro& m : todos)
        if (!nombres.insert(m.nombre).second)
            ctx.Error("miembro repetido: " + m.nombre, m.linea);
    for (const Miembro& m : c.miembros)
        ComprobarTipo(u, m.tipo, ctx, m.linea);
    // The default applies only when the class line names no status, but it also finds an inherited
    // IdRespuesta. With an explicit status the message stays as written, even if empty.
    if (c.estado.empty() && BuscarMiembro(todos, "IdRespuesta")) {
        c.estado = "IdRespuesta";
        c.mensaje = BuscarMiembro(todos, "MensajeRespuesta") ? "MensajeRespuesta" : "";
    }
    const Miembro* estado = c.estado.empty() ? nullptr : BuscarMiembro(todos, c.estado);
    const Miembro* mensaje = c.mensaje.empty() ? nullptr : BuscarMiembro(todos, c.mensaje);
    if (!c.estado.empty() && (!estado || estado->tipo.palabra != "int" || estado->tipo.lista))
        ctx.Error("el miembro de estado debe ser int: " + c.estado, c.linea);
    if (!c.mensaje.empty() && (!mensaje || mensaje->tipo.palabra != "text" || mensaje->tipo.lista))
        ctx.Error("el miembro de mensaje debe ser text: " + c.mensaje, c.linea);
}

void ComprobarOperaciones(const Unidad& u, const Contexto& ctx)
{
    for (std::size_t i = 0; i < u.operaciones.size(); ++i) {
        const Operacion& op = u.operaciones[i];
        // Slots must run 0, 1, 2... in file order, with no gaps or repeats, so a slot is also the
        // index in operaciones.
        if (op.ranura != int(i))
            ctx.Error("se esperaba la ranura " + std::to_string(i), op.linea);
        if (!op.conFirma)
            continue;
        if (u.endpoint.empty())
            ctx.Error("una operación con firma necesita endpoint", op.linea);
        // The credential and device parameters carry an empty type, which ComprobarTipo would
        // reject.
        for (const Parametro& p : op.parametros)
            if (p.origen == Parametro::Origen::Propio)
                ComprobarTipo(u, p.tipo, ctx, op.linea);
        ComprobarTipo(u, op.resultado, ctx, op.linea);
        // Null for an included class, whose members are not known here, so the status rule covers
        // only lists of this schema's classes.
        const Clase* item = op.resultado.lista ? BuscarClase(u, op.resultado.palabra) : nullptr;
        if (item && item->estado.empty())
            ctx.Error("la lista de " + item->nombre + " necesita miembros de estado", op.linea);
    }
}

}

void Comprobar(Unidad& u, const Contexto& ctx)
{
    if (u.nombre.empty() || u.interfaz.empty())
        ctx.Error("faltan service o interface", 1);
    if (u.archivoEsquema != u.nombre + ".soap")
        ctx.Error("el esquema debe llamarse " + u.nombre + ".soap", 1);
    // Both may be empty, for a unit that is only registered; ComprobarOperaciones then refuses any
    // operation with a signature.
    if (u.endpoint.empty() != u.base.empty() || (!u.base.empty() && !Bases.count(u.base)))
        ctx.Error(
            "endpoint y base van juntos; base es WSDL, WSDLIdentidades o WSDLEnvioCorreos", 1);
    std::set<std::string> nombres;
    for (Clase& c : u.clases) {
        // nombres holds just the classes already passed, so neither the class itself, a later one
        // nor an included one can be a base.
        if (!c.base.empty() && !nombres.count(c.base))
            ctx.Error("la clase base debe declararse antes: " + c.base, c.linea);
        if (!nombres.insert(c.nombre).second)
            ctx.Error("clase repetida: " + c.nombre, c.linea);
        ComprobarClase(u, c, ctx);
    }
    // Must follow the class loop: it reads the estado that ComprobarClase may have just filled in
    // by default.
    ComprobarOperaciones(u, ctx);
}
