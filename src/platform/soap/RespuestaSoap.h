#pragma once

#include "platform/soap/Descriptor.h"
#include "platform/soap/LectorSobre.h"
#include "platform/soap/Transporte.h"

#include <exception>

#include <QString>

namespace soap {

class SumideroFilas;

// A reply body read as it arrives (TLectorSobre) into `resultado`: a list's items are read into
// it one by one as they close. When a SumideroFilas is armed on this thread for the list's item
// class (or for the item class of the result's list member), every item goes to the sink as it
// closes and the result keeps a list answer's element 0 only. The items kept in the result may
// not hold more than the reading budget, their texts included. A body the reading refuses, or an
// item the sink refuses, stops the transfer; the reason waits for Terminar.
class TRespuestaSoap : public TDestinoCuerpo {
public:
    TRespuestaSoap(const QString& operacion, Ref resultado);

    bool Agregar(const char* datos, qsizetype tamano) override;
    // The end of the body: throws the refusal, or ERespuestaIlegible when it is unfinished.
    // The result is left empty when it throws.
    const TEstructuraSobre& Terminar();

    const TLectorSobre& Lector() const { return lector_; }
    const QByteArray& Resultado() const { return resultado_; }

private:
    void LeerItem(const ItemXml& item, std::size_t indice);
    void LeerEnResultado(const ItemXml& item, std::size_t indice);
    void Entregar(const ItemXml& item, std::size_t indice);
    void Vaciar();

    Ref destino_;
    QByteArray respuesta_;
    QByteArray resultado_;
    QByteArray miembro_;
    SumideroFilas* sumidero_;
    qint64 retenida_ = 0; // what the items kept in the result hold
    TLectorSobre lector_;
    std::exception_ptr error_;
};

}
