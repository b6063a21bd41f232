#pragma once

#include "platform/soap/AnalizadorSobre.h"
#include "platform/soap/CuerpoPorBloques.h"
#include "platform/soap/Transporte.h"

#include <exception>

#include <QString>

namespace soap {

// A reply body as it arrives: analysed (TAnalizadorSobre) and kept compressed
// (TCuerpoPorBloques). A body the analysis refuses stops the transfer; the reason waits for
// Terminar.
class TRespuestaSoap : public TDestinoCuerpo {
public:
    // `lista`: the operation returns a list; `miembro`: the list is that member of its result.
    TRespuestaSoap(const QString& operacion, bool lista, QByteArray miembro = {});

    bool Agregar(const char* datos, qsizetype tamano) override;
    // The end of the body: throws the refusal, or ERespuestaIlegible when it is unfinished.
    const TEstructuraSobre& Terminar();
    TCuerpoPorBloques& Cuerpo() { return cuerpo_; }
    const QByteArray& Miembro() const { return miembro_; }

private:
    QByteArray miembro_;
    TAnalizadorSobre analizador_;
    TCuerpoPorBloques cuerpo_;
    std::exception_ptr error_;
};

}
