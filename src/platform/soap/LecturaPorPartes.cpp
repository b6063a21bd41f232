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
        std::string nombre;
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

void LecturaPorPartes::Tomar(TCuerpoPorBloques cuerpo,
    std::vector<std::pair<qsizetype, qsizetype>> items, QByteArray resultado)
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
    copia_ = cuerpo_.Copia(inicio, fin);
    LeerEnSitio(copia_.data(), std::size_t(copia_.size()), [&](NodoXml elemento) {
        try {
            LeerElementoLista(elemento, clase_, objeto, indice);
        } catch (const EConversion& e) {
            throw EConversion(
                QStringLiteral("<%1> %2").arg(QLatin1String(resultado_), MensajeDe(e)));
        }
    });
}

namespace {

    // SepararLista over text that comes in pieces: each piece is read up to its last whole
    // construct and the rest waits for the next one, so only an unfinished tag is ever held.
    class TSeparadorLista {
    public:
        TSeparadorLista(std::string_view respuesta, std::string_view resultado)
            : respuesta_(respuesta)
            , resultado_(resultado)
        {
        }

        void Agregar(std::string_view trozo)
        {
            if (fallida_)
                return;
            ventana_.append(trozo);
            if (!utf8Visto_) {
                // The declaration decides, once it is whole (or plainly absent).
                const std::string_view inicio = std::string_view(ventana_).substr(
                    ventana_.starts_with("\xEF\xBB\xBF") ? 3 : 0, 5);
                const bool completa
                    = ventana_.find("?>") != Ninguna || (ventana_.size() >= 8 && inicio != "<?xml");
                if (!completa)
                    return;
                utf8Visto_ = true;
                if (!EsUtf8(ventana_)) {
                    fallida_ = true;
                    return;
                }
            }
            Leer();
        }

        std::optional<TPartesLista> Terminar()
        {
            if (!utf8Visto_ && !fallida_) {
                utf8Visto_ = true;
                fallida_ = !EsUtf8(ventana_);
                if (!fallida_)
                    Leer();
            }
            if (fallida_ || ventana_.find('<') != Ninguna || !pila_.empty() || partes_.fin < 0)
                return std::nullopt;
            return std::move(partes_);
        }

    private:
        // Reads the whole constructs of the window and drops them from it.
        void Leer()
        {
            const std::string_view texto(ventana_);
            std::size_t pos = texto.find('<');
            while (pos != Ninguna && !fallida_) {
                const std::size_t siguiente = LeerConstruccion(texto, pos);
                if (siguiente == Ninguna)
                    break; // unfinished: waits for more text
                pos = texto.find('<', siguiente);
            }
            const std::size_t leido = fallida_ ? 0 : pos == Ninguna ? texto.size() : pos;
            base_ += qsizetype(leido);
            ventana_.erase(0, leido);
        }

        // The position after the construct that opens at `pos`; Ninguna when it is not whole.
        std::size_t LeerConstruccion(std::string_view texto, std::size_t pos)
        {
            const std::string_view resto = texto.substr(pos);
            if (resto.size() < 9 && (resto.size() < 2 || resto.starts_with("<!")))
                if (resto.find('>') == Ninguna)
                    return Ninguna;
            std::string_view cierre;
            if (resto.starts_with("<?"))
                cierre = "?>";
            else if (resto.starts_with("<!--"))
                cierre = "-->";
            else if (resto.starts_with("<![CDATA["))
                cierre = "]]>";
            else if (resto.starts_with("<!"))
                return Fallar();
            if (!cierre.empty()) {
                const std::size_t fin = texto.find(cierre, pos + 2);
                if (fin == Ninguna)
                    return Ninguna;
                if (cierre != "]]>" && pila_.size() == 4 && pila_[3].enRuta)
                    return Fallar();
                return fin + cierre.size();
            }
            const std::size_t fin = FinEtiqueta(texto, pos);
            if (fin == Ninguna)
                return Ninguna;
            if (resto[1] == '/')
                Cerrar(texto, pos, fin);
            else
                Abrir(texto, pos, fin);
            return fin + 1;
        }

        void Cerrar(std::string_view texto, std::size_t pos, std::size_t fin)
        {
            std::string_view nombre = texto.substr(pos + 2, fin - pos - 2);
            while (!nombre.empty() && EsBlanco(nombre.back()))
                nombre.remove_suffix(1);
            if (pila_.empty() || pila_.back().nombre != nombre) {
                Fallar();
                return;
            }
            const bool enRuta = pila_.back().enRuta;
            pila_.pop_back();
            if (pila_.size() == 4 && pila_[3].enRuta)
                partes_.items.back().second = base_ + qsizetype(fin + 1);
            else if (pila_.size() == 3 && enRuta)
                partes_.fin = base_ + qsizetype(pos);
        }

        void Abrir(std::string_view texto, std::size_t pos, std::size_t fin)
        {
            std::size_t finNombre = pos + 1;
            while (finNombre < fin && !EsBlanco(texto[finNombre]) && texto[finNombre] != '/')
                ++finNombre;
            const std::string_view nombre = texto.substr(pos + 1, finNombre - pos - 1);
            const bool vacio = texto[fin - 1] == '/';
            const std::size_t nivel = pila_.size();
            const bool padreEnRuta = nivel == 0 || pila_.back().enRuta;
            bool enRuta = false;
            if (nivel == 0) {
                if (raiz_ || Local(nombre) != "Envelope") {
                    Fallar();
                    return;
                }
                raiz_ = enRuta = true;
            } else if (nivel == 1 && padreEnRuta && Local(nombre) == "Body" && !cuerpo_) {
                cuerpo_ = enRuta = true;
            } else if (nivel == 2 && padreEnRuta && !primero_) {
                primero_ = enRuta = true;
                if (Local(nombre) != respuesta_) {
                    Fallar();
                    return;
                }
            } else if (nivel == 3 && padreEnRuta && Local(nombre) == resultado_ && !lista_) {
                const std::string_view etiqueta = texto.substr(pos, fin - pos);
                if (vacio || etiqueta.find("nil") != Ninguna) {
                    Fallar();
                    return;
                }
                lista_ = enRuta = true;
                partes_.inicio = base_ + qsizetype(fin + 1);
            } else if (nivel == 4 && padreEnRuta) {
                partes_.items.emplace_back(base_ + qsizetype(pos), base_ + qsizetype(fin + 1));
            }
            if (!vacio)
                pila_.push_back({ std::string(nombre), enRuta });
        }

        std::size_t Fallar()
        {
            fallida_ = true;
            return Ninguna;
        }

        std::string respuesta_;
        std::string resultado_;
        std::string ventana_; // text not read yet, from offset base_ of the whole
        qsizetype base_ = 0;
        bool utf8Visto_ = false;
        bool fallida_ = false;
        TPartesLista partes_;
        std::vector<Nivel> pila_;
        bool raiz_ = false, cuerpo_ = false, primero_ = false, lista_ = false;
    };

}

std::optional<TPartesLista> SepararLista(
    std::string_view texto, std::string_view respuesta, std::string_view resultado)
{
    TSeparadorLista separador(respuesta, resultado);
    separador.Agregar(texto);
    return separador.Terminar();
}

std::optional<TPartesLista> SepararLista(
    const TCuerpoPorBloques& cuerpo, std::string_view respuesta, std::string_view resultado)
{
    TSeparadorLista separador(respuesta, resultado);
    cuerpo.Recorrer([&](const QByteArray& bloque) {
        separador.Agregar(std::string_view(bloque.constData(), std::size_t(bloque.size())));
    });
    return separador.Terminar();
}

}
