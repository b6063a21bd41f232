/*
 * Reads a mail account from XML of unknown layout. It searches the tree for the first element
 * named like one of the five fields, takes that element's parent as the record, and reads the
 * fields among the parent's direct children.
 */
#include "services/DatosEnvioCorreos.h"

#include <array>
#include <cstring>

#include <pugixml.hpp>

namespace {

constexpr std::array<const char*, 5> Campos { "ServidorSMTP", "PuertoServidorSMTP", "Email",
    "ClaveEmail", "UsaSSL" };

// "a:Email" gives "Email". The result points into the node's own name, so it lives no longer than
// the document.
const char* NombreLocal(pugi::xml_node nodo)
{
    const char* dosPuntos = std::strchr(nodo.name(), ':');
    return dosPuntos ? dosPuntos + 1 : nodo.name();
}

bool EsCampo(pugi::xml_node nodo)
{
    for (const char* campo : Campos)
        if (nodo.type() == pugi::node_element && std::strcmp(NombreLocal(nodo), campo) == 0)
            return true;
    return false;
}

// The first matching child wins. An absent field and an empty one both give empty text, so callers
// cannot tell them apart.
QString Campo(pugi::xml_node registro, const char* nombre)
{
    for (pugi::xml_node hijo = registro.first_child(); hijo; hijo = hijo.next_sibling())
        if (hijo.type() == pugi::node_element && std::strcmp(NombreLocal(hijo), nombre) == 0)
            return QString::fromUtf8(hijo.text().get());
    return QString();
}

}

std::optional<TDatosEnvioCorreos> LeerDatosEnvioCorreos(
    const ObtenerConfiguracionCuentaEnvioPorNickNameResult& resultado)
{
    pugi::xml_document documento;
    // parse_fragment also accepts text without a single root element; the field's parent may then
    // be the document itself.
    const unsigned opciones = pugi::parse_default | pugi::parse_fragment;
    if (!documento.load_buffer(
            resultado.xml.constData(), std::size_t(resultado.xml.size()), opciones))
        return std::nullopt;
    const pugi::xml_node campo = documento.find_node(EsCampo);
    if (!campo)
        return std::nullopt;
    const pugi::xml_node registro = campo.parent();
    return TDatosEnvioCorreos { Campo(registro, "ServidorSMTP"),
        Campo(registro, "PuertoServidorSMTP"), Campo(registro, "Email"),
        Campo(registro, "ClaveEmail"), Campo(registro, "UsaSSL") };
}
