#include "platform/soap/RespuestaSoap.h"

#include "platform/soap/Ajustes.h"
#include "platform/soap/ErroresSoap.h"
#include "platform/soap/LecturaPorPartes.h"

#include <pugixml.hpp>

namespace soap {

namespace {

    LecturaPorPartes* PartesDe(const Forma& forma, const QByteArray& miembro)
    {
        if (forma.tipo == Tipo::Lista)
            return LecturaPorPartes::Armada(forma.clase());
        if (miembro.isEmpty())
            return nullptr;
        for (const Miembro& m : forma.clase().miembros)
            if (m.elemento == miembro)
                return LecturaPorPartes::Armada(m.forma->clase());
        return nullptr;
    }

}

TRespuestaSoap::TRespuestaSoap(const QString& operacion, Ref resultado)
    : destino_(resultado)
    , respuesta_((operacion + QStringLiteral("Response")).toUtf8())
    , resultado_((operacion + QStringLiteral("Result")).toUtf8())
    , miembro_(MiembroArmado(*resultado.forma))
    , partes_(PartesDe(*resultado.forma, miembro_))
    , lector_(
          respuesta_, resultado_, resultado.forma->tipo == Tipo::Lista,
          [this](NodoXml elemento, std::size_t indice) { LeerItem(elemento, indice); },
          miembro_,
          [this](std::size_t indice) { return !partes_ || (miembro_.isEmpty() && indice == 0); })
{
}

bool TRespuestaSoap::Agregar(const char* datos, qsizetype tamano)
{
    if (error_)
        return false;
    try {
        lector_.Agregar(datos, tamano);
    } catch (...) {
        error_ = std::current_exception();
        return false;
    }
    if (partes_)
        cuerpo_.Agregar(datos, tamano);
    return true;
}

const TEstructuraSobre& TRespuestaSoap::Terminar()
{
    try {
        if (error_)
            std::rethrow_exception(error_);
        return lector_.Terminar();
    } catch (...) {
        Vaciar();
        throw;
    }
}

// A list item read into the result as it closes; element 0 of a list read by parts is kept.
void TRespuestaSoap::LeerItem(NodoXml elemento, std::size_t indice)
{
    if (destino_.forma->tipo != Tipo::Lista)
        return;
    if (!partes_) {
        LeerEnResultado(elemento, indice);
        return;
    }
    estado_ = std::make_unique<pugi::xml_document>();
    estado_->append_copy(pugi::xml_node(static_cast<pugi::xml_node_struct*>(elemento.interno)));
}

void TRespuestaSoap::LeerEnResultado(NodoXml elemento, std::size_t indice)
{
    const Forma& forma = *destino_.forma;
    // Short items of a large class would otherwise grow far past the reply's own cost.
    if (qint64(indice + 1) * qint64(forma.contenedor->bytesElemento) > PresupuestoLectura())
        throw ERespuestaExcesiva(
            QStringLiteral("La lista de más de %1 elementos <%2> es demasiado grande para leerla")
                .arg(indice)
                .arg(QLatin1String(forma.clase().nombre)));
    try {
        LeerElementoLista(
            elemento, forma.clase(), forma.contenedor->agregar(destino_.valor), indice);
    } catch (const EConversion& e) {
        throw EConversion(
            QStringLiteral("<%1> %2").arg(QString::fromUtf8(resultado_), MensajeDe(e)));
    }
}

void TRespuestaSoap::LeerEstado()
{
    if (estado_)
        LeerEnResultado({ estado_->first_child().internal_object() }, 0);
}

void TRespuestaSoap::Vaciar()
{
    if (destino_.forma->tipo == Tipo::Lista)
        destino_.forma->contenedor->vaciar(destino_.valor);
}

}
