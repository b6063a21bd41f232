#pragma once

#include "platform/soap/CuerpoPorBloques.h"
#include "platform/soap/Descriptor.h"
#include "platform/soap/LectorSobre.h"
#include "platform/soap/Transporte.h"

#include <exception>
#include <memory>
#include <optional>

#include <QString>

#include <pugixml.hpp>

namespace soap {

class LecturaPorPartes;

// A reply body read as it arrives (TLectorSobre) into `resultado`: a list's items are read into
// it one by one as they close. A list whose item class has a LecturaPorPartes armed on this
// thread gets element 0 only, and the body is kept compressed for the reader
// (TCuerpoPorBloques), as is the body of a result whose list member has one armed. A body the
// reading refuses stops the transfer; the reason waits for Terminar.
class TRespuestaSoap : public TDestinoCuerpo {
public:
    TRespuestaSoap(const QString& operacion, Ref resultado);

    bool Agregar(const char* datos, qsizetype tamano) override;
    // The end of the body: throws the refusal, or ERespuestaIlegible when it is unfinished.
    // The result is left empty when it throws.
    const TEstructuraSobre& Terminar();

    const TLectorSobre& Lector() const { return lector_; }
    const QByteArray& Respuesta() const { return respuesta_; }
    const QByteArray& Resultado() const { return resultado_; }
    const QByteArray& Miembro() const { return miembro_; }
    // The reader that takes the kept body, if any.
    LecturaPorPartes* Partes() const { return partes_; }
    TCuerpoPorBloques& Cuerpo() { return cuerpo_; }
    // A list read by parts: its element 0, kept as it came, read into the result.
    void LeerEstado();

private:
    void LeerItem(NodoXml elemento, std::size_t indice);
    void LeerEnResultado(NodoXml elemento, std::size_t indice);
    void Vaciar();

    Ref destino_;
    QByteArray respuesta_;
    QByteArray resultado_;
    QByteArray miembro_;
    LecturaPorPartes* partes_;
    TLectorSobre lector_;
    TCuerpoPorBloques cuerpo_;
    std::exception_ptr error_;
    std::unique_ptr<pugi::xml_document> estado_; // element 0 of a list read by parts
};

}
