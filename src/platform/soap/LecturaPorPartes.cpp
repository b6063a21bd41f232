#include "platform/soap/LecturaPorPartes.h"

#include "platform/soap/ErroresSoap.h"
#include "platform/soap/Serializador.h"

#include <QString>

#include <algorithm>

namespace soap {

namespace {

    thread_local LecturaPorPartes* armada = nullptr;

    constexpr auto Ninguna = std::string_view::npos;

    std::string_view Local(std::string_view nombre)
    {
        const std::size_t dosPuntos = nombre.find(':');
        return dosPuntos == Ninguna ? nombre : nombre.substr(dosPuntos + 1);
    }

    bool EsBlanco(char c)
    {
        return c == ' ' || c == '\t' || c == '\r' || c == '\n';
    }

    // The '>' closing the tag that opens at `desde`, quoted attribute values skipped.
    std::size_t FinEtiqueta(std::string_view texto, std::size_t desde)
    {
        char comilla = 0;
        for (std::size_t i = desde + 1; i < texto.size(); ++i) {
            const char c = texto[i];
            if (comilla)
                comilla = c == comilla ? 0 : comilla;
            else if (c == '"' || c == '\'')
                comilla = c;
            else if (c == '>')
                return i;
        }
        return Ninguna;
    }

    // No declaration, or one declaring UTF-8 (any other encoding goes to the whole read).
    bool EsUtf8(std::string_view texto)
    {
        if (texto.starts_with("\xEF\xBB\xBF"))
            texto.remove_prefix(3);
        if (!texto.starts_with("<?xml"))
            return texto.starts_with('<');
        const std::string_view declaracion = texto.substr(0, texto.find("?>"));
        const std::size_t codificacion = declaracion.find("encoding");
        if (codificacion == Ninguna)
            return true;
        const std::string_view resto = declaracion.substr(codificacion + 8);
        const QByteArray valor = QByteArray(resto.data(), qsizetype(resto.size())).toLower();
        return valor.contains("\"utf-8\"") || valor.contains("'utf-8'");
    }

    // Where each open element stands on the way to the list.
    struct Nivel {
        std::string_view nombre;
        bool enRuta;
    };

}

LecturaPorPartes::LecturaPorPartes(const Clase& clase)
    : clase_(clase)
    , anterior_(armada)
{
    armada = this;
}

LecturaPorPartes::~LecturaPorPartes()
{
    armada = anterior_;
}

LecturaPorPartes* LecturaPorPartes::Armada(const Clase& clase)
{
    for (LecturaPorPartes* l = armada; l; l = l->anterior_)
        if (&l->clase_ == &clase && !l->tomada_)
            return l;
    return nullptr;
}

void LecturaPorPartes::Tomar(
    QByteArray cuerpo, std::vector<std::pair<qsizetype, qsizetype>> items, QByteArray resultado)
{
    tomada_ = true;
    cuerpo_ = std::move(cuerpo);
    items_ = std::move(items);
    resultado_ = std::move(resultado);
}

void LecturaPorPartes::LeerElemento(std::size_t indice, void* objeto)
{
    const auto [inicio, fin] = items_.at(indice);
    // A copy, so that the reply's bytes stay as they came and an item reads again the same.
    copia_.resize(fin - inicio);
    std::copy(cuerpo_.constData() + inicio, cuerpo_.constData() + fin, copia_.data());
    LeerEnSitio(copia_.data(), std::size_t(copia_.size()), [&](NodoXml elemento) {
        try {
            LeerElementoLista(elemento, clase_, objeto, indice);
        } catch (const EConversion& e) {
            throw EConversion(
                QStringLiteral("<%1> %2").arg(QLatin1String(resultado_), MensajeDe(e)));
        }
    });
}

std::optional<TPartesLista> SepararLista(
    std::string_view texto, std::string_view respuesta, std::string_view resultado)
{
    if (!EsUtf8(texto))
        return std::nullopt;
    TPartesLista partes;
    std::vector<Nivel> pila;
    bool raiz = false, cuerpo = false, primero = false, lista = false;
    for (std::size_t pos = texto.find('<'); pos != Ninguna; pos = texto.find('<', pos)) {
        const std::string_view resto = texto.substr(pos);
        std::string_view cierre;
        if (resto.starts_with("<?"))
            cierre = "?>";
        else if (resto.starts_with("<!--"))
            cierre = "-->";
        else if (resto.starts_with("<![CDATA["))
            cierre = "]]>";
        else if (resto.starts_with("<!"))
            return std::nullopt;
        if (!cierre.empty()) {
            const std::size_t fin = texto.find(cierre, pos + 2);
            if (fin == Ninguna || (cierre != "]]>" && pila.size() == 4 && pila[3].enRuta))
                return std::nullopt;
            pos = fin + cierre.size();
            continue;
        }
        const std::size_t fin = FinEtiqueta(texto, pos);
        if (fin == Ninguna)
            return std::nullopt;
        if (resto[1] == '/') {
            std::string_view nombre = texto.substr(pos + 2, fin - pos - 2);
            while (!nombre.empty() && EsBlanco(nombre.back()))
                nombre.remove_suffix(1);
            if (pila.empty() || pila.back().nombre != nombre)
                return std::nullopt;
            const bool enRuta = pila.back().enRuta;
            pila.pop_back();
            if (pila.size() == 4 && pila[3].enRuta)
                partes.items.back().second = qsizetype(fin + 1);
            else if (pila.size() == 3 && enRuta)
                partes.fin = qsizetype(pos);
        } else {
            std::size_t finNombre = pos + 1;
            while (finNombre < fin && !EsBlanco(texto[finNombre]) && texto[finNombre] != '/')
                ++finNombre;
            const std::string_view nombre = texto.substr(pos + 1, finNombre - pos - 1);
            const bool vacio = texto[fin - 1] == '/';
            const std::size_t nivel = pila.size();
            const bool padreEnRuta = nivel == 0 || pila.back().enRuta;
            bool enRuta = false;
            if (nivel == 0) {
                if (raiz || Local(nombre) != "Envelope")
                    return std::nullopt;
                raiz = enRuta = true;
            } else if (nivel == 1 && padreEnRuta && Local(nombre) == "Body" && !cuerpo) {
                cuerpo = enRuta = true;
            } else if (nivel == 2 && padreEnRuta && !primero) {
                primero = enRuta = true;
                if (Local(nombre) != respuesta)
                    return std::nullopt;
            } else if (nivel == 3 && padreEnRuta && Local(nombre) == resultado && !lista) {
                const std::string_view etiqueta = texto.substr(pos, fin - pos);
                if (vacio || etiqueta.find("nil") != Ninguna)
                    return std::nullopt;
                lista = enRuta = true;
                partes.inicio = qsizetype(fin + 1);
            } else if (nivel == 4 && padreEnRuta) {
                partes.items.emplace_back(qsizetype(pos), qsizetype(fin + 1));
            }
            if (!vacio)
                pila.push_back({ nombre, enRuta });
        }
        pos = fin + 1;
    }
    if (!pila.empty() || partes.fin < 0)
        return std::nullopt;
    return partes;
}

}
